#!/usr/bin/env bash
# Watching a match: --ground starts a match on the first stadium with no
# menus, --team1 cpu hands Blue to the computer as well, so both teams play
# on their own and someone scores (at four times the speed, to be quick).
# The sky is drawn behind the ground, not over it and not missing.
# --frame-log writes the start-up time and one line per frame.  The picture
# is checked one second after kick-off, while the broadcast camera still
# stands over the centre circle: after a goal the camera follows the scorer,
# then the goal replay's, and what covers the lower half varies.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

log="$E2E_OUT/watch_frames.log"
start_game "$game" --ground 1 --team1 cpu --team2 cpu --seed 3 --speed 4 --frame-log "$log"
wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start without the menus"

wait_log "$win" "$log" '^match_s 1$' 1 || fail "the match did not play its first second"
watched="$E2E_OUT/watch_match.png"
screenshot "$win" "$watched"
# Grass below, sky above the stands: neither is covered by the other.
colour_is "$watched" 1280x300+0+450 "g > r + 0.15 && g > b + 0.15" || fail "no grass: $(mean_colour "$watched" 1280x300+0+450)"
colour_is "$watched" 700x20+50+2 "b > r + 0.03" || fail "no sky at the top: $(mean_colour "$watched" 700x20+50+2)"

wait_log "$win" "$log" '^event goal team [12] ' 90 ||
  fail "nobody scored in 90 s of play: $(grep -E '^(event|match_s)' "$log" | tail -5 | tr '\n' '|')"

press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
grep -qE '^match_start_ms [0-9.]+$' "$log" || fail "the frame log has no match start: $(head -3 "$log")"
frames=$(grep -cE '^frame [0-9]+$' "$log")
[ "$frames" -gt 100 ] || fail "the frame log has $frames frames"
echo "watched a match to a goal; $frames frames logged; exit $code"
