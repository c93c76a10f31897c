#!/usr/bin/env bash
# Each goal is shown again once its celebration is over, with REPLAY on the
# screen, and the match waits meanwhile: with goal replays on and off, the
# same seed plays the same match, event for event and hash for hash.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"
seconds=60
last_tick=$((seconds * 1000 / 16))

# The match's events and hashes up to a tick, in tick order.
by_tick() {
  awk -v last="$last_tick" '$1 == "event" && $NF <= last { print $NF, $0 } $1 == "hash" && $3 <= last { print $3, $0 }' |
    sort -n -s -k1,1 | cut -d' ' -f2-
}

for shown in on off; do
  log="$E2E_OUT/goal_replays_$shown.log"
  start_game "$game" --ground street --team1 cpu --team2 cpu --rules full --length 3 --seed 5 --max-fps 30 --speed 4 --goal-replays "$shown" --frame-log "$log"
  wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start"
  if [ "$shown" = on ]; then
    wait_log "$win" "$log" "^goal_replay tick" "$seconds" || fail "no goal was shown again"
    shot="$E2E_OUT/goal_replay.png"
    screenshot "$win" "$shot"
    grep -q "REPLAY" <<<"$(read_text "$shot" 160x40+560+60)" || fail "no REPLAY on the screen: '$(read_text "$shot" 160x40+560+60)'"
  fi
  wait_log "$win" "$log" "^match_s $seconds\$" "$seconds" || fail "the match did not play $seconds s with goal replays $shown"
  press_key "$win" F12
  wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after F12 was $exit_code"
  by_tick <"$log" >"$E2E_OUT/goal_replays_$shown.txt"
done

starts=$(grep -c '^goal_replay tick' "$E2E_OUT/goal_replays_on.log")
ends=$(grep -c '^goal_replay_end tick' "$E2E_OUT/goal_replays_on.log")
goals=$(grep -c '^event goal ' "$E2E_OUT/goal_replays_on.txt")
[ "$starts" -ge 2 ] && [ "$ends" -ge 2 ] || fail "$goals goals but $starts goal replays began and $ends ended"
! grep -q '^goal_replay' "$E2E_OUT/goal_replays_off.log" || fail "a goal was shown again with goal replays off"
# Each shown at the tick its celebration ended, and over before another tick.
awk '$1 == "goal_replay" { t = $3 } $1 == "goal_replay_end" && $3 != t { bad = 1 } END { exit bad }' \
  "$E2E_OUT/goal_replays_on.log" || fail "ticks were played during a goal replay"
diff "$E2E_OUT/goal_replays_off.txt" "$E2E_OUT/goal_replays_on.txt" >"$E2E_OUT/goal_replays_diff.txt" ||
  fail "goal replays changed the match: $(head -4 "$E2E_OUT/goal_replays_diff.txt" | tr '\n' '|')"
echo "$goals goals in $seconds s, $starts shown again; the match the same with goal replays on and off"
