#!/usr/bin/env bash
# A menu left alone is drawn only when it changes, and what changes by
# itself still shows: the Network screen's port box, holding the focus,
# blinks its cursor with nothing touched.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

png="$E2E_OUT/menus_at_rest.png"

start_game "$game" --team2 cpu
wait_text "$win" "$png" 100x32+10+140 "Exhibition" 7 || fail "no start menu"
click_at "$win" 60 516
wait_text "$win" "$png" 470x32+410+140 "Host a match" || fail "Network opened no Network screen"
# The cursor is on for half of 0.7 s and off for the other half, so that
# pictures of the screen taken as fast as they come for three seconds see
# it change again and again; a menu drawn only once a second would change
# three times at most.
changes=0 shots=0 last=""
end=$(($(date +%s%N) + 3000000000))
while [ "$(date +%s%N)" -lt "$end" ]; do
  # The whole window, read quickly: nothing else on it moves.
  box=$(xwd -silent -id "$win" | md5sum | cut -c1-32)
  [ -n "$last" ] && [ "$box" != "$last" ] && changes=$((changes + 1))
  last=$box shots=$((shots + 1))
done
[ "$changes" -ge 5 ] || fail "the focused port box changed $changes times in $shots pictures over three seconds: its cursor did not blink"

press_key "$win" F12
wait_exit "$pid"
[ "$exit_code" = 0 ] || fail "exit code after F12 was $exit_code"
echo "the port box blinks its cursor ($changes changes in $shots pictures)"
