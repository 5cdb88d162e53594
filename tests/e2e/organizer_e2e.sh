#!/usr/bin/env bash
# The organizer in the real program under Xvfb: the panel slides in, the agenda opens, an
# appointment one minute ahead with priority 3 is made with the theme's buttons and saved, and
# when its minute comes the requester appears; padd.ini holds the record. Closed and opened again,
# the organizer shows its empty sub-view area, not the agenda's picture without its controls.
# Usage: organizer_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir ""
layout="$dir/Themes/Default1024.ini"

start_display 1024x768

# Start early in a minute, so the appointment is saved before its minute begins.
while [ "$(date +%S | sed 's/^0//')" -gt 30 ]; do sleep 1; done
"$shell_bin" "$dir" >"$out/organizer-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start"
sleep 1

organizer_origins

click $(centre DESKTOP "$(button_of DESKTOP PADDSHOW)" 0 0)
sleep 1.5
import -window root "$out/organizer-shown.png"
click $(centre PADD "$(button_of PADD PADDSHOWAGENDA)" "$px" "$py")
sleep 1.5
import -window root "$out/organizer-agenda.png"
click $(centre PADDAGENDA "$(button_of PADDAGENDA PADDAGENDABEGINMINUP)" "$ax" "$ay")
click $(centre PADDAGENDA priority3 "$ax" "$ay")
click $(centre PADDAGENDA input2 "$ax" "$ay")
xdotool type "Reactor check"
click $(centre PADDAGENDA "$(button_of PADDAGENDA PADDAGENDASAVE)" "$ax" "$ay")
sleep 1
import -window root "$out/organizer-saved.png"
grep -q '^1=' "$dir/padd.ini" 2>/dev/null || fail "padd.ini holds no appointment"

# The requester is a second window of the program; it comes within a minute and a half.
alarm=""
for _ in $(seq 180); do
  count=$(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | wc -l)
  if [ "$count" -ge 2 ]; then alarm=yes; break; fi
  sleep 0.5
done
sleep 1
import -window root "$out/organizer-alarm.png"
[ -n "$alarm" ] || fail "no requester at the appointment's minute"

# The requester answers Enter; then the organizer's close button and the desktop's ORGANIZER.
requester=$(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | tail -n 1)
[ -n "$alarm" ] && xdotool windowfocus "$requester" key Return 2>/dev/null
wait_windows 1 || fail "the requester did not close on Enter"
click $(centre PADD "$(button_of PADD EXPLORERHIDE)" "$px" "$py")
sleep 1.5
click $(centre DESKTOP "$(button_of DESKTOP PADDSHOW)" 0 0)
sleep 1.5
import -window root "$out/organizer-reopened.png"
IFS=, read -r _ _ iw ih _ <<<"$(value PADD inlay)"
same_region "$out/organizer-shown.png" "$out/organizer-reopened.png" "${iw}x${ih}+${ax}+${ay}" ||
  fail "the reopened organizer does not show its empty sub-view area"

kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
stop_display
rm -rf "$dir"
report 4
