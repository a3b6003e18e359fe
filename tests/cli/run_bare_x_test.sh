#!/bin/sh
# Under a bare X server with no window manager (a kiosk), the main window
# still fills the screen.
# usage: run_bare_x_test.sh PLOTVANE
plotvane=$1
if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "needs Xvfb and xwininfo"
  exit 77
fi
tmp=$(mktemp -d)
xvfb="" window=""
cleanup() {
  [ -n "$window" ] && kill "$window" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -m 700 "$tmp/run"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
display=":$(cat "$tmp/display")"
(cd "$tmp" && DISPLAY=$display QT_QPA_PLATFORM=xcb HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" \
   exec "$plotvane" >/dev/null 2>&1) &
window=$!
geometry=""
for _ in $(seq 100); do
  geometry=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null |
             sed -n 's/.*("plotvane" "Plotvane")  *\([0-9x+-]*\) .*/\1/p' | head -n 1)
  [ "$geometry" = "1280x1024+0+0" ] && break
  sleep 0.1
done
if [ "$geometry" != "1280x1024+0+0" ]; then
  echo "FAIL: without a window manager the window is ${geometry:-not shown} on a 1280x1024 screen"
  exit 1
fi
echo "the window fills the screen without a window manager"
