#!/usr/bin/env bash
# Is the computer as strong in blue as in red?  It plays itself, at one
# level on both sides, for MINUTES of game time on seeds 1..SEEDS in each
# mode, and the table counts the matches each colour won.  Blue kicks off
# on odd seeds and red on even ones: the side that kicks off first scores
# first more often, whatever its colour.
#   bench/sides.sh [MINUTES] [SEEDS] [LEVEL] [RULES]   (SIM=... for another build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-10}"
seeds="${2:-40}"
level="${3:-normal}"
rules="${4:-full}"
sim="$(realpath "${SIM:-$root/bin/linux/grallow-sim}")"
[[ -x "$sim" ]] || { echo "sides: no $sim (build first)" >&2; exit 2; }

echo "$minutes minutes a match, seeds 1..$seeds, the computer at $level against itself, $rules rules."
echo
echo "| mode | blue won | red won | drawn | blue's share of decided matches | goals blue | goals red |"
echo "|---|---|---|---|---|---|---|"
one() {  # MODE SEED: the final dump of one match
  printf 'rules %s\nmode %s\nseed %s\ncpu t1 on %s\ncpu t2 on %s\nkickoff t%s\nrun %s\ndump\n' \
      "$rules" "$1" "$2" "$level" "$level" "$((2 - $2 % 2))" "$((minutes * 60000))" |
    (cd "$root/bin/linux" && "$sim" 2>/dev/null) | tail -1
}
export -f one
export rules level minutes root sim
for mode in classic street; do
  for seed in $(seq 1 "$seeds"); do echo "$mode $seed"; done |
    xargs -P 2 -L 1 bash -c 'one "$@"' _ |
    awk -v mode="$mode" '{
        match($0, /"t1score": [0-9]+/); b = substr($0, RSTART + 11, RLENGTH - 11) + 0
        match($0, /"t2score": [0-9]+/); r = substr($0, RSTART + 11, RLENGTH - 11) + 0
        gb += b; gr += r; if (b > r) bw++; else if (r > b) rw++; else d++; n++
      } END {
        printf "| %s | %d | %d | %d | %s | %.1f | %.1f |\n", mode, bw, rw, d,
          (bw + rw ? sprintf("%d %%", 100 * bw / (bw + rw) + 0.5) : "–"), gb / n, gr / n
      }'
done
