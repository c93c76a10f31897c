#!/usr/bin/env bash
# Every screen by the keyboard alone, as a person without a mouse drives
# it: the focused control wears a yellow frame the others do not, the
# arrows move it, Return presses, Escape goes back one screen (from the
# Controls screen, the credits, a match's question), and Quit To Linux in a
# match asks before it ends anything.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

png="$E2E_OUT/keyboard_screen.png"

# Screenshots until the control named (for the failure) wears the frame
# and every other control given does not: the next frame may come late on a
# busy machine.
shows_focus() {
  local what="$1" on="$2"; shift 2
  for _ in $(seq 30); do
    focus "$win"
    screenshot "$win" "$png"
    local others=0
    for other in "$@"; do framed "$png" "$other" && others=1; done
    framed "$png" "$on" && [ "$others" = 0 ] && return 0
    sleep 0.3
  done
  cp "$png" "$E2E_OUT/keyboard_$(echo "$what" | tr ' ' '_').png"
  fail "$what: the focus frame is not round $on alone"
}

EXHIBITION=100x32+10+140 FOR_FUN=100x32+10+300 OPTIONS=100x32+10+380 CREDITS=100x32+10+420 QUIT=100x32+10+460
NETWORK=100x32+10+500
START=100x32+480+420 BACK=100x32+480+460
RULES=160x32+570+140 LEVEL=160x32+570+180 OPTIONS_BACK=100x32+570+560 CONTROLS=100x32+410+560
FIRST_KEY=130x32+460+255 SECOND_KEY=130x32+610+255 CONTROLS_BACK=100x32+620+600
RETURN_TO_GAME=130x32+10+140 SUBSTITUTIONS=130x32+10+180 QUIT_MATCH=130x32+10+220

start_game "$game" --team2 cpu
wait_text "$win" "$png" 100x32+10+140 "Exhibition" 7 || fail "no start menu"
shows_focus "start menu" "$EXHIBITION" "$FOR_FUN" "$OPTIONS" "$QUIT"
press_key "$win" Down
shows_focus "start menu, Down" "$FOR_FUN" "$EXHIBITION" "$OPTIONS"
press_key "$win" Up
press_key "$win" Up
shows_focus "start menu, Up past the top" "$NETWORK" "$EXHIBITION" "$QUIT"
press_key "$win" Up
shows_focus "start menu, Up to Quit To Linux" "$QUIT" "$NETWORK" "$CREDITS"

# The credits open on Return and close on Escape.
press_key "$win" Up
press_key "$win" Return
wait_text "$win" "$png" 300x30+100+100 "whole credit" 7 || fail "Return on Credits opened no window"
press_key "$win" Escape
wait_text_gone "$win" "$png" 300x30+100+100 "whole credit" 7 || fail "Escape left the credits open"

# Options, then Controls, and back by Escape, one screen at a time.
press_key "$win" Up
shows_focus "start menu, back on Options" "$OPTIONS" "$CREDITS"
press_key "$win" Return
wait_title "$win" "Options" || fail "Return on Options opened no Options screen"
shows_focus "Options" "$RULES" "$LEVEL" "$CONTROLS" "$OPTIONS_BACK"
press_key "$win" Down
shows_focus "Options, Down" "$LEVEL" "$RULES"
press_key "$win" Up
press_key "$win" Up
press_key "$win" Left
shows_focus "Options, to Controls" "$CONTROLS" "$OPTIONS_BACK" "$RULES"
press_key "$win" Return
wait_title "$win" "Controls" || fail "Return on Controls opened no Controls screen"
shows_focus "Controls" "$FIRST_KEY" "$SECOND_KEY" "$CONTROLS_BACK"
press_key "$win" Right
shows_focus "Controls, Right" "$SECOND_KEY" "$FIRST_KEY"
press_key "$win" Escape
wait_title "$win" "Options" || fail "Escape on the Controls screen did not go back to Options"
press_key "$win" Escape
wait_title "$win" "Grallow by Vintrel" || fail "Escape on Options did not go back to the start menu"
shows_focus "start menu again" "$EXHIBITION" "$FOR_FUN"

# Exhibition opens on START; Back is one step down.
press_key "$win" Return
wait_title "$win" "Exhibition" || fail "Return on Exhibition opened nothing"
shows_focus "Exhibition" "$START" "$BACK"
press_key "$win" Down
shows_focus "Exhibition, Down" "$BACK" "$START"
press_key "$win" Up
press_key "$win" Return
wait_title "$win" "Grallow by Vintrel [" || fail "START by Return started no match"

# The in-game menu opens on Return To Game; Quit To Linux asks, Escape
# answers No, and Escape on the menu plays on.
press_key "$win" Escape
shows_focus "in-game menu" "$RETURN_TO_GAME" "$SUBSTITUTIONS" "$QUIT_MATCH"
press_key "$win" Down
press_key "$win" Down
shows_focus "in-game menu, Down twice" "$QUIT_MATCH" "$RETURN_TO_GAME"
press_key "$win" Return
wait_text "$win" "$png" 400x200+440+284 "quit the game" 6 || fail "Quit To Linux in a match did not ask"
cp "$png" "$E2E_OUT/keyboard_quit_question.png"
kill -0 "$pid" 2>/dev/null || fail "Quit To Linux in a match quit without asking"
yellow=$(convert "$png" -crop 400x200+440+284 +repage -fx "r > 0.85 && g > 0.65 && g < 0.9 && b < 0.35" \
  -format "%[fx:mean*w*h]" info:)
awk -v y="$yellow" 'BEGIN { exit !(y > 100) }' || fail "no focus frame in the question ($yellow yellow pixels)"
press_key "$win" Escape
shows_focus "in-game menu after No" "$QUIT_MATCH" "$RETURN_TO_GAME"
kill -0 "$pid" 2>/dev/null || fail "Escape on the question quit the game"
press_key "$win" Escape
wait_text_gone "$win" "$png" 130x32+10+140 "Return" 7 || fail "Escape on the in-game menu did not go back to the match"
wait_title "$win" "Grallow by Vintrel [" || fail "the match is not shown again"

press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
