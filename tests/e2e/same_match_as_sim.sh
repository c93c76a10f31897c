#!/usr/bin/env bash
# The real game and the simulator play the same match: with the same seed,
# the computer against itself on the first stadium logs its goals, restarts
# and kick-offs at the same ticks in a real window as in the headless
# simulator, at any frame rate the window draws (here as fast as it can, and
# held to 20 frames a second), with game time running four times as fast as
# real time: each frame then plays four times as many ticks.  The state's
# hash, written once a second of match time, is the same in both too.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"
sim="$(dirname "$game")/grallow-sim"
seed=1
seconds=60

expected="$E2E_OUT/same_match_sim.txt"
simulated="$E2E_OUT/same_match_sim_all.txt"
printf 'rules full\nlength 5\nseed %s\ncpu t1 on\ncpu t2 on\nevents on\nrun %s\n' "$seed" "$((seconds * 1000))" |
  "$sim" 2>/dev/null >"$simulated"
grep '^event ' "$simulated" >"$expected" || fail "the simulator logged no event"
expected_hashes="$E2E_OUT/same_match_sim_hashes.txt"
grep '^hash ' "$simulated" >"$expected_hashes" || fail "the simulator wrote no hash"
last_tick=$((seconds * 1000 / 16))

for fps in 0 20; do
  log="$E2E_OUT/same_match_$fps.log"
  start_game "$game" --ground 1 --team1 cpu --team2 cpu --rules full --length 5 --seed "$seed" --max-fps "$fps" --speed 4 --frame-log "$log"
  wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start"
  wait_log "$win" "$log" "^match_s $seconds\$" "$seconds" ||
    fail "the match did not play $seconds s at --max-fps $fps (game alive: $(kill -0 "$pid" 2>/dev/null && echo yes || echo no))"
  press_key "$win" F12
  wait_exit "$pid"; code=$exit_code
  [ "$code" = 0 ] || fail "exit code after F12 was $code"
  actual="$E2E_OUT/same_match_game_$fps.txt"
  awk -v last="$last_tick" '$1 == "event" && $NF <= last' "$log" >"$actual"
  diff "$expected" "$actual" >"$E2E_OUT/same_match_diff_$fps.txt" ||
    fail "at --max-fps $fps the game's events differ from the simulator's: $(tr '\n' '|' <"$E2E_OUT/same_match_diff_$fps.txt")"
  hashes="$E2E_OUT/same_match_game_hashes_$fps.txt"
  awk -v last="$last_tick" '$1 == "hash" && $3 <= last' "$log" >"$hashes"
  diff "$expected_hashes" "$hashes" >"$E2E_OUT/same_match_hash_diff_$fps.txt" ||
    fail "at --max-fps $fps the game's state differs from the simulator's: $(head -4 "$E2E_OUT/same_match_hash_diff_$fps.txt" | tr '\n' '|')"
done
echo "the game played the simulator's match at both frame rates: $(wc -l <"$expected") events in $seconds s"
