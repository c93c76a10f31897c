#!/usr/bin/env bash
# A street match reached with the mouse: For Fun, START.  The asphalt pitch is
# seen from the broadcast camera with the score box at 0 - 0; Escape opens the
# in-game menu and F12 there ends the game with exit 0.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

start_game "$game"
wait_text "$win" "$E2E_OUT/start_menu.png" 100x32+10+300 "For Fun" 7 || fail "no For Fun button"

click_at "$win" 60 316  # For Fun
wait_title "$win" "For Fun Mode" || fail "For Fun did not open: '$(xdotool getwindowname "$win")'"
focus "$win"
setup="$E2E_OUT/for_fun.png"
wait_text "$win" "$setup" 100x32+480+420 "START" 7 || fail "the For Fun screen shows no START"
grep -qF "Select The Street" <<<"$(read_text "$setup" 120x32+480+320 7)" || fail "no 'Select The Street' title"
grep -qF "Street 1" <<<"$(read_text "$setup" 110x32+480+360 7)" || fail "the street list does not show Street 1"
button_reads "$setup" 480 460 "Back" || fail "no Back button"

click_at "$win" 530 436  # START
wait_title "$win" "Grallow by Vintrel [" || fail "the match never started: '$(xdotool getwindowname "$win")'"
match="$E2E_OUT/street_match.png"
wait_text "$win" "$match" "$SCORE_BOX" "$SCORE_AT_NIL" 7 ||
  fail "the score box does not read 'MM:SS  Red: 0 - Blue: 0': $(read_text "$match" "$SCORE_BOX" 7 | tr '\n' '|')"
# Grey asphalt, not grass, under the broadcast camera, with the halfway line
# straight down the middle.
colour_is "$match" 1280x300+0+450 "r - g < 0.05 && g - r < 0.05 && b - g < 0.08 && g - b < 0.05 && v < 0.6" ||
  fail "no asphalt: $(mean_colour "$match" 1280x300+0+450)"
colour_is "$match" 5x250+637+450 "v > 0.8" || fail "no halfway line in the middle: $(mean_colour "$match" 5x250+637+450)"

press_key "$win" Escape
pause="$E2E_OUT/in_game_menu.png"
wait_text "$win" "$pause" 130x32+10+220 "Quit To Linux" 7 || fail "Escape did not open the in-game menu"
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 in the in-game menu was $code"
echo "street match ok, exit $code"
