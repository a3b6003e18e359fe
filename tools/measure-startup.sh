#!/bin/bash
# Measures the time from starting Plotvane to its first painted window under
# an X server (DISPLAY must be set; Xvfb will do): starts the program, waits
# until its window is mapped and the grey background of the main window
# shows in it, wherever the window manager placed it, and prints the
# milliseconds. Needs xdotool, xwd and ImageMagick's convert.
set -eu
plotvane="${1:-build/plotvane}"
runs="${2:-5}"
grey="c0c0c0"
limit_ms=20000  # a run that shows nothing this long is reported, not waited for
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$plotvane" >/dev/null 2>&1 &
  pid=$!
  shown=""
  # The pixel just inside the window's left edge, below the menu bar, is
  # the graph area's grey once painted: read from the window itself.
  while [ $(( ($(date +%s%N) - start) / 1000000 )) -lt "$limit_ms" ]; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ] &&
       xwd -id "$window" -silent 2>/dev/null | convert xwd:- -crop 1x1+2+40 -depth 8 txt:- 2>/dev/null |
       grep -qi "#$grey"; then
      shown=yes
      break
    fi
    sleep 0.005
  done
  end=$(date +%s%N)
  if [ -n "$shown" ]; then
    echo "run $i: $(( (end - start) / 1000000 )) ms"
  else
    echo "run $i: no painted window within $limit_ms ms"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sleep 0.3
done
