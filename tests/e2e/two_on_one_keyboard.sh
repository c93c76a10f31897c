#!/usr/bin/env bash
# Two people on one keyboard (--team2 keyboard): Blue kicks off with J and
# runs at the left goal on the arrows while Red holds W, then shoots with L;
# Red kicks off with F and runs at the right goal on D while Blue holds an
# arrow, then shoots with H.  Both goals count; F12 ends the game, exit 0.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

log="$E2E_OUT/two_keyboard_frames.log"
start_game "$game" --ground 1 --team2 keyboard --rules designed --length endless --frame-log "$log"
wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start"
grep -qF "W, A, S, D run" "$E2E_OUT/stderr.txt" || fail "the game does not say who plays on which keys"

hold() {  # SECONDS KEY...: holds the keys together for about SECONDS of play, then lets them go
  local seconds="$1"; shift
  focus "$win"
  xdotool keydown --window "$win" "$@"
  play_for "$win" "$log" "$seconds"
  xdotool keyup --window "$win" "$@"
}

press_key "$win" j
wait_log "$win" "$log" '^event kick_off team 1 ' 10 || fail "J did not kick off for Blue"
# The pass reaches its man in a fifth of a second: run before it does and
# he runs away from it.
play_for "$win" "$log" 1
hold 5 Left w
press_key "$win" l
wait_log "$win" "$log" '^event goal team 1 ' 20 ||
  fail "Blue's shot on L did not score: $(grep -E '^event' "$log" | tail -4 | tr '\n' '|')"

play_for "$win" "$log" 6  # the celebration
press_key "$win" f
wait_log "$win" "$log" '^event kick_off team 2 ' 10 || fail "F did not kick off for Red"
play_for "$win" "$log" 1
hold 5 d Down
press_key "$win" h
wait_log "$win" "$log" '^event goal team 2 ' 20 ||
  fail "Red's shot on H did not score: $(grep -E '^event' "$log" | tail -4 | tr '\n' '|')"
screenshot "$win" "$E2E_OUT/two_on_one_keyboard.png"

press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
echo "both teams kicked off, passed, ran and scored on their own keys; exit $code"
