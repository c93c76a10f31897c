#!/usr/bin/env bash
# Settings that stay: a damaged settings file costs one line on standard
# error and the game plays on; it is left as it was until a setting changes.
# A length chosen on the Options screen is saved, and the next start plays
# by it.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"

file="$E2E_CONFIG/grallow/settings.ini"
mkdir -p "$(dirname "$file")"
log="$E2E_OUT/settings_frames.log"

# A good length beside binary junk and a key the game does not know: the
# junk is named, the length still counts (half-time at 3:00 on the clock,
# which stands while a kick-off waits: a little after tick 11250).
printf 'length = 3\n\001\377\376junk\000\ncolour = green\n' >"$file"
before=$(md5sum <"$file")
start_game "$game" --ground street --team1 cpu --team2 cpu --seed 3 --speed 20 --frame-log "$log"
wait_log "$win" "$log" '^event half_time team 0 tick 1[12][0-9]{3}$' 200 ||
  fail "the length kept in the file was not played: $(grep -E '^event half' "$log")"
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
lines=$(grep -c "settings.ini" "$E2E_OUT/stderr.txt")
[ "$lines" = 1 ] || fail "$lines lines about the settings file: $(cat "$E2E_OUT/stderr.txt")"
grep "settings.ini" "$E2E_OUT/stderr.txt" | grep -qF "colour" || fail "the unknown key is not named"
[ "$(md5sum <"$file")" = "$before" ] || fail "the damaged file was rewritten though nothing was changed"

# A folder where the file should be: one line, the defaults, exit 0.
rm -f "$file"; mkdir "$file"
start_game "$game" --ground street
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code with a folder for a settings file was $code"
[ "$(grep -c "settings.ini" "$E2E_OUT/stderr.txt")" = 1 ] || fail "no single line about the folder: $(cat "$E2E_OUT/stderr.txt")"
rmdir "$file"

# Options: halves of 10 minutes, Back, Quit To Linux; the file says so.
start_game "$game"
wait_text "$win" "$E2E_OUT/options_start.png" 100x32+10+380 "Options" 7 || fail "the start menu has no Options"
click_at "$win" 60 396  # Options
options="$E2E_OUT/options.png"
wait_text "$win" "$options" 160x32+570+220 "5 ?min" 7 || fail "the Options screen does not show the length"
# The list opens below itself, 21 pixels an entry: the fourth is 10 minutes.
click_at "$win" 650 236
click_at "$win" 650 326
click_at "$win" 300 700  # away from the list: a focused list is drawn highlighted
wait_text "$win" "$options" 160x32+570+220 "10 ?min" 7 || fail "picking halves of 10 minutes did not show it"
click_at "$win" 620 576  # Back
wait_text "$win" "$E2E_OUT/options_back.png" 100x32+10+460 "Quit To Linux" 7 || fail "Back did not return to the start menu"
click_at "$win" 60 476  # Quit To Linux
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after Quit To Linux was $code"
grep -qE '^length *= *10' "$file" || fail "the length was not saved: $(cat "$file")"
[ -z "$(find "$(dirname "$file")" -name '*.new')" ] || fail "a half-written file was left behind"

# The next start shows it on the set-up screen.
start_game "$game"
wait_text "$win" "$E2E_OUT/settings_again.png" 100x32+10+140 "Exhibition" 7 || fail "no Exhibition button"
click_at "$win" 60 156  # Exhibition
wait_text "$win" "$E2E_OUT/settings_setup.png" 110x32+870+360 "10 ?min" 7 ||
  fail "the saved length is not chosen after a restart"
press_key "$win" F12
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after F12 was $code"
echo "a damaged file reported once and left alone, a folder survived, a length saved and read back"
