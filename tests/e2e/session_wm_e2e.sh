#!/usr/bin/env bash
# The login session with its window manager, started by the session script as the display manager
# starts it: the window manager runs beside the shell, whose window is the desktop (below every
# other, unframed). A program started from the explorer gets a frame, comes up above the shell and
# is closed through the window manager; the shell then takes the keyboard again: its power dialog
# opens from the keyboard and closes with Escape. EXIT asks before it ends the session; yes ends
# the shell, and the window manager with it.
# Usage: session_wm_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR SESSION_SCRIPT RULES
set -uo pipefail
source "$(dirname "$0")/lib.sh"
session_script="$5"; rules="$6"

# The installed layout the script expects: the shell beside it, the rules in share/.
prefix=$(mktemp -d)
mkdir -p "$prefix/bin" "$prefix/share/orvax-terminal/session"
cp "$session_script" "$prefix/bin/orvax-terminal-session"
ln -s "$shell_bin" "$prefix/bin/orvax-terminal"
cp "$rules" "$prefix/share/orvax-terminal/session/openbox.xml"

program_dir_with_home
mkdir -p "$work"
printf '#!/bin/sh\nexec xmessage -name e2e-program -title e2e-program "started from the explorer"\n' >"$work/program"
chmod +x "$work/program"
printf '[GENERAL]\npassword=\n[EXPLORER]\nlastdir=%s\n' "$work" >"$dir/user.ini"

start_display 1024x768
"$prefix/bin/orvax-terminal-session" "$dir" >"$out/session-wm.log" 2>&1 &
pid=$!
main=$(wait_window "ORVAX Terminal") || fail "the shell did not start"
for _ in $(seq 40); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.25; done
manager() { pgrep -f "openbox --config-file $prefix/" >/dev/null; }
manager || fail "the session started no window manager"
xprop -id "$main" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DESKTOP ||
  fail "the shell's window is not the desktop: $(xprop -id "$main" _NET_WM_WINDOW_TYPE)"
sleep 1
import -window root "$out/session-wm-desktop.png"

# The explorer lists the work folder, whose only entry is the program: a double click starts it.
IFS=, read -r px py _ <<<"$(value GENERAL program)"
click $(centre DESKTOP "$(button_of DESKTOP EXPLORERSHOW)" 0 0)
sleep 2
IFS=, read -r lx ly lw _ <<<"$(value EXPLORER listview1)"
xdotool mousemove $((px + lx + lw / 3)) $((py + ly + 11)) click --repeat 2 --delay 60 1
if program=$(wait_window e2e-program); then
  sleep 1
  import -window root "$out/session-wm-program.png"
  # A managed window sits in the window manager's frame, which tells its size.
  extents=$(xprop -id "$program" _NET_FRAME_EXTENTS 2>/dev/null)
  [[ "$extents" =~ =\ [0-9]+,\ [0-9]+,\ [1-9][0-9]*, ]] || fail "the program has no frame: $extents"
  # Above the shell: the stacking order lists the desktop first.
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //')
  [[ "$stack" == "$(printf '0x%x' "$main")"* ]] || fail "the shell is not below the program: $stack"
  xdotool windowactivate --sync "$program" key alt+F4
  for _ in $(seq 40); do xdotool search --name e2e-program >/dev/null 2>&1 || break; sleep 0.25; done
  xdotool search --name e2e-program >/dev/null 2>&1 && fail "the window manager did not close the program"
else
  fail "the program started from the explorer showed no window: $(cat "$out/session-wm.log")"
fi

# The keyboard is the shell's again: Escape hides the explorer, then the power dialog (the seventh
# desktop button) opens from the keyboard and Escape closes it.
sleep 0.5
xdotool key Escape
sleep 1
xdotool key --delay 60 Tab Tab Tab Tab Tab Tab Tab Return
wait_windows 2 || fail "the power dialog did not open from the keyboard after the program closed"
import -window root "$out/session-wm-dialog.png"
xdotool key Escape
wait_windows 1 || fail "Escape did not reach the power dialog"

# EXIT asks first; No (Escape) keeps the session, Yes ends it with the window manager.
exit_button=$(centre DESKTOP "$(button_of DESKTOP ACTIONEXIT)" 0 0)
xdotool mousemove $exit_button click 1
wait_windows 2 || fail "EXIT did not ask before ending the session"
xdotool key Escape
sleep 1
kill -0 "$pid" 2>/dev/null || fail "a closed question ended the session"
xdotool mousemove $exit_button click 1
if box=$(wait_dialog "$main"); then
  xdotool windowactivate --sync "$box" key alt+y 2>/dev/null || xdotool key alt+y
fi
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  fail "yes to the question did not end the session"
  kill "$pid"
fi
wait "$pid"
sleep 0.5
manager && fail "the window manager outlived the session"
stop_display
report 11
