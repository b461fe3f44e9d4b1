#!/usr/bin/env bash
# Builds the Debian package from a built tree, checks it, unpacks it into a
# temporary root and starts the unpacked program from another folder:
#
#   scripts/check-package.sh BUILD_DIR
#
# Checks: the desktop entry and the AppStream metadata validate, lintian
# finds no error, `orvex --version` and `orvex-cli --version` print the
# version, orvex-cli draws a picture without a display, and under Xvfb the
# program opens its main window with the start-up picture drawn (found in
# the package's data folder, since the folder it is started from has none).
# Every wait is bounded; the whole check takes well under a minute.
set -euo pipefail

build="$(cd "${1:?usage: check-package.sh BUILD_DIR}" && pwd)"
for tool in cpack dpkg-deb file desktop-file-validate appstreamcli lintian xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./test.sh installs it)"; exit 1; }
done
work="$(mktemp -d /tmp/orvex-package.XXXXXX)"
trap 'rm -rf "$work"' EXIT

version="$(grep -o 'set(CPACK_PACKAGE_VERSION "[^"]*")' "$build/CPackConfig.cmake" | cut -d'"' -f2)"
deb="$build/orvex_${version}_amd64.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
[ -f "$deb" ] || { echo "FAIL: cpack made no $deb"; exit 1; }
echo "built $deb"

# The package's control data: its libraries computed, its fonts named.
depends="$(dpkg-deb -f "$deb" Depends)"
for dep in libqt6widgets6 libc6 fonts-dejavu-core fonts-dejavu-extra; do
  [[ "$depends" == *"$dep"* ]] || { echo "FAIL: Depends lacks $dep: $depends"; exit 1; }
done

root="$work/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --no-color "$root"/usr/share/metainfo/*.metainfo.xml >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; echo "FAIL: appstreamcli validate"; exit 1; }
for size in 16 32 48 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/orvex.png" ] || { echo "FAIL: no ${size}px icon"; exit 1; }
done
for page in orvex orvex-cli; do
  [ -f "$root/usr/share/man/man1/$page.1.gz" ] || { echo "FAIL: no manual page for $page"; exit 1; }
done
# The user guide that Help > User Guide opens, with its pictures.
guide="$root/usr/share/orvex/help/README.html"
grep -q '<h2 id="menu-commands-and-keys">Menu commands and keys</h2>' "$guide" 2>/dev/null || { echo "FAIL: no user guide at ${guide#"$root"}"; exit 1; }
for picture in $(grep -o 'src="docs/[^"]*"' "$guide" | cut -d'"' -f2); do
  [ -f "$root/usr/share/orvex/help/$picture" ] || { echo "FAIL: the user guide's $picture is missing"; exit 1; }
done
lint=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || lint=$?
grep -v 'root privileges' "$work/lintian.log" || true
[ "$lint" = 0 ] || { echo "FAIL: lintian found errors"; exit 1; }

# Started from a folder that holds no picture.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
got="$(cd "$elsewhere" && timeout 20 "$root/usr/bin/orvex" --version)"
[ "$got" = "orvex $version" ] || { echo "FAIL: --version printed '$got', not 'orvex $version'"; exit 1; }
echo "--version: $got"
got="$(cd "$elsewhere" && timeout 20 "$root/usr/bin/orvex-cli" --version)"
[ "$got" = "orvex-cli $version" ] || { echo "FAIL: orvex-cli --version printed '$got', not 'orvex-cli $version'"; exit 1; }
echo "orvex-cli --version: $got"
# The command-line program draws without any display.
(cd "$elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$root/usr/bin/orvex-cli" show min \
  "$root/usr/share/orvex/examples/ends-in-a-or-b.grammar" -o "$work/min.png") ||
  { echo "FAIL: orvex-cli could not draw a picture"; exit 1; }
file "$work/min.png" | grep -q 'PNG image data' || { echo "FAIL: orvex-cli drew no PNG"; exit 1; }
echo "orvex-cli show: $(file -b "$work/min.png")"

# Under Xvfb: the main window, and the splash picture in the middle of the
# screen.  The splash stays about a second, so the screen is taken as soon
# as the main window exists; a slow start gets another try.
cat >"$work/start.sh" <<'INNER'
set -u
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/orvex-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$ELSEWHERE"
"$PROGRAM" & pid=$!
status=1
if timeout 20 xdotool search --sync --name '^Orvex$' >/dev/null; then
  import -window root "$SHOT" && status=0
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
exit $status
INNER
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'; }
# The 1280 x 1024 screen centres the 296 x 223 splash window at (492, 400);
# its picture starts 2 pixels in, and the green start state is drawn around
# (60, 135) of the picture.
ok=0
for attempt in 1 2 3; do
  rm -f "$work/shot.png"
  ELSEWHERE="$elsewhere" PROGRAM="$root/usr/bin/orvex" SHOT="$work/shot.png" \
    timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' bash "$work/start.sh" || continue
  menu="$(pixel "$work/shot.png" 300 200)"   # the main window's empty client area
  green="$(pixel "$work/shot.png" 554 537)"  # the picture's start state
  echo "attempt $attempt: main window $menu, splash picture $green"
  if [ "${green^^}" = "00FF00" ] && [ "$menu" != "000000" ]; then ok=1; break; fi
done
[ "$ok" = 1 ] || { echo "FAIL: the installed program did not show its window with the start-up picture"; exit 1; }
echo "PASS: the package installs, and the unpacked program starts from another folder with its picture"
