#!/usr/bin/env bash
# What the result screen shows in a typical match: the computer plays itself
# at each level, whole matches of two halves, on seeds 1..SEEDS in each mode
# (blue kicks off on odd seeds, red on even ones), and the table gives the
# mean of each figure per team and match, and how many shots on target
# went in.
#   bench/figures.sh [HALF_MINUTES] [SEEDS] [RULES]   (SIM=... for another build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
half="${1:-5}"
seeds="${2:-20}"
rules="${3:-full}"
sim="$(realpath "${SIM:-$root/bin/linux/grallow-sim}")"
[[ -x "$sim" ]] || { echo "figures: no $sim (build first)" >&2; exit 2; }

echo "Halves of $half minutes, seeds 1..$seeds, the computer against itself, $rules rules; means per team and match."
echo
echo "| mode | level | goals | shots | on target | goals per shot on target | passes completed of tried | tackles won | corners |"
echo "|---|---|---|---|---|---|---|---|---|"
# Kick-offs stop the clock: the run gives the match time to reach full time.
one() {  # MODE LEVEL SEED: the dump at the end of one whole match
  printf 'rules %s\nlength %s\nmode %s\nseed %s\ncpu t1 on %s\ncpu t2 on %s\nkickoff t%s\nrun %s\ndump\n' \
      "$rules" "$half" "$1" "$3" "$2" "$2" "$((2 - $3 % 2))" "$(((2 * half * 60 + 240) * 1000))" |
    (cd "$root/bin/linux" && "$sim" 2>/dev/null) | tail -1
}
export -f one
export rules half root sim
for mode in classic street; do
  for level in easy normal hard; do
    for seed in $(seq 1 "$seeds"); do echo "$mode $level $seed"; done |
      xargs -P 2 -L 1 bash -c 'one "$@"' _ |
      python3 -c '
import json, sys
mode, level = sys.argv[1], sys.argv[2]
n = 0; tot = {}
for line in sys.stdin:
    d = json.loads(line)
    assert d["period"] == "full_time", "a match did not reach full time"
    n += 2
    for team, score in (("t1", d["state"]["t1score"]), ("t2", d["state"]["t2score"])):
        s = dict(d["stats"][team]); s["goals"] = score
        for k, v in s.items(): tot[k] = tot.get(k, 0) + v
m = {k: v / n for k, v in tot.items()}
ratio = tot["goals"] / tot["on_target"] if tot["on_target"] else 0
print(f"| {mode} | {level} | {m['"'"'goals'"'"']:.1f} | {m['"'"'shots'"'"']:.1f} | {m['"'"'on_target'"'"']:.1f} | {ratio:.2f} | "
      f"{m['"'"'passes_completed'"'"']:.1f} of {m['"'"'passes_tried'"'"']:.1f} | {m['"'"'tackles_won'"'"']:.1f} | {m['"'"'corners'"'"']:.1f} |")
' "$mode" "$level"
  done
done
