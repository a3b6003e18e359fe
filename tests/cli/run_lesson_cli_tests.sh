#!/bin/bash
# The lines of the lessons in `plotvane --calc`: sliders, the table of
# values, tracing with the keys and the tangent.
set -u
plotvane="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
source "$(dirname "$0")/checks.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1

# The tangent at a picked point, and where there is none.
check "tangent after a click" '"tangent": {"x": 3, "y": 9, "slope": 6}' \
  "$("$plotvane" --calc --json "y = x ^ 2" ">click 3 9" ">tangent" | json_key tangent)"
check "no tangent at a corner" '"tangent": "no tangent here"' \
  "$("$plotvane" --calc --json "y = abs(x)" ">click 0 0" ">tangent" | json_key tangent)"
check "plain tangent" "tangent at x = 2   y = 4:  slope = 4" \
  "$("$plotvane" --calc "y = x ^ 2" ">click 2 4" ">tangent" | tail -n 1)"
check "tangent off" "" "$("$plotvane" --calc --json "y = x ^ 2" ">click 3 9" ">tangent" ">tangent off" | json_key tangent)"
check "tangent usage" "usage: >tangent [on|off]  (the Tangent box: the tangent and slope at the marked point; on when omitted)" \
  "$("$plotvane" --calc ">tangent maybe")"

# Sliders: the number in the field is rewritten and the curve recomputed.
lines=("y = a * x ^ 2 + b, a = 1, b = -2" ">slider a 2 * 1,5")
check "slider moves rewrite the field" '"fields": ["y = a * x ^ 2 + b, a = 3, b = -2", ""]' \
  "$("$plotvane" --calc --json "${lines[@]}" | json_key fields)"
check "a second letter keeps the first one's move" '"fields": ["y = a * x + b, a = 3, b = 2,1", ""]' \
  "$("$plotvane" --calc --json "y = a * x + b, a = 1, b = 2" ">slider a 3" ">slider b 2,1" ">play a 0" | json_key fields)"
check "a value beyond To is refused" '"error": {"code": 45, "message": "The value must lie between From and To.", "field": 0, "window": "sliders", "letter": "a", "control": "value", "start": 0, "end": 4}' \
  "$("$plotvane" --calc --json "y = a * x, a = 1" ">slider a 12,5" | json_key error)"
check "sliders in the JSON" '"sliders": [{"letter": "a", "value": 3, "range": [-10, 10, 0.1]}, {"letter": "b", "value": -2, "range": [-10, 10, 0.1]}]' \
  "$("$plotvane" --calc --json "${lines[@]}" | json_key sliders)"
check "play frames" '"sliders": [{"letter": "k", "value": 1, "range": [0, 2, 1]}]' \
  "$("$plotvane" --calc --json "y = k * x, k = 0" ">slider-range k 0 2 1" ">play k 5" | json_key sliders)"
check "a slider range with From above To" '"error": {"code": 30, "message": "From must be smaller than To.", "field": 0, "window": "sliders", "letter": "a", "control": "to", "start": 0, "end": 2}' \
  "$("$plotvane" --calc --json "y = a * x, a = 1" ">slider-range a 5 -5 1" | json_key error)"
check "plain slider error" "The step must be larger than 0.
  (a step) 0
           ^" "$("$plotvane" --calc "y = a * x, a = 1" ">slider-range a 0 5 0" | tail -n 3)"
check "no slider for a letter" "no slider for q: the sliders are the letters an equation field gives a plain number, such as a = 1" \
  "$("$plotvane" --calc "y = a * x, a = 1" ">slider q 2" | tail -n 1)"

# The table of values: an empty cell (null) where a curve has no value.
check "table in the JSON" '"table": {"x": [-1, 0, 1], "columns": [{"entry": 0, "curve": 0, "key": "x", "head": "y = 1 / x", "values": [-1, null, 1]}]}' \
  "$("$plotvane" --calc --json "y = 1 / x" ">table -1 1 3" | json_key table)"
check "the table stays in the JSON while its window is open" '"table": {"x": [0, 1], "columns": [{"entry": 0, "curve": 0, "key": "x", "head": "y = x ^ 2", "values": [0, 1]}]}' \
  "$("$plotvane" --calc --json "y = x ^ 2" ">table 0 1 2" ">x 3" | json_key table)"
check "no table once it is closed" "" "$("$plotvane" --calc --json "y = x ^ 2" ">table 0 1 2" ">close" | json_key table)"
# What the page shows of a slider: its position from 0 to the last, and its fields' texts.
check "slider controls in the JSON" '"sliderControls": [{"letter": "a", "position": 4, "last": 10, "texts": ["2", "0", "5", "0,5"]}]' \
  "$("$plotvane" --calc --json "y = a * x, a = 1" ">slider-range a 0 5 0,5" ">slider a 2" | json_key sliderControls)"
check "plain table" "x   y = x ^ 2
0   0
0,5   0,25" "$("$plotvane" --calc "y = x ^ 2" ">table 0 0,5 2" | tail -n 3)"
check "table rows over the limit" '"error": {"code": 44, "message": "The number of rows must be from 1 to 100000.", "field": 0, "window": "table", "control": "rows", "start": 0, "end": 6}' \
  "$("$plotvane" --calc --json "y = x" ">table 0 1 100001" | json_key error)"
check "table export" "table exported to squares.csv" "$("$plotvane" --calc "y = x ^ 2" ">table 0 1 3" ">table-export squares" | tail -n 1)"
check "table export file" "$(printf 'x,y = x ^ 2\r\n0,0\r\n1,1\r\n2,4\r')" "$(cat squares.csv)"

# Tracing with the keys: 16 pixel columns a unit on the default axes.
check "trace right" '"mark": {"kind": 1, "x": 3, "y": 9}' \
  "$("$plotvane" --calc --json "y = x ^ 2" ">click 2 4" ">trace right 16" | json_key mark)"
check "trace stops on an intersection" '"mark": {"kind": 3, "x": 1, "y": 1}' \
  "$("$plotvane" --calc --json "y = x, y = 2 - x" ">click 0.5 0.5" ">trace right 16" | json_key mark)"
check "trace stops where a y-curve crosses an x-curve" '"mark": {"kind": 3, "x": 1, "y": 1}' \
  "$("$plotvane" --calc --json "y = x ^ 2, x = y ^ 2" ">click 0.5 0.25" ">trace right 16" | json_key mark)"
check "trace to the next curve" "x = 3
y = 4
marked in black:  x = 3   y = 4" "$("$plotvane" --calc "y = x ^ 2, y = x + 1" ">click 3 9" ">trace next" | tail -n 3)"
check "trace usage" "usage: >trace right N, >trace left N (the mark N pixel columns along its curve), >trace next, >trace previous (the next or previous curve at the same x)" \
  "$("$plotvane" --calc ">trace up")"

report_checks lesson
