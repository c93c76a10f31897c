#!/usr/bin/env bash
# The render scale: at half the window's size the match's scene is scaled
# up to fill the window, the right way up, and looks as it does at full
# size, while the score box is drawn at the window's own size and reads as
# sharp, and the names, drawn after the scene, still stand over their
# players once they have run.  The frame log says the share the scene was
# drawn at.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

# The blue ring's colour (unlit, so drawn exactly; nothing else comes near
# it) and the blue names'.
BLUE_RING='rgb(30,110,255)'
BLUE_NAME='rgb(90,160,255)'

# The box (WxH+X+Y) of the picture's pixels within 3 % of the colour, in
# the area given; 0x0 when there are none.
box_of() {
  convert "$1" -crop "$3" +repage -alpha off -fuzz 3% -fill black +opaque "$2" -fill white -opaque "$2" \
    -format "%@" info: 2>/dev/null
}

# Takes screenshots until the blue ring shows, ten at most (the selected
# player may be out of view for a moment), then says whether the blue
# name's letters stand within 160 pixels above it.
name_over_ring() {
  local png="$1" ring x y w h
  for _ in $(seq 10); do
    focus "$win"
    screenshot "$win" "$png"
    ring=$(box_of "$png" "$BLUE_RING" 1280x768+0+0)
    near="ring at $ring"
    if [[ "$ring" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -ge 4 ] && [ "${BASH_REMATCH[1]}" -lt 200 ]; then
      w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
      local left=$((x + w / 2 - 100)) top=$((y - 160))
      [ "$left" -lt 0 ] && left=0
      [ "$top" -lt 0 ] && top=0
      local name; name=$(box_of "$png" "$BLUE_NAME" "200x$((y + h - top))+$left+$top")
      near="$near, name letters at $name in 200x$((y + h - top))+$left+$top"
      [[ "$name" =~ ^([0-9]+)x([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -ge 10 ]
      return
    fi
    sleep 0.5
  done
  return 1
}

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
# Half a minute of play, four times as fast, the names looked at as they run.
log="$E2E_OUT/render_scale_names.log"
start_game "$game" --ground 1 --team1 cpu --team2 cpu --seed 4 --max-fps 30 --speed 4 --render-scale 0.5 --frame-log "$log"
wait_title "$win" "Grallow by Vintrel [" || fail "the match for the names did not start"
for seconds in 10 20 30; do
  wait_log "$win" "$log" "^match_s $seconds\$" "$seconds" || fail "the match did not play $seconds s at --render-scale 0.5"
  name_over_ring "$E2E_OUT/render_scale_names_$seconds.png" ||
    fail "no blue name over the blue ring after $seconds s at --render-scale 0.5: $near"
done
press_key "$win" F12
wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after F12 was $exit_code at --render-scale 0.5"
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
