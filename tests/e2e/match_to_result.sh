#!/usr/bin/env bash
# A whole match through the menus: Exhibition with halves of 3 minutes, the
# computer on both sides (played 20 times as fast as real time), half-time
# at 3:00, full time with the result screen, Rematch, then Main
# Menu from the in-game menu after its question, then For Fun on the street,
# and Quit To Linux from its in-game menu, exit 0.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

log="$E2E_OUT/result_frames.log"
start_game "$game" --team1 cpu --team2 cpu --seed 3 --speed 20 --frame-log "$log"
wait_text "$win" "$E2E_OUT/result_start_menu.png" 100x32+10+140 "Exhibition" 7 || fail "no Exhibition button"
click_at "$win" 60 156  # Exhibition
setup="$E2E_OUT/result_setup.png"
wait_text "$win" "$setup" 100x32+480+420 "START" 7 || fail "the Exhibition screen shows no START"
grep -qE "5 ?min" <<<"$(read_text "$setup" 110x32+870+360 7)" || fail "the Length list does not open on halves of 5 minutes"
# The list opens below itself, one entry about 21 pixels high: the second is 3 minutes.
click_at "$win" 920 376
click_at "$win" 920 424
click_at "$win" 300 700  # away from the list: a focused list is drawn highlighted
wait_text "$win" "$setup" 110x32+870+360 "3 ?min" 7 || fail "picking halves of 3 minutes did not show it"
click_at "$win" 530 436  # START

# The clock stands while a kick-off waits (a goal's celebration too, some
# five seconds a goal): half-time comes a little after tick 11250.
wait_log "$win" "$log" '^event half_time team 0 tick 1[1-3][0-9]{3}$' 260 ||
  fail "no half-time at 3:00: $(grep -E '^event (half|full)' "$log" | tr '\n' '|')"
wait_log "$win" "$log" '^result_shown' 400 || fail "no result screen after full time"
result="$E2E_OUT/result_screen.png"
wait_text "$win" "$result" 400x30+440+204 "Full ?time" 7 || fail "the result screen does not say Full time"
figures=$(read_text "$result" 400x180+440+200 6)
for figure in Shots "On target" Possession Passes "Tackles won" Corners; do
  grep -qF "$figure" <<<"$figures" || fail "the result screen shows no $figure"
done
grep -qF "Rematch" <<<"$(read_text "$result" 120x32+440+420 7)" || fail "no Rematch button"
grep -qE '^event full_time team 0 tick 2[2-7][0-9]{3}$' "$log" || fail "full time did not come at 6:00"

click_at "$win" 500 436  # Rematch
for _ in $(seq 100); do [ "$(grep -c '^match_start' "$log")" -ge 2 ] && break; sleep 0.2; done
[ "$(grep -c '^match_start' "$log")" -ge 2 ] || fail "Rematch did not start a new match"
rematch="$E2E_OUT/rematch.png"
wait_text "$win" "$rematch" "$SCORE_BOX" "00:0[0-9] +Red: ?0 ?- ?Blue: ?0" 7 || fail "the rematch does not start at 0 - 0"

press_key "$win" Escape
pause="$E2E_OUT/rematch_menu.png"
wait_text "$win" "$pause" 130x32+10+260 "Main Menu" 7 || fail "the in-game menu has no Main Menu"
click_at "$win" 60 276  # Main Menu
question="$E2E_OUT/main_menu_question.png"
wait_text "$win" "$question" 320x110+480+328 "End this match" 6 || fail "Main Menu did not ask first"
press_key "$win" Return  # Yes
wait_text "$win" "$E2E_OUT/back_in_menu.png" 100x32+10+300 "For Fun" 7 || fail "Main Menu did not come back to the start menu"

click_at "$win" 60 316  # For Fun
wait_text "$win" "$E2E_OUT/result_street_setup.png" 100x32+480+420 "START" 7 || fail "For Fun shows no START"
click_at "$win" 530 436  # START
for _ in $(seq 100); do [ "$(grep -c '^match_start' "$log")" -ge 3 ] && break; sleep 0.2; done
[ "$(grep -c '^match_start' "$log")" -ge 3 ] || fail "For Fun did not start a match"

# At twenty times the speed the street match is over in twenty seconds:
# the in-game menu is asked for at once, before reading the screen can
# take that long on a busy machine.
press_key "$win" Escape
wait_text "$win" "$E2E_OUT/street_menu.png" 130x32+10+220 "Quit To Linux" 7 || fail "no in-game menu on the street"
click_at "$win" 60 236  # Quit To Linux: in a match it asks first
wait_text "$win" "$E2E_OUT/quit_question.png" 320x110+480+328 "quit the game" 6 || fail "Quit To Linux in a match did not ask"
press_key "$win" Return  # Yes
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after Quit To Linux was $code"
echo "a match to its result, a rematch, the main menu and the street; exit $code"
