#!/bin/sh
# tools/check-texts on small trees: texts from the catalog, single letters,
# signs and comments pass; each kind of text written in place is named with
# its file and line and fails.
checker=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

tree() {
  rm -rf "$1"
  mkdir -p "$1/app/window" "$1/app/web"
  cat > "$1/app/window/dialog.cpp" <<'END'
// "Yes" is button 1: a comment may quote a text.
TDialog::TDialog() : TWindow(parent, ResourceText(kTextExitTitle)) {
  new TStatic(this, 0, "x", 0, 0, 1, 1);
  SetDesktopId("io.github.plotvane.Plotvane");
}
END
  cat > "$1/app/web/page.js" <<'END'
button.textContent = name;
status(core.textWith(1112, file.name));
END
  printf '<p data-text="792"></p>\n<button data-sign="^" data-title="1107">^</button>\n' > "$1/app/web/index.html"
}

tree "$tmp/good"
"$checker" "$tmp/good" > "$tmp/out" || fail "a tree with its texts in the catalog is refused: $(cat "$tmp/out")"

check_bad() {  # file, line to add, what it is
  tree "$tmp/bad"
  printf '%s\n' "$2" >> "$tmp/bad/$1"
  line=$(wc -l < "$tmp/bad/$1")
  if "$checker" "$tmp/bad" > "$tmp/out"; then
    fail "$3 passes"
  else
    grep -q "^$1:$line:" "$tmp/out" || fail "$3 is not named with its line: $(cat "$tmp/out")"
  fi
}
check_bad app/window/dialog.cpp '  new TButton(this, kIdOk, "Yes", 20, 55, 80, 30);' 'a button caption'
check_bad app/window/dialog.cpp 'constexpr const char* kNames[] = {"Equation 1", "x value"};' 'a table of names'
check_bad app/window/dialog.cpp '  box->SetToolTip("F" + key + "  or  Alt+" + key);' 'a tip put together'
check_bad app/web/page.js "status(\`\${name} downloaded\`);" 'a status line'
check_bad app/web/page.js "button.setAttribute('aria-label', \`color \${k}\`);" 'a screen reader name'
check_bad app/web/index.html '<button data-command="axes">Axes</button>' 'a text between tags'
check_bad app/web/index.html '<canvas aria-label="Graph"></canvas>' 'a name attribute'

[ "$failures" -eq 0 ] && echo "check-texts: all cases pass"
exit "$failures"
