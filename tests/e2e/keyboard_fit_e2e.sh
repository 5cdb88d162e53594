#!/usr/bin/env bash
# The keyboard in a fitted screen with no window manager, the pointer resting on a black bar (a
# 21:9 screen, beside which the 16:9 layout leaves bars): after a dialog closes, the next key still
# reaches the shell. The power dialog opens on CLOSE, so Enter there closes it and ends nothing.
# Usage: keyboard_fit_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir "112119"
start_display 2560x1080
"$shell_bin" --fit "$dir" >"$out/shell-keyboard-fit.log" 2>&1 &
pid=$!
# The dialog: a window of ours, shown, other than those on show before it opened.
shown_before=""
remember_windows() { shown_before=$(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | sort); }
dialog_open() {
  local now; now=$(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | sort)
  [ -n "$(comm -13 <(echo "$shown_before") <(echo "$now"))" ]
}
wait_open() { for _ in $(seq 40); do dialog_open && return 0; sleep 0.25; done; return 1; }
wait_closed() { for _ in $(seq 40); do dialog_open || return 0; sleep 0.25; done; return 1; }

if wait_window "ORVAX Terminal" >/dev/null && wait_pixel "$out/fit-keys.png" 100 540 "srgb(0,0,0)"; then
  sleep 1
  remember_windows
  xdotool mousemove 100 540  # on the left bar, and there it stays
  for _ in $(seq 8); do xdotool key Tab; done  # ABOUT
  xdotool key Return
  wait_open || fail "Enter on ABOUT opened no dialog"
  xdotool key Escape
  wait_closed || fail "Escape did not close the about dialog"
  sleep 0.5
  xdotool key Return
  wait_open || fail "after the dialog closed, Enter on ABOUT was lost"
  xdotool key Escape
  wait_closed || fail "Escape did not close the about dialog the second time"
  sleep 0.5
  xdotool key shift+Tab Return  # SHUT DOWN
  wait_open || fail "Enter on SHUT DOWN opened no dialog"
  sleep 0.5
  xdotool key Return
  wait_closed || fail "Enter in the power dialog did not close it"
  kill -0 "$pid" 2>/dev/null || fail "Enter in the power dialog ended the shell"
else
  fail "no window at 2560x1080 with --fit"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
stop_display
report 5
