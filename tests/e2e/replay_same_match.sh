#!/usr/bin/env bash
# A match played in the window is kept as a replay when it ends, and the
# replay plays the same match: `grallow --replay` in the window and the
# simulator's `replay` log the same events and hashes at the same ticks as
# the game's own frame log, and end on the result screen as the match did.
# A file that is no replay is refused with one line and exit code 2.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"
sim="$(dirname "$game")/grallow-sim"

# The events and hashes of a log in tick order: a frame writes its ticks'
# events before their hashes, and frames hold more ticks or fewer.
by_tick() {
  grep -E '^(event|hash) ' | awk '{ print ($1 == "hash" ? $3 : $NF), $0 }' | sort -n -s -k1,1 | cut -d' ' -f2-
}

log="$E2E_OUT/replay_played.log"
start_game "$game" --ground street --team1 cpu --team2 cpu --rules full --length 3 --seed 3 --max-fps 30 --speed 20 --frame-log "$log"
wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start"
wait_log "$win" "$log" "^result_shown" 420 || fail "the match did not reach its result screen"
press_key "$win" F12
wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after F12 was $exit_code"
replay=$(ls "$E2E_REPLAYS"/*_street_*.replay 2>/dev/null | head -1)
[ -n "$replay" ] || fail "no replay was kept in $E2E_REPLAYS: $(ls -R "$E2E_DATA" | tr '\n' ' ')"
size=$(stat -c %s "$replay")
played="$E2E_OUT/replay_played_events.txt"
by_tick <"$log" >"$played"; [ -s "$played" ] || fail "the game logged no event"
grep -q '^event full_time' "$played" || fail "the game's log has no full time"

watched_log="$E2E_OUT/replay_watched.log"
start_game "$game" --replay "$replay" --max-fps 30 --speed 20 --frame-log "$watched_log"
wait_title "$win" "Grallow by Vintrel [" || fail "the replay did not start"
shot="$E2E_OUT/replay_watching.png"
screenshot "$win" "$shot"
grep -qi "replay" <<<"$(read_text "$shot" 600x28+190+12)" || fail "no REPLAY line at the top: '$(read_text "$shot" 600x28+190+12)'"
wait_log "$win" "$watched_log" "^result_shown" 420 || fail "the replay did not reach the result screen"
press_key "$win" F12
wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after watching was $exit_code"
watched="$E2E_OUT/replay_watched_events.txt"
by_tick <"$watched_log" >"$watched"
diff "$played" "$watched" >"$E2E_OUT/replay_window_diff.txt" ||
  fail "the replay in the window differs from the match: $(head -4 "$E2E_OUT/replay_window_diff.txt" | tr '\n' '|')"
[ "$(ls "$E2E_REPLAYS" | wc -l)" = 1 ] || fail "watching a replay kept another one"

simulated="$E2E_OUT/replay_sim.txt"
printf 'replay %s\nevents on\nrun 500000\n' "$replay" | "$sim" 2>"$E2E_OUT/replay_sim_err.txt" | by_tick >"$simulated"
diff "$played" "$simulated" >"$E2E_OUT/replay_sim_diff.txt" ||
  fail "the simulator's replay differs from the match: $(head -4 "$E2E_OUT/replay_sim_diff.txt" | tr '\n' '|')"

# The start menu's Replays lists it; Return watches it; Escape leaves it.
menu_log="$E2E_OUT/replay_menu.log"
start_game "$game" --frame-log "$menu_log"
screen="$E2E_OUT/replays_screen.png"
wait_text "$win" "$screen" 100x32+10+140 "Exhib" 7 || fail "the start menu did not come"
click_at "$win" 60 356  # Replays
wait_title "$win" "Replays" || fail "Replays did not open the Replays screen"
wait_text "$win" "$screen" 460x40+410+140 "Street +Red [0-9]+ ?- ?[0-9]+ Blue" 7 ||
  fail "the Replays screen does not list the replay: '$(read_text "$screen" 460x40+410+140 7)'"
press_key "$win" Return
wait_log "$win" "$menu_log" "^event kick_off" 30 || fail "Return on the list did not start the replay"
press_key "$win" Escape
wait_text "$win" "$screen" 100x32+10+140 "Exhib" || fail "Escape did not leave the replay for the start menu"
click_at "$win" 60 476  # Quit To Linux
wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after Quit To Linux was $exit_code"

for bad in /dev/zero "$E2E_OUT" "$log"; do
  "$game" --replay "$bad" >/dev/null 2>"$E2E_OUT/replay_bad.txt"; code=$?
  [ "$code" = 2 ] || fail "--replay $bad exited with $code, not 2"
  [ "$(wc -l <"$E2E_OUT/replay_bad.txt")" = 1 ] && grep -qF "grallow: $bad: " "$E2E_OUT/replay_bad.txt" ||
    fail "--replay $bad said: $(cat "$E2E_OUT/replay_bad.txt")"
done
echo "a $(wc -l <"$played")-line match kept in $size bytes replays the same in the window and the simulator"
