#!/usr/bin/env bash
# A round without the mouse at 1024x768, the pointer parked in a corner: the organizer opened with
# F1 opens its addresses with Alt+D, Alt+N starts a card in its name field, Tab reaches the first
# name, Alt+S saves it into padd.ini. The explorer opened with
# F2 lists the last root with the focus in its files; Enter enters a folder and opens a file (a
# stand-in viewer records it), Insert puts the file in the cargo bay, Backspace goes back up, and
# Enter in the bay copies it into the folder listed through the drag dialog; Escape hides the panel.
# The database opened with F4 takes a search word, Enter finds one entry, Tab and Enter open it.
# Every panel is closed with Escape.
# Usage: keyboard_round_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR ORVAX_INI
set -uo pipefail
source "$(dirname "$0")/lib.sh"
ini_tool="$5"

program_dir_with_home
mkdir -p "$work/alpha" "$dir/bin"
echo inner >"$work/alpha/inner.txt"
echo notes >"$work/notes.txt"
printf '[GENERAL]\npassword=\n[EXPLORER]\nlastdir=%s\n' "$work" >"$dir/user.ini"
stand_in_viewer
colours() { convert "$1" -crop "$4x$5+$2+$3" +repage -format %k info: 2>/dev/null; }
key() { xdotool key "$@"; sleep 0.6; }

start_display 1024x768
"$shell_bin" "$dir" >"$out/round-shell.log" 2>&1 &
pid=$!
main=$(wait_window "ORVAX Terminal") || fail "the shell did not start"
xdotool mousemove 1023 767
sleep 1
IFS=, read -r px py _ <<<"$(value GENERAL program)"
import -window root "$out/round-desktop.png"

key F1
sleep 1.5
key alt+d
key alt+n
xdotool type --delay 40 "Lovelace"
key Tab
xdotool type --delay 40 "Ada"
key alt+s
import -window root "$out/round-organizer.png"
card=$("$ini_tool" decode "$("$ini_tool" get "$dir/padd.ini" BOOK 1 2>/dev/null)" 2>/dev/null)
[[ "$card" == *Lovelace* && "$card" == *Ada* ]] || fail "padd.ini holds no card for Ada Lovelace: '$card'"
key Escape
sleep 1.5
import -window root "$out/round-organizer-closed.png"
IFS=, read -r ix iy iw ih _ <<<"$(value PADD inlay)"
same_region "$out/round-desktop.png" "$out/round-organizer-closed.png" "${iw}x${ih}+$((px + ix))+$((py + iy))" ||
  fail "Escape left the organizer on show"

# The root lists alpha, notes.txt; inside alpha the way back comes first, then inner.txt.
key F2
sleep 1.5
key Home Return
key Down Return
sleep 1
[ "$(cat "$dir/opened.log" 2>/dev/null)" = "$work/alpha/inner.txt" ] ||
  fail "Enter on inner.txt handed the viewer '$(cat "$dir/opened.log" 2>/dev/null)'"
key Insert BackSpace
import -window root "$out/round-explorer.png"
key Tab Home Return  # the cargo bay's entry, dropped on the root listed
if dialog=$(wait_dialog "$main"); then
  key Return  # COPY, the first key of the drag dialog
  wait_windows 1 || fail "the drag dialog stayed open"
  [ "$(cat "$work/inner.txt" 2>/dev/null)" = inner ] || fail "inner.txt was not copied into the root"
  [ -f "$work/alpha/inner.txt" ] || fail "the copy moved inner.txt"
else
  fail "Enter in the cargo bay asked nothing"
fi
key Escape
sleep 1

# Only the beacon of the galaxy category holds this word.
key F4
sleep 1.5
xdotool type --delay 40 "lighthouse"
key Return
key Tab Home Return
sleep 1
shot="$out/round-database.png"
import -window root "$shot"
IFS=, read -r tx ty tw th _ <<<"$(value DATABASE text1)"
[ "$(colours "$shot" $((px + tx)) $((py + ty)) "$tw" 40)" -gt 2 ] || fail "the entry found was not opened"
key Escape
sleep 1
[ "$(windows)" -eq 1 ] || fail "a window stayed open"
import -window root "$out/round-end.png"

end_shell "$pid"
stop_display
rm -rf "$dir"
report 8
