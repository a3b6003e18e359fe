# What the calculator's test scripts share: sourced, it compares outputs and
# counts the failures, and `report_checks` ends the script with them.
failures=0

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

report_checks() {  # what the checks were of
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all $1 checks passed"
}
