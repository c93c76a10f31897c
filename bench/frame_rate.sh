#!/usr/bin/env bash
# Frame rate of the real game in a private X server with Mesa (llvmpipe, the
# software renderer), against a bare Irrlicht scene drawn in the same run:
# the computer plays both teams on every ground, in both camera views, and
# the start-up times and memory are measured on the way.
#   bench/frame_rate.sh [SECONDS]      (from the checkout, after scripts/build)
# SECONDS is each run's length (default 12).  MEMORY_MINUTES=10 also plays a
# classic match that long and prints its memory every minute.  MENU_ONLY=N
# measures only the start-up and the start menu at rest, N times over.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-12}"
source bench/lib/window_bench.sh

# Frames per second from a frame log: the median and the 5th percentile
# (the rate of the slowest 5 % of frames), the first second left out.
rates() {
  frame_times "$1" | sort -n |
    awk '{ v[NR] = $1 } END {
      if (NR == 0) { print "no frames"; exit 1 }
      slow = int(NR * 0.95); if (slow < 1) slow = 1
      printf "%6.0f fps median  %6.0f fps 5th percentile  (%d frames)\n",
        1e6 / v[int((NR + 1) / 2)], 1e6 / v[slow], NR }'
}

# The median frames per second of a frame log, as a number.
median_fps() {
  frame_times "$1" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR) printf "%.0f", 1e6 / v[int((NR + 1) / 2)] }'
}

# The same plane as the bare scene, filling the window: the most any picture
# that textures every pixel once (as every ground does) can draw on this
# machine.  llvmpipe's rates drift by a fifth over a few minutes, so it is
# drawn again before each ground, and each ground's share is taken against
# the plane drawn just before it.
plane() {
  "$bare" "$seconds" "$E2E_OUT/fill.log" fill >/dev/null 2>&1
  plane_fps=$(median_fps "$E2E_OUT/fill.log")
  printf "%-18s %s\n" "full-window plane" "$(rates "$E2E_OUT/fill.log")"
}

# The resident memory of a process, and its peak so far, in MB.
memory() {
  [ -r "/proc/$1/status" ] || { echo "the game has ended"; return; }
  awk '/^VmRSS/ { r = $2 } /^VmHWM/ { h = $2 } END { printf "%.0f MB now, %.0f MB peak", r / 1024, h / 1024 }' \
    "/proc/$1/status"
}

# Starts the game from its folder with these options, and gives its window
# the focus.  Sets `pid`, and `win` (empty when no window came).
launch() {
  (cd "$root/bin/linux" && exec "$game" "$@") >/dev/null 2>"$E2E_OUT/stderr.txt" &
  pid=$!
  # The menu is drawn once the window has the focus, which a desktop gives
  # as it appears: look for it often, so that the start-up time is the game's.
  win=""
  for _ in $(seq 1000); do
    win=$(game_window)
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  [ -z "$win" ] || focus "$win" || true
}

# Ends the game as a player does, with F12; kills it if that does not.
quit_game() {
  focus "$win" || true
  press_key "$win" F12
  wait_exit "$pid"
  [ "$exit_code" = timeout ] && { kill "$pid"; wait "$pid"; }
  # xdotool may leave F12 held in the server when the window it pressed it
  # in is gone before the release: the next game would see it repeat, and quit.
  xdotool keyup F12 2>/dev/null
}

# Plays one ground in one view for $seconds, its 3D scene drawn at a share
# of the window (1 unless given); prints its rates and memory.
play() {
  local ground="$1" view="$2" scale="${3:-1}" log="$E2E_OUT/game.log" mem
  # Unlimited: the frame rate the machine can draw, not the default limit.
  launch --ground "$ground" --team1 cpu --team2 cpu --max-fps 0 --render-scale "$scale" --frame-log "$log"
  if [ -z "$win" ]; then
    echo "$ground $view: no window; the game said: $(tail -n 3 "$E2E_OUT/stderr.txt")"
    kill "$pid" 2>/dev/null; wait "$pid"
    return
  fi
  [ "$view" = follow ] && { sleep 1; press_key "$win" 0; }
  sleep "$seconds"
  mem=$(memory "$pid")
  [ -r "/proc/$pid/status" ] || mem="$mem: $(tail -n 2 "$E2E_OUT/stderr.txt" | tr '\n' ' ')"
  quit_game
  local fps; fps=$(median_fps "$log")
  printf "%-8s %-9s %-5s %s  %3s %% of the plane  %s\n" "$ground" "$view" "$scale" "$(rates "$log")" \
    "$(( ${fps:-0} * 100 / ${plane_fps:-1} ))" "$mem"
}

# The processor time of all the game's threads over three seconds, as a
# share of one core.
busy() { awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo 0; }
share() {
  local before after
  before=$(busy); sleep 3; after=$(busy)
  echo "$(( (after - before) * 100 / $(getconf CLK_TCK) / 3 )) % of one core"
}

# Start-up: the program's own time until the start menu is drawn, then what
# the menu costs while it shows, untouched.
menu_figures() {
  rm -f "$E2E_OUT/menu.log"
  launch --frame-log "$E2E_OUT/menu.log"
  for _ in $(seq 100); do grep -q menu_drawn_ms "$E2E_OUT/menu.log" 2>/dev/null && break; sleep 0.1; done
  sleep 1
  menu_share=$(share)
  kill "$pid"; wait "$pid" 2>/dev/null
  echo "start-up to the start menu: $(grep -h '^menu_drawn' "$E2E_OUT/menu.log" | tr '\n' ' ')"
  echo "processor while the start menu shows: $menu_share"
}

if [ -n "${MENU_ONLY:-}" ]; then
  for _ in $(seq "$MENU_ONLY"); do menu_figures; done
  rm -rf "$E2E_OUT"
  exit 0
fi

echo "llvmpipe, 1280 x 768, $(nproc) cores, $seconds s a run"
"$bare" "$seconds" "$E2E_OUT/bare.log" >/dev/null 2>&1
printf "%-18s %s\n" "bare scene" "$(rates "$E2E_OUT/bare.log")"
for ground in 1 2 3 4 street; do
  plane
  for view in broadcast follow; do play "$ground" "$view"; done
done
# The render scale: the scene drawn smaller and scaled up to the window,
# each beside its full-scale rate.
for ground in 1 street; do
  plane
  for scale in 1 0.75 0.5; do play "$ground" broadcast "$scale"; done
done

menu_figures
# A match at the default limit of 60 frames a second, and without a limit.
for ground in 1 street; do
  for limit in 60 0; do
    launch --ground "$ground" --team1 cpu --team2 cpu --max-fps "$limit" --render-scale 1 --frame-log "$E2E_OUT/share.log"
    sleep 2
    echo "processor in a match on $ground at --max-fps $limit: $(share), $(rates "$E2E_OUT/share.log")"
    quit_game
  done
done
echo "start of a match to its first frame: $(grep -h '^match_start' "$E2E_OUT/game.log" | tr '\n' ' ')"

if [ -n "${MEMORY_MINUTES:-}" ]; then
  launch --ground 1 --team1 cpu --team2 cpu
  for minute in $(seq "$MEMORY_MINUTES"); do
    sleep 60
    echo "minute $minute: $(memory "$pid")"
  done
  quit_game
fi
rm -rf "$E2E_OUT"
