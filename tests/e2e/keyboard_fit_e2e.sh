#!/usr/bin/env bash
# The keyboard in a fitted screen with no window manager, the pointer resting on a black bar (a
# 21:9 screen, beside which the 16:9 layout leaves bars): after a dialog closes, the next key still
# reaches the shell. The power dialog opens on CLOSE, so Enter there closes it and ends nothing.
# A dialog that follows straight on another is the hard case: the security panel's PASSWORD key
# asks in the input box, and a wrong password brings a requester at once; once it is closed, Tab
# moves the focus outline off the PASSWORD key and Escape hides the panel. Each case starts the
# shell afresh, the focus on no key.
# Usage: keyboard_fit_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir "112119" # the password is "pw"
# The 1920x1080 layout, unscaled between bars of 320 pixels.
layout="$dir/Themes/Default1920.ini"
left=320
start_display 2560x1080

# The dialogs: windows of ours, shown, other than those on show when the shell had started.
shown_before=""
dialogs() {
  comm -13 <(echo "$shown_before") <(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | sort)
}
wait_open() { for _ in $(seq 40); do [ -n "$(dialogs)" ] && return 0; sleep 0.25; done; return 1; }
wait_closed() { for _ in $(seq 40); do [ -z "$(dialogs)" ] && return 0; sleep 0.25; done; return 1; }
# Waits for a dialog other than $1 (none: any), prints its id.
wait_other() {
  local id
  for _ in $(seq 40); do
    id=$(dialogs | grep -vx "${1:-none}" | head -n 1)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.25
  done
  return 1
}

# Starts the shell, fitted, and rests the pointer on the left bar; false when it shows no bars.
start_shell() {
  "$shell_bin" --fit "$dir" >>"$out/shell-keyboard-fit.log" 2>&1 &
  pid=$!
  wait_window "ORVAX Terminal" >/dev/null && wait_pixel "$out/fit-keys.png" 100 540 "srgb(0,0,0)" || return 1
  sleep 1
  shown_before=$(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | sort)
  xdotool mousemove 100 540
}
stop_shell() { end_shell "$pid"; }

# --- one dialog at a time: ABOUT twice, then the power dialog -------------------------------------
if start_shell; then
  for _ in $(seq 8); do xdotool key Tab; done # ABOUT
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
  xdotool key shift+Tab Return # SHUT DOWN
  wait_open || fail "Enter on SHUT DOWN opened no dialog"
  sleep 0.5
  xdotool key Return
  wait_closed || fail "Enter in the power dialog did not close it"
  kill -0 "$pid" 2>/dev/null || fail "Enter in the power dialog ended the shell"
else
  fail "no window at 2560x1080 with --fit"
fi
stop_shell

# --- a requester straight after the input box ------------------------------------------------------
if start_shell; then
  IFS=, read -r px py pw ph _ <<<"$(value GENERAL program)"
  for _ in $(seq 6); do xdotool key Tab; done # SECURITY
  xdotool key Return
  sleep 2 # the panel slides in
  import -window root "$out/fit-keys-security.png"
  xdotool key --delay 60 Tab Tab Tab Tab Return # past the desktop's last three keys to PASSWORD
  if box=$(wait_other); then
    sleep 0.5
    xdotool type --delay 40 wrong
    xdotool key Return
    wait_other "$box" >/dev/null || fail "a wrong password brought no requester"
    sleep 0.5
    import -window root "$out/fit-keys-requester.png"
    xdotool key Escape
    wait_closed || fail "Escape did not close the requester"
    sleep 0.5
    # The PASSWORD key with its outline, before and after Tab.
    read -r kx ky kw kh _ <<<"$(value SECURITY "$(button_of SECURITY SECURITYPASSWORD)" | tr , ' ')"
    key_box="$((kw + 8))x$((kh + 8))+$((left + px + kx - 4))+$((py + ky - 4))"
    import -window root "$out/fit-keys-focused.png"
    xdotool key Tab
    sleep 0.5
    import -window root "$out/fit-keys-tabbed.png"
    same_region "$out/fit-keys-focused.png" "$out/fit-keys-tabbed.png" "$key_box"
    [ $? -eq 1 ] || fail "after the requester closed, Tab did not move the outline off the PASSWORD key"
    xdotool key Escape
    wait_pixel "$out/fit-keys-hidden.png" $((left + px + pw / 2)) $((py + ph / 2)) \
      "$(pixel "$dir/Themes/Default/$(value GENERAL background).png" $((px + pw / 2)) $((py + ph / 2)))" ||
      fail "after the requester closed, Escape did not hide the security panel"
  else
    fail "the PASSWORD key did not ask for the password"
  fi
else
  fail "no window at 2560x1080 with --fit, the second time"
fi
stop_shell
stop_display
report 10
