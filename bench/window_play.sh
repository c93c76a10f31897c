#!/usr/bin/env bash
# A person-like script plays the real window for a while, against the
# computer at LEVEL on GROUND (see bench/window_bot.py), in a private X
# server; prints the match's events counted, and team 1's shots
# (distance/on target).  Pictures and the frame log go to $E2E_OUT.
#   bench/window_play.sh LEVEL GROUND SECONDS     (after scripts/build)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export E2E_OUT="${E2E_OUT:-$(mktemp -d)}"
source "$root/tests/e2e/lib/x11.sh"
log="$E2E_OUT/frame.log"
start_game "$root/bin/linux/grallow" --ground "$2" --difficulty "$1" --seed 7 --length endless --frame-log "$log"
sleep 2.5
xdotool key --window "$win" s  # kick off
python3 "$root/bench/window_bot.py" "$win" "$log" "$3"
screenshot "$win" "$E2E_OUT/end.png"
xdotool key --window "$win" F12; sleep 1
grep -E '^event' "$log" | awk '{print $2, $4}' | sort | uniq -c | tr '\n' ';'; echo
grep -E '^event shot team 1' "$log" | awk '{print $8"/"$10}' | tr '\n' ' '; echo
