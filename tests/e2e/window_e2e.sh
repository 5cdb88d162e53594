#!/usr/bin/env bash
# --window WIDTHxHEIGHT: on a 1024x768 screen, with screen=1152x864 in startup.ini, the shell runs in
# an 800x600 window, and startup.ini keeps its key.
# Usage: window_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir "112119"
printf '[GENERAL]\nscreen=1152x864\n' >"$dir/startup.ini"
start_display 1024x768
"$shell_bin" --window 800x600 "$dir" >"$out/shell-window.log" 2>&1 &
pid=$!
if id=$(wait_window "ORVAX Terminal"); then
  sleep 1
  geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/^ *Geometry: //p')
  [ "$geometry" = "800x600" ] || fail "the window is $geometry, not 800x600"
else
  fail "no window with --window 800x600"
fi
grep -qx 'screen=1152x864' "$dir/startup.ini" || fail "startup.ini lost its screen key: $(cat "$dir/startup.ini")"
end_shell "$pid"
stop_display
report 2
