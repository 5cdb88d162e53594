#!/usr/bin/env bash
# The shell as a login session: on an X display with no window manager, nobody hands out the
# keyboard. The first-run password box takes what is typed without being given the focus; the
# power dialog, opened from the keyboard, comes up above the main window and takes its keys (Escape
# closes it); once it has closed the keyboard is the desktop's again, even with the pointer off the
# window (the theme's window here leaves a strip of bare screen below it). LOCK TERMINAL, with no
# screen saver to take it, covers the screen; a key on the cover brings the password box up above
# it, which takes the password typed, and the cover goes, back to the power dialog. EXIT ends the
# program with exit code 0, as a session ends.
# Usage: session_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR ORVAX_INI
set -uo pipefail
source "$(dirname "$0")/lib.sh"
ini_tool="$5"

dir=$(mktemp -d)
"$prepare" "$theme_root" "$dir"
layout="$dir/Themes/Default1024.ini"
height=700
sed -i "s/^\[GENERAL\]\$/[GENERAL]\nsize=0,0,1024,$height/" "$layout"
start_display 1024x768
"$shell_bin" "$dir" >"$out/session-shell.log" 2>&1 &
pid=$!

# Typed at whatever has the keyboard: no window is focused by the test, and the pointer is off the
# box, so that no focus-follows-pointer can stand in for the focus the shell must take.
wait_window "ORVAX Terminal" >/dev/null || fail "no first-run password box"
xdotool mousemove 0 0
sleep 0.5
xdotool key ctrl+a type --delay 40 "keys1"
xdotool key Return
for _ in $(seq 40); do [ -s "$dir/user.ini" ] && break; sleep 0.25; done
stored=$("$ini_tool" decode "$("$ini_tool" get "$dir/user.ini" GENERAL password 2>/dev/null)")
[ "$stored" = keys1 ] || fail "the password box did not take the typed keys: the password is \"$stored\""

# The power dialog from the keyboard (its desktop button is the seventh), the pointer below the
# window: a point of the dialog's own picture shows, and Escape reaches it.
wait_windows 1 || fail "the desktop did not come"
sleep 1
xdotool mousemove 512 $((height + 40))
background="$dir/Themes/Default/$(value SHUTDOWN background).png"
read -r dw dh <<<"$(identify -format '%w %h' "$background")"
xdotool key --delay 60 Tab Tab Tab Tab Tab Tab Tab Return
wait_windows 2 || fail "the power dialog did not open from the keyboard"
wait_pixel "$out/session-dialog.png" $(((1024 - dw) / 2 + 160)) $(((height - dh) / 2 + 250)) \
  "$(pixel "$background" 160 250)" ||
  fail "the power dialog is not above the main window"
xdotool key Escape
wait_windows 1 || fail "Escape did not reach the power dialog"
# The desktop has the keyboard again: Enter clicks the button that had the focus.
xdotool key Return
wait_windows 2 || fail "the keyboard did not come back to the desktop when the power dialog closed"
xdotool key Escape
wait_windows 1 || fail "Escape did not reach the power dialog the second time"

# LOCK TERMINAL in the power dialog: the cover hides the dialog's picture.
xdotool key Return
wait_windows 2 || fail "the power dialog did not open for LOCK TERMINAL"
click $(centre SHUTDOWN "$(button_of SHUTDOWN LOCKTERMINAL)" $(((1024 - dw) / 2)) $(((height - dh) / 2)))
wait_windows 3 || fail "LOCK TERMINAL showed no lock screen"
wait_pixel "$out/session-locked.png" $(((1024 - dw) / 2 + 160)) $(((height - dh) / 2 + 250)) "srgb(0,0,0)" ||
  fail "the lock screen does not cover the power dialog"
# A key asks for the password: the box, centred on the screen, shows above the cover.
xdotool key space
wait_windows 4 || fail "a key on the lock screen did not ask for the password"
box_picture="$dir/Themes/Default/$(value INPUTBOX background).png"
read -r bw bh <<<"$(identify -format '%w %h' "$box_picture")"
wait_pixel "$out/session-unlock.png" $(((1024 - bw) / 2 + 100)) $(((768 - bh) / 2 + 20)) \
  "$(pixel "$box_picture" 100 20)" || fail "the password box is not above the lock screen"
sleep 0.5 # its field takes the focus once laid out
xdotool type --delay 40 "keys1"
xdotool key Return
wait_windows 2 || fail "the password typed did not take the lock screen away"
xdotool key Escape
wait_windows 1 || fail "after the lock the keyboard did not come back to the power dialog"

# EXIT ends the program as a session ends: exit code 0.
xdotool mousemove $(centre DESKTOP button9 0 0) click 1
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  fail "EXIT did not end the shell"
  kill "$pid"
fi
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "the shell ended with exit code $code"
stop_display
report 12
