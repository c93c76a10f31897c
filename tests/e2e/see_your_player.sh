#!/usr/bin/env bash
# Seeing your player: a ring in the team's colour lies under each team's
# selected player, from the broadcast view (players a few pixels tall) and
# from the follow view after 0; a restart left waiting shows which key takes
# it, and the hint goes when the restart is taken.  The screenshots stay in
# $E2E_OUT for a look.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

# The rings' colours (unlit, so drawn exactly); nothing else in the picture
# comes within a few per cent of them.
BLUE_RING='rgb(30,110,255)'
RED_RING='rgb(255,40,40)'

# Prints how many pixels of the picture are within 3 % of the colour.
pixels_of() {
  convert "$1" -alpha off -fuzz 3% -fill black +opaque "$2" -fill white -opaque "$2" \
    -format "%[fx:round(mean*w*h)]" info:
}

# Takes screenshots into the file until both rings show with at least
# `least` pixels each (`either`: one of them), ten at most, half a second
# apart: the selected players may stand out of view for a moment.
wait_rings() {
  local png="$1" least="$2" need="$3" blue red
  for _ in $(seq 10); do
    focus "$win"
    screenshot "$win" "$png"
    blue=$(pixels_of "$png" "$BLUE_RING"); red=$(pixels_of "$png" "$RED_RING")
    rings="blue $blue, red $red"
    if [ "$need" = both ]; then
      [ "$blue" -ge "$least" ] && [ "$red" -ge "$least" ] && return 0
    else
      { [ "$blue" -ge "$least" ] || [ "$red" -ge "$least" ]; } && return 0
    fi
    sleep 0.5
  done
  return 1
}

# Reads the hint box (between the name boxes) with tesseract, its blue
# letters made black on white first.
HINT_BOX=300x40+380+600
hint_text() {
  local tmp; tmp=$(mktemp --suffix=.png)
  convert "$1" -crop "$HINT_BOX" +repage -fx "(b - r > 0.25 && b - g > 0.25) ? 0 : 1" -resize 400% "$tmp" &&
    tesseract "$tmp" - --psm 7 2>/dev/null
  rm -f "$tmp"
}

# The computer plays both teams; both rings show at the kick-off, from afar.
log="$E2E_OUT/see_your_player.log"
start_game "$game" --ground 1 --team1 cpu --team2 cpu --frame-log "$log"
wait_title "$win" "Grallow by Vintrel [" || fail "the match did not start"
broadcast="$E2E_OUT/see_your_player_broadcast.png"
wait_rings "$broadcast" 30 both || fail "the broadcast view lacks a ring: $rings"
echo "broadcast view: ring pixels $rings"

# Close up the rings are many times bigger; the one of the team on the ball
# at least is in view.
press_key "$win" 0
follow="$E2E_OUT/see_your_player_follow.png"
wait_rings "$follow" 300 either || fail "the follow view lacks a ring: $rings"
echo "follow view: ring pixels $rings"
press_key "$win" F12
wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after F12 was $exit_code"

# Team 1 on the keyboard, and nobody presses S: the kick-off hint shows,
# and goes when S is pressed.
log="$E2E_OUT/see_your_player_hint.log"
start_game "$game" --ground 1 --team2 cpu --frame-log "$log"
wait_title "$win" "Grallow by Vintrel [" || fail "the second match did not start"
wait_log "$win" "$log" '^match_s 3$' 3 || fail "the match did not play 3 s"
hint="$E2E_OUT/see_your_player_hint.png"
focus "$win"
screenshot "$win" "$hint"
read=$(hint_text "$hint")
echo "$read" | grep -qF "Kick-off: S" || fail "no kick-off hint after 3 s, read '$read'"
press_key "$win" s
wait_log "$win" "$log" '^event kick_off team 1 ' 5 || fail "S did not kick off"
taken="$E2E_OUT/see_your_player_hint_taken.png"
focus "$win"
screenshot "$win" "$taken"
colour_is "$taken" "$HINT_BOX" "g > r + 0.15 && g > b + 0.15" ||
  fail "the hint box is still there after the kick-off: $(mean_colour "$taken" "$HINT_BOX")"
press_key "$win" F12
wait_exit "$pid"; [ "$exit_code" = 0 ] || fail "exit code after F12 was $exit_code"
echo "kick-off hint read '$read', gone after S"
