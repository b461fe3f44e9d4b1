#!/usr/bin/env bash
# Installs what is missing, builds Orvex and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
orvex_install_packages
orvex_build "$ORVEX_ROOT/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Orvex needs a graphical display and none is set (DISPLAY is empty); on a machine without one, try: xvfb-run -a ./run.sh" >&2
  exit 1
fi
# ORVEX.BMP is read from the current directory at start-up.
cd "$ORVEX_ROOT/build/app"
exec ./orvex
