#!/bin/bash
# The calculus lines of `plotvane --calc`: the derivative curve, the area
# and the turning points.
set -u
plotvane="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
source "$(dirname "$0")/checks.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1

# The derivative flag: in the JSON only where it is on, kept through Enter
# and when frozen, and in the plain answer of the Colors / Freeze lines.
check "derivative in the JSON" '"curves": [{"color": 0, "frozen": 0, "derivative": true}]' \
  "$("$plotvane" --calc --json "y = x ^ 2" ">derivative on" ">close" "y = x ^ 3" | json_key curves)"
check "derivative off" '"curves": [{"color": 0, "frozen": 0}]' \
  "$("$plotvane" --calc --json "y = x ^ 2" ">derivative on" ">derivative off" | json_key curves)"
check "derivative kept when frozen" '"curves": [{"color": 0, "frozen": 1, "derivative": true}, {"color": 0, "frozen": 0}]' \
  "$("$plotvane" --calc --json "y = x ^ 2" ">derivative on" ">freeze on" ">close" "y = x" ">derivative off" | json_key curves)"
check "derivative in the plain answer" "curves: 1 black (derivative) (selected)" \
  "$("$plotvane" --calc "y = x ^ 2" ">derivative on" | tail -n 1)"
check "derivative usage" "usage: >derivative on|off  (the Derivative box of the Colors / Freeze window)" \
  "$("$plotvane" --calc ">derivative maybe")"
# The picture with the derivative differs from the one without, and only then.
"$plotvane" --export plain.svg "y = x ^ 2" > /dev/null
"$plotvane" --export with.svg "y = x ^ 2" ">derivative on" > /dev/null
"$plotvane" --export without.svg "y = x ^ 2" ">derivative on" ">derivative off" > /dev/null
check "the derivative is drawn" "differ" "$(cmp -s plain.svg with.svg && echo same || echo differ)"
check "off draws as before" "same" "$(cmp -s plain.svg without.svg && echo same || echo differ)"

# The turning points in the box and the JSON; a click snaps to one.
check "turning points" "$(printf 'Turning points:\n  maximum: x = -1, y = 0,66667\n  minimum: x = 1, y = -0,66667')" \
  "$("$plotvane" --calc "y = x ^ 3 / 3 - x" ">extrema" | tail -n 3)"
check "turning points in the JSON" '"extrema": [{"kind": "maximum", "x": 1, "y": 0.36787944117144233}]' \
  "$("$plotvane" --calc --json "y = x * exp(-x)" ">extrema" | json_key extrema)"
check "a flat stretch has none" '"extrema": []' "$("$plotvane" --calc --json "y = round(x)" ">extrema" | json_key extrema)"
check "extrema only in the line's answer" "" \
  "$("$plotvane" --calc --json "y = x ^ 2" ">extrema" "y = x ^ 2 + 1" | json_key extrema)"
check "a click snaps to a minimum" '"mark": {"kind": 4, "x": 1, "y": -0.6666666666666666}' \
  "$("$plotvane" --calc --json "y = x ^ 3 / 3 - x" ">click 1.1 -0.6" | json_key mark)"
check "extrema usage" "usage: >extrema  (the turning points of the selected entry inside the view)" \
  "$("$plotvane" --calc ">extrema now")"

# The Area window: the integral and the area, in the JSON while it is open,
# and its errors, which change nothing.
check "area" "$(printf 'integral = -3\narea = 4,1046')" "$("$plotvane" --calc "y = x ^ 2 - 2" ">area -1 2" | tail -n 2)"
check "area in the JSON" '"area": {"from": -1, "to": 2, "integral": 1.5, "area": 1.83333333333333}' \
  "$("$plotvane" --calc --json "y = x ^ 2, y = x" ">area -1 2" | json_key area)"
check "area of a pole" '"area": "The integral does not exist: the curve has a pole or no value between From and To."' \
  "$("$plotvane" --calc --json "y = 1 / x" ">area 0 1" | json_key area)"
check "From above To" '{"code": 62, "window": "area", "control": "from"}' \
  "$("$plotvane" --calc --json "y = x" ">area 3 -1" | tail -n 1 | python3 -c 'import json, sys; e = json.load(sys.stdin)["error"]; print(json.dumps({k: e[k] for k in ("code", "window", "control")}))')"
check "the error changes nothing" '"area": {"from": 0, "to": 2, "integral": 2, "area": 2}' \
  "$("$plotvane" --calc --json "y = x" ">area 0 2" ">area 3 -1" | json_key area)"
check "no area once closed" "" "$("$plotvane" --calc --json "y = x" ">area 0 2" ">close" | json_key area)"
check "area usage" "usage: >area FROM TO  (the Area window's From and To, each a constant without blanks)" \
  "$("$plotvane" --calc ">area 1")"

report_checks "calculus line"
