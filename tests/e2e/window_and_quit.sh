#!/usr/bin/env bash
# The real game in an X server: the window opens at 1280 x 768 on the start
# menu (its picture, title and four buttons), the joystick report is
# printed, Credits opens its window, and Quit To Linux ends the game with
# exit 0 without a match ever being shown.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

start_game "$game"
wait_title "$win" "Grallow by Vintrel" || fail "no start menu caption: '$(xdotool getwindowname "$win")'"

menu="$E2E_OUT/start_menu.png"
wait_text "$win" "$menu" 100x32+10+460 "Quit To Linux" 7 || fail "the start menu never showed its buttons"
for button in "140 Exhibition" "300 For Fun" "420 Credits" "460 Quit To Linux"; do
  button_reads "$menu" 10 "${button%% *}" "${button#* }" || fail "no button '${button#* }' at (10, ${button%% *})"
done
grep -qF "Grallow by Vintrel" <<<"$(read_text "$menu" 280x50+130+95 7)" || fail "no title on the start menu"
spread=$(picture_spread "$menu")
awk -v s="$spread" 'BEGIN { exit !(s > 0.1) }' || fail "the menu picture looks blank (spread $spread)"
[ "$(xdotool getwindowname "$win")" = "Grallow by Vintrel" ] || fail "the caption changed in the start menu"

click_at "$win" 60 436  # Credits
wait_text "$win" "$E2E_OUT/credits.png" 270x120+112+130 "Artificial intelligence: [A-Z]" ||
  fail "no credits window"

click_at "$win" 60 476  # Quit To Linux
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after Quit To Linux was $code"

grep -qx "Joystick support is enabled and 0 joystick(s) are present." "$E2E_OUT/stdout.txt" ||
  grep -qx "Joystick support is not enabled." "$E2E_OUT/stdout.txt" ||
  fail "no joystick report on standard output: $(cat "$E2E_OUT/stdout.txt")"
[ "$(grep -vc '^\(Joystick\|	\)' "$E2E_OUT/stdout.txt")" = 0 ] ||
  fail "standard output has more than the joystick report: $(cat "$E2E_OUT/stdout.txt")"
echo "start menu ok, spread $spread, exit $code"
