#!/usr/bin/env bash
# A theme's pictures as .png (as the Default theme ships them) or as .bmp (as older themes have
# them): the real program draws the desktop and the power dialog the same from either, and the
# theme checker passes both.
# Usage: picture_formats_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR ORVAX_THEME
set -uo pipefail
source "$(dirname "$0")/lib.sh"
theme_tool="$5"

fresh_program_dir "112119"
png_dir="$dir"
fresh_program_dir "112119"
bmp_dir="$dir"
pictures="$bmp_dir/Themes/Default"
(cd "$pictures" && mogrify -format bmp -- *.png && rm -f -- *.png)
[ -z "$(find "$png_dir/Themes/Default" -name '*.bmp')" ] || fail "the Default theme ships .bmp pictures"
[ -z "$(find "$pictures" -name '*.png')" ] && [ -n "$(find "$pictures" -name '*.bmp')" ] ||
  fail "the bitmap theme was not made: $(ls "$pictures" | head -n 5)"

# The desktop and, opened from its button, the power dialog of the program on `dir`, as NAME-*.png.
shoot() {
  local name="$1"
  start_display 1024x768
  "$shell_bin" "$2" >"$out/formats-$name.log" 2>&1 &
  local pid=$!
  wait_windows 1 || fail "$name: the shell did not start: $(cat "$out/formats-$name.log")"
  xdotool mousemove 1023 767
  sleep 1.5
  import -window root "$out/formats-$name-desktop.png"
  xdotool mousemove $(centre DESKTOP button7 0 0) click 1 mousemove 1023 767
  wait_windows 2 || fail "$name: the power dialog did not open"
  sleep 1
  import -window root "$out/formats-$name-shutdown.png"
  end_shell "$pid"
  stop_display
}

layout="$png_dir/Themes/Default1024.ini"
default_movies 1024 768
shoot png "$png_dir"
shoot bmp "$bmp_dir"
IFS=, read -r px py pw ph _ <<<"$(value GENERAL program)"
want=$(pixel "$png_dir/Themes/Default/$(value GENERAL background).png" $((px + pw / 2)) $((py + ph / 2)))
[ "$(pixel "$out/formats-png-desktop.png" $((px + pw / 2)) $((py + ph / 2)))" = "$want" ] ||
  fail "the desktop from .png pictures does not show its background"
expect_same "$out/formats-bmp-desktop.png" "$out/formats-png-desktop.png" "the desktop from .bmp pictures"
expect_same "$out/formats-bmp-shutdown.png" "$out/formats-png-shutdown.png" "the power dialog from .bmp pictures"

for theme in "$png_dir" "$bmp_dir"; do
  report_text=$("$theme_tool" check "$theme/Themes" 2>&1) || fail "orvax-theme check of $theme: $(head -n 3 <<<"$report_text")"
done
rm -rf "$png_dir" "$bmp_dir"
report 6
