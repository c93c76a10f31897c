#!/usr/bin/env bash
# A key remapped in the settings acts when the game starts again, and the
# old key no longer does: S moved to Q kicks off on Q, not on S.  --help
# prints the keys in force.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

mkdir -p "$E2E_CONFIG/grallow"
printf '[keys]\nsolo.s = Q\n' >"$E2E_CONFIG/grallow/settings.ini"
"$game" --help | grep -qF "team 1 alone:             Up, Down, Left, Right; Q, A, D" ||
  fail "--help does not print the remapped key: $("$game" --help | tail -5)"

log="$E2E_OUT/remapped_frames.log"
start_game "$game" --ground 1 --team2 cpu --rules designed --length endless --frame-log "$log"
wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start"
press_key "$win" s
play_for "$win" "$log" 2
grep -q '^event kick_off' "$log" && fail "S still kicked off after it was moved to Q"
press_key "$win" q
wait_log "$win" "$log" '^event kick_off team 1 ' 10 || fail "Q did not kick off"
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
echo "S moved to Q in the settings: Q kicks off, S does not; exit $code"
