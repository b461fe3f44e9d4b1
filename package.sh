#!/usr/bin/env bash
# Installs what is missing, builds Orvex and its Debian package
# build/orvex_<version>_amd64.deb, and checks the package: the desktop entry
# and metadata validate, lintian finds no error, and the unpacked program
# starts from another folder with its start-up picture.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
orvex_install_packages
orvex_configure "$ORVEX_ROOT/build"
cmake --build "$ORVEX_ROOT/build" -j "$(nproc)" --target orvex_dist
bash "$ORVEX_ROOT/scripts/check-package.sh" "$ORVEX_ROOT/build"
echo
echo "Install it with:  sudo apt install $(ls "$ORVEX_ROOT"/build/orvex_*_amd64.deb | tail -1)"
