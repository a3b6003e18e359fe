#!/bin/bash
# The lines of the lessons in `plotvane --calc`: sliders, the table of
# values, tracing with the keys and the tangent.
set -u
plotvane="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1

check() {  # name expected actual
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1"
    echo "--- expected"; printf '%s\n' "$2"
    echo "--- actual"; printf '%s\n' "$3"
    failures=$((failures + 1))
  fi
}
# One key of the last JSON object, its value read by a JSON parser.
json_key() { tail -n 1 | python3 -c 'import json, sys; d = json.load(sys.stdin); k = sys.argv[1]; print(json.dumps({k: d[k]})[1:-1] if k in d else "")' "$1"; }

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

# Tracing with the keys: 16 pixel columns a unit on the default axes.
check "trace right" '"mark": {"kind": 1, "x": 3, "y": 9}' \
  "$("$plotvane" --calc --json "y = x ^ 2" ">click 2 4" ">trace right 16" | json_key mark)"
check "trace stops on an intersection" '"mark": {"kind": 3, "x": 1, "y": 1}' \
  "$("$plotvane" --calc --json "y = x, y = 2 - x" ">click 0.5 0.5" ">trace right 16" | json_key mark)"
check "trace to the next curve" "x = 3
y = 4
marked in black:  x = 3   y = 4" "$("$plotvane" --calc "y = x ^ 2, y = x + 1" ">click 3 9" ">trace next" | tail -n 3)"
check "trace usage" "usage: >trace right N, >trace left N (the mark N pixel columns along its curve), >trace next, >trace previous (the next or previous curve at the same x)" \
  "$("$plotvane" --calc ">trace up")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all lesson checks passed"
