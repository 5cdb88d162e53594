#!/usr/bin/env bash
# A requester closed by the window manager answers No. Under a real window manager on Xvfb, the
# agenda's "Delete current item?" is answered YES for one appointment, then closed through the
# window manager (what Alt+F4 and the title bar's close do) for the next: that one stays in padd.ini.
# Usage: requester_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir ""
layout="$dir/Themes/Default1024.ini"

# Three decimal digits per character, as padd.ini stores its records.
encode() { printf '%s' "$1" | od -An -v -tu1 | xargs printf '%03d'; }
soh=$'\001'
# A dated appointment two days ahead, out of any alarm's way: begin and end "HHNN", then the
# first of its three lines of text, which make it a large target in the list.
appointment() {
  local day record
  day=$(date -d '+2 day' +%Y%m%d)
  record="$day$1$soh$day$2$soh$3"$'\r\n'"second line"$'\r\n'"third line$soh"0"$soh"0"$soh"
  for _ in 1 2 3 4 5 6 7; do record+="0$soh"; done
  printf '%s' "$record"
}
printf '[AGENDA]\nID=2\n1=%s\n2=%s\n' "$(encode "$(appointment 1000 1100 First)")" \
  "$(encode "$(appointment 1100 1200 Second)")" >"$dir/padd.ini"
# Whether an appointment with that text is among the records that the count in padd.ini covers
# (keys above it stay in the file, unread).
stored() {
  local count
  count=$(awk -F= '$1 == "ID" {print $2; exit}' "$dir/padd.ini")
  awk -F= -v n="$count" -v text="$(encode "$1")" '$1 ~ /^[0-9]+$/ && $1 <= n && index($2, text) {found = 1}
    END {exit !found}' "$dir/padd.ini"
}

start_display 1024x768
openbox --sm-disable >"$out/requester-openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

"$shell_bin" "$dir" >"$out/requester-shell.log" 2>&1 &
pid=$!
main=$(wait_window "ORVAX Terminal") || fail "the shell did not start"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X; my=$Y
IFS=, read -r px py _ <<<"$(value GENERAL program)"
IFS=, read -r ix iy _ <<<"$(value PADD inlay)"
ax=$((mx + px + ix)); ay=$((my + py + iy))

click $(centre DESKTOP "$(button_of DESKTOP PADDSHOW)" "$mx" "$my")
sleep 1.5
click $(centre PADD "$(button_of PADD PADDSHOWAGENDA)" $((mx + px)) $((my + py)))
sleep 1.5
# The first appointment listed: below its day's heading, three lines high.
IFS=, read -r ox oy _ <<<"$(value PADDAGENDA overview)"
entry="$((ax + ox + 80)) $((ay + oy + 40))"

# Selects the first appointment, asks to delete it and prints the requester's window.
ask_delete() {
  click $entry
  click $(centre PADDAGENDA "$(button_of PADDAGENDA PADDAGENDADEL)" "$ax" "$ay")
  wait_dialog "$main"
}

if requester=$(ask_delete); then
  eval "$(xdotool getwindowgeometry --shell "$requester")"
  click $(centre REQUESTER "$(button_of REQUESTER ACTIONOK)" "$X" "$Y")
  wait_windows 1 || fail "YES did not close the requester"
  sleep 0.5
  ! stored First && stored Second || fail "YES did not delete the first appointment alone"
else
  fail "DEL asked nothing"
fi

if requester=$(ask_delete); then
  import -window root "$out/requester-question.png"
  wmctrl -i -c "$requester"
  wait_windows 1 || fail "the window manager's close did not close the requester"
  sleep 0.5
  stored Second || fail "the window manager's close deleted the appointment"
else
  fail "DEL asked nothing the second time"
fi

end_shell "$pid"
kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null
stop_display
rm -rf "$dir"
report 4
