#!/usr/bin/env bash
# Under Xvfb on wide screens the shell started with --fit fills the screen with the theme's wide
# layout of the same shape: 1920x1080 and 1366x768 with their own layouts, 3840x2160 with the 1920
# one at twice the size. The top band's end lamp glows at the right edge of the screen, where a 4:3
# layout would leave a black bar; a click at the ORGANIZER button opens the organizer, whose close
# key stands at the right end of the wide panel.
# Usage: fit_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# SCREEN LAYOUT_WIDTH FACTOR: the screen's size, the layout it must take and how many screen
# pixels a layout pixel takes.
check_screen() {
  local screen="$1" width="$2" factor="$3" name="fit-$1"
  fresh_program_dir "112119"
  layout="$dir/Themes/Default$width.ini"
  start_display "$screen"
  "$shell_bin" --fit "$dir" >"$out/shell-$name.log" 2>&1 &
  pid=$!
  local x y lamp
  read -r x y lamp <<<"$(end_lamp)"
  [ "$lamp" != "srgb(0,0,0)" ] || fail "$screen: the layout's picture has no lamp at $x,$y"
  if wait_window "ORVAX Terminal" >/dev/null && wait_pixel "$out/$name-desktop.png" $((x * factor)) $((y * factor)) "$lamp"; then
    sleep 1  # the buttons settle
    import -window root "$out/$name-desktop.png"
    xdotool mousemove $(( $(centre DESKTOP button1 0 0 | cut -d' ' -f1) * factor )) \
      $(( $(centre DESKTOP button1 0 0 | cut -d' ' -f2) * factor )) click 1
    # The organizer's close key, at the right end of the wide panel, comes to cover the desktop.
    local pl pt close_x close_y
    IFS=, read -r pl pt _ <<<"$(value GENERAL program)"
    read -r close_x close_y <<<"$(centre PADD button7 "$pl" "$pt")"
    close_x=$(( close_x * factor )); close_y=$(( close_y * factor ))
    local opened=no
    for _ in $(seq 40); do
      sleep 0.25
      import -window root "$out/$name-organizer.png"
      same_region "$out/$name-desktop.png" "$out/$name-organizer.png" \
        "$(( 20 * factor ))x$(( 10 * factor ))+$(( close_x - 10 * factor ))+$(( close_y - 5 * factor ))"
      if [ $? -eq 1 ]; then opened=yes; break; fi
    done
    [ "$opened" = yes ] || fail "$screen: the organizer's close key did not come at the right end of the wide panel"
  else
    fail "$screen: no wide layout's end lamp at $((x * factor)),$((y * factor)) with --fit"
  fi
  end_shell "$pid"
  stop_display
}

check_screen 1920x1080 1920 1
check_screen 1366x768 1366 1
check_screen 3840x2160 1920 2
report 6
