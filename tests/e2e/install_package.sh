#!/usr/bin/env bash
# Installed like any Linux game: the Debian package installs as root, the
# installed game started from an unrelated folder finds its media and draws
# its start menu, Quit To Linux ends it with exit 0, and the package is
# removed again.  Without root there is nothing to install: the test is
# skipped (exit 77).
set -uo pipefail
game="$1"
. "$(dirname "$0")/lib/x11.sh"
[ "$(id -u)" = 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
root="$(cd "$(dirname "$game")/../.." && pwd)"
dpkg-query -W grallow >/dev/null 2>&1 && fail "a grallow package is already installed; it is not this test's to remove"

(cd "$root/build" && cpack -G DEB >"$E2E_OUT/cpack.txt" 2>&1) || fail "cpack failed: $(tail -5 "$E2E_OUT/cpack.txt")"
deb=$(ls -1t "$root"/dist/grallow_*_*.deb | head -n1)
[ -n "$deb" ] || fail "no package was made"
remove_package() { apt-get remove -y -qq grallow >/dev/null 2>&1; cleanup_x; }
trap remove_package EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$E2E_OUT/apt.txt" 2>&1 ||
  fail "apt could not install $deb: $(tail -5 "$E2E_OUT/apt.txt")"
for file in /usr/games/grallow /usr/share/grallow/skydome.jpg /usr/share/applications/grallow.desktop \
            /usr/share/icons/hicolor/48x48/apps/grallow.png /usr/share/icons/hicolor/256x256/apps/grallow.png \
            /usr/share/metainfo/grallow.metainfo.xml /usr/share/man/man6/grallow.6; do
  [ -e "$file" ] || fail "the package did not install $file"
done
depends=$(dpkg-query -W -f='${Depends}' grallow)
for lib in libirrlicht libsdl2-mixer; do
  echo "$depends" | grep -q "$lib" || fail "the package does not depend on $lib: $depends"
done

cd "$(mktemp -d)"
start_game /usr/games/grallow
wait_text "$win" "$E2E_OUT/installed_menu.png" 100x32+10+460 "Quit To Linux" 7 ||
  fail "the installed game drew no start menu: $(tail -3 "$E2E_OUT/stderr.txt")"
click_at "$win" 60 476  # Quit To Linux
wait_exit "$pid"; code=$exit_code
[ "$code" = 0 ] || fail "exit code after Quit To Linux was $code"
echo "installed $(basename "$deb"), menu drawn, exit $code"
