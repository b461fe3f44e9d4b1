#!/usr/bin/env bash
# Takes the README's screenshots: drives the real program under Xvfb with
# xdotool, as a student would with the keyboard, and writes PNG files and a
# list of their sizes and sample pixels (screenshots.txt) into a folder:
#
#   scripts/screenshots.sh            into docs/
#   scripts/screenshots.sh DIR        into DIR (the staleness test does this)
#   scripts/screenshots.sh --describe DIR
#                                     prints the list for the pictures in DIR
#
# The run is deterministic: a fixed 800 x 600 screen without a window
# manager, the program's own fixed fonts, the same grammar and string every
# time.  Every wait is bounded; a step that does not happen ends the script
# with a message naming it.
set -euo pipefail

ORVEX_SCREENSHOTS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The list: each picture's size and nine sample pixels on a 3 x 3 grid.
describe() {
  echo "# Written by scripts/screenshots.sh: name, width x height, pixels at the quarter points."
  local png w h line fx fy
  for png in "$1"/*.png; do
    case "$(basename "$png")" in screen.png | failure.png) continue ;; esac
    read -r w h < <(convert "$png" -format '%w %h\n' info:)
    line="$(basename "$png") ${w}x${h}"
    for fy in 1 2 3; do
      for fx in 1 2 3; do
        line+=" $(convert "$png" -crop "1x1+$((w * fx / 4))+$((h * fy / 4))" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')"
      done
    done
    echo "$line"
  done
}
if [ "${1:-}" = --describe ]; then
  describe "${2:?usage: screenshots.sh --describe DIR}"
  exit 0
fi

out="$(mkdir -p "${1:-$ORVEX_SCREENSHOTS_ROOT/docs}" && cd "${1:-$ORVEX_SCREENSHOTS_ROOT/docs}" && pwd)"
program="${ORVEX_PROGRAM:-}"
if [ -z "$program" ]; then
  source "$ORVEX_SCREENSHOTS_ROOT/scripts/setup.sh"
  orvex_install_packages
  orvex_configure "$ORVEX_ROOT/build"
  cmake --build "$ORVEX_ROOT/build" -j "$(nproc)" --target orvex >/dev/null
  program="$ORVEX_ROOT/build/app/orvex"
fi
work="$(mktemp -d /tmp/orvex-shots.XXXXXX)"
trap 'rm -rf "$work"' EXIT

cat >"$work/drive.sh" <<'DRIVE'
source "$HELPERS"
# The main window's caption: "Orvex", or with an unsaved grammar's name.
MAIN='(\*?Untitled — )?Orvex'

cd "$WORK"
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true' EXIT

# 1. Start-up: the main window with the splash picture over it.  The
# splash stays about a second, so the screen is taken the moment the main
# window shows; a slow start gets another try.  On this 800 x 600 screen the
# splash window sits at (252, 188), its picture 2 pixels in, and the
# picture's green start state around (60, 135) of it.
for attempt in 1 2 3; do
  "$PROGRAM" & pid=$!
  for i in $(seq 200); do
    xdotool search --onlyvisible --name "^$MAIN\$" >/dev/null 2>&1 && break
    sleep 0.05
  done
  import -window root "$WORK/screen.png"
  if [ "$(pixel "$WORK/screen.png" 314 325)" = 00FF00 ]; then break; fi
  kill $pid; wait $pid 2>/dev/null || true; pid=
  [ "$attempt" = 3 ] && fail "the splash picture was not on the screen at start-up"
done
eval "$(xdotool getwindowgeometry --shell "$(window "$MAIN")")"
convert "$WORK/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -bordercolor '#707070' -border 1 -strip "$OUT/main-window.png"
echo "  main-window.png (${WIDTH} x ${HEIGHT})"
sleep 2.5  # the splash closes itself

# 2. A new grammar, typed in: (a|b)a+, right-linear.
keys "$MAIN" alt+g n
for v in S A B; do enter v "Add To Variables" "$v"; done
for t in a b; do enter t "Add To Terminals" "$t"; done
keys "New Regular Grammar" alt+d
keys "Determine Start Variable" "text:S" Return
gone "Determine Start Variable"
# The first production with a variable decides the linearity, and says so.
keys "New Regular Grammar" alt+p
keys "Add To Productions" "text:S->aA" Return
keys "Linearity of grammar" Return
gone "Add To Productions"
for p in "S->bB" "A->aA" "A->a" "B->aB"; do enter p "Add To Productions" "$p"; done
keys "New Regular Grammar" alt+p
keys "Add To Productions" "text:B->a"
place "New Regular Grammar" 40 60
place "Add To Productions" 345 60
shoot new-grammar "New Regular Grammar" "Add To Productions"
keys "Add To Productions" Return
gone "Add To Productions"

# 3. OK: the summary.
keys "New Regular Grammar" alt+o
shoot summary "Regular Grammar Summary Info"
keys "Regular Grammar Summary Info" Return
gone "Regular Grammar Summary Info"

# 4. The automata.
keys "$MAIN" alt+n s
shoot nfa "Equivalent NFA for current Regular Grammar"
keys "Equivalent NFA for current Regular Grammar" Escape
keys "$MAIN" alt+d s
shoot dfa "Equivalent DFA for current Regular Grammar"
# The subset construction step by step, half-way: Ctrl+B and five steps,
# the subset table below the picture.
keys "Equivalent DFA for current Regular Grammar" ctrl+b Right Right Right Right Right
shoot dfa-steps "Equivalent DFA for current Regular Grammar"
keys "Equivalent DFA for current Regular Grammar" Escape
keys "$MAIN" alt+d m
shoot minimized-dfa "Equivalent DFA for current Regular Grammar"
# Minimisation by table filling: its three rounds and the first merge, the
# triangular table in its window below the DFA window.
keys "Equivalent DFA for current Regular Grammar" ctrl+b Right Right Right Right
place "Equivalent DFA for current Regular Grammar" 10 10
place "Table Filling" 10 290
SMUSH=-smush shoot minimisation-table "Equivalent DFA for current Regular Grammar" "Table Filling"
keys "Equivalent DFA for current Regular Grammar" Escape
keys "Equivalent DFA for current Regular Grammar" Escape

# 5. A string, its accepted substrings and a derivation tree.
keys "$MAIN" alt+s a
keys "String Acception" "text:baab" Return
gone "String Acception"
keys "$MAIN" alt+s s
keys "Accepted Substrings" alt+d
place "Accepted Substrings" 10 40
place "Derivation Tree" 245 40
shoot substrings "Accepted Substrings" "Derivation Tree"

# 6. A student's answer checked against the key: the answer opened from
# examples/ in a second run with settings of its own (nothing of the run
# above carries over), Ctrl+K, the key typed as an expression, and Show
# Derivation's tree of the shortest string that tells them apart.
kill $pid; wait $pid 2>/dev/null || true; pid=
XDG_CONFIG_HOME="$WORK/settings" "$PROGRAM" "$EXAMPLES/student-answer.grammar" & pid=$!
STUDENT='student-answer\.grammar — Orvex'
window "$STUDENT" >/dev/null
sleep 2.5  # the splash closes itself
keys "$STUDENT" ctrl+k
keys "Compare With" "text:(a+b)*ab" Return
keys "Compare With" alt+d
window "Derivation Tree" >/dev/null
place "Compare With" 10 10
place "Derivation Tree" 10 250
SMUSH=-smush shoot compare "Compare With" "Derivation Tree"

# 7. A textbook expression: New from Expression (Ctrl+E) with (a+b)*abb
# typed, then, once its grammar is the working one, Show Expression
# (Ctrl+Shift+E) reading an expression of the same language back.
kill $pid; wait $pid 2>/dev/null || true; pid=
XDG_CONFIG_HOME="$WORK/settings-expression" "$PROGRAM" & pid=$!
window "$MAIN" >/dev/null
sleep 2.5  # the splash closes itself
keys "$MAIN" ctrl+e
keys "New from Expression" "text:(a+b)*abb"
place "New from Expression" 10 10
shoot new-expression "New from Expression"
keys "New from Expression" Return
gone "New from Expression"
keys "Regular Grammar Summary Info" Return
gone "Regular Grammar Summary Info"
keys "$MAIN" ctrl+shift+e
place "Expression of the Grammar" 10 10
shoot show-expression "Expression of the Grammar"
keys "Expression of the Grammar" Return
DRIVE

echo "Screenshots into $out:"
HELPERS="$ORVEX_SCREENSHOTS_ROOT/scripts/x-drive.sh" \
  WORK="$work" OUT="$work" PROGRAM="$program" FAILSHOT="$out/failure.png" EXAMPLES="$ORVEX_SCREENSHOTS_ROOT/examples" \
  timeout 300 xvfb-run -a -s '-screen 0 800x600x24' bash "$work/drive.sh"

describe "$work" >"$work/screenshots.txt"
rm -f "$out/failure.png"
for f in "$work"/*.png; do [ "$(basename "$f")" = screen.png ] || cp "$f" "$out/"; done
cp "$work/screenshots.txt" "$out/screenshots.txt"
cat "$out/screenshots.txt"
