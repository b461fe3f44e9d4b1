#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian packages Orvex
# needs (only those missing), then configures and builds a CMake tree.
# A second run installs nothing and rebuilds only what changed.
set -euo pipefail

ORVEX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVEX_PACKAGES=(cmake g++ make qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra
                libgtest-dev libgmock-dev libbenchmark-dev libfst-dev xvfb xauth clang-14
                libclang-rt-14-dev clang-format-14 clang-tidy-14 libgraphviz-dev qt6-svg-dev pkg-config
                # the user guide, README.md rendered as HTML
                cmark-gfm
                # the manual pages' test renders them as man shows them
                man-db groff-base
                # the tests read printed and saved PDF files back (pdftotext, pdfinfo, pdftoppm)
                poppler-utils
                # the Debian package and its checks, and the screenshots
                dpkg-dev file desktop-file-utils appstream lintian xdotool imagemagick)

orvex_install_packages() {
  local missing=()
  local p
  for p in "${ORVEX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# orvex_configure DIR [cmake options...]: configure DIR once.
orvex_configure() {
  local dir="$1"; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ORVEX_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  fi
}

# orvex_build DIR [cmake options...]: configure DIR once, then build all of it.
orvex_build() {
  orvex_configure "$@"
  cmake --build "$1" -j "$(nproc)"
}
