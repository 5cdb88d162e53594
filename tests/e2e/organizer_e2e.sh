#!/usr/bin/env bash
# The organizer in the real program under Xvfb: the panel slides in, the agenda opens, an
# appointment one minute ahead with priority 3 is made with the theme's buttons and saved before its
# minute, and when its minute comes the requester appears; padd.ini holds the record. Closed and
# opened again, the organizer shows its empty sub-view area, not the agenda's picture without its
# controls.
# Usage: organizer_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR ORVAX_INI
set -uo pipefail
source "$(dirname "$0")/lib.sh"
ini_tool="$5"

fresh_program_dir ""
layout="$dir/Themes/Default1024.ini"

start_display 1024x768

# The shell's wall clock runs in a time zone of its own, whole seconds ahead of UTC, chosen so that
# the shell starts at second 40 of its minute: the appointment is then made late in a minute and its
# alarm follows within seconds, instead of up to a minute later.
ahead=$(((40 - 10#$(date -u +%S) + 60) % 60))
zone="ORV-0:00:$ahead"
shell_clock() { TZ="$zone" date +"$1"; }
TZ="$zone" "$shell_bin" "$dir" >"$out/organizer-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start"
wait_desktop "$out/organizer-start.png" || fail "the shell did not paint its desktop"

organizer_origins

click $(centre DESKTOP "$(button_of DESKTOP PADDSHOW)" 0 0)
organizer_at_rest "$out/organizer-shown.png" in || fail "the organizer did not slide in"
import -window root "$out/organizer-shown.png"
click $(centre PADD "$(button_of PADD PADDSHOWAGENDA)" "$px" "$py")
import -window root "$out/organizer-agenda.png"

# The appointment is made and saved within one minute of the shell's clock, with time to spare for a
# slow build: NEW takes the present minute, one step up makes it the next.
until [ $((10#$(shell_clock %S))) -le 50 ]; do sleep 0.5; done
echo "the appointment is made at second $(shell_clock %S) of the shell's minute"
click $(centre PADDAGENDA "$(button_of PADDAGENDA PADDAGENDANEW)" "$ax" "$ay")
click $(centre PADDAGENDA "$(button_of PADDAGENDA PADDAGENDABEGINMINUP)" "$ax" "$ay")
click $(centre PADDAGENDA priority3 "$ax" "$ay")
click $(centre PADDAGENDA input2 "$ax" "$ay")
xdotool type "Reactor check"
click $(centre PADDAGENDA "$(button_of PADDAGENDA PADDAGENDASAVE)" "$ax" "$ay")
saved() { grep -q '^1=' "$dir/padd.ini" 2>/dev/null; }
wait_until 30 saved || fail "padd.ini holds no appointment"
saved_at=$(shell_clock %Y%m%d%H%M)
echo "and saved by second $(shell_clock %S)"
import -window root "$out/organizer-saved.png"
begins=$("$ini_tool" decode "$("$ini_tool" get "$dir/padd.ini" AGENDA 1)" | head -c 12)
[[ "$begins" > "$saved_at" ]] || fail "the appointment of minute $begins was saved at $saved_at, not before it"

# The requester is a second window of the program; it comes when the appointment's minute does.
requester_shown() { [ "$(windows)" -ge 2 ]; }
alarm=""
wait_until 90 requester_shown && alarm=yes
import -window root "$out/organizer-alarm.png"
[ -n "$alarm" ] || fail "no requester at the appointment's minute"

# The requester answers Enter; then the organizer's close button and the desktop's ORGANIZER.
requester=$(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | tail -n 1)
[ -n "$alarm" ] && xdotool windowfocus "$requester" key Return 2>/dev/null
wait_windows 1 || fail "the requester did not close on Enter"
click $(centre PADD "$(button_of PADD EXPLORERHIDE)" "$px" "$py")
organizer_at_rest "$out/organizer-reopened.png" out || fail "the organizer did not slide out"
click $(centre DESKTOP "$(button_of DESKTOP PADDSHOW)" 0 0)
organizer_at_rest "$out/organizer-reopened.png" in || fail "the organizer did not slide in again"
import -window root "$out/organizer-reopened.png"
IFS=, read -r _ _ iw ih _ <<<"$(value PADD inlay)"
same_region "$out/organizer-shown.png" "$out/organizer-reopened.png" "${iw}x${ih}+${ax}+${ay}" ||
  fail "the reopened organizer does not show its empty sub-view area"

end_shell "$pid"
stop_display
rm -rf "$dir"
report 10
