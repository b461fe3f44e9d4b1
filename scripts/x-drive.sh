# Sourced by the screenshot scripts inside xvfb-run: drives the real
# program with xdotool and cuts its windows from the screen.  Expects WORK
# (a scratch folder), OUT (where pictures go) and optionally FAILSHOT (a
# picture of the screen when a step fails).  ORVEX_SCALE (default 1) is the
# Qt scale factor the program runs at.
set -euo pipefail
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/orvex-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_FONT_DPI QT_SCREEN_SCALE_FACTORS
if [ "${ORVEX_SCALE:-1}" = 1 ]; then
  export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
else
  export QT_ENABLE_HIGHDPI_SCALING=1 QT_SCALE_FACTOR="$ORVEX_SCALE"
fi

fail() {
  echo "screenshots: $*" >&2
  import -window root "${FAILSHOT:-/dev/null}" 2>/dev/null || true
  exit 1
}
# The visible window with exactly this caption (waits up to 10 s).
window() {
  local id
  id="$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | tail -1)" || true
  [ -n "$id" ] || fail "no window '$1' appeared"
  echo "$id"
}
gone() {
  local i
  for i in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' did not close"
}
# Keys to the window with this caption, focused first (there is no window
# manager, so nothing else gives it the keyboard).
keys() {
  local id; id="$(window "$1")"; shift
  xdotool windowfocus --sync "$id"
  sleep 0.15
  local k
  for k in "$@"; do
    case "$k" in
      text:*) xdotool type --delay 40 "${k#text:}" ;;
      *) xdotool key --delay 40 "$k" ;;
    esac
    sleep 0.15
  done
}
# One symbol or production through its entry dialog: the owner's button
# (Alt+letter), the text, Enter.
enter() {
  keys "New Regular Grammar" "alt+$1"
  keys "$2" "text:$3" Return
  gone "$2"
}
# Each given window cut from the screen, framed in grey (without a window
# manager the windows have no frames of their own), side by side, or one
# below the other with SMUSH=-smush.
shoot() {
  local name="$1"; shift
  sleep 0.4  # let the last paint reach the screen
  import -window root "$WORK/screen.png"
  local parts=() n=0 caption X Y WIDTH HEIGHT
  for caption in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$(window "$caption")")"
    n=$((n + 1))
    convert "$WORK/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -bordercolor '#707070' -border 1 "$WORK/part$n.png"
    parts+=("$WORK/part$n.png")
  done
  convert "${parts[@]}" -background white "${SMUSH:-+smush}" 12 -strip "$OUT/$name.png"
  rm -f "${parts[@]}"
  echo "  $name.png"
}
# Moves a window to (x, y): without a window manager new windows open over
# their owners, so pictures of two windows set them side by side.
place() { xdotool windowmove --sync "$(window "$1")" "$2" "$3"; sleep 0.2; }
# The colour of one pixel of a picture, as RRGGBB.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'; }

