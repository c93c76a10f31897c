#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game as F12 does: exit 0, and every
# frame line is in the frame log.  A frame log on a full disk (/dev/full)
# or on a FIFO nobody reads costs one line on standard error and nothing
# else: the game starts, plays and ends with exit 0 at F12.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

for signal in TERM INT HUP; do
  log="$E2E_OUT/signal_$signal.log"
  start_game "$game" --ground street --team1 cpu --team2 cpu --frame-log "$log"
  wait_log "$win" "$log" '^match_s 3$' 10 || fail "the match did not play 3 s before SIG$signal"
  kill -"$signal" "$pid"
  wait_exit "$pid"; code=$exit_code
  [ "$code" = 0 ] || fail "exit code after SIG$signal was $code"
  frames=$(grep -cE '^frame [0-9]+$' "$log")
  [ "$frames" -gt 60 ] || fail "SIG$signal left $frames frame lines in the log"
  tail -1 "$log" | grep -qE '^(frame [0-9]+|match_s [0-9]+|event .*)$' || fail "the log ends in half a line: $(tail -c 80 "$log")"
done

start_game "$game" --ground street --frame-log /dev/full
wait_title "$win" "Grallow by Vintrel [" || fail "no match with the frame log on /dev/full"
sleep 1
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code with the frame log on /dev/full was $code"
lines=$(grep -c "frame log" "$E2E_OUT/stderr.txt")
[ "$lines" = 1 ] || fail "$lines lines about the frame log on /dev/full: $(grep "frame log" "$E2E_OUT/stderr.txt")"

fifo="$E2E_OUT/frame_log_fifo"
rm -f "$fifo"; mkfifo "$fifo"
start_game "$game" --ground street --frame-log "$fifo"
wait_title "$win" "Grallow by Vintrel [" || fail "a FIFO nobody reads as frame log held the start"
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code with a FIFO as frame log was $code"
[ "$(grep -c "frame log" "$E2E_OUT/stderr.txt")" = 1 ] || fail "no single line about the FIFO: $(cat "$E2E_OUT/stderr.txt")"
rm -f "$fifo"
echo "signals end the game with every frame logged; /dev/full and a FIFO cost one line each; exit 0"
