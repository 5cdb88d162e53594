#!/usr/bin/env bash
# Under Xvfb at 1920x1080 the shell started with --fit fills the screen with the 1152 layout scaled
# by 1.25 between black bars, and a click at the scaled ORGANIZER button opens the organizer.
# Usage: fit_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir "112119"
start_display 1920x1080
"$shell_bin" --fit "$dir" >"$out/shell-fit.log" 2>&1 &
pid=$!
if wait_window "ORVAX Terminal" >/dev/null && wait_pixel "$out/fit-desktop.png" 100 540 "srgb(0,0,0)"; then
  sleep 1  # the desktop paints after the backdrop
  import -window root "$out/fit-desktop.png"
  # The 1152x864 layout scaled by 1.25 is 1440x1080, centred: bars of 240 pixels on each side.
  [ "$(pixel "$out/fit-desktop.png" 100 540)" = "srgb(0,0,0)" ] || fail "no black bar on the left"
  [ "$(pixel "$out/fit-desktop.png" 1820 540)" = "srgb(0,0,0)" ] || fail "no black bar on the right"
  organizer=$(grep -i '^button1=' "$dir/Themes/Default1152.ini" | head -n 1 | cut -d= -f2)
  IFS=, read -r left top width height _ <<<"$organizer"
  x=$(( 240 + (left + width / 2) * 5 / 4 )); y=$(( (top + height / 2) * 5 / 4 ))
  xdotool mousemove "$x" "$y" click 1
  # The program area (its middle, in layout pixels 700,430) comes to show the organizer, not the
  # desktop; the slide takes a moment on a busy machine.
  cx=$(( 240 + 700 * 5 / 4 )); cy=$(( 430 * 5 / 4 ))
  opened=no
  for _ in $(seq 40); do
    sleep 0.25
    import -window root "$out/fit-organizer.png"
    same_region "$out/fit-desktop.png" "$out/fit-organizer.png" 200x200+$((cx - 100))+$((cy - 100))
    if [ $? -eq 1 ]; then opened=yes; break; fi
  done
  [ "$opened" = yes ] || fail "a click at the scaled ORGANIZER button did not open the organizer"
else
  fail "no window at 1920x1080 with --fit"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
stop_display
report 3
