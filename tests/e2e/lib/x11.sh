# Helpers for driving the real game in a private X server (Xvfb with Mesa).
# Source this file; call start_x first.  Everything started is stopped on exit.

E2E_OUT="${E2E_OUT:-$(pwd)/e2e-out}"
mkdir -p "$E2E_OUT"
E2E_PIDS=()

cleanup_x() {
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup_x EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed"
  local fdfile; fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
  E2E_PIDS+=($!)
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  [ -s "$fdfile" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
}

# Prints the id of the first top-level window of the given size (e.g. 1280x768),
# waiting up to 20 s for it.
wait_window_of_size() {
  local size="$1" id
  for _ in $(seq 200); do
    id=$(xwininfo -root -children 2>/dev/null | awk -v s="$size" '$0 ~ s"\\+" {print $1; exit}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 20 s until the window's title contains the text.
wait_title() {
  local id="$1" text="$2"
  for _ in $(seq 200); do
    xdotool getwindowname "$id" 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  return 1
}

# Saves a screenshot of the window, read back from the X server.
screenshot() {
  import -window "$1" "$2" 2>/dev/null
}

# Prints the standard deviation (0..1) of a picture's pixels: 0 for a blank one.
picture_spread() {
  convert "$1" -colorspace Gray -format "%[fx:standard_deviation]" info:
}

# Waits up to 20 s for a process to end and prints its exit code.
wait_exit() {
  local pid="$1"
  for _ in $(seq 200); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; echo $?; return 0; fi
    sleep 0.1
  done
  echo timeout
}
