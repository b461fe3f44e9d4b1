#!/usr/bin/env bash
# Pictures of Orvex at 200 % (QT_SCALE_FACTOR=2) on a 1600 x 1200 screen, to
# look at by eye: the diagrams, icons and dialogs must be sharp and laid out
# as at 100 %, only twice the size.
#
#   scripts/hidpi-screenshots.sh            into docs/hidpi/
#   scripts/hidpi-screenshots.sh DIR        into DIR
#
# ORVEX_PROGRAM names the program to run (by default it is built).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(mkdir -p "${1:-$root/docs/hidpi}" && cd "${1:-$root/docs/hidpi}" && pwd)"
program="${ORVEX_PROGRAM:-}"
if [ -z "$program" ]; then
  source "$root/scripts/setup.sh"
  orvex_install_packages
  orvex_configure "$ORVEX_ROOT/build"
  cmake --build "$ORVEX_ROOT/build" -j "$(nproc)" --target orvex >/dev/null
  program="$ORVEX_ROOT/build/app/orvex"
fi
work="$(mktemp -d /tmp/orvex-hidpi.XXXXXX)"
trap 'rm -rf "$work"' EXIT

cat >"$work/drive.sh" <<'DRIVE'
source "$HELPERS"
cd "$WORK"
MAIN='ends-in-a-or-b\.grammar — Orvex'
XDG_CONFIG_HOME="$WORK/settings" "$PROGRAM" "$EXAMPLES/ends-in-a-or-b.grammar" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window "$MAIN" >/dev/null
sleep 2.5  # the splash closes itself
place "$MAIN" 20 20
shoot main-window "$MAIN"

keys "$MAIN" alt+n s
place "Equivalent NFA for current Regular Grammar" 20 20
shoot nfa "Equivalent NFA for current Regular Grammar"
keys "Equivalent NFA for current Regular Grammar" Escape
keys "$MAIN" alt+d m
place "Equivalent DFA for current Regular Grammar" 20 20
shoot minimized-dfa "Equivalent DFA for current Regular Grammar"
keys "Equivalent DFA for current Regular Grammar" Escape

keys "$MAIN" alt+g e
window "Edit Regular Grammar" >/dev/null
place "Edit Regular Grammar" 20 20
shoot edit-grammar "Edit Regular Grammar"
keys "Edit Regular Grammar" Escape
gone "Edit Regular Grammar"

keys "$MAIN" alt+s a
keys "String Acception" "text:abab" Return
gone "String Acception"
keys "$MAIN" alt+s s
keys "Accepted Substrings" alt+d
place "Accepted Substrings" 20 20
place "Derivation Tree" 20 620
SMUSH=-smush shoot substrings "Accepted Substrings" "Derivation Tree"
DRIVE

echo "Pictures at 200 % into $out:"
HELPERS="$root/scripts/x-drive.sh" ORVEX_SCALE=2 WORK="$work" OUT="$out" PROGRAM="$program" \
  FAILSHOT="$out/failure.png" EXAMPLES="$root/examples" \
  timeout 300 xvfb-run -a -s '-screen 0 1600x1200x24' bash "$work/drive.sh"
