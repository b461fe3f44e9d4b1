#!/usr/bin/env bash
# Installs what is missing, builds Orvex and starts it.  Arguments go on to
# the program:  ./run.sh examples/substrings.grammar,  ./run.sh --help
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

# The program starts in build/app, so a grammar file named relative to the
# caller's folder is made absolute first.  --help and --version need no
# display.
args=()
needs_display=1
only_files=0
for arg in "$@"; do
  if [ "$only_files" -eq 0 ] && [ "$arg" = "--" ]; then
    only_files=1
  elif [ "$only_files" -eq 0 ] && [[ "$arg" == -* ]]; then
    case "$arg" in -h|--help|-v|--version) needs_display=0 ;; esac
  elif [[ "$arg" != /* ]] && { [ -e "$arg" ] || [[ "$arg" == *.grammar ]]; }; then
    arg="$PWD/$arg"
  fi
  args+=("$arg")
done

orvex_install_packages
orvex_configure "$ORVEX_ROOT/build"
cmake --build "$ORVEX_ROOT/build" -j "$(nproc)" --target orvex
if [ "$needs_display" -eq 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Orvex is built, but there is no display to show its window on (DISPLAY is not set); on a machine without one, run: xvfb-run -a ./run.sh" >&2
  exit 1
fi
# ORVEX.BMP is read from the current directory at start-up.
cd "$ORVEX_ROOT/build/app"
exec ./orvex ${args[@]+"${args[@]}"}
