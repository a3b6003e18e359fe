#!/bin/bash
# Drives `plotvane --calc` as a user or a script does and compares its output.
set -u
plotvane="$1"
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

check() {  # name expected actual
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1"
    echo "--- expected"; printf '%s\n' "$2"
    echo "--- actual"; printf '%s\n' "$3"
    failures=$((failures + 1))
  fi
}

# Arguments are input lines; standard input is then not read.
check "argument lines" "a = 4
b = 5" "$(echo 'ignored = 1' | "$plotvane" --calc "a = 10 - 2 * 3" "b = a + 1")"

check "plain error with markers" "Arithmetic sign expected here.
  y = 2 3
       ^" "$("$plotvane" --calc "y = 2 3")"

check "several constants over both fields" "a = 1
b = 2,  c = 3" "$("$plotvane" --calc "a = 1, b = 2, c = 3")"

# JSON: one object per line; letters and curves live on from line to line.
json_in=$'a = 2\ny = a * x + b, b = -3\n3 + 4\t5 * 6\ny = 2 \xc2\xb7\ny = 2 \xe2\x88\x9a x\nwhat is the answer to everything?\n1/0\t0/0'
json_expected='{"x": "", "y": "a = 2", "fields": ["a = 2", ""], "entries": 0, "results": [2]}
{"x": "", "y": "", "fields": ["y = a * x + b, b = -3", ""], "entries": 1, "results": [2]}
{"x": "y = 7", "y": "y = 30", "fields": ["3 + 4", "5 * 6"], "entries": 1, "results": [30, 7]}
{"x": "", "y": "", "fields": ["y = 2 · ", ""], "entries": 0, "results": [30, 7], "error": {"code": 21, "message": "Number or expression expected here.", "field": 1, "start": 7, "end": 8}}
{"x": "", "y": "", "fields": ["y = 2 \u001a x", ""], "entries": 0, "results": [30, 7], "error": {"code": 1, "message": "Unknown sign.", "field": 1, "start": 6, "end": 7}}
{"x": "", "y": "", "fields": ["what is the answer to everything?", ""], "entries": 0, "results": [30, 7], "error": {"code": 56, "message": "Don'"'"'t ask me!", "field": 1, "start": 0, "end": 33}}
{"x": "y = infinity", "y": "y = not defined", "fields": ["1/0", "0/0"], "entries": 1, "results": ["nan", "inf"]}'
check "json lines" "$json_expected" "$(printf '%s\n' "$json_in" | "$plotvane" --calc --json)"

check "json numbers round-trip" '{"x": "", "y": "y = 0,33333", "fields": ["1/3", ""], "entries": 1, "results": [0.3333333333333333]}' \
  "$("$plotvane" --calc --json "1/3")"

# Unknown options: a message and status 2.
"$plotvane" --calc --frobnicate >"$tmp/out" 2>"$tmp/err"
check "unknown option status" "2" "$?"
grep -q "unknown option --frobnicate" "$tmp/err" || { echo "FAIL: unknown option message"; failures=$((failures + 1)); }

# End of input: status 0.
printf 'y = x\n' | "$plotvane" --calc >/dev/null
check "status at end of input" "0" "$?"

# The user's locale changes nothing.
lines=$'1/3\n1000000 * 1.2345\n0,5 + 0.25\na = 2,5'
expected=$(printf '%s\n' "$lines" | LC_ALL=C "$plotvane" --calc --json)
if localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" 2>/dev/null; then
  check "german locale" "$expected" "$(printf '%s\n' "$lines" | LOCPATH="$tmp" LC_ALL=de_DE.UTF-8 "$plotvane" --calc --json)"
else
  echo "note: localedef unavailable, locale check skipped"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all calculator checks passed"
