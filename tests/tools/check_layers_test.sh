#!/bin/sh
# tools/check-layers on small trees: includes downward and within a layer
# pass; an include upward, or across to a neighbour on the same level, is
# named with its file and line and fails.
checker=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

tree() {  # folder: a small program whose files include what the lines say
  rm -rf "$1"
  mkdir -p "$1/language" "$1/equations" "$1/graph" "$1/settings" "$1/printing" "$1/app/logic" "$1/app/calc" \
           "$1/platform/detail"
  echo '#include "language/letters.h"' > "$1/language/compiler.h"
  echo '#include "language/compiler.h"' > "$1/equations/analysis.h"
  printf '#include "equations/analysis.h"\n#include <vector>\n#include "plot.h"\n' > "$1/graph/plot.h"
  echo '#include "graph/plot.h"' > "$1/settings/setup_file.h"
  echo '#include "platform/detail/widget.h"' > "$1/platform/window.h"
  echo '#include "platform/window.h"' > "$1/platform/detail/widget.cpp"
  echo '#include "app/logic/program_state.h"' > "$1/app/calc/calc_session.h"
}

tree "$tmp/good"
"$checker" "$tmp/good" > "$tmp/out" || fail "a tree that includes downward only is refused: $(cat "$tmp/out")"

for bad in 'language/number_format.h:graph/axes.h' 'equations/pick_point.h:graph/plot_frame.h' \
           'settings/log_file.h:printing/print_job.h' 'graph/plot.cpp:app/logic/tool_windows.h' \
           'app/logic/x.cpp:app/calc/calc_session.h' 'app/logic/y.cpp:platform/window.h'; do
  file=${bad%%:*}; included=${bad#*:}
  tree "$tmp/bad"
  mkdir -p "$tmp/bad/$(dirname "$file")"
  printf '// one line first\n#include "%s"\n' "$included" > "$tmp/bad/$file"
  if "$checker" "$tmp/bad" > "$tmp/out"; then
    fail "$file including $included passes"
  else
    grep -q "^$file:2: includes $included" "$tmp/out" || fail "$file including $included: $(cat "$tmp/out")"
  fi
done

[ $failures -eq 0 ] && echo "all layer checks passed"
[ $failures -eq 0 ]
