# Helpers for driving the real game in a private X server (Xvfb with Mesa).
# Source this file; call start_x first.  Everything started is stopped on exit.

E2E_OUT="${E2E_OUT:-$(pwd)/e2e-out}"
mkdir -p "$E2E_OUT"
# Every test keeps the game's settings and replays in folders of its own
# (empty at first), never in the tester's.
E2E_CONFIG=$(mktemp -d "$E2E_OUT/config.XXXXXX")
export XDG_CONFIG_HOME="$E2E_CONFIG"
E2E_DATA=$(mktemp -d "$E2E_OUT/data.XXXXXX")
export XDG_DATA_HOME="$E2E_DATA"
E2E_REPLAYS="$E2E_DATA/grallow/replays"
E2E_PIDS=()

cleanup_x() {
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup_x EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.  The server does not
# reset when its last client leaves: a game started right after another one
# ended would otherwise find no display while it resets.
start_x() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed"
  local fdfile; fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1600x1000x24}" -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
  E2E_PIDS+=($!)
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  [ -s "$fdfile" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
}

# Prints the id of the first top-level window of the given size (e.g. 1280x768),
# waiting up to 20 s for it.
wait_window_of_size() {
  local size="$1" id
  for _ in $(seq 200); do
    id=$(xwininfo -root -children 2>/dev/null | awk -v s="$size" '$0 ~ s"\\+" {print $1; exit}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 10 s until no game window is listed.  A game that has just
# ended keeps its window until the server has seen it go: a new game's
# window must not be mistaken for it, or the keys go to a dead window and
# the new one never gets the focus.
no_game_window() {
  for _ in $(seq 100); do
    xwininfo -root -children 2>/dev/null | grep -q '1280x768+' || return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 20 s until the window's title contains the text.
wait_title() {
  local id="$1" text="$2"
  for i in $(seq 200); do
    xdotool getwindowname "$id" 2>/dev/null | grep -qF -- "$text" && return 0
    # The game draws only while its window has the focus, which a window
    # mapped anew (a screen that changes whether it may be resized) loses.
    [ $((i % 10)) = 0 ] && focus "$id"
    sleep 0.1
  done
  return 1
}

# Saves a screenshot of the window, read back from the X server.
screenshot() {
  import -window "$1" "$2" 2>/dev/null
}

# Prints the standard deviation (0..1) of a picture's pixels: 0 for a blank one.
picture_spread() {
  convert "$1" -colorspace Gray -format "%[fx:standard_deviation]" info:
}

# Waits up to 20 s for a process started by this shell to end and sets
# exit_code to its exit code (or "timeout").  Only this shell can collect a
# child's exit code: call it directly, not in $( ), whose subshell would
# find the game already gone.
wait_exit() {
  local pid="$1"
  exit_code=timeout
  for _ in $(seq 200); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; exit_code=$?; return 0; fi
    sleep 0.1
  done
}

# Gives the window the keyboard focus.  Without a window manager nobody else
# does, and the game draws only while its window is active; a screen that
# changes whether the window may be resized maps it anew, which drops focus.
focus() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null
}

# Clicks the left mouse button at (x, y) inside the window.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# Taps a key, as a quick finger does: down and up at once.  The game acts
# on a press even when both fall between two of its frames.  xdotool sends
# the press through the server's test keyboard while the window has the
# focus, and the release as a synthetic event once it no longer has: a key
# that closes the window (F12) would stay down in the server, repeat, and
# quit every game started after it.  The key is let go through the test
# keyboard as well; the server ignores a release of a key that is not down.
press_key() {
  xdotool key --window "$1" "$2" 2>/dev/null
  xdotool keyup "$2" 2>/dev/null
  sleep 0.1
}

# Prints the mean red, green, blue and grey (0..1) of a part of a picture,
# given as WxH+X+Y.
mean_colour() {
  convert "$1" -crop "$2" +repage -format "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b] %[fx:mean]" info:
}

# True when the awk condition holds for the four numbers of mean_colour,
# named r, g, b and v.
colour_is() {
  local c; c=$(mean_colour "$1" "$2")
  awk -v c="$c" "BEGIN { split(c, m, \" \"); r = m[1]; g = m[2]; b = m[3]; v = m[4]; exit !($3) }"
}

# True when the strip just above a control (WxH+X+Y, its rectangle) is the
# focus frame's yellow.
framed() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$2"
  colour_is "$1" "$((w + 4))x2+$((x - 2))+$((y - 3))" "r > 0.85 && g > 0.65 && g < 0.9 && b < 0.35"
}

# Reads the text in a part of a picture (WxH+X+Y) with tesseract.  Dark text
# on a busy background reads better once everything but the dark is white,
# light text on a dark one once inverted; every reading is printed.
read_text() {
  local png="$1" area="$2" psm="${3:-6}" tmp
  tmp=$(mktemp --suffix=.png)
  convert "$png" -crop "$area" +repage -colorspace Gray -resize 400% "$tmp" && tesseract "$tmp" - --psm "$psm" 2>/dev/null
  convert "$png" -crop "$area" +repage -fuzz 40% -fill white +opaque black -resize 400% "$tmp" &&
    tesseract "$tmp" - --psm "$psm" 2>/dev/null
  convert "$png" -crop "$area" +repage -colorspace Gray -negate -resize 400% "$tmp" &&
    tesseract "$tmp" - --psm "$psm" 2>/dev/null
  rm -f "$tmp"
}

# Takes screenshots of the window until read_text finds the pattern (an
# extended regular expression) in the area, ten times at most; the last
# screenshot is left in the given file.  The window is focused again each
# time, in case a screen change took the focus away.
wait_text() {
  local win="$1" png="$2" area="$3" pattern="$4" psm="${5:-6}"
  # Patient: on a busy machine a screen may take many seconds to come.
  for _ in $(seq 30); do
    focus "$win"
    # Read whole before grep looks: grep -q leaving early would cut the
    # reader's pipe, and with pipefail the match would count as a miss.
    screenshot "$win" "$png" && grep -qE -- "$pattern" <<<"$(read_text "$png" "$area" "$psm")" && return 0
    sleep 1
  done
  return 1
}

# Takes screenshots until read_text no longer finds the pattern in the
# area, thirty times at most: a window or a screen that went away.
wait_text_gone() {
  local win="$1" png="$2" area="$3" pattern="$4" psm="${5:-6}"
  for _ in $(seq 30); do
    focus "$win"
    screenshot "$win" "$png" && ! grep -qE -- "$pattern" <<<"$(read_text "$png" "$area" "$psm")" && return 0
    sleep 0.3
  done
  return 1
}

# The score box (800, 10)-(960, 60) as the match shows it at 0 - 0.
SCORE_BOX=160x50+800+10
SCORE_AT_NIL='[0-9]{2}:[0-9]{2} +Red: ?0 ?- ?Blue: ?0'

# Waits until the game's frame log (--frame-log) holds a line matching the
# pattern, for at most SECONDS of game time: the match says what happened
# and when, so nothing is read off the screen.  The window keeps the focus
# (game time stands still without it).  Fails early when the game ends; a
# generous bound of real time catches a match that does not advance at all.
wait_log() {
  local win="$1" log="$2" pattern="$3" seconds="$4" played
  for _ in $(seq $((seconds * 10 + 600))); do
    grep -qE -- "$pattern" "$log" 2>/dev/null && return 0
    played=$(awk '$1 == "match_s" { s = $2 } END { print s + 0 }' "$log" 2>/dev/null)
    [ "${played:-0}" -ge "$seconds" ] && { grep -qE -- "$pattern" "$log"; return; }
    kill -0 "$pid" 2>/dev/null || return 1
    focus "$win"
    sleep 0.2
  done
  return 1
}

# True when the 100 x 32 button whose top-left corner is at (x, y) in the
# picture reads the caption.
button_reads() {
  grep -qF -- "$4" <<<"$(read_text "$1" "100x32+$2+$3" 7)"
}

# Starts an X server (once per test) and the game in it (with the options
# given after the game), waits for its 1280 x 768 window and gives it focus.
# Sets `pid` and `win`.
start_game() {
  [ -n "${DISPLAY_STARTED:-}" ] || start_x
  DISPLAY_STARTED=1
  no_game_window || fail "the window of the game before is still there"
  "$@" >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
  pid=$!
  E2E_PIDS+=($pid)
  win=$(wait_window_of_size 1280x768) || fail "no 1280x768 window appeared"
  focus "$win" || fail "cannot focus the window"
}

# Prints how different two pictures of the same size are (0 same .. 1).
picture_difference() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}

# Waits until the match has played SECONDS more whole seconds, as its frame
# log counts them (match_s): game time, however busy the machine is.
play_for() {
  local win="$1" log="$2" seconds="$3" from
  from=$(awk '$1 == "match_s" { s = $2 } END { print s + 0 }' "$log" 2>/dev/null)
  wait_log "$win" "$log" "^match_s $((from + seconds))\$" $((from + seconds))
}
