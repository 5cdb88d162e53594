#!/usr/bin/env bash
# The keyboard alone at 1024x768: the shell takes the keyboard at start, Tab draws the focus outline
# on the desktop buttons in their order, and Tab to EXIT then Enter ends the program.
# Usage: keyboard_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir "112119"
start_display 1024x768
"$shell_bin" "$dir" >"$out/shell-keyboard.log" 2>&1 &
pid=$!
if wait_window "ORVAX Terminal" >/dev/null; then
  sleep 1
  import -window root "$out/keyboard-before.png"
  xdotool key Tab
  sleep 0.5
  import -window root "$out/keyboard-first.png"
  # The first desktop button now wears the outline: its picture changed, the second's did not.
  first=$(grep -i '^button1=' "$dir/Themes/Default1024.ini" | head -n 1 | cut -d= -f2)
  second=$(grep -i '^button2=' "$dir/Themes/Default1024.ini" | head -n 1 | cut -d= -f2)
  IFS=, read -r l1 t1 w1 h1 _ <<<"$first"
  IFS=, read -r l2 t2 w2 h2 _ <<<"$second"
  same_region "$out/keyboard-before.png" "$out/keyboard-first.png" "${w1}x${h1}+${l1}+${t1}"
  [ $? -eq 1 ] || fail "Tab drew no focus outline on the first button"
  same_region "$out/keyboard-before.png" "$out/keyboard-first.png" "${w2}x${h2}+${l2}+${t2}" ||
    fail "Tab changed the second button too"
  # EXIT is the ninth desktop button.
  for _ in $(seq 8); do xdotool key Tab; done
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "Tab to EXIT and Enter did not end the shell"
    kill "$pid"
  fi
  wait "$pid"; code=$?
  [ "$code" -eq 0 ] || fail "the shell ended with code $code"
else
  fail "no window"
  kill "$pid" 2>/dev/null
fi
stop_display
report 3
