#!/usr/bin/env bash
# A ladder of reference persons against the computer: each strategy, at
# reactions of 200, 300, 450 and 700 ms, plays team 1 against the computer
# on team 2 at each level, under the full rules and the designed ones, in
# both modes, for MINUTES of game time on seeds 1..SEEDS.  One markdown row
# per rules, mode, level, strategy and reaction: the person's wins, draws
# and losses, then means per match unless a number is a share.
#   bench/play_ladder.sh [MINUTES] [SEEDS]     (progress on standard error)
#   SIM=path/to/grallow-sim bench/play_ladder.sh ...   (another build's simulator)
#   RULES="full" MODES="classic" LEVELS="normal" STRATEGIES="run-and-shoot" REACTIONS="300" ...
#                                                       (a part of the ladder)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-10}"
seeds="${2:-5}"
sim="$(realpath "${SIM:-$root/bin/linux/grallow-sim}")"
[[ -x "$sim" ]] || { echo "play_ladder: no $sim (build first)" >&2; exit 2; }

read -ra rules_list <<<"${RULES:-full designed}"
read -ra modes <<<"${MODES:-classic street}"
read -ra strategies <<<"${STRATEGIES:-run-and-shoot shoot-on-sight pass-when-pressed tackle-spam restarts-only}"
read -ra reactions <<<"${REACTIONS:-200 300 450 700}"
read -ra levels <<<"${LEVELS:-easy normal hard}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One match: its event lines and its final state, in one file.
play() {  # RULES MODE LEVEL STRATEGY REACTION SEED
  local out="$work/$1.$2.$3.$4.$5.$6"
  if ! printf 'rules %s\nmode %s\nseed %s\nperson t1 %s %s\ncpu t2 on %s\nevents on\nrun %s\ndump\n' \
      "$1" "$2" "$6" "$4" "$5" "$3" "$((minutes * 60000))" |
      (cd "$root/bin/linux" && "$sim" 2>"$out.err") >"$out.tmp"; then
    echo "play_ladder: $* failed: $(cat "$out.err")" >&2
    return 1
  fi
  mv "$out.tmp" "$out"
  echo "[$(find "$work" -name '*.*.*.*.*.*' ! -name '*.err' ! -name '*.tmp' | wc -l)/$total] $*" >&2
}
export -f play
export work minutes sim root
total=$(( ${#rules_list[@]} * ${#modes[@]} * ${#levels[@]} * ${#strategies[@]} * ${#reactions[@]} * seeds ))
export total

for rules in "${rules_list[@]}"; do
  for mode in "${modes[@]}"; do
    for level in "${levels[@]}"; do
      for strategy in "${strategies[@]}"; do
        for reaction in "${reactions[@]}"; do
          for seed in $(seq 1 "$seeds"); do echo "$rules $mode $level $strategy $reaction $seed"; done
        done
      done
    done
  done
done | xargs -P 2 -L 1 bash -c 'play "$@"' _

# A long shot is struck from farther than 70 % of a long kick's reach, which
# is 0.9 of the ground's up line (pitch/GroundCatalogue.h: 1440 on ground 1,
# where `mode classic` plays, 770 on the street ground).
long_shot() { [[ $1 == classic ]] && echo 907.2 || echo 485.1; }

cat <<EOF
$minutes minutes a match, seeds 1..$seeds; team 1 is the person, team 2 the computer at the level;
"won–drawn–lost" counts the person's matches.
"scored" is the share of on-target shots followed by a goal of the shooting team within 3 s;
"long" counts on-target shots from beyond 70 % of a long kick's reach, with how many of them scored.

| rules | mode | level | strategy | reaction ms | won–drawn–lost | goals for | goals against | goal diff | shots (on target) t1 | shots (on target) t2 | scored t1 | scored t2 | scored, both | long t1 (scored) | long t2 (scored) | tackles won t1 | tackles missed t1 |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
EOF
# One row of the table: the means over FILES (one match each).
tally='
          FNR == 1 { delete last; delete lastLong }
          # The score, corners counted as goals on the street included.
          /^\{/ {
            match($0, /"t1score": [0-9]+/); f = substr($0, RSTART + 11, RLENGTH - 11)
            match($0, /"t2score": [0-9]+/); a = substr($0, RSTART + 11, RLENGTH - 11)
            f += 0; a += 0; gf += f; ga += a; if (f > a) w++; else if (f == a) d++; else l++
          }
          $1 != "event" { next }
          $2 == "shot" {
            shots[$4]++
            if ($10 == 1) {
              on[$4]++; last[$4] = $6; lastLong[$4] = ($8 > long)
              if ($8 > long) longOn[$4]++
            }
          }
          $2 == "goal" {
            if (($4 in last) && $6 - last[$4] <= window) {
              scored[$4]++
              if (lastLong[$4]) longScored[$4]++
            }
            delete last[$4]
          }
          $2 == "tackle_won" { won[$4]++ }
          $2 == "tackle_missed" { missed[$4]++ }
          function mean(x) { return sprintf("%.1f", x / n) }
          function share(t) { return on[t] ? sprintf("%d %%", 100 * scored[t] / on[t] + 0.5) : "–" }
          function both() { return on[1] + on[2] ? sprintf("%d %%", 100 * (scored[1] + scored[2]) / (on[1] + on[2]) + 0.5) : "–" }
          END {
            printf "%s %d–%d–%d | %s | %s | %+.1f | %s (%s) | %s (%s) | %s | %s | %s | %s (%s) | %s (%s) | %s | %s |\n",
              row, w, d, l, mean(gf), mean(ga), (gf - ga) / n, mean(shots[1]), mean(on[1]), mean(shots[2]), mean(on[2]),
              share(1), share(2), both(), mean(longOn[1]), mean(longScored[1]), mean(longOn[2]), mean(longScored[2]),
              mean(won[1]), mean(missed[1])
          }'
row() {  # RULES MODE LEVEL STRATEGY REACTION FILE...
  local mode="$2" label="| $1 | $2 | $3 | $4 | $5 |"
  shift 5
  awk -v n="$#" -v long="$(long_shot "$mode")" -v window=188 -v row="$label" "$tally" "$@"
}

for rules in "${rules_list[@]}"; do
  for mode in "${modes[@]}"; do
    for level in "${levels[@]}"; do
      all=()
      for strategy in "${strategies[@]}"; do
        for reaction in "${reactions[@]}"; do
          files=()
          for seed in $(seq 1 "$seeds"); do files+=("$work/$rules.$mode.$level.$strategy.$reaction.$seed"); done
          row "$rules" "$mode" "$level" "$strategy" "$reaction" "${files[@]}"
          [[ $strategy == restarts-only ]] || all+=("${files[@]}")
        done
      done
      # Every strategy that plays, every reaction: the shares over all their shots.
      row "$rules" "$mode" "$level" "**all that play**" "all" "${all[@]}"
    done
  done
done
