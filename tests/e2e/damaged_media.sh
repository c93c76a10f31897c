#!/usr/bin/env bash
# The real game with one damaged media file at a time, in a copy of the media
# folder: through the menus to a match (Exhibition or For Fun, then START) and
# out again with F12.  Every run must end with exit 0 in good time and name
# the damaged file on standard error.
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"
media="$(cd "$(dirname "$game")/../../media" && pwd -P)" || fail "no media folder beside $game"

# file, damage, the set-up screen that leads to a match using it
cases=(
  "ece17de44843a5cf.jpg cut50 exhibition"  # the menu picture, shown on every screen
  "str7/bridge.3ds bogus-length for-fun"   # the street ground
  "trovik.b3d cut50 exhibition"            # every player
  "noucamp/pitch.jpg cut50 exhibition"     # a picture the ground model names
  "fontlucida.png random exhibition"       # the menu and score font
  "duduk.wav missing exhibition"           # the whistle at kick-off
  # damage inside a structure that a length check passes
  "noucamp/pitch.jpg huge exhibition"      # its header claims 16000 x 16000
  "noucamp/pitch.jpg pipe exhibition"      # a pipe nobody writes to
  "trovik.b3d no-brush exhibition"         # triangles name brush 5 of 2
  "duduk.wav zero-rate exhibition"         # 0 samples a second
)

# Writes the bytes of printf format $1 into file $2 at byte $3.
put() { printf "$1" | dd of="$2" bs=1 seek="$3" conv=notrunc status=none; }

# The first byte offset of the pattern $1 (grep -P) in file $2.
offset_of() { LC_ALL=C grep -obUaP "$1" "$2" | head -1 | cut -d: -f1; }

# Damages a file in place.
damage() {
  local file="$1" how="$2" size
  size=$(stat -c %s "$file")
  case "$how" in
    missing) rm -f "$file" ;;
    cut50) truncate -s $((size / 2)) "$file" ;;
    random) head -c "$size" /dev/urandom >"$file" ;;
    # the first chunk inside the model claims 0 bytes, less than its own header
    bogus-length) put '\000\000\000\000' "$file" 8 ;;
    # height and width in the JPEG frame header (after FF C0, its length and precision)
    huge) put '\076\200\076\200' "$file" $(( $(offset_of '\xFF\xC0' "$file") + 5 )) ;;
    pipe) rm -f "$file" && mkfifo "$file" ;;
    # the brush of the first triangle set, after its tag and length
    no-brush) put '\005\000\000\000' "$file" $(( $(offset_of TRIS "$file") + 8 )) ;;
    # the rate field of the canonical WAVE header
    zero-rate) put '\000\000\000\000' "$file" 24 ;;
    *) fail "unknown damage $how" ;;
  esac
}

# Runs one case in a fresh tree T (T/bin/linux/grallow, T/media) and fails
# the subshell it runs in when anything goes wrong.
run_case() {
  local file="$1" how="$2" screen="$3" name err win code
  name="damaged-$(echo "$file-$how" | tr '/.' '__')"
  # not local: the trap runs after the function has returned
  pid=""
  tree=$(mktemp -d)
  trap 'if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi; rm -rf "$tree"' EXIT
  mkdir -p "$tree/bin/linux"
  cp "$game" "$tree/bin/linux/grallow"
  cp -r "$media" "$tree/media"
  damage "$tree/media/$file" "$how"
  no_game_window || fail "the window of the run before is still there"
  err="$E2E_OUT/$name.stderr.txt"
  (cd "$tree/bin/linux" && exec ./grallow) >"$E2E_OUT/$name.stdout.txt" 2>"$err" &
  pid=$!

  win=$(wait_window_of_size 1280x768) || fail "$file $how: no window"
  focus "$win"
  wait_title "$win" "Grallow by Vintrel" || fail "$file $how: no start menu"
  if [ "$screen" = exhibition ]; then
    click_at "$win" 60 156
    wait_title "$win" "Exhibition (Traditional) Mode" || fail "$file $how: Exhibition did not open"
  else
    click_at "$win" 60 316
    wait_title "$win" "For Fun Mode" || fail "$file $how: For Fun did not open"
  fi
  focus "$win"
  click_at "$win" 530 436 # START
  if ! wait_title "$win" "Grallow by Vintrel ["; then
    if kill -0 "$pid" 2>/dev/null; then state=hanging; else wait_exit "$pid"; state="ended with $exit_code"; fi
    fail "$file $how: the match never started ($state)"
  fi
  focus "$win"
  press_key "$win" F12
  wait_exit "$pid"; code=$exit_code
  [ "$code" = 0 ] || fail "$file $how: exit code $code"
  local says="is damaged: "
  [ "$how" = missing ] && says="is missing"
  [ "$how" = pipe ] && says="is not a regular file"
  grep -qF "media/$file $says" "$err" || fail "$file $how: not named on standard error: $(cat "$err")"
  [ "$(grep -cF "media/$file " "$err")" = 1 ] || fail "$file $how: reported more than once: $(cat "$err")"
  echo "$file $how: exit 0, reported"
}

start_x
failed=0
for c in "${cases[@]}"; do
  (run_case $c) || failed=1
done
[ "$failed" = 0 ] || fail "some damaged files were not survived"
echo "damaged media ok"
