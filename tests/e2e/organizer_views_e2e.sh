#!/usr/bin/env bash
# The organizer's record views in the real program under Xvfb, through the Default theme's
# buttons: an address card and a to-do item are typed and saved, then a log entry is written
# beside one from 2001 and edited again; padd.ini is read back with orvax-ini.
# Usage: organizer_views_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR ORVAX_INI
set -uo pipefail
source "$(dirname "$0")/lib.sh"
ini_tool="$5"

dir=$(mktemp -d)
"$prepare" "$theme_root" "$dir"
printf '[GENERAL]\npassword=\n' >"$dir/user.ini"
layout="$dir/Themes/Default1024.ini"
padd="$dir/padd.ini"
printf '[LOG]\nID=1\n1=%s\n' "$("$ini_tool" encode "$(printf '20010101120000\rfrom 2001')")" >"$padd"

# The decoded record of SECTION KEY.
record() { "$ini_tool" decode "$("$ini_tool" get "$padd" "$1" "$2")"; }
# Whether SECTION holds a record KEY.
has_record() { grep -q "^$2=" <(awk -v s="[$1]" '$0==s{f=1;next} /^\[/{f=0} f' "$padd" 2>/dev/null); }
SOH=$'\001'

start_display 1024x768
"$shell_bin" "$dir" >"$out/organizer-views-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start"
wait_desktop "$out/organizer-views-start.png" || fail "the shell did not paint its desktop"

organizer_origins

click $(centre DESKTOP "$(button_of DESKTOP PADDSHOW)" 0 0)
organizer_at_rest "$out/organizer-views-shown.png" in || fail "the organizer did not slide in"

# A view opens within the click that asks for it, before the clicks that follow are read.
click $(centre PADD "$(button_of PADD PADDSHOWADDRESS)" "$px" "$py")
click $(centre PADDADDRESS input1 "$ax" "$ay")
xdotool type "Mira Okafor"
click $(centre PADDADDRESS input4 "$ax" "$ay")
xdotool type "7 Harbour Row"
click $(centre PADDADDRESS "$(button_of PADDADDRESS PADDADDRESSSAVE)" "$ax" "$ay")
wait_until 30 has_record BOOK 1 || fail "no address card in padd.ini"
import -window root "$out/organizer-address.png"

click $(centre PADD "$(button_of PADD PADDSHOWTODO)" "$px" "$py")
click $(centre PADDTODO input1 "$ax" "$ay")
xdotool type "Calibrate sensors"
click $(centre PADDTODO "$(button_of PADDTODO PADDTODOSAVE)" "$ax" "$ay")
wait_until 30 has_record TODO 1 || fail "no to-do item in padd.ini"
import -window root "$out/organizer-todo.png"

[ "$(record BOOK 1 | cut -d "$SOH" -f 3)" = "Mira Okafor" ] || fail "BOOK 1 does not carry the name in field 3"
[ "$(record BOOK 1 | cut -d "$SOH" -f 4)" = "7 Harbour Row" ] || fail "BOOK 1 does not carry the street in field 4"
[ "$(record TODO 1)" = "0${SOH}Calibrate sensors" ] || fail "TODO 1 is not the open item"

click $(centre PADD "$(button_of PADD PADDSHOWLOGBOOK)" "$px" "$py")
before=$(date +%Y%m%d%H%M%S)
click $(centre PADDLOG input1 "$ax" "$ay")
xdotool type "Docked at"
click $(centre PADDLOG "$(button_of PADDLOG PADDLOGSAVE)" "$ax" "$ay")
wait_until 30 has_record LOG 2 || fail "no new log entry in padd.ini"
after=$(date +%Y%m%d%H%M%S)
stamp=$(record LOG 2 | head -c 14)
{ [ "$stamp" -ge "$before" ] && [ "$stamp" -le "$after" ]; } ||
  fail "the new entry's stamp $stamp is not between $before and $after"

# The newest entry heads the list: click it, add to its text and save.
IFS=, read -r ll lt _ <<<"$(value PADDLOG overview)"
click $((ax + ll + 20)) $((ay + lt + 6))
click $(centre PADDLOG input1 "$ax" "$ay")
xdotool key ctrl+End
xdotool type " Ceres"
click $(centre PADDLOG "$(button_of PADDLOG PADDLOGSAVE)" "$ax" "$ay")
edited() { [ "$(record LOG 2)" = "${stamp}"$'\r'"Docked at Ceres" ]; }
wait_until 30 edited
import -window root "$out/organizer-logbook.png"
[ "$("$ini_tool" get "$padd" LOG ID)" = 2 ] || fail "the edit added an entry"
[ "$(record LOG 2)" = "${stamp}"$'\r'"Docked at Ceres" ] || fail "the edited entry lost its stamp or its text"
[ "$(record LOG 1)" = $'20010101120000\rfrom 2001' ] || fail "the 2001 entry changed"

end_shell "$pid"
stop_display
rm -rf "$dir"
report 13
