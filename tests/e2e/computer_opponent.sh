#!/usr/bin/env bash
# Playing alone: without a joystick the computer plays team 2.  The game says
# so on standard error (standard output keeps only the joystick report);
# team 1 kicks off with a tap on S and does nothing more than take its
# restarts, and the computer wins the ball and scores (game time runs eight
# times as fast, to spare the wait; the keeper saves much, so the computer
# has ten minutes of play).  F12 ends the game with exit 0.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

log="$E2E_OUT/alone_frames.log"
start_game "$game" --seed 13 --speed 8 --frame-log "$log"
wait_text "$win" "$E2E_OUT/alone_menu.png" 100x32+10+140 "Exhibition" 7 || fail "no Exhibition button"
grep -qx "grallow: team 2 (Red) is played by the computer: no joystick found" "$E2E_OUT/stderr.txt" ||
  fail "the game did not say who plays team 2: $(cat "$E2E_OUT/stderr.txt")"
grep -q "team 2" "$E2E_OUT/stdout.txt" && fail "standard output holds more than the joystick report"

click_at "$win" 60 156  # Exhibition
wait_title "$win" "Exhibition (Traditional) Mode" || fail "Exhibition did not open"
focus "$win"
wait_text "$win" "$E2E_OUT/alone_setup.png" 100x32+480+420 "START" 7 || fail "the Exhibition screen shows no START"
click_at "$win" 530 436  # START
wait_title "$win" "Grallow by Vintrel [" || fail "the match never started"
focus "$win"
kickoff="$E2E_OUT/alone_kickoff.png"
wait_text "$win" "$kickoff" "$SCORE_BOX" "$SCORE_AT_NIL" 7 || fail "the match does not show 0 - 0"

press_key "$win" s  # the kick-off; team 1 does nothing more but take its restarts
# A shot that misses gives team 1 a goal kick, which only team 1 can take.
taken=0
until grep -qE '^event goal team 2 ' "$log"; do
  played=$(awk '$1 == "match_s" { s = $2 } END { print s + 0 }' "$log")
  [ "$played" -lt 600 ] && kill -0 "$pid" 2>/dev/null ||
    fail "the computer did not score in 600 s of play: $(grep -E '^(event|match_s)' "$log" | tail -5 | tr '\n' '|')"
  restarts=$(grep -cE '^event (goal_kick|throw_in|corner) team 1 ' "$log")
  if [ "$restarts" -gt "$taken" ]; then
    taken=$restarts
    play_for "$win" "$log" 2  # the restart is set up before it can be taken
    press_key "$win" a
  fi
  focus "$win"
  sleep 0.2
done
scored="$E2E_OUT/alone_red_scored.png"
wait_text "$win" "$scored" "$SCORE_BOX" 'Red: ?[1-9]' 7 ||
  fail "the score box does not show Red's goal: $(read_text "$scored" "$SCORE_BOX" 7 | tr '\n' '|')"

press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
echo "the computer scored; exit $code"
