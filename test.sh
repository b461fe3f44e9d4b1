#!/usr/bin/env bash
# Installs what is missing, checks that the code is formatted, builds Orvex,
# its tests, benchmarks and fuzz targets in one tree with AddressSanitizer
# and UndefinedBehaviorSanitizer (clang-14, warnings as errors), and runs the
# whole suite, headless, under both sanitizers.  The benchmarks and fuzz
# targets are only built here, so they cannot rot; ./run.sh keeps its own
# optimised tree in build/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
orvex_install_packages
export QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
unset QT_FONT_DPI QT_SCREEN_SCALE_FACTORS
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/orvex-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Settings kept between runs go to a folder of this run's own, never to the
# user's (the GUI test programs also choose one of their own).
XDG_CONFIG_HOME="$(mktemp -d /tmp/orvex-test-config-XXXXXX)"
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

bash "$ORVEX_ROOT/scripts/check-format.sh"

orvex_build "$ORVEX_ROOT/build-test" -DCMAKE_CXX_COMPILER=clang++-14 -DORVEX_SANITIZE=ON -DORVEX_WERROR=ON \
  -DORVEX_BENCH=ON -DORVEX_FUZZ=ON

# Leaks in the libraries under Qt (fontconfig, D-Bus) are theirs, not ours.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$ORVEX_ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$ORVEX_ROOT/build-test" --output-on-failure -j "$(nproc)"
