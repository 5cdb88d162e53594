#!/usr/bin/env bash
# orvax-theme preview against the real program under Xvfb at 1024x768: the preview of the Default
# desktop and of the power dialog over it are the screenshots of the running shell, pixel for pixel
# within a small tolerance; an organizer preview is a picture of its own in the program area; a
# wrong panel or screen size is one line and exit code 2.
# What moves is masked in both pictures: the desktop's scanner movie and the power dialog's movie
# (their frames depend on the moment). Nothing else on the Default desktop changes by itself (it
# shows no clock), and the pointer is parked where no button lights.
# Usage: preview_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR ORVAX_THEME
set -uo pipefail
source "$(dirname "$0")/lib.sh"
theme_tool="$5"

fresh_program_dir "112119"
layout="$dir/Themes/Default1024.ini"
preview() { "$theme_tool" preview "$theme_root/Themes" --screen 1024x768 "$@" 2>>"$out/preview.log"; }

# The movies' rectangles on the screen, as "left,top,width,height": the scanner, and the power
# dialog's movie inside the dialog centred on the full-screen window.
IFS=, read -r sx sy sw sh _ <<<"$(value DESKTOP desktopmovie1)"
IFS=, read -r mx my mw mh _ <<<"$(value SHUTDOWN movie1)"
read -r dw dh <<<"$(identify -format '%w %h' "$dir/Themes/Default/$(value SHUTDOWN background).bmp")"
movies=("$sx,$sy,$sw,$sh" "$(((1024 - dw) / 2 + mx)),$(((768 - dh) / 2 + my)),$mw,$mh")

# The picture with the movies' rectangles painted black.
masked() {
  local draw=() rect
  for rect in "${movies[@]}"; do
    IFS=, read -r l t w h <<<"$rect"
    draw+=(-draw "rectangle $l,$t $((l + w - 1)),$((t + h - 1))")
  done
  convert "$1" -fill black "${draw[@]}" "$2"
}
# How many pixels of two pictures differ by more than 2% in a colour channel, masked alike.
differing() {
  masked "$1" "$out/a.png" && masked "$2" "$out/b.png" || { echo 786432; return; }
  compare -metric AE -fuzz 2% "$out/a.png" "$out/b.png" null: 2>&1 >/dev/null | cut -d' ' -f1
}
# At most one pixel in two thousand may differ (the fonts' edges, should the two paths round apart).
kTolerance=393
expect_same() {
  local count; count=$(differing "$1" "$2")
  echo "$3: $count of 786432 pixels differ"
  [ "${count%.*}" -le "$kTolerance" ] 2>/dev/null || fail "$3: $count pixels differ from the running shell"
}

preview -o "$out/preview-desktop.png" || fail "the desktop preview failed: $(cat "$out/preview.log")"
preview --panel SHUTDOWN -o "$out/preview-shutdown.png" || fail "the power dialog preview failed"
preview --panel organizer -o "$out/preview-organizer.png" || fail "the organizer preview failed"

start_display 1024x768
"$shell_bin" "$dir" >"$out/preview-shell.log" 2>&1 &
pid=$!
wait_windows 1 || fail "the shell did not start"
xdotool mousemove 1023 767
sleep 1.5
import -window root "$out/preview-shell-desktop.png"
expect_same "$out/preview-shell-desktop.png" "$out/preview-desktop.png" "the desktop"

# The power dialog from its desktop button, the pointer parked again so that the button goes dark.
xdotool mousemove $(centre DESKTOP button7 0 0) click 1 mousemove 1023 767
wait_windows 2 || fail "the power dialog did not open"
sleep 1
import -window root "$out/preview-shell-shutdown.png"
expect_same "$out/preview-shell-shutdown.png" "$out/preview-shutdown.png" "the power dialog"
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
stop_display

IFS=, read -r px py pw ph _ <<<"$(value GENERAL program)"
[ "$(convert "$out/preview-organizer.png" -format %k info:)" -gt 16 ] || fail "the organizer preview is blank"
same_region "$out/preview-organizer.png" "$out/preview-desktop.png" "${pw}x${ph}+${px}+${py}" &&
  fail "the organizer preview shows the bare desktop in the program area"

for wrong in "--panel NOSUCH" "--screen 1000x768" "--screen big"; do
  set -- $wrong
  [ "$1" = --screen ] && line=("$theme_root/Themes" "$@" -o "$out/x.png") ||
    line=("$theme_root/Themes" --screen 1024x768 "$@" -o "$out/x.png")
  errors=$("$theme_tool" preview "${line[@]}" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] && [ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] ||
    fail "preview $wrong: exit $status, said: $errors"
done
[ -e "$out/x.png" ] && fail "a wrong command line wrote a picture"
report 7
