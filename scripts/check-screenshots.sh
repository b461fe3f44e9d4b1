#!/usr/bin/env bash
# Checks that the README's screenshots in docs/ are current:
#
#   scripts/check-screenshots.sh PROGRAM
#
# The committed pictures must match the committed list docs/screenshots.txt
# (sizes and sample pixels), and a fresh run of scripts/screenshots.sh with
# PROGRAM must give the same list.  When a window's look changes on purpose,
# run scripts/screenshots.sh and commit docs/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:?usage: check-screenshots.sh PROGRAM}"
work="$(mktemp -d /tmp/orvex-shots-check.XXXXXX)"
trap 'rm -rf "$work"' EXIT

[ -f "$root/docs/screenshots.txt" ] || { echo "FAIL: docs/screenshots.txt is missing; run scripts/screenshots.sh"; exit 1; }
if ! bash "$root/scripts/screenshots.sh" --describe "$root/docs" | diff -u "$root/docs/screenshots.txt" -; then
  echo "FAIL: the pictures in docs/ do not match docs/screenshots.txt; run scripts/screenshots.sh"
  exit 1
fi
ORVEX_PROGRAM="$program" bash "$root/scripts/screenshots.sh" "$work/shots" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; echo "FAIL: scripts/screenshots.sh did not finish"; exit 1; }
if ! diff -u "$root/docs/screenshots.txt" "$work/shots/screenshots.txt"; then
  echo "FAIL: the program no longer looks like the screenshots in docs/; run scripts/screenshots.sh and commit docs/"
  exit 1
fi
echo "PASS: the screenshots in docs/ match the program"
