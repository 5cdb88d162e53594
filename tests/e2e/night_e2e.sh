#!/usr/bin/env bash
# The bundled Night theme in the real program under Xvfb at 1024x768, chosen by startup.ini: its own
# desktop (its background, its buttons in their own column) is shown, and a click on its database
# key slides in its own database panel, whose category keys stand where Night placed them. Each
# pixel is checked against Night's pictures, and those against Default's, so that a fallback to the
# Default look cannot pass.
# Usage: night_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir ""
printf '[GENERAL]\ntheme=Night\n' >"$dir/startup.ini"
layout="$dir/Themes/Night1024.ini"
night="$dir/Themes/Night" default="$dir/Themes/Default"

# The pixel of a button of SECTION (with the container's offset X Y) three quarters along and half
# way down: sets `at` to its place on the screen and `want` to its colour in Night's picture. Fails
# when Default's picture of that name has the same colour there.
button_pixel() {
  local key; key=$(button_of "$1" "$2")
  IFS=, read -r bx by bw bh normal _ <<<"$(value "$1" "$key")"
  local sx=$((bw * 3 / 4)) sy=$((bh / 2))
  at="$(($3 + bx + sx)) $(($4 + by + sy))"
  want=$(pixel "$night/$normal.png" $sx $sy)
  [ "$want" != "$(pixel "$default/$normal.png" $sx $sy)" ] || fail "$normal.png is Default's colour"
}

start_display 1024x768
"$shell_bin" "$dir" >"$out/night-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start"

IFS=, read -r px py pw ph _ <<<"$(value GENERAL program)"
cx=$((px + pw / 2)) cy=$((py + ph / 2))
background=$(value GENERAL background)
want_back=$(pixel "$night/$background.png" $cx $cy)
[ "$want_back" != "$(pixel "$default/$background.png" $cx $cy)" ] || fail "the desktop picture is Default's colour"
wait_pixel "$out/night-desktop.png" $cx $cy "$want_back" || fail "Night's desktop background is not shown"
button_pixel DESKTOP DATABASESHOW 0 0
wait_pixel "$out/night-desktop.png" $at "$want" || fail "Night's database key is not shown in its place"

read -r x y <<<"$at"
click "$x" "$y"
button_pixel DATABASE DATABASECATEGORY1 "$px" "$py"
wait_pixel "$out/night-database.png" $at "$want" || fail "Night's database panel is not shown with its first category key"
kill -0 "$pid" 2>/dev/null || fail "the shell is not running"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
stop_display
rm -rf "$dir"
report 8
