#!/usr/bin/env bash
# Installs what is missing, builds Orvex and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
orvex_install_packages
orvex_configure "$ORVEX_ROOT/build"
cmake --build "$ORVEX_ROOT/build" -j "$(nproc)" --target orvex
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Orvex is built, but there is no display to show its window on (DISPLAY is not set); on a machine without one, run: xvfb-run -a ./run.sh" >&2
  exit 1
fi
# ORVEX.BMP is read from the current directory at start-up.
cd "$ORVEX_ROOT/build/app"
exec ./orvex
