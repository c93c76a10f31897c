#!/usr/bin/env bash
# A classic match reached with the mouse: Exhibition, the third stadium from
# the list, START.  The pitch is seen from the broadcast camera with the score
# box at 0 - 0; the 0 key switches to the follow view and back; Escape opens
# the in-game menu, Return To Game brings the match back, so does a second
# Escape, and F12 ends the game with exit 0.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

start_game "$game"
wait_text "$win" "$E2E_OUT/start_menu.png" 100x32+10+140 "Exhibition" 7 || fail "no Exhibition button"

click_at "$win" 60 156  # Exhibition
wait_title "$win" "Exhibition (Traditional) Mode" || fail "Exhibition did not open: '$(xdotool getwindowname "$win")'"
focus "$win"
setup="$E2E_OUT/exhibition.png"
wait_text "$win" "$setup" 100x32+480+420 "START" 7 || fail "the Exhibition screen shows no START"
grep -qF "Choose Stadium" <<<"$(read_text "$setup" 120x32+480+320 7)" || fail "no 'Choose Stadium' title"
grep -qF "Stadium 1" <<<"$(read_text "$setup" 110x32+480+360 7)" || fail "the stadium list does not open on Stadium 1"

# The list opens below itself, one entry about 21 pixels high.
click_at "$win" 530 376
click_at "$win" 520 445
click_at "$win" 300 700  # away from the list: a focused list is drawn highlighted
wait_text "$win" "$setup" 110x32+480+360 "Stadium 3" 7 || fail "picking the third stadium did not show it"

click_at "$win" 530 436  # START
wait_title "$win" "Grallow by Vintrel [" || fail "the match never started: '$(xdotool getwindowname "$win")'"
match="$E2E_OUT/classic_match.png"
wait_text "$win" "$match" "$SCORE_BOX" "$SCORE_AT_NIL" 7 ||
  fail "the score box does not read 'MM:SS  Red: 0 - Blue: 0': $(read_text "$match" "$SCORE_BOX" 7 | tr '\n' '|')"
# Broadcast view at kick-off: grass fills the lower half and the halfway
# line runs straight down the middle of the screen.
colour_is "$match" 1280x300+0+450 "g > r + 0.15 && g > b + 0.15" || fail "no grass: $(mean_colour "$match" 1280x300+0+450)"
colour_is "$match" 5x250+637+450 "v > 0.8" || fail "no halfway line in the middle: $(mean_colour "$match" 5x250+637+450)"

# 0 switches to the follow view, low behind the ball, and back again.
# The screenshots are polled until they show the change (a busy machine
# draws the next frame late), and fail only when it never comes.
shows_within() {  # picture, awk condition on d (difference from the kick-off picture)
  for _ in $(seq 50); do
    focus "$win"; screenshot "$win" "$1"
    d=$(picture_difference "$match" "$1")
    awk -v d="$d" "BEGIN { exit !($2) }" && return 0
    sleep 0.2
  done
  return 1
}
press_key "$win" 0
follow="$E2E_OUT/follow_view.png"
shows_within "$follow" "d > 0.1"
apart=$d
press_key "$win" 0
broadcast="$E2E_OUT/broadcast_again.png"
shows_within "$broadcast" "d < $apart / 3"
again=$d
awk -v a="$apart" -v b="$again" 'BEGIN { exit !(a > 0.1 && b < a / 3) }' ||
  fail "the 0 key did not switch the view and back (difference $apart, then $again)"

press_key "$win" Escape
pause="$E2E_OUT/in_game_menu.png"
# The in-game menu's buttons are 130 pixels wide.
wait_text "$win" "$pause" 130x32+10+140 "Return To Game" 7 || fail "Escape did not open the in-game menu"
grep -qF "Substitutions" <<<"$(read_text "$pause" 130x32+10+180 7)" || fail "no Substitutions button"
grep -qF "Quit To Linux" <<<"$(read_text "$pause" 130x32+10+220 7)" || fail "no Quit To Linux button"

click_at "$win" 60 156  # Return To Game
back="$E2E_OUT/classic_resumed.png"
wait_text "$win" "$back" "$SCORE_BOX" "$SCORE_AT_NIL" 7 || fail "the match did not come back after Return To Game"
colour_is "$back" 1280x300+0+450 "g > r + 0.15 && g > b + 0.15" || fail "the menu still covers the pitch"
colour_is "$back" 5x250+637+450 "v > 0.8" || fail "the view moved while paused"

# Escape opens the menu and Escape closes it again.
press_key "$win" Escape
wait_text "$win" "$E2E_OUT/in_game_menu_again.png" 130x32+10+140 "Return To Game" 7 ||
  fail "Escape did not open the in-game menu a second time"
press_key "$win" Escape
closed="$E2E_OUT/classic_resumed_by_escape.png"
wait_text "$win" "$closed" "$SCORE_BOX" "$SCORE_AT_NIL" 7 || fail "Escape did not close the in-game menu"
colour_is "$closed" 1280x300+0+450 "g > r + 0.15 && g > b + 0.15" || fail "the menu still covers the pitch after Escape"

press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
echo "classic match ok, exit $code"
