#!/usr/bin/env bash
# Installs what is missing, builds Orvex and every test, and runs them:
# the whole suite headless, then the model tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
orvex_install_packages
export QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
unset QT_FONT_DPI QT_SCREEN_SCALE_FACTORS
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/orvex-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

orvex_build "$ORVEX_ROOT/build"
ctest --test-dir "$ORVEX_ROOT/build" --output-on-failure -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
orvex_build "$ORVEX_ROOT/build-asan" -DORVEX_MODEL_ONLY=ON -DORVEX_SANITIZE=ON
ctest --test-dir "$ORVEX_ROOT/build-asan" --output-on-failure -j "$(nproc)"
