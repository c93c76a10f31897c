#!/usr/bin/env bash
# A network match between two windows on one screen: the host (--host)
# plays Blue on the keyboard, the joiner (--join) Red, left standing.  Blue
# kicks off, runs at the left goal and scores; both games log the goal at
# the same tick and show it in the score box.  F12 on the host ends the
# match on both: the joiner's result screen says the other player left,
# and both keep the match as a replay.
set -uo pipefail
game="$1"
export E2E_SCREEN=2600x800x24
. "$(dirname "$0")/lib/x11.sh"
start_x
port=$((20000 + RANDOM % 9000))
hostlog="$E2E_OUT/net_host.log"; joinlog="$E2E_OUT/net_join.log"
rm -f "$hostlog" "$joinlog"

"$game" --host "$port" --ground street --rules designed --length 3 --frame-log "$hostlog" \
  > "$E2E_OUT/net_host.out" 2> "$E2E_OUT/net_host.err" &
hostpid=$!; E2E_PIDS+=($hostpid)
hostwin=$(wait_window_of_size 1280x768) || fail "the host's window did not appear"
focus "$hostwin"
waiting="$E2E_OUT/net_waiting.png"
wait_text "$hostwin" "$waiting" 600x40+340+360 "Waiting for a player on port [0-9]{5}" ||
  fail "the host does not say it waits: $(read_text "$waiting" 600x40+340+360 | tr '\n' ' ')"

"$game" --join "127.0.0.1:$port" --frame-log "$joinlog" > "$E2E_OUT/net_join.out" 2> "$E2E_OUT/net_join.err" &
joinpid=$!; E2E_PIDS+=($joinpid)
for _ in $(seq 200); do
  joinwin=$(xwininfo -root -children | awk -v h="$hostwin" '$0 ~ /1280x768\+/ && $1 != h {print $1; exit}')
  [ -n "$joinwin" ] && break
  sleep 0.1
done
[ -n "$joinwin" ] || fail "the joiner's window did not appear"
xdotool windowmove "$joinwin" 1300 0
for log in "$hostlog" "$joinlog"; do
  for _ in $(seq 200); do grep -q '^net_start' "$log" 2>/dev/null && break; sleep 0.1; done
  grep -q '^net_start' "$log" || fail "the match did not start: $(tail -3 "$E2E_OUT"/net_*.err | tr '\n' '|')"
done
grep -q '^net_start team 1 ' "$hostlog" || fail "the host does not play Blue"
grep -q '^net_start team 2 ' "$joinlog" || fail "the joiner does not play Red"

# The network match runs in real time, focused or not: these waits are
# match time.  Kick off, then left and down to get level with the goal,
# then left at it, and shoot.
focus "$hostwin"
win="$hostwin"; pid="$hostpid"
# Under a loaded machine (the sanitizer build beside it) the first S went
# unseen once in many runs, the cause not found (the focus had just moved
# between the two windows): S is pressed again, as a player would, up to
# three times, and the failure says which window had the focus.
kicked=no
for _ in 1 2 3; do
  press_key "$hostwin" s
  played=$(awk '$1 == "match_s" { s = $2 } END { print s + 0 }' "$hostlog")
  wait_log "$hostwin" "$hostlog" '^event kick_off team 1 ' $((played + 3)) && { kicked=yes; break; }
done
[ "$kicked" = yes ] ||
  fail "S did not kick off (the focus was on $(xdotool getwindowfocus 2>/dev/null), the host is $hostwin)"
sleep 1
xdotool keydown --window "$hostwin" Left Down
sleep 1
xdotool keyup --window "$hostwin" Down
sleep 2.1
xdotool keyup --window "$hostwin" Left
press_key "$hostwin" d
played=$(awk '$1 == "match_s" { s = $2 } END { print s + 0 }' "$hostlog")
wait_log "$hostwin" "$hostlog" '^event goal team 1 ' $((played + 6)) ||
  fail "Blue did not score: $(grep -E '^event' "$hostlog" | tail -3 | tr '\n' '|')"
for _ in $(seq 100); do grep -q '^event goal team 1 ' "$joinlog" && break; sleep 0.1; done
hostgoal=$(grep -m1 '^event goal team 1 ' "$hostlog"); joingoal=$(grep -m1 '^event goal team 1 ' "$joinlog")
[ -n "$joingoal" ] && [ "$hostgoal" = "$joingoal" ] || fail "the goal differs: host '$hostgoal', joiner '$joingoal'"
sleep 1
for w in host join; do
  eval "id=\$${w}win"
  png="$E2E_OUT/net_${w}_goal.png"
  wait_text "$id" "$png" "$SCORE_BOX" 'Red: ?0 ?- ?Blue: ?1' || fail "the $w's score box does not show the goal"
done
# The same hashes, second by second, as far as both have settled (each
# settles a moment after the other's commands come).
both=$(( $(grep -c '^hash ' "$hostlog") < $(grep -c '^hash ' "$joinlog") ? $(grep -c '^hash ' "$hostlog") : $(grep -c '^hash ' "$joinlog") ))
[ "$both" -ge 4 ] || fail "only $both seconds were settled on both sides"
cmp -s <(grep '^hash ' "$hostlog" | head -"$both") <(grep '^hash ' "$joinlog" | head -"$both") ||
  fail "the two games' hashes differ"

press_key "$hostwin" F12
wait_exit "$hostpid"; [ "$exit_code" = 0 ] || fail "the host's exit code after F12 was $exit_code"
grep -q '^net_end left' "$hostlog" || fail "the host's log does not say it left"
for _ in $(seq 100); do grep -q '^net_end' "$joinlog" && break; sleep 0.1; done
grep -q '^net_end abandoned' "$joinlog" || fail "the joiner was not told the host left: $(grep net_end "$joinlog")"
result="$E2E_OUT/net_join_result.png"
wait_text "$joinwin" "$result" 400x40+440+200 'Abandoned' || fail "the joiner's result screen does not say abandoned"
press_key "$joinwin" F12
wait_exit "$joinpid"
replays=$(ls "$E2E_REPLAYS" 2>/dev/null | wc -l)
[ "$replays" = 2 ] || fail "the two games kept $replays replays"
echo "a goal by the host's person at the same tick on both; F12 on one ended both; $replays replays kept"
