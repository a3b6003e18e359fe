#!/bin/bash
# Measures the time from starting Plotvane to its first painted window under
# an X server (DISPLAY must be set; Xvfb will do): starts the program, waits
# until its window is mapped and the grey background of the main window
# shows on the screen, and prints the milliseconds. Needs xdotool and xwd.
set -eu
plotvane="${1:-build/plotvane}"
runs="${2:-5}"
grey="c0c0c0"
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$plotvane" >/dev/null 2>&1 &
  pid=$!
  # The pixel just right of the graph frame is the background once painted.
  until xwd -root -silent 2>/dev/null | convert xwd:- -crop 1x1+2+40 -depth 8 txt:- 2>/dev/null | grep -qi "#$grey"; do
    sleep 0.005
  done
  end=$(date +%s%N)
  echo "run $i: $(( (end - start) / 1000000 )) ms"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sleep 0.3
done
