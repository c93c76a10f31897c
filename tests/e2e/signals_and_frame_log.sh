#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game as F12 does: exit 0, and every
# frame line is in the frame log; so they do in the first half second of
# start-up.  A frame log on a full disk (/dev/full) or on a FIFO nobody
# reads costs one line on standard error and nothing else: the game starts,
# plays and ends with exit 0 at F12.  Readers that go away (standard error
# or the frame log piped into `head`) or stop reading cost lines, never
# the game: F12 still ends it at once, exit 0.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

for signal in TERM INT HUP; do
  log="$E2E_OUT/signal_$signal.log"
  start_game "$game" --ground street --team1 cpu --team2 cpu --frame-log "$log"
  wait_log "$win" "$log" '^match_s 3$' 10 || fail "the match did not play 3 s before SIG$signal"
  # A busy machine draws fewer frames in those seconds: the check below
  # counts on more than 60 drawn before the signal.
  for _ in $(seq 300); do [ "$(grep -cE '^frame [0-9]+$' "$log")" -gt 60 ] && break; sleep 0.1; done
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
# A stop signal while the game is still starting.  Until the system has
# loaded the program and its libraries no code of its own runs to catch
# one: on a busy machine that can outlast the first moment, so the signal
# waits for that (the kernel's SigCgt mask says when).
catches_term() {
  local mask; mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}
for after in 0.05 0.15 0.3 0.5; do
  no_game_window || fail "the window of the game before is still there"
  "$game" --ground street >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
  early=$!
  E2E_PIDS+=($early)
  sleep "$after"
  for _ in $(seq 100); do catches_term "$early" && break; sleep 0.05; done
  kill -TERM "$early"
  wait_exit "$early"; code=$exit_code
  [ "$code" = 0 ] || fail "exit code after SIGTERM $after s into start-up was $code"
done

# Standard error and the frame log read by `head`, which soon leaves.
err_fifo="$E2E_OUT/stderr_fifo"; log_fifo="$E2E_OUT/log_fifo"
rm -f "$err_fifo" "$log_fifo"; mkfifo "$err_fifo" "$log_fifo"
head -c 1 <"$err_fifo" >/dev/null &
head -c 300 <"$log_fifo" >/dev/null &
no_game_window || fail "the window of the game before is still there"
"$game" --ground street --team1 cpu --team2 cpu --frame-log "$log_fifo" >"$E2E_OUT/stdout.txt" 2>"$err_fifo" &
pid=$!
E2E_PIDS+=($pid)
win=$(wait_window_of_size 1280x768) || fail "no window with standard error and the frame log on pipes"
focus "$win"
sleep 4
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game died when its readers left: exit $?"; }
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after the readers of standard error and the frame log left was $code"

# A frame-log reader that stops reading: a pipe of one page, full within
# seconds; the game plays on and F12 still ends it at once.
rm -f "$log_fifo"; mkfifo "$log_fifo"
ready="$E2E_OUT/log_reader_ready"
rm -f "$ready"
python3 -c 'import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
fcntl.fcntl(fd, 1031, 4096)  # F_SETPIPE_SZ
open(sys.argv[2], "w").close()
time.sleep(300)' "$log_fifo" "$ready" &
E2E_PIDS+=($!)
for _ in $(seq 300); do [ -e "$ready" ] && break; sleep 0.1; done
[ -e "$ready" ] || fail "the stalled reader never opened the FIFO"
# Unlimited frames fill the pipe and the game's own 64 KiB behind it
# sooner: some 5 700 frame lines, a minute and a half at 60 a second, more
# on a busy machine; the game says so when it happens.
start_game "$game" --ground street --team1 cpu --team2 cpu --max-fps 0 --frame-log "$log_fifo"
for _ in $(seq 900); do
  grep -qE "frame log .* (is not being read|lost [0-9]+ lines)" "$E2E_OUT/stderr.txt" && break
  focus "$win"
  sleep 0.2
done
press_key "$win" F12
for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "F12 did not end the game at once with a stalled frame-log reader"
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code with a stalled frame-log reader was $code"
grep -qE "frame log .* (is not being read|lost [0-9]+ lines)" "$E2E_OUT/stderr.txt" || fail "nothing said of the stalled reader: $(cat "$E2E_OUT/stderr.txt")"
rm -f "$err_fifo" "$log_fifo"
echo "signals end the game with every frame logged, from the start; /dev/full, a FIFO, readers who leave or stall cost lines only; exit 0"
