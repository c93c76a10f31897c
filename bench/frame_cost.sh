#!/usr/bin/env bash
# What a frame costs the software renderer, in figures that do not drift
# from run to run as frame rates do: the instructions a frame takes under
# callgrind (every thread's), and the pixels the renderer fills a frame,
# the ones the depth test throws away included (Mesa's own counter).  The
# plane filling the window is the yardstick, as in bench/frame_rate.sh.
#   bench/frame_cost.sh [FRAMES]    (from the checkout, after scripts/build)
# FRAMES is how many frames are counted after the first 20 (default 30).
# GROUNDS="1 street" limits the grounds; needs valgrind (not installed by
# scripts/setup, as no test needs it).
set -uo pipefail
cd "$(dirname "$0")/.."
frames="${1:-30}"
command -v valgrind >/dev/null || { echo "needs valgrind: apt-get install valgrind" >&2; exit 1; }
source bench/lib/window_bench.sh
export LP_NUM_THREADS=2

count_frames() { local n; n=$(grep -c '^frame' "$1" 2>/dev/null); echo "${n:-0}"; }

# The window, once it shows, gets the focus a desktop would give it.
give_focus() { local w; w=$(game_window); [ -n "$w" ] && focus "$w" >/dev/null 2>&1; true; }

# Starts a program from the game's folder, as $pid.
start() {
  (cd "$root/bin/linux" && exec "$@") >/dev/null 2>"$E2E_OUT/stderr.txt" &
  pid=$!
}

# Waits until the frame log has at least $2 frames (up to ten minutes).
until_frames() {
  for _ in $(seq 6000); do
    give_focus
    [ "$(count_frames "$1")" -ge "$2" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Ends what runs as $pid: the game with F12, as a player does; the bare
# scene, which has no keys, by a signal.
stop() {
  local w; w=$(game_window)
  if [ "$1" = game ] && [ -n "$w" ]; then
    focus "$w" >/dev/null 2>&1
    press_key "$w" F12
  else
    kill "$pid" 2>/dev/null
  fi
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  for _ in $(seq 100); do [ -z "$(game_window)" ] && break; sleep 0.1; done
}

# Instructions a frame of what runs ("game" or "bare") under callgrind,
# writing its frames to $2, counted from frame 20 on.
instructions() {
  local what="$1" log="$2" out="$E2E_OUT/cg.out"
  if ! until_frames "$log" 20; then echo "it did not draw 20 frames"; stop "$what"; return; fi
  callgrind_control -z "$pid" >/dev/null 2>&1
  local f0; f0=$(count_frames "$log")
  until_frames "$log" $((f0 + frames))
  callgrind_control -d "$pid" >/dev/null 2>&1
  local f1; f1=$(count_frames "$log")
  stop "$what"
  local ir; ir=$(grep -h '^summary' "$out".* 2>/dev/null | head -n 1 | awk '{ print $2 }')
  rm -f "$out".*
  awk -v ir="${ir:-0}" -v f=$((f1 - f0)) 'BEGIN { printf "%6.1f M instructions a frame", ir / (f > 0 ? f : 1) / 1e6 }'
}

# The pixels filled a frame by what runs ("game" or "bare"), averaged over
# six seconds after the first two.
pixels() {
  local what="$1" hud="$E2E_OUT/hud"; shift
  rm -rf "$hud"; mkdir -p "$hud"
  GALLIUM_HUD=ps-invocations GALLIUM_HUD_DUMP_DIR="$hud" GALLIUM_HUD_PERIOD=0.5 start "$@"
  for _ in $(seq 80); do give_focus; sleep 0.1; done
  stop "$what"
  awk 'NR > 4 { s += $1; n++ } END { if (n) printf "%5.2f M pixels filled a frame", s / n / 1e6; else printf "no counts" }' \
    "$hud/ps_invocations" 2>/dev/null || printf "no counts"
}

callgrind=(valgrind --tool=callgrind --cache-sim=no --callgrind-out-file="$E2E_OUT/cg.out")
log="$E2E_OUT/frames.log"

echo "llvmpipe, 1280 x 768, $frames frames after the first 20"
rm -f "$log"
start "${callgrind[@]}" "$bare" 3600 "$log" fill
cost=$(instructions bare "$log")
fill=$(pixels bare "$bare" 3600 "$E2E_OUT/hud.log" fill)
printf "%-18s %s   %s\n" "full-window plane" "$cost" "$fill"

for ground in ${GROUNDS:-1 2 3 4 street}; do
  for scale in 1 0.5; do
    [ "$scale" = 0.5 ] && [ "$ground" != 1 ] && continue
    options=(--ground "$ground" --team1 cpu --team2 cpu --seed 2 --max-fps 0 --render-scale "$scale")
    rm -f "$log"
    start "${callgrind[@]}" "$game" "${options[@]}" --frame-log "$log"
    cost=$(instructions game "$log")
    fill=$(pixels game "$game" "${options[@]}")
    printf "%-8s %-9s %s   %s\n" "$ground" "scale $scale" "$cost" "$fill"
  done
done
rm -rf "$E2E_OUT"
