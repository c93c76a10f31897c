# What the benches of the real window share, sourced from the checkout's
# top: the programs, checked built; a private X server with Mesa's software
# renderer; the game's window; the frame times of a frame log.
root=$(pwd)
game="$root/bin/linux/grallow"
bare="$root/bin/linux/bare-scene"
[ -x "$game" ] && [ -x "$bare" ] || { echo "build first: scripts/build" >&2; exit 1; }

export E2E_OUT; E2E_OUT=$(mktemp -d)
source "$root/tests/e2e/lib/x11.sh"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
start_x

# The id of the game's window, or nothing while none shows.
game_window() { xwininfo -root -children 2>/dev/null | awk '/ 1280x768\+/ { print $1; exit }'; }

# The frame times of a frame log in microseconds, the first second left out.
frame_times() { awk '$1 == "frame" { t += $2; if (t > 1e6) print $2 }' "$1"; }
