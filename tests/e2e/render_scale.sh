#!/usr/bin/env bash
# The render scale: at half the window's size the match's scene is scaled
# up to fill the window, the right way up, and looks as it does at full
# size, while the score box is drawn at the window's own size and reads as
# sharp.  The frame log says the share the scene was drawn at.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

for scale in 1 0.5; do
  log="$E2E_OUT/render_scale_$scale.log"
  start_game "$game" --ground 1 --team1 cpu --team2 cpu --seed 4 --max-fps 30 --render-scale "$scale" --frame-log "$log"
  wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start at --render-scale $scale"
  # Kick-off is still: the two pictures show the same moment.
  wait_log "$win" "$log" "^match_s 1\$" 1 || fail "the match did not play at --render-scale $scale"
  shot="$E2E_OUT/render_scale_$scale.png"
  screenshot "$win" "$shot"
  grep -qE -- "$SCORE_AT_NIL" <<<"$(read_text "$shot" "$SCORE_BOX")" ||
    fail "the score box does not read at --render-scale $scale: '$(read_text "$shot" "$SCORE_BOX")'"
  press_key "$win" F12
  wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after F12 was $exit_code at --render-scale $scale"
done
grep -q '^render_scale 0.500$' "$E2E_OUT/render_scale_0.5.log" || fail "the frame log does not say the scene was drawn at 0.5"
! grep -q '^render_scale' "$E2E_OUT/render_scale_1.log" || fail "the frame log says the scene was scaled at --render-scale 1"
# Grass below, sky and stands above, in both: upside down, the halves swap.
for scale in 1 0.5; do
  colour_is "$E2E_OUT/render_scale_$scale.png" 1280x200+0+500 'g > r + 0.15 && g > b + 0.15' ||
    fail "no grass in the lower part at --render-scale $scale: $(mean_colour "$E2E_OUT/render_scale_$scale.png" 1280x200+0+500)"
done
diff=$(picture_difference "$E2E_OUT/render_scale_1.png" "$E2E_OUT/render_scale_0.5.png")
awk -v d="$diff" 'BEGIN { exit !(d < 0.12) }' || fail "the picture at half size differs from the whole by $diff"
echo "at half size the scene fills the window as at full size (difference $diff); the score box reads"
