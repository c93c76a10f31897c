#!/usr/bin/env bash
# Checks udp_relay itself, with its own echo and send modes as the two peers
# (so nothing else needs installing): what comes back through a lossy,
# jittery, reordering link, that its counters add up, that junk leaves the
# real traffic whole, and that it refuses bad arguments and other hosts.
# Usage: relay_self_test.sh PATH_TO_UDP_RELAY
set -uo pipefail
relay="${1:?usage: relay_self_test.sh PATH_TO_UDP_RELAY}"
tmp="$(mktemp -d)"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

passed=0
failed=0
check() {  # check STATUS NAME: STATUS is the exit code of the condition just run
  if [ "$1" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $2"; fi
}

# Starts "$relay" with the given arguments, @PORT@ replaced by a random port
# in 20000-29999, and waits for its "listening on" line.  A port already
# taken (exit 3, "cannot bind") is retried on another.  Sets started_pid and
# started_port.
start_listening() {
  local name=$1 attempt port pid rc
  shift
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    port=$((20000 + RANDOM % 10000))
    "$relay" "${@//@PORT@/$port}" >"$tmp/$name.out" 2>"$tmp/$name.err" &
    pid=$!
    for _ in $(seq 1 150); do
      if grep -q "listening on $port\$" "$tmp/$name.out"; then
        pids+=("$pid")
        started_pid=$pid
        started_port=$port
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.02
    done
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"; wait "$pid"
      echo "$name did not say it was listening within 3 s"
      return 1
    fi
    wait "$pid"; rc=$?
    if [ "$rc" -eq 3 ] && grep -q "cannot bind" "$tmp/$name.err"; then continue; fi
    echo "$name exited $rc before listening: $(cat "$tmp/$name.err")"
    return 1
  done
  echo "$name found no free port in 10 tries"
  return 1
}

# counter FILE NAME: one counter from a --stats line.
counter() { tr ' ' '\n' <"$1" | grep -A1 -x "$2" | tail -n 1; }

start_listening echo --echo @PORT@ --duration 40 || exit 1
echo_port=$started_port
echo_pid=$started_pid

# 200 datagrams, 3 ms apart, through the relay and back.  Fields: name | relay
# options | fewest and most replies | out of order: any, none or some.
# Drop applies each way, so 10 % loses about 19 % of the round trips.
count=200
cases=(
  "clean    | --drop 0  --delay 50 --jitter 20 --reorder 5  | 200 200 | any"
  "lossy    | --drop 10 --delay 50 --jitter 20 --reorder 5  | 140 195 | any"
  "in_order | --drop 0  --delay 50 --jitter 0  --reorder 0  | 200 200 | none"
  "reorder  | --drop 0  --delay 50 --jitter 0  --reorder 20 | 200 200 | some"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name opts range order <<<"$row"
  name=$(echo $name); order=$(echo $order)
  read -r lo hi <<<"$range"
  stats="$tmp/$name.stats"
  # shellcheck disable=SC2086  # opts is a list of words
  start_listening "$name" --listen @PORT@ --to "127.0.0.1:$echo_port" $opts --seed 3 \
    --duration 20 --stats "$stats" || { check 1 "$name: relay starts"; continue; }
  relay_pid=$started_pid
  "$relay" --send "127.0.0.1:$started_port" --count $count --interval-ms 3 --wait-ms 1000 >"$tmp/$name.send"
  kill -TERM "$relay_pid"; wait "$relay_pid"; rc=$?
  read -r _ sent _ received _ out_of_order <"$tmp/$name.send"
  echo "$name: $(cat "$tmp/$name.send"); relay: $(cat "$stats" 2>/dev/null)"

  [ "$rc" -eq 0 ]; check $? "$name: relay exits 0 on SIGTERM (got $rc)"
  [ "$sent" = $count ]; check $? "$name: sent $sent of $count"
  [ "$received" -ge "$lo" ] && [ "$received" -le "$hi" ]; check $? "$name: $received replies, wanted $lo to $hi"
  case $order in
    none) [ "$out_of_order" -eq 0 ]; check $? "$name: $out_of_order out of order, wanted none" ;;
    some) [ "$out_of_order" -gt 0 ]; check $? "$name: $out_of_order out of order, wanted some"
          [ "$(counter "$stats" reordered)" -gt 0 ]; check $? "$name: relay held some back" ;;
  esac
  # Everything the relay handed the client is a reply the sender counted, and
  # every round trip that did not come back was dropped once on the way.
  to_client=$(counter "$stats" relayed_to_client)
  [ "$to_client" = "$received" ]; check $? "$name: relayed_to_client $to_client = replies $received"
  [ "$(counter "$stats" dropped)" -eq $((count - received)) ]
  check $? "$name: dropped $(counter "$stats" dropped) = $count - $received"
  # Replies are "seq 0" to "seq 199": 5 to 7 bytes each.
  bytes=$(counter "$stats" bytes_to_client)
  [ "$bytes" -ge $((5 * received)) ] && [ "$bytes" -le $((7 * received)) ]
  check $? "$name: bytes_to_client $bytes fits $received replies"
done

# Junk starts a second after the first datagram; the relay stops itself
# after 3 s, about two seconds of junk at 6 a second.  Junk sent from the
# client's side gets echoed, so the client is handed more than its own 200.
stats="$tmp/junk.stats"
if start_listening junk --listen @PORT@ --to "127.0.0.1:$echo_port" --delay 10 --junk 60 --seed 3 \
    --duration 3 --stats "$stats"; then
  relay_pid=$started_pid
  "$relay" --send "127.0.0.1:$started_port" --count $count --interval-ms 3 --wait-ms 1000 >"$tmp/junk.send"
  wait "$relay_pid"; rc=$?
  read -r _ sent _ received _ out_of_order <"$tmp/junk.send"
  echo "junk: $(cat "$tmp/junk.send"); relay: $(cat "$stats" 2>/dev/null)"
  junk=$(counter "$stats" junk_sent)
  [ "$rc" -eq 0 ]; check $? "junk: relay exits 0 after --duration (got $rc)"
  [ "$received" -eq $count ]; check $? "junk: all $count replies ($received)"
  [ "$junk" -ge 1 ] && [ "$junk" -le 59 ]; check $? "junk: $junk junk sent, wanted 1 to 59"
  [ "$(counter "$stats" relayed_to_client)" -gt $count ]; check $? "junk: echoed junk reached the client"
else
  check 1 "junk: relay starts"
fi

# A taken port is "cannot bind", exit 3.
"$relay" --listen "$echo_port" --to 127.0.0.1:9 --duration 1 >"$tmp/taken.out" 2>"$tmp/taken.err"; rc=$?
[ "$rc" -eq 3 ] && grep -q "cannot bind" "$tmp/taken.err"; check $? "taken port: exit $rc, wanted 3"

# Bad arguments: exit 2 with one line on stderr, before any socket is made.
bad=(
  "--listen 25001 --to 10.0.0.1:9"
  "--send 192.168.1.1:9 --count 1"
  "--listen 25001 --to localhost:9"
  "--listen 0 --to 127.0.0.1:9"
  "--listen 25001 --to 127.0.0.1:9 --drop 101"
  "--listen 25001 --to 127.0.0.1:9 --delay -5"
  "--listen 25001 --to 127.0.0.1:9 --bogus 1"
  "--listen 25001"
  "--echo 25001 --junk 3"
  "--listen 25001 --to 127.0.0.1:9 --seed"
  ""
)
for args in "${bad[@]}"; do
  # shellcheck disable=SC2086
  "$relay" $args >"$tmp/bad.out" 2>"$tmp/bad.err"; rc=$?
  [ "$rc" -eq 2 ]; check $? "'$args': exit $rc, wanted 2"
  [ "$(wc -l <"$tmp/bad.err")" -eq 1 ]; check $? "'$args': one line on stderr: $(cat "$tmp/bad.err")"
  [ ! -s "$tmp/bad.out" ]; check $? "'$args': nothing listened"
done
grep -q "10.0.0.1" <("$relay" --listen 25001 --to 10.0.0.1:9 2>&1)
check $? "the refusal names the address"

kill -TERM "$echo_pid"; wait "$echo_pid"; rc=$?
[ "$rc" -eq 0 ]; check $? "echo exits 0 on SIGTERM (got $rc)"
pids=()

echo "relay: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
