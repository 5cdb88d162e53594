#!/usr/bin/env bash
# The explorer panel in the real program under Xvfb at 1024x768, with HOME in the test folder and a
# stand-in viewer as the user's program for plain text: the panel lists the last root; a file
# dragged from a subfolder and one from the root go to the cargo bay, which sends both to the trash
# after a yes; a double click on a document hands its full path to the viewer.
# Usage: explorer_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

program_dir_with_home
mkdir -p "$work/alpha" "$dir/bin"
echo inner >"$work/alpha/inner.txt"
echo notes >"$work/notes.txt"
echo report >"$work/report.txt"
printf '[GENERAL]\npassword=\n[EXPLORER]\nlastdir=%s\n' "$work" >"$dir/user.ini"
stand_in_viewer

row_height=22
# The centre of row N (from 0) of a list whose element line is given.
row() { IFS=, read -r l t w _ <<<"$(value EXPLORER "$1")"; echo "$((px + l + w / 3)) $((py + t + row_height * $2 + row_height / 2))"; }
double_click() { xdotool mousemove $1 $2 click --repeat 2 --delay 60 1; sleep 0.8; }
# Drags with the mouse in small steps, as a hand would.
drag() {
  xdotool mousemove $1 $2 mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8)); sleep 0.08
  done
  xdotool mouseup 1; sleep 0.8
}
colours() { convert "$1" -crop "$4x$5+$2+$3" +repage -format %k info: 2>/dev/null; }

start_display 1024x768
"$shell_bin" "$dir" >"$out/explorer-shell.log" 2>&1 &
pid=$!
main=$(wait_window "ORVAX Terminal") || fail "the shell did not start"
sleep 1
IFS=, read -r px py _ <<<"$(value GENERAL program)"

click $(centre DESKTOP "$(button_of DESKTOP EXPLORERSHOW)" 0 0)
sleep 2
shot="$out/explorer-shown.png"
import -window root "$shot"
IFS=, read -r lx ly lw _ <<<"$(value EXPLORER listview1)"
[ "$(colours "$shot" $((px + lx)) $((py + ly)) "$lw" $((row_height * 3)))" -gt 2 ] || fail "the file list is empty"
IFS=, read -r cx cy cw ch _ <<<"$(value EXPLORER drive03)"
dx=$(value EXPLORER driveX); dy=$(value EXPLORER driveY)
[ "$(colours "$shot" $((px + dx + 2)) $((py + dy + 2)) $((cw - 4)) $((ch - 4)))" -gt 2 ] || fail "no C: key"

# Rows: alpha, notes.txt, report.txt; below the root the back entry comes first.
double_click $(row listview1 0)
drag $(row listview1 1) $(row listview2 0)
double_click $(row listview1 0)
drag $(row listview1 2) $(row listview2 1)
import -window root "$out/explorer-cargo.png"

click $(centre EXPLORER "$(button_of EXPLORER EXPLOREREMPTY)" "$px" "$py")
if requester=$(wait_dialog "$main"); then
  eval "$(xdotool getwindowgeometry --shell "$requester")"
  click $(centre REQUESTER "$(button_of REQUESTER ACTIONOK)" "$X" "$Y")
  wait_windows 1 || fail "YES did not close the requester"
else
  fail "EMPTY asked nothing: the cargo bay stayed empty"
fi
sleep 1
trash="$HOME/.local/share/Trash"
for name in inner.txt report.txt; do
  [ -f "$trash/files/$name" ] || fail "$name is not in the trash"
done
grep -qx "Path=$work/alpha/inner.txt" "$trash/info/inner.txt.trashinfo" 2>/dev/null || fail "inner.txt's trash info"
grep -qx "Path=$work/report.txt" "$trash/info/report.txt.trashinfo" 2>/dev/null || fail "report.txt's trash info"
[ -f "$work/notes.txt" ] || fail "notes.txt went too"

# Now: alpha, notes.txt.
double_click $(row listview1 1)
sleep 1
[ "$(cat "$dir/opened.log" 2>/dev/null)" = "$work/notes.txt" ] || fail "the viewer got '$(cat "$dir/opened.log" 2>/dev/null)'"

# A copy onto a name that exists asks; the question stays the window that answers, however long
# the user thinks it over, and no progress window comes up over it.
echo "alpha notes" >"$work/alpha/notes.txt"
drag $(row listview1 1) $(row listview2 0)
double_click $(row listview1 0)
drag $(row listview2 0) $(row listview1 3)
if dialog=$(wait_dialog "$main"); then
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  layout_drag() { IFS=, read -r l t w h _ <<<"$(value EXPLORERDRAG "$1")"; echo "$((X + l + w / 2)) $((Y + t + h / 2))"; }
  shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
  before=$(shown)
  click $(layout_drag "$(button_of EXPLORERDRAG EXPLORERDRAGCOPY)")
  sleep 5
  import -window root "$out/explorer-replace-question.png"
  # The question has come; a progress window would make one more.
  [ "$(shown)" -eq $((before + 1)) ] || fail "$(shown) windows while the question is open, $before before"
  xdotool key space  # the first answer, Replace, has the focus
  sleep 1.5
  [ "$(cat "$work/alpha/notes.txt")" = "notes" ] || fail "Replace was not taken: '$(cat "$work/alpha/notes.txt")'"
  wait_windows 1 || fail "a window stayed open after the answer"
else
  fail "the drop on the file list asked nothing"
fi
import -window root "$out/explorer-end.png"

end_shell "$pid"
stop_display
rm -rf "$dir"
report 11
