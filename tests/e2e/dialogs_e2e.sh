#!/usr/bin/env bash
# The skinned dialogs of the Default theme in the real program under Xvfb: the power dialog opens
# from its desktop button, lights a button under the pointer and closes with it; a secured
# desktop button asks for the password and opens the about box only for the right one.
# Usage: dialogs_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

dir=$(mktemp -d)
"$prepare" "$theme_root" "$dir"
layout="$dir/Themes/Default1024.ini"
pictures="$dir/Themes/Default"
# The password "pw", and the about button (button8 of the desktop) secured.
printf '[GENERAL]\npassword=112119\n[DESKTOP]\nsecbutton8=1\n' >"$dir/user.ini"

# The top-left corner of a dialog of that size, centred on the full-screen main window.
origin() { echo "$(((1024 - $1) / 2)) $(((768 - $2) / 2))"; }
# The centre of a button line's rectangle, offset by the dialog's corner.
button_centre() { IFS=, read -r l t w h _ <<<"$1"; echo "$(($2 + l + w / 2)) $(($3 + t + h / 2))"; }

start_display 1024x768
"$shell_bin" "$dir" >"$out/dialogs-shell.log" 2>&1 &
pid=$!
wait_windows 1 || fail "the shell did not start"

# The power dialog: 420x292 at 1024.
read -r bx by <<<"$(button_centre "$(value DESKTOP button7)" 0 0)"
xdotool mousemove "$bx" "$by" click 1
wait_windows 2 || fail "SHUTDOWNSHOW opened no dialog"
size=$(identify -format '%w %h' "$pictures/$(value SHUTDOWN background).png")
read -r ox oy <<<"$(origin $size)"
close=$(value SHUTDOWN button4)
read -r cx cy <<<"$(button_centre "$close" "$ox" "$oy")"
lit=$(echo "$close" | cut -d, -f6)
IFS=, read -r _ _ cw ch _ <<<"$close"
xdotool mousemove "$cx" "$cy"
wait_pixel "$out/dialogs-hover.png" "$cx" "$cy" "$(pixel "$pictures/$lit.png" $((cw / 2)) $((ch / 2)))" ||
  fail "the close button does not light under the pointer"
xdotool click 1
wait_windows 1 || fail "ACTIONCLOSE did not close the power dialog"

# The secured about button: a wrong password keeps the about box shut, the right one opens it.
read -r ax ay <<<"$(button_centre "$(value DESKTOP button8)" 0 0)"
try_password() {
  xdotool mousemove "$ax" "$ay" click 1
  wait_windows 2 || fail "the secured button asked for no password"
  sleep 0.5
  xdotool type "$1"
  xdotool key Return
  sleep 1
}
try_password wrong
[ "$(windows)" -eq 1 ] || fail "a wrong password opened the about box"
try_password pw
import -window root "$out/dialogs-about.png"
[ "$(windows)" -eq 2 ] || fail "the right password did not open the about box"
read -r ox oy <<<"$(origin 420 280)"
read -r cx cy <<<"$(button_centre "$(value ABOUT button1)" "$ox" "$oy")"
xdotool mousemove "$cx" "$cy" click 1
wait_windows 1 || fail "the about box did not close"

end_shell "$pid"
stop_display
rm -rf "$dir"
report 5
