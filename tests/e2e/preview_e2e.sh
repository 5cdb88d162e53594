#!/usr/bin/env bash
# orvax-theme preview against the real program under Xvfb: the previews of the Default desktop at
# each screen size (the wide ones too) and of the power dialog over it are the screenshots of the running shell, pixel
# for pixel within a small tolerance; an organizer preview is a picture of its own in the program
# area; --theme draws the theme of that name; a theme the shell refuses is its message and exit
# code 1, a missing picture black; a wrong panel or screen size is one line and exit code 2.
# What moves is masked in both pictures (lib.sh's default_movies): the desktop's scanner movie and
# the power dialog's movie, whose frames depend on the moment. Nothing else on the Default desktop
# changes by itself (it shows no clock; the preview's clock is stopped), and the pointer is parked
# where no button lights.
# Usage: preview_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR ORVAX_THEME
set -uo pipefail
source "$(dirname "$0")/lib.sh"
theme_tool="$5"

fresh_program_dir "112119"
preview() { "$theme_tool" preview "$theme_root/Themes" "$@" 2>>"$out/preview.log"; }

# At each screen size the desktop; at 1024x768 the power dialog over it too, opened from its desktop
# button with the pointer parked again so that the button goes dark.
for size in 800x600 1024x768 1152x864 1366x768 1920x1080; do
  width=${size%x*} height=${size#*x}
  layout="$dir/Themes/Default$width.ini"
  default_movies "$width" "$height"
  preview --screen "$size" -o "$out/preview-$size.png" ||
    fail "$size: the preview failed: $(cat "$out/preview.log")"
  [ "$size" = 1024x768 ] && { preview --screen "$size" --panel SHUTDOWN -o "$out/preview-shutdown.png" ||
    fail "the power dialog preview failed"; }
  start_display "$size"
  "$shell_bin" "$dir" >"$out/preview-shell.log" 2>&1 &
  pid=$!
  wait_windows 1 || fail "$size: the shell did not start"
  xdotool mousemove $((width - 1)) $((height - 1))
  expect_screen "$out/preview-shell-$size.png" "$out/preview-$size.png" "$size: the desktop"
  if [ "$size" = 1024x768 ]; then
    xdotool mousemove $(centre DESKTOP button7 0 0) click 1 mousemove 1023 767
    wait_windows 2 || fail "the power dialog did not open"
    expect_screen "$out/preview-shell-shutdown.png" "$out/preview-shutdown.png" "the power dialog"
  fi
  end_shell "$pid"
  stop_display
done

layout="$dir/Themes/Default1024.ini"
preview --screen 1024x768 --panel organizer -o "$out/preview-organizer.png" ||
  fail "the organizer preview failed"
IFS=, read -r px py pw ph _ <<<"$(value GENERAL program)"
[ "$(convert "$out/preview-organizer.png" -format %k info:)" -gt 16 ] || fail "the organizer preview is blank"
same_region "$out/preview-organizer.png" "$out/preview-1024x768.png" "${pw}x${ph}+${px}+${py}" &&
  fail "the organizer preview shows the bare desktop in the program area"

# Another theme of the folder, by its name: the Default theme's files renamed draw the same picture,
# its movies masked as above: the scanner's frame depends on how long the drawing took.
night=$(mktemp -d)
cp -r "$theme_root/Themes/Default" "$night/"
for width in "" 800 1024 1152; do cp "$theme_root/Themes/Default$width.ini" "$night/Night$width.ini"; done
default_movies 1024 768
"$theme_tool" preview "$night" --theme night --screen 1024x768 -o "$out/preview-night.png" \
  2>>"$out/preview.log" &&
  [ "$(differing "$out/preview-night.png" "$out/preview-1024x768.png")" -eq 0 ] ||
  fail "--theme night did not draw the renamed theme"
rm -rf "$night"

# A panel the shell refuses, its background gone: the shell's message, exit 1 and no picture. A
# desktop button whose picture is missing is black, as the shell leaves it.
broken=$(mktemp -d)
cp -rL "$theme_root/Themes/." "$broken/"
sed -i '/^\[DATABASE\]/,/^\[/{/^background=/d}' "$broken/Default1024.ini"
errors=$("$theme_tool" preview "$broken" --screen 1024x768 --panel DATABASE -o "$out/refused.png" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] && [[ "$errors" == *"Background not available in ini file"* ]] && [ ! -e "$out/refused.png" ] ||
  fail "a panel without its background: exit $status, said: $errors"
IFS=, read -r bx by _ <<<"$(value DESKTOP button1)"
sed -i '0,/^button1=/{s/^\(button1=\([^,]*,\)\{4\}\)[^,]*/\1nosuchpicture/}' "$broken/Default1024.ini"
"$theme_tool" preview "$broken" --screen 1024x768 -o "$out/missing.png" 2>>"$out/preview.log" ||
  fail "the preview of a missing picture failed"
[ "$(convert "$out/missing.png" -crop "1x1+$((bx + 2))+$((by + 2))" -format '%[fx:int(255*(r+g+b))]' info:)" = 0 ] ||
  fail "a missing picture is not drawn black"
rm -rf "$broken"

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
report 18
