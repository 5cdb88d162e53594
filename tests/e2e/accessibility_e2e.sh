#!/usr/bin/env bash
# What a screen reader meets over AT-SPI at 1024x768: every desktop button by its name, and the
# organizer's keys and list after its button was pressed through its accessible action. In its
# addresses the Name field, found by its name, takes a card that the record list then shows as an
# item; the question its Delete key asks is read by its text.
# Usage: accessibility_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# A session bus of its own, with the accessibility bus on it, as a desktop session has.
if [ -z "${ORVAX_A11Y_SESSION:-}" ]; then
  exec env ORVAX_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
tree() { "$(dirname "$0")/accessible_tree.py" "ORVAX Terminal" "$@"; }
# Waits until the tree holds a showing node of ROLE called NAME; the tree is kept in $out.
wait_node() {
  for _ in $(seq 40); do
    tree >"$out/accessible-tree.txt" 2>/dev/null
    grep -qP "^$1\t$2\t" "$out/accessible-tree.txt" && return 0
    sleep 0.25
  done
  return 1
}

fresh_program_dir ""
start_display 1024x768
"$shell_bin" "$dir" >"$out/shell-accessibility.log" 2>&1 &
pid=$!
if wait_window "ORVAX Terminal" >/dev/null; then
  for name in Organizer Explorer Browser Database Engineering Security "Shut down" About Exit; do
    wait_node "push button" "$name" || fail "no desktop button called $name"
  done
  cp "$out/accessible-tree.txt" "$out/accessible-desktop.txt"
  tree PRESS Organizer || fail "the Organizer button has no press action"
  for name in Agenda Addresses Calendar "To-do list" Notes; do
    wait_node "push button" "$name" || fail "no organizer key called $name"
  done
  wait_node "[a-z ]+" Overview || fail "the organizer's list has no name"
  cp "$out/accessible-tree.txt" "$out/accessible-organizer.txt"
  tree PRESS Addresses || fail "the Addresses key has no press action"
  wait_node text Name || fail "no text field called Name"
  tree FOCUS Name && xdotool type --delay 40 Lovelace
  tree PRESS "Save address" || fail "the Save address key has no press action"
  wait_node "list item" "Lovelace" || fail "the record list has no item called Lovelace"
  cp "$out/accessible-tree.txt" "$out/accessible-addresses.txt"
  tree FOCUS Records && xdotool key Home Return
  tree PRESS "Delete address" || fail "the Delete address key has no press action"
  wait_node label " *Delete current item\\?" || fail "the question's text is not read"
  wait_node dialog Message || fail "the question has no name"
  cp "$out/accessible-tree.txt" "$out/accessible-requester.txt"
  xdotool key Escape
  sleep 0.5
  xdotool key Escape
else
  fail "no window"
fi
end_shell "$pid"
kill "$bus_pid" 2>/dev/null
stop_display
report 23
