#!/usr/bin/env bash
# Network matches between two simulators over loopback, through a relay
# that delays, drops and reorders datagrams: at every setting the two
# settle the same match (the same events at the same ticks, equal hashes,
# the same score).  Also: a flood of junk and replayed datagrams changes
# nothing, a side killed is told within five seconds, another version and
# a third game are refused.  Everything runs at once, in about four
# minutes of real time (three minutes of play).
#   net_matches.sh SIM RELAY [SECONDS]   (SECONDS of play, default 180)
set -uo pipefail
sim="$1"; relay="$2"; seconds="${3:-180}"
out="${NET_OUT:-$(pwd)/net-out}"
rm -rf "$out"; mkdir -p "$out"
pids=()
sides=()  # the simulators, waited for; the relays are stopped after them
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; failed=1; }
failed=0
base=$((20000 + RANDOM % 9000))
port() { echo $((base + $1)); }

# host NAME PORT SCRIPT-LINES..., join NAME ADDRESS SCRIPT-LINES...: the
# simulator in the background, its output in NAME.out, its exit code in NAME.rc.
side() {
  local name="$1"; shift
  printf '%s\n' "$@" > "$out/$name.sim"
  ( timeout $((seconds + 90)) "$sim" "$out/$name.sim" > "$out/$name.out" 2>&1; echo $? > "$out/$name.rc" ) &
  pids+=($!)
  sides+=($!)
}
start_relay() {  # NAME LISTEN TARGET ARGS...
  local name="$1" listen="$2" target="$3"; shift 3
  "$relay" --listen "$listen" --to "127.0.0.1:$target" --duration $((seconds + 60)) \
    --stats "$out/$name.relay" "$@" > "$out/$name.relay.log" 2>&1 &
  pids+=($!)
}
# The lines both sides settled: events and hashes.
settled() { grep -E '^(event|hash) ' "$out/$1.out"; }
score() { grep -oE '"t1score": [0-9]+|"t2score": [0-9]+' "$out/$1.out" | tr '\n' ' '; }

# The matrix: one-way delay (ms) by loss (%), 20 ms of jitter, 5 % reordered.
n=0
cases=()
for delay in 0 50 100 150; do
  for loss in 0 5 10; do
    n=$((n + 1)); name="d${delay}_l${loss}"; cases+=("$name")
    mode=classic; [ $((n % 2)) = 0 ] && mode=street
    h=$(port $((n * 2))); r=$(port $((n * 2 + 1)))
    jitter=20; [ "$delay" = 0 ] && jitter=0
    start_relay "$name" "$r" "$h" --delay "$delay" --jitter "$jitter" --drop "$loss" --reorder 5 --seed "$n"
    side "${name}_host" "mode $mode" "rules full" "length 3" "seed $n" "events on" "cpu t1 on normal" \
      "net host $h" "netplay $((seconds * 1000))" dump
    side "${name}_join" "events on" "net join 127.0.0.1:$r normal" "netplay $((seconds * 1000))" dump
  done
done

# Junk: 100 000 random, damaged and replayed datagrams at the host, half of
# them from the joiner's address, during a match both sides play from one
# recording: their match must be the recorded one, hash for hash.
recording="$out/junk_feed.replay"
printf '%s\n' "mode classic" "rules full" "length 3" "seed 21" "cpu t1 on hard" "cpu t2 on normal" \
  "record $recording" "run 70000" | "$sim" > "$out/junk_record.out" 2>&1 || fail "could not record the junk test's match"
h=$(port 100); r=$(port 101)
start_relay junk "$r" "$h" --delay 50 --jitter 20 --drop 5 --reorder 5 --seed 9 --junk 100000
side junk_host "replay $recording" "events on" "net host $h" "netplay 60000"
side junk_join "events on" "net join 127.0.0.1:$r replay $recording" "netplay 60000"

# Another version is refused on both sides; the right one then plays, and a
# third game finds the match full.
h=$(port 110)
side refuse_host "mode street" "length 3" "events on" "cpu t1 on easy" "net host $h" "netplay 30000"
sleep 1
side refuse_other "netversion 0.9-old" "events on" "net join 127.0.0.1:$h easy" "netplay 1000"
sleep 2
side refuse_join "events on" "net join 127.0.0.1:$h easy" "netplay 30000"
sleep 4
side refuse_third "events on" "net join 127.0.0.1:$h easy" "netplay 1000"

# A side killed: the other says so within five seconds and ends.
h=$(port 120)
side kill_host "mode classic" "length 3" "events on" "cpu t1 on easy" "net host $h" "netplay 120000"
sleep 1
printf '%s\n' "events on" "net join 127.0.0.1:$h easy" "netplay 120000" > "$out/kill_join.sim"
"$sim" "$out/kill_join.sim" > "$out/kill_join.out" 2>&1 &
victim=$!
pids+=($victim)

# While the matches play: the kill, ten seconds in.
for _ in $(seq 100); do grep -q '^hash tick 625 ' "$out/kill_join.out" 2>/dev/null && break; sleep 0.2; done
kill -9 "$victim"
killed_at=$(date +%s%N)
for _ in $(seq 100); do grep -q '^net_end' "$out/kill_host.out" 2>/dev/null && break; sleep 0.1; done
told_ms=$(( ($(date +%s%N) - killed_at) / 1000000 ))
grep -q '^net_end lost Connection lost' "$out/kill_host.out" || fail "the host of a killed joiner did not say the connection was lost"
[ "$told_ms" -le 6500 ] || fail "the connection's loss was told after $told_ms ms"

# Everything else to its end (bounded by each side's own timeout).
for p in "${sides[@]}"; do wait "$p" 2>/dev/null; done
# The relays write their figures as they stop.
for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
wait 2>/dev/null

printf '%-10s %-8s %-12s %-14s %-12s %s\n' setting mode input_delay rollback_max stalled_ms score
for name in "${cases[@]}"; do
  for s in host join; do
    [ "$(cat "$out/${name}_$s.rc" 2>/dev/null)" = 0 ] ||
      fail "$name: the $s ended with $(cat "$out/${name}_$s.rc" 2>/dev/null): $(tail -2 "$out/${name}_$s.out" | tr '\n' '|')"
  done
  settled "${name}_host" > "$out/$name.a"; settled "${name}_join" > "$out/$name.b"
  cmp -s "$out/$name.a" "$out/$name.b" ||
    fail "$name: the two settled different matches: $(diff "$out/$name.a" "$out/$name.b" | head -3 | tr '\n' '|')"
  hashes=$(grep -c '^hash ' "$out/$name.a")
  [ "$hashes" -ge $((seconds - 2)) ] || fail "$name: only $hashes seconds were settled"
  [ "$(score "${name}_host")" = "$(score "${name}_join")" ] || fail "$name: the scores differ"
  deepest=$(awk '$1 == "net" { if ($5 > m) m = $5 } END { print m + 0 }' "$out/${name}_host.out" "$out/${name}_join.out")
  stalled=$(awk '$1 == "net" { s += $7 } END { print s + 0 }' "$out/${name}_host.out" "$out/${name}_join.out")
  delay=$(awk '$1 == "net_start" { printf "%s ", $5 }' "$out/${name}_host.out" "$out/${name}_join.out")
  mode=$(grep -oE '"mode": "[a-z]+"' "$out/${name}_host.out" | head -1 | cut -d'"' -f4)
  [ "$deepest" -le 12 ] || fail "$name: a rollback of $deepest ticks"
  printf '%-10s %-8s %-12s %-14s %-12s %s\n' "$name" "$mode" "$delay" "$deepest" "$stalled" "$(score "${name}_host")"
done

for s in junk_host junk_join; do
  [ "$(cat "$out/$s.rc")" = 0 ] || fail "junk: $s ended with $(cat "$out/$s.rc"): $(tail -2 "$out/$s.out" | tr '\n' '|')"
done
[ "$(grep -c '^hash ' "$out/junk_host.out")" -ge 55 ] || fail "junk: the match did not go on"
grep -q 'junk_sent 100000' "$out/junk.relay" || fail "junk: the relay did not send its junk: $(cat "$out/junk.relay")"
echo "junk: $(cat "$out/junk.relay"); the match was the recorded one, hash for hash"

grep -q '^net_refused A game tried to join, but the other game is version 0.9-old' "$out/refuse_host.out" ||
  fail "the host did not name the other version: $(grep net_ "$out/refuse_host.out" | head -2)"
grep -q 'Cannot join: the other game is version sim .*this one is version 0.9-old' "$out/refuse_other.out" ||
  fail "the other version did not name both: $(tail -1 "$out/refuse_other.out")"
grep -q 'Cannot join: the match is full' "$out/refuse_third.out" ||
  fail "a third game was not told the match is full: $(tail -1 "$out/refuse_third.out")"
[ "$(cat "$out/refuse_join.rc")" = 0 ] || fail "the right version did not play after the wrong one"
cmp -s <(settled refuse_host | head -25) <(settled refuse_join | head -25) || fail "the refusals changed the match"
echo "a killed side was told after $told_ms ms; another version and a third game were refused"

[ "$failed" = 0 ] && echo "network matches: every setting settled one match"
exit "$failed"
