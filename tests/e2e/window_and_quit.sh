#!/usr/bin/env bash
# The real game in an X server: the window opens at 1280 x 768, the joystick
# report is printed, the match is drawn, and F12 ends the game with exit 0.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

start_x
"$game" >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
pid=$!
E2E_PIDS+=($pid)

win=$(wait_window_of_size 1280x768) || fail "no 1280x768 window appeared"
# Without a window manager nobody gives the window focus; a desktop would.
xdotool windowfocus --sync "$win" || fail "cannot focus the window"
wait_title "$win" "Grallow by Vintrel [" || fail "caption never showed the frame rate: '$(xdotool getwindowname "$win")'"

sleep 1
screenshot "$win" "$E2E_OUT/match.png" || fail "no screenshot"
spread=$(picture_spread "$E2E_OUT/match.png")
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the window looks blank (spread $spread)"

xdotool key --window "$win" F12
code=$(wait_exit "$pid")
[ "$code" = 0 ] || fail "exit code after F12 was $code"

grep -qx "Joystick support is enabled and 0 joystick(s) are present." "$E2E_OUT/stdout.txt" ||
  grep -qx "Joystick support is not enabled." "$E2E_OUT/stdout.txt" ||
  fail "no joystick report on standard output: $(cat "$E2E_OUT/stdout.txt")"
[ "$(grep -vc '^\(Joystick\|	\)' "$E2E_OUT/stdout.txt")" = 0 ] ||
  fail "standard output has more than the joystick report: $(cat "$E2E_OUT/stdout.txt")"
echo "window ok, spread $spread, exit $code"
