#!/bin/bash
# Measures the time from starting Plotvane to its first painted window under
# an X server (DISPLAY must be set; Xvfb will do): starts the program, waits
# until its window is mapped and the grey background of the main window
# shows in it, wherever the window manager placed it, and prints the
# milliseconds. Needs xdotool, xwd and python3.
set -eu
plotvane="${1:-build/plotvane}"
runs="${2:-5}"
grey="c0c0c0"
# Prints the pixel at (x, y) of an XWD image on standard input as rrggbb.
read_pixel='
import struct, sys
data = sys.stdin.buffer.read()
x, y = int(sys.argv[1]), int(sys.argv[2])
head = struct.unpack(">25I", data[:100])
size, order, bpp, line, masks, colors = head[0], head[7], head[11], head[12], head[14:17], head[19]
at = size + 12 * colors + y * line + x * bpp // 8
value = int.from_bytes(data[at:at + bpp // 8], "little" if order == 0 else "big")
def channel(mask):
    shift = (mask & -mask).bit_length() - 1
    return ((value & mask) >> shift) * 255 // (mask >> shift)
print("%02x%02x%02x" % tuple(channel(m) for m in masks))
'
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
       [ "$(xwd -id "$window" -silent 2>/dev/null | python3 -c "$read_pixel" 2 40 2>/dev/null)" = "$grey" ]; then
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
