#!/usr/bin/env bash
# A table of played matches: the computer against itself for MINUTES of game
# time, on ground 1 and on the street, for several seeds, drawn at several
# frame lengths.  Each cell is the final score (Blue-Red).  Every row is the
# same match at every frame length when the match does not depend on the
# frame rate.
#   bench/play_table.sh [MINUTES] [SIM]     (SIM: another build's grallow-sim)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-10}"
sim="$(realpath "${2:-$root/bin/linux/grallow-sim}")"
seeds=(1 2 3 4 5)
frames=(7 16 33 66 100 250)

score() {  # MODE SEED DT
  printf 'mode %s\nseed %s\ndt %s\ncpu t1 on\ncpu t2 on\nrun %s\ndump\n' "$1" "$2" "$3" "$((minutes * 60000))" |
    (cd "$root/bin/linux" && "$sim" 2>/dev/null) |
    sed -E 's/.*"t1score": ([0-9]+).*"t2score": ([0-9]+).*/\1-\2/'
}

printf '%-8s %-5s' mode seed
for dt in "${frames[@]}"; do printf ' %8s' "${dt}ms"; done
echo
for mode in classic street; do
  for seed in "${seeds[@]}"; do
    printf '%-8s %-5s' "$mode" "$seed"
    for dt in "${frames[@]}"; do printf ' %8s' "$(score "$mode" "$seed" "$dt")"; done
    echo
  done
done
