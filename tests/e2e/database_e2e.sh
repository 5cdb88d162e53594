#!/usr/bin/env bash
# The database panel in the real program under Xvfb at 1024x768, on the sample database: the
# panel slides in, the first category fills the list, a word only one entry holds finds one row,
# and opening it shows that entry's own picture, in the middle of its place, and its text.
# Usage: database_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir ""
layout="$dir/Themes/Default1024.ini"

value() { awk -v s="[$1]" -v k="$2" '$0==s{f=1;next} /^\[/{f=0} f && index($0,k"=")==1 {print substr($0,length(k)+2); exit}' "$layout"; }
# The centre of an element, given the offset of its container.
centre() { IFS=, read -r l t w h _ <<<"$(value "$1" "$2")"; echo "$(($3 + l + w / 2)) $(($4 + t + h / 2))"; }
click() { xdotool mousemove $1 $2 click 1; sleep 0.5; }
button_of() { awk -v s="[$1]" -v w=",$2" '$0==s{f=1;next} /^\[/{f=0} f && substr($0, length($0)-length(w)+1)==w {split($0,a,"="); print a[1]; exit}' "$layout"; }
# How many colours a rectangle of the screenshot holds: one for an empty well, many where text is.
colours() { convert "$1" -crop "$4x$5+$2+$3" +repage -format %k info: 2>/dev/null; }

start_display 1024x768
"$shell_bin" "$dir" >"$out/database-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start"
sleep 1

IFS=, read -r px py _ <<<"$(value GENERAL program)"
IFS=, read -r lx ly lw lh _ <<<"$(value DATABASE listbox1)"
lx=$((px + lx)); ly=$((py + ly))

click $(centre DESKTOP "$(button_of DESKTOP DATABASESHOW)" 0 0)
sleep 2
click $(centre DATABASE "$(button_of DATABASE DATABASECATEGORY1)" "$px" "$py")
shot="$out/database-category.png"
import -window root "$shot"
[ "$(colours "$shot" "$lx" "$ly" "$lw" 40)" -gt 2 ] || fail "the first category left the list empty"

# Only the beacon of the galaxy category holds this word.
click $(centre DATABASE input1 "$px" "$py")
xdotool type --delay 40 "lighthouse"
xdotool key Return
sleep 1
shot="$out/database-search.png"
import -window root "$shot"
[ "$(colours "$shot" "$lx" "$ly" "$lw" 14)" -gt 2 ] || fail "the search found nothing"
[ "$(colours "$shot" "$lx" $((ly + 24)) "$lw" $((lh - 28)))" -le 2 ] || fail "the search found more than one entry"

click $((lx + 40)) $((ly + 8))
sleep 1
IFS=, read -r mx my mw mh _ <<<"$(value DATABASE movie1)"
picture="$dir/Database/Galaxy/beacon.gif"
pw=$(identify -format '%w' "$picture[0]"); ph=$(identify -format '%h' "$picture[0]")
want=$(pixel "$picture[0]" $((pw / 2)) $((ph / 2)))
shot="$out/database-entry.png"
# The picture sits in the middle of its place.
cx=$((px + mx + (mw - 1) / 2)); cy=$((py + my + (mh - 1) / 2))
wait_pixel "$shot" "$cx" "$cy" "$want" || fail "the middle of the picture place shows $(pixel "$shot" "$cx" "$cy"), not the beacon's $want"
IFS=, read -r tx ty tw th _ <<<"$(value DATABASE text1)"
[ "$(colours "$shot" $((px + tx)) $((py + ty)) "$tw" 40)" -gt 2 ] || fail "the text box shows no text"

end_shell "$pid"
stop_display
rm -rf "$dir"
report 5
