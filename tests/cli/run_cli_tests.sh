#!/bin/bash
# Drives `plotvane --calc` as a user or a script does and compares its output.
set -u
plotvane="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"  # the lines below change folders
source "$(dirname "$0")/checks.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A build without the desktop face (-DPLOTVANE_GUI=OFF) has no painter but
# the metafile's and no PDF printer: there the checks of the pictures and
# of printing are skipped, and the refusals checked instead.
no_painter=$("$plotvane" --calc ">export $tmp/probe.png" 2>&1)
no_printer=$("$plotvane" --calc ">print $tmp/probe.pdf" 2>&1)
case "$no_painter" in *"no painter"*) painters=no ;; *) painters=yes ;; esac
case "$no_printer" in *"no PDF printer"*) printer=no ;; *) printer=yes ;; esac
skipped() { echo "skipped: $1 ($2)"; }

# The JSON objects without the program state that every one of them ends
# with (axes, colors, curves, format, buttons, open window).
without_state() { perl -pe 's/, "axes": .*?, "window": (null|"[a-z-]+")//'; }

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
check "json lines" "$json_expected" "$(printf '%s\n' "$json_in" | "$plotvane" --calc --json | without_state)"

check "json numbers round-trip" '{"x": "", "y": "y = 0,33333", "fields": ["1/3", ""], "entries": 1, "results": [0.3333333333333333]}' \
  "$("$plotvane" --calc --json "1/3" | without_state)"

# Unknown options: a message and status 2.
"$plotvane" --calc --frobnicate >"$tmp/out" 2>"$tmp/err"
check "unknown option status" "2" "$?"
grep -q "unknown option --frobnicate" "$tmp/err" || { echo "FAIL: unknown option message"; failures=$((failures + 1)); }

# An answer that cannot be written is a failure, with a message.
"$plotvane" --calc "1+1" >/dev/full 2>"$tmp/err"
check "write error status" "1" "$?"
grep -q "cannot write" "$tmp/err" || { echo "FAIL: write error message"; failures=$((failures + 1)); }
printf '1+1\n' | "$plotvane" --calc >/dev/full 2>/dev/null
check "write error status, standard input" "1" "$?"

# The usual command line: help and version without a display, usage errors
# with status 2, and a status that tells a script whether it was written.
for words in "--help" "-h" "--calc --help" "--export --help"; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$plotvane" $words 2>"$tmp/err")
  check "$words status" "0" "$?"
  for face in "plotvane [SETUP.tvo]" "plotvane --calc" "plotvane --export" "--version"; do
    case "$out" in *"$face"*) ;; *) echo "FAIL: $words lists $face"; failures=$((failures + 1)) ;; esac
  done
done
check "version" "plotvane 1." "$(env -u DISPLAY QT_QPA_PLATFORM= "$plotvane" --version | head -c 11)"
check "-v" "$("$plotvane" --version)" "$("$plotvane" -v)"
for words in "--version extra" "--frobnicate" "-x" "one.tvo two.tvo" "--calc --frobnicate" "--export" \
             "--export --frobnicate"; do
  env -u DISPLAY QT_QPA_PLATFORM= "$plotvane" $words >"$tmp/out" 2>"$tmp/err"
  check "$words status" "2" "$?"
  check "$words: nothing on standard output" "" "$(cat "$tmp/out")"
  grep -q "^usage: plotvane" "$tmp/err" || { echo "FAIL: $words: usage on standard error"; failures=$((failures + 1)); }
done
"$plotvane" --help >/dev/full 2>"$tmp/err"
check "help that cannot be written: status" "1" "$?"
grep -q "cannot write" "$tmp/err" || { echo "FAIL: help that cannot be written: message"; failures=$((failures + 1)); }

# --strict: status 1 after a line with an input error or a failed file line;
# without it, 0 as before.
for line in "y = 2 3" ">read $tmp/no-such-setup" ">click 1"; do
  "$plotvane" --calc "$line" "1 + 1" >/dev/null 2>&1
  check "$line without --strict" "0" "$?"
  "$plotvane" --calc --strict "$line" "1 + 1" >/dev/null 2>&1
  check "$line with --strict" "1" "$?"
done
printf 'y = 2 3\n' | "$plotvane" --calc --strict >/dev/null
check "--strict on standard input" "1" "$?"
"$plotvane" --calc --strict "a = 1" "y = x" >/dev/null
check "--strict without a failure" "0" "$?"

# The data folder is found from the executable: ../share/plotvane beside
# bin/, wherever the copy lies.
mkdir -p "$tmp/prefix/bin" "$tmp/prefix/share/plotvane" "$tmp/elsewhere"
cp "$plotvane" "$tmp/prefix/bin/plotvane"
printf 'Tarvo setup "standard"\r\n""   Font name\r\n22 500   Font height and thickness\r\n-4 4 -3 3   Axes\r\n0   Log-file\r\n' \
  >"$tmp/prefix/share/plotvane/STANDARD.TVO"
check "standard setup of the data folder" "axes: x -4 .. 4,  y -3 .. 3" \
  "$(cd "$tmp/elsewhere" && "$tmp/prefix/bin/plotvane" --calc ">axes + + + +")"

# A bare number that leaves no room for "x = " in the field is refused.
check "a bare number too long for the x field" "The number is too long for this field." \
  "$("$plotvane" --calc "y = x" ">x $(printf '1+%.0s' $(seq 1 98))1" | sed -n 2p)"

# End of input: status 0.
printf 'y = x\n' | "$plotvane" --calc >/dev/null
check "status at end of input" "0" "$?"

# The user's locale changes no number (its messages stay English here).
lines=$'1/3\n1000000 * 1.2345\n0,5 + 0.25\na = 2,5'
expected=$(printf '%s\n' "$lines" | LC_ALL=C "$plotvane" --calc --json)
if localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" 2>/dev/null; then
  check "german locale" "$expected" "$(printf '%s\n' "$lines" | LOCPATH="$tmp" LANG=de_DE.UTF-8 LC_MESSAGES=C "$plotvane" --calc --json)"
else
  echo "note: localedef unavailable, locale check skipped"
fi

# The texts speak the language the environment asks for, as gettext reads
# it: LC_ALL before LC_MESSAGES before LANG, LANGUAGE first unless the
# locale is C or POSIX.
for case in "de_DE.UTF-8||Unbekannter Name." "de_DE.UTF-8|pl|Nieznana nazwa." "C|de|Unknown name." \
            "POSIX||Unknown name." "sv_SE.UTF-8||Unknown name." "fr_FR.UTF-8|sv:it|Nome sconosciuto."; do
  locale=${case%%|*}; rest=${case#*|}; language=${rest%%|*}; message=${rest#*|}
  check "messages for LC_ALL=$locale LANGUAGE=$language" "$message" \
    "$(env -u LANG -u LC_MESSAGES LC_ALL="$locale" LANGUAGE="$language" "$plotvane" --calc "y = foo" | sed -n 1p)"
done
check "help in German" "Aufruf: plotvane [SETUP.tvo]" "$(LC_ALL=de_DE.UTF-8 "$plotvane" --help | head -c 28)"

# The x and y fields: ">x TEXT" and ">y TEXT" type into them and press Enter.
check "plain solving with the marked point" "(1 curve entry on the graph)
x = 2
y = 8
marked in black:  x = 2   y = 8
x = 2
y = 8
marked in black:  x = 2   y = 8" "$("$plotvane" --calc "y = x ^ 3" ">x 2" ">y 8")"

check "plain solutions box" "axes: x 0,0 .. 6,5,  y -1 .. 1
(1 curve entry on the graph)
x = 0,52360
y = 0.5
Solutions:
  x = 0,52360
  x = 2,6180
marked in black:  x = 0,52360   y = 0,5" "$("$plotvane" --calc ">axes 0 2*pi -1 1" "y = sin(x)" ">y 0.5")"

check "plain error in the x field" "(1 curve entry on the graph)
X  =  number
required here.
  (x field) a
            ^" "$("$plotvane" --calc "y = x" ">x a")"

solve_in=$'y = x ^ 3, y = 8
>x 2
y = 5
>y 5
y = x ^ 3 - 8
>click 2.1 0.1
>axes -10 11 -10 x
>click 2
>y 0'
solve_expected='{"x": "", "y": "", "fields": ["y = x ^ 3, y = 8", ""], "entries": 1, "results": []}
{"x": "x = 2", "y": "y = 8", "fields": ["y = x ^ 3, y = 8", ""], "entries": 1, "results": [2, 8], "mark": {"kind": 3, "x": 2, "y": 8}}
{"x": "", "y": "y = 5", "fields": ["y = 5", ""], "entries": 1, "results": [5]}
{"x": "", "y": "y = 5", "fields": ["y = 5", ""], "entries": 1, "results": [5], "box": "Infinite number of solutions to\r\n    y = 5\r\nin the interval\r\n-10 < x < 10"}
{"x": "", "y": "", "fields": ["y = x ^ 3 - 8", ""], "entries": 1, "results": [5]}
{"x": "x = 2", "y": "y = 0", "fields": ["y = x ^ 3 - 8", ""], "entries": 1, "results": [2, 0], "mark": {"kind": 2, "x": 2, "y": 0}}
{"x": "x = 2", "y": "y = 0", "fields": ["y = x ^ 3 - 8", ""], "entries": 1, "results": [2, 0], "mark": {"kind": 2, "x": 2, "y": 0}, "error": {"code": 38, "message": "Number expected here.", "field": 0, "window": "axes", "limit": 3, "start": 0, "end": 1}}
{"rejected": "usage: >click X Y  (X and Y: a point of the coordinate system, such as 2 or -0.5)"}
{"x": "x = 2", "y": "y = 0", "fields": ["y = x ^ 3 - 8", ""], "entries": 1, "results": [2, 0], "mark": {"kind": 2, "x": 2, "y": 0}}'
check "json solving, clicks and axes" "$solve_expected" "$(printf '%s\n' "$solve_in" | "$plotvane" --calc --json | without_state)"

# The Axes window's lines: a wrong limit is marked in its field and the
# limits read before it keep their values; limits that compile to nothing
# are refilled; limits in the wrong order and axes beyond the float range
# are put back; good ones are normalized; arrows, Regret and Auto.
check "axes: marked, kept, put back, normalized" "Number or expression expected here.
  (X-axis  TO) 3+ 
                 ^
axes: x 0 .. 10,  y -10 .. 10
axes: x 0 .. 10,  y -10 .. 10
axes: x -20 .. 260,  y 0 .. 7
axes: x -20 .. 260,  y 0 .. 7" \
  "$("$plotvane" --calc ">axes 0 3+ 0 1" ">axes + + + +" ">axes 5 1 0 7" ">axes -3 250 0 7" ">axes -3.4e38 3.4e38 -3.4e38 3.4e38")"

check "axes: error 38 keeps the limits before it, arrows, regret, auto" "Number expected here.
  (X-axis  TO) x
               ^
axes: x -3 .. 7,  y 0 .. 4
axes: x -2 .. 7,  y 0 .. 4
axes: x -10 .. 10,  y -10 .. 10
axes: x -2 .. 7,  y 0 .. 4
(1 curve entry on the graph)
axes: x -2 .. 7,  y 0 .. 50
(no tool window open)" \
  "$("$plotvane" --calc ">axes -3 x 0 4" ">axis 1 2 * pi" ">step 0 up" ">regret" ">regret" "y = x ^ 2" ">auto" ">close")"

# The mouse on the graph: the wheel, a drag and home, with the Axes window
# following (its Regret takes them back); the grid in the JSON state.
check "zoom, pan, home and the grid" "axes: x -4 .. 6,  y -4 .. 7
axes: x -3 .. 7,  y -4 .. 7
axes: x -3 .. 7,  y -4 .. 7,  grid
axes: x -10 .. 10,  y -10 .. 10,  grid
axes: x 0 .. 10,  y 0 .. 10,  grid
axes: x -6 .. 16,  y -6 .. 16,  grid
axes: x -10 .. 10,  y -10 .. 10,  grid" \
  "$("$plotvane" --calc ">zoom 2 3 0.5" ">pan 1 0.4" ">grid on" ">home" ">axes 0 10 0 10" ">zoom 5 5 2" ">regret")"
check "the grid in the JSON state" '"grid": false
"grid": true' "$("$plotvane" --calc --json "1" ">grid on" | grep -o '"grid": [a-z]*')"

# The look starts as the program's own; the classroom's switches the grid on,
# and --export draws the PNG in it while the BMP keeps its fixed format
# (with the grid, which is the user's there as everywhere, switched off).
check "the look in the JSON state" '"look": "program"
"look": "classroom"
"look": "program"' "$("$plotvane" --calc --json "1" ">look classroom" ">look program" | grep -o '"look": "[a-z]*"')"
check "a wrong look" "usage: >look classroom (thick curves in colors of their own, numbers at the ticks, the grid) or >look program (the program's own look)" \
  "$("$plotvane" --calc ">look bright")"
# The Relations switch starts off in the calculator and answers a wrong word
# with its usage.
check "the Relations switch in the JSON state" '"relations": false
"relations": true
"relations": false' "$("$plotvane" --calc --json "1" ">relations on" ">relations off" | grep -o '"relations": [a-z]*')"
check "a wrong Relations switch" "usage: >relations on|off  (the Relations item of the Define menu)" \
  "$("$plotvane" --calc ">relations yes")"
if [ "$painters" = yes ]; then
(cd "$tmp" && "$plotvane" --export program.png "y = x, y = -x" >/dev/null &&
  "$plotvane" --export classroom.png ">look classroom" "y = x, y = -x" >/dev/null &&
  "$plotvane" --export program.bmp "y = x, y = -x" >/dev/null &&
  "$plotvane" --export classroom.bmp ">look classroom" ">grid off" "y = x, y = -x" >/dev/null)
check "the PNG follows the look" "differ" "$(cmp -s "$tmp/program.png" "$tmp/classroom.png" || echo differ)"
check "the BMP keeps its format" "same" "$(cmp -s "$tmp/program.bmp" "$tmp/classroom.bmp" && echo same)"
else
  skipped "the pictures follow the look" "this build has no painter for PNG and BMP"
  check "no painter" "this calculator has no painter for $tmp/probe.png: only .wmf can be exported" "$no_painter"
fi

# Colors / Freeze: the JSON state follows every click.
colors_expected='{"color": 2, "curves": [{"color": 2, "frozen": 0}], "selected": 0, "window": "colors"}
{"color": 2, "curves": [{"color": 2, "frozen": 1}], "selected": 0, "window": "colors"}
{"color": 2, "curves": [{"color": 2, "frozen": 1}, {"color": 2, "frozen": 0}], "selected": 1, "window": "colors"}
{"color": 2, "curves": [{"color": 2, "frozen": 1}], "selected": 0, "window": "colors"}
{"color": 0, "curves": [{"color": 0, "frozen": 0}], "selected": 0, "window": "colors"}
{"color": 2, "curves": [{"color": 2, "frozen": 1}], "selected": 0, "window": "colors"}
{"color": 2, "curves": [], "selected": 0, "window": "colors"}
{"color": 2, "curves": [{"color": 2, "frozen": 0}], "selected": 0, "window": null}'
check "colors: color, freeze, delete, regret twice, delete all and close" "$colors_expected" \
  "$("$plotvane" --calc --json "y = x" ">color 2" ">freeze on" "y = 2" ">delete" ">regret" ">regret" ">delete all" ">close" |
     tail -n +2 | perl -ne 'print "{$1, \"window\": $2}\n" if /("color": \d+, "curves": .*?, "selected": \d+).*"window": (null|"[a-z]+")/')"

check "buttons: make appends, error 39, delete moves down, press" "buttons: 1 Line, 2 Parabola
buttons: 1 Line, 2 Parabola, 3 Sine
\"Button number\" must be a number from 1 to 8.
buttons: 1 Parabola, 2 Sine
(1 curve entry on the graph)
x = 0
y = 0
marked in blue:  x = 0   y = 0" \
  "$("$plotvane" --calc $'>button 2 Parabola\ty = x ^ 2' $'>button 7 Sine\ty = sin(x)' $'>button 0x9 Bad\ty = 1' \
     ">unbutton 1" ">press 1" ">x 0")"

check "json buttons" '[{"name": "Line", "formulas": ["y   =   a * x  +  b", "a = 2,   b = -3"]}, {"name": "Parabola", "formulas": ["y = x ^ 2", "a = 1"]}]' \
  "$("$plotvane" --calc --json $'>button 010 Parabola\ty = x ^ 2\ta = 1' | perl -ne 'print "$1\n" if /"buttons": (\[.*?\]\}\])/')"

check "decimals: digits bounded, cancel restores" "decimals: 15 decimals, point, 1E6
y = 0.333333333333333
decimals: 15 decimals, point, 1E6
y = 0.333333333333333
decimals: 8 significant digits, comma, 1E6
y = 3,3333333E19
[8, 0, 1, 0]" "$("$plotvane" --calc ">decimals 20 1 0 0" "1/3" ">decimals-cancel 2 0 1 1" "1/3" ">decimals 010 0 1 0" "1e20/3"
  "$plotvane" --calc --json ">decimals 010 0 1 0" | perl -ne 'print "$1\n" if /"format": (\[[^]]*\])/')"

check "tool lines: usage" "usage: >color K (0 .. 8), >freeze on|off, >delete, >delete all, >regret
no Axes or Colors / Freeze window is open: >regret takes back what one of them changed" \
  "$("$plotvane" --calc ">color 9" ">regret")"

# Esc: in a limit field it empties the field and the Axes window stays open;
# elsewhere it closes the Axes or the Colors / Freeze window unread.
check "esc" '"axes"
null
null' "$("$plotvane" --calc --json ">axes -3 3 -3 3" ">esc 1" ">esc" "y = x" ">color 3" ">esc" |
  perl -ne 'print "$1\n" if /"window": (null|"[a-z-]+")/' | sed -n '2p;3p;6p')"
check "esc without a window" "no Axes or Colors / Freeze window is open: >esc presses Esc in one of them" \
  "$("$plotvane" --calc ">esc")"

# The answer to an unknown line names the lines, and each of them is one the
# calculator takes (a wrong one is answered with its usage, never as unknown).
listed=$("$plotvane" --calc ">frobnicate" | sed 's/^unknown line >frobnicate: the lines are //; s/ and /, /; s/, /\n/g')
case "$listed" in *">axes"*">print"*) ;; *) echo "FAIL: unknown line: no list of lines"; failures=$((failures + 1)) ;; esac
for name in $listed; do
  case "$("$plotvane" --calc "$name" 2>&1)" in
    "unknown line"*) echo "FAIL: $name is listed but unknown"; failures=$((failures + 1)) ;;
  esac
done

# Setup files: the standard configuration is read at the start (in any
# case of its name); >save, >save-keep and >read round trip; a protected
# standard configuration is refused.
mkdir -p "$tmp/setups"
printf 'Tarvo setup "standard"\r\n"Courier"   Font name\r\n30 700   Font height and thickness\r\n-5 5 0 10   Axes\r\n2   Color\r\n0   Log-file\r\n3 1 1 0   Number format\r\nButton number 1:\r\n\r\n"Par"   Name\r\n"y = x ^ 2"   Formula 1\r\n""   Formula 2' \
  >"$tmp/setups/standard.tvo"
check "the standard configuration at the start" \
  '"axes": {"x": [-5, 5, 0.5], "y": [0, 10, 1]}, "color": 2, "format": [3, 1, 1, 0], "buttons": [{"name": "Par", "formulas": ["y = x ^ 2", ""]}], "log": 0, "font": ["Courier", 30, 700]' \
  "$(cd "$tmp/setups" && "$plotvane" --calc --json "1/3" |
     perl -ne 'print "$1$2$3\n" if /("axes": .*?\]\}, "color": \d+)(?:, "curves".*?"selected": \d+)(, "format".*?"font": \[.*?\])/')"
check "save, keep, read back, protected" "axes: x -1 .. 1,  y -1 .. 1
setup saved as lesson.tvo
setup not saved as lesson.tvo
axes: x -2 .. 2,  y -2 .. 2
setup read from lesson.tvo
axes: x -1 .. 1,  y -1 .. 1
Sorry, you are not allowed to change the standard configuration." \
  "$(cd "$tmp/setups" && chmod 444 standard.tvo &&
     "$plotvane" --calc ">axes -1 1 -1 1" ">save lesson" ">save-keep lesson" ">axes -2 2 -2 2" ">read lesson" \
       ">axes + + + +" ">save STANDARD")"
check "the saved setup" $'Tarvo setup "lesson"\r\n"Courier"   Font name\r\n30 700   Font height and thickness\r\n-1 1 -1 1   Axes' \
  "$(head -c 97 "$tmp/setups/lesson.tvo")"

# Names in any alphabet are the system's UTF-8 names, one file each; a
# zero byte in a name is refused before anything is written.
mkdir -p "$tmp/names"
check "names in other alphabets" "setup saved as Übung.tvo
setup saved as 日本.tvo
setup saved as 中国.tvo
setup read from 日本.tvo" \
  "$(cd "$tmp/names" && "$plotvane" --calc ">save Übung" $'>button 1 Japan\ty = x\t' ">save 日本" \
       $'>button 1 China\ty = x\t' ">save 中国" ">read 日本" 2>&1 | grep '^setup')"
check "the setup of its own name" '"buttons": [{"name": "Japan", "formulas": ["y = x", ""]}]' \
  "$(cd "$tmp/names" && "$plotvane" --calc --json ">read 日本" | perl -ne 'print "$1\n" if /("buttons": \[.*?\}\])/')"
check "the names on disk" "$(printf 'Übung.tvo\n中国.tvo\n日本.tvo')" "$(cd "$tmp/names" && LC_ALL=C ls)"
# Lessons: a name never cut at a dot, every entry made again in a fresh
# run, and a setup read as a lesson refused with its own error.
mkdir -p "$tmp/lessons"
check "a lesson saved and read in another run" "lesson saved as Klasse 7.1.pvl
lesson read from Klasse 7.1.pvl
color: dark red
curves: 1 black (frozen), 2 dark red (selected)" \
  "$(cd "$tmp/lessons" && "$plotvane" --calc 'y = x ^ 2' '>freeze on' '>close' 'y = 2 * x' '>save-lesson Klasse 7.1' |
       tail -n 1 && "$plotvane" --calc '>read-lesson Klasse 7.1' '>color 1')"
printf 'Tarvo setup "x"\r\n' >"$tmp/lessons/setup.tvo"
check "a setup is no lesson" '"error": {"code": 70' \
  "$(cd "$tmp/lessons" && "$plotvane" --calc --json '>read-lesson setup.tvo' | grep -o '"error": {"code": [0-9]*')"
check "--strict stops at a refused lesson" "1" \
  "$(cd "$tmp/lessons" && "$plotvane" --calc --strict '>read-lesson setup.tvo' >/dev/null; echo $?)"

printf 'notes' >"$tmp/names/notes.txt"
check "a zero byte in a name" "Error in file name or path.

Cannot write file
notes.txt?.tvo" "$(cd "$tmp/names" && printf '>save notes.txt\0.tvo\n' | "$plotvane" --calc 2>&1 | tail -n 4)"
check "the file before the zero byte" "notes" "$(cat "$tmp/names/notes.txt")"

# The log: every evaluated equation with its results, Cancel flushes.
check "log of all equations" "$(printf '\r\n\r\n\r\na = 1, b = 2\r\na = 1\r\nb = 2\r\n\r\n\r\ny = 2 3\r\nError number 19\r\n\r\n\r\ny = 3\r\ny = 3')" \
  "$(cd "$tmp/setups" && "$plotvane" --calc ">log 2" "a = 1, b = 2" "y = 2 3" "y = 3" ">log-cancel" ">log 0" >/dev/null && cat TARVO.LOG)"

# Printing into a PDF file: one A4 page with the graph and both equation
# texts; the size is read and bounded as the size dialog does it.
if [ "$printer" = yes ]; then
check "print to a PDF file" "Printed:
  graph.pdf: a square of 120 mm
Printed:
  large.pdf: a square of 168 mm
Printed:
  small.pdf: a square of 10 mm" \
  "$(cd "$tmp" && "$plotvane" --calc "y = x ^ 2 - 4	y = 2 * x" ">print graph.pdf 120" ">print large.pdf 500" \
       ">print small.pdf 5" 2>/dev/null | grep -v "curve entr")"
check "the printed page" "Title: Tarvo Print
Pages: 1
Page size: 595 x 842 pts (A4)" "$(pdfinfo "$tmp/graph.pdf" | grep -E '^(Title|Pages|Page size):' | tr -s ' ')"
check "the printed texts" "y = x ^ 2 - 4
y = 2 * x" "$(pdftotext -raw "$tmp/graph.pdf" - | grep '^y = ')"
check "a job that cannot write prints nothing" "Error:

Cannot print." "$("$plotvane" --calc "y = x" ">print $tmp/no/such/folder/graph.pdf" 2>/dev/null | tail -n 3)"
[ -e "$tmp/no" ] && { echo "FAIL: a failed print left something behind"; failures=$((failures + 1)); }
check "a PDF name with blanks" "Printed:
  my graph.pdf: a square of 100 mm" "$(cd "$tmp" && "$plotvane" --calc "y = x" ">print my graph.pdf 100" 2>/dev/null | grep -v "curve entr")"
[ -s "$tmp/my graph.pdf" ] || { echo "FAIL: no PDF file with blanks in its name"; failures=$((failures + 1)); }
else
  skipped "printing into a PDF file" "this build has no PDF printer"
  check "no PDF printer" "this build of plotvane has no PDF printer: >print needs the desktop program (PLOTVANE_GUI)" "$no_printer"
fi
check "print needs a PDF file name" "usage: >print FILE.pdf [SIZE]  (FILE.pdf: the rest of the line, blanks and all; SIZE: the side of the printed square in millimeters, 10 up to what the page allows; 0 the largest)" \
  "$("$plotvane" --calc ">print 150" 2>/dev/null)"

# Export: the command line writes the graph in the format of the file's
# extension, or says why not and exits 1; >copy result gives the clipboard text.
"$plotvane" --export "$tmp/graph.wmf" "y = x ^ 2" >"$tmp/out" 2>"$tmp/err"
check "export status" "0" "$?"
check "export report" "exported to $tmp/graph.wmf" "$(cat "$tmp/out")"
check "export writes a disk metafile" "0200" "$(od -An -tx1 -N2 "$tmp/graph.wmf" | tr -d ' ')"
# The metafile where there is no painter for the bitmap.
none=$([ "$painters" = yes ] && echo none.bmp || echo none.wmf)
"$plotvane" --export "$tmp/$none" "a = 1" >"$tmp/out" 2>"$tmp/err"
check "export without a curve: status" "1" "$?"
check "export without a curve: message" "There is no curve to export." "$(head -n 1 "$tmp/err")"
check "copy result" '"clipboard": "1,5;  2"' \
  "$("$plotvane" --calc --json "a = 1.5, b = 2" ">copy result" | tail -n 1 | grep -o '"clipboard": "[^"]*"')"

# The window ended by a signal (logout, shutdown) leaves nothing in the
# temporary folder and writes no file-dialog history into the home folder.
mkdir -p "$tmp/run-tmp" "$tmp/run-home" "$tmp/run-user"
chmod 700 "$tmp/run-user"  # the session's runtime folder, as a login gives one
(cd "$tmp" && TMPDIR="$tmp/run-tmp" HOME="$tmp/run-home" XDG_RUNTIME_DIR="$tmp/run-user" XDG_CONFIG_HOME= XDG_STATE_HOME= \
   QT_QPA_PLATFORM=offscreen exec "$plotvane" >/dev/null 2>&1) &
window=$!
sleep 2
kill -TERM "$window" 2>/dev/null
wait "$window" 2>/dev/null
check "a window ended by SIGTERM leaves the temporary folder empty" "" "$(ls -A "$tmp/run-tmp")"
check "and writes nothing into the home folder" "" "$(cd "$tmp/run-home" && find . -type f)"

report_checks calculator
