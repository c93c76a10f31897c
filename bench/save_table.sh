#!/usr/bin/env bash
# What a shot at the keeper does under the full rules, by where it is struck
# from: straight at the goal (the striker faces it) from DISTANCE units out and
# X units across (the posts stand at 170 and -185 on stadium 1), with D (a
# long kick, high and fast) or S (a ground pass, slower, along the grass).
# A kick goes where the direction held steers it: with nothing held, at the
# middle of the goal; with Up held, inside the up post.
# The keeper starts where his team's positioning puts him at the kick-off;
# nobody else takes part.  Each cell: goal, held, parried (a corner) or
# wide.
#   bench/save_table.sh       (SIM=path/to/grallow-sim for another build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sim="$(realpath "${SIM:-$root/bin/linux/grallow-sim}")"
[[ -x "$sim" ]] || { echo "save_table: no $sim (build first)" >&2; exit 2; }
line=2070
across=(0 60 110 150)

shoot() {  # KEY DISTANCE X [HELD]
  local z=$((line - $2)) outcome held="${4:-KEY_LEFT}"
  outcome=$(printf 'rules full\nmode classic\nevents on\nset goalguard false\nplace t1 0 %s %s 0\nplace ball %s 0 %s\nset selectedplayer 0\nticks 2\nkey %s down\nkey %s down\nticks 1\nkey %s up\nkey %s up\nticks 150\n' \
      "$3" "$z" "$3" "$((z + 25))" "$held" "$1" "$1" "$held" |
    (cd "$root/bin/linux" && "$sim" 2>/dev/null) |
    awk '$1 != "event" { next }
         $2 == "goal" { print "goal"; exit } $2 == "save" { print "held"; exit }
         $2 == "parry" { print "parried"; exit } $2 == "goal_kick" || $2 == "corner" { print "wide"; exit }')
  echo "${outcome:-none}"
}

for shot in "KEY_KEY_D KEY_LEFT" "KEY_KEY_D KEY_UP" "KEY_KEY_S KEY_LEFT"; do
  read -r key held <<<"$shot"
  case "$key $held" in
    "KEY_KEY_D KEY_LEFT") kind="D, long kick, nothing held across"; distances=(200 350 500 650 800 1000 1200) ;;
    "KEY_KEY_D KEY_UP") kind="D, long kick, Up held (the up post)"; distances=(200 350 500 650 800 1000 1200) ;;
    *) kind="S, ground pass"; distances=(200 350 500) ;;
  esac
  echo
  echo "**$kind** — rows: units from the goal line; columns: units across from the middle"
  echo
  printf '| |'; for x in "${across[@]}"; do printf ' %s |' "$x"; done; echo
  printf '|---|'; for _ in "${across[@]}"; do printf -- '---|'; done; echo
  for d in "${distances[@]}"; do
    printf '| %s |' "$d"
    for x in "${across[@]}"; do printf ' %s |' "$(shoot "$key" "$d" "$x" "$held")"; done
    echo
  done
done
