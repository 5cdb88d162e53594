#!/usr/bin/env bash
# Starts the real shell under Xvfb at each supported screen size, answers the first-run password
# prompt, and checks the screenshot against the theme's own pictures; at an unsupported size the
# shell must refuse with its message and end.
# Usage: desktop_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# Starts the shell on a fresh program directory at that screen size and presses Enter in the
# first box it shows; sets dir and pid. $2 names the box for the failure message, $3 is a
# screenshot to take of it.
launch_and_answer() {
  dir=$(mktemp -d)
  "$prepare" "$theme_root" "$dir"
  start_display "$1"
  "$shell_bin" "$dir" >"$out/shell-$1.log" 2>&1 &
  pid=$!
  if box=$(wait_window "ORVAX Terminal"); then
    sleep 0.5
    [ -n "${3:-}" ] && import -window root "$3"
    xdotool windowfocus "$box" key Return 2>/dev/null
  else
    fail "$1: no $2"
  fi
}

# Waits up to ten seconds for the shell ($pid) to end, and checks its exit code.
expect_end() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$2 did not end the shell"
    kill "$pid"
  fi
  wait "$pid"; local code=$?
  [ "$code" -eq "$1" ] || fail "$2: exit code $code"
}

check_desktop() {
  local size="$1" width="${1%x*}"
  # First run: the password prompt comes before the desktop; Enter keeps the offered password.
  launch_and_answer "$size" "password prompt"
  local layout="$dir/Themes/Default$width.ini"
  local background; background=$(sed -n 's/^background=//p' "$layout" | head -n 1)
  local program; program=$(sed -n 's/^program=//p' "$layout" | head -n 1)
  IFS=, read -r px py pw ph _ <<<"$program"
  local cx=$((px + pw / 2)) cy=$((py + ph / 2))
  local button; button=$(sed -n 's/^button1=//p' "$layout" | head -n 1)
  IFS=, read -r bx by bw bh normal _ <<<"$button"
  local sx=$((bw * 3 / 4)) sy=$((bh / 2))
  local want_back; want_back=$(pixel "$dir/Themes/Default/$background.png" $cx $cy)
  local want_button; want_button=$(pixel "$dir/Themes/Default/$normal.png" $sx $sy)
  # The desktop is painted a moment after the prompt closes; a busy machine may take a while.
  local shot="$out/desktop-$size.png" shown=""
  for _ in $(seq 40); do
    sleep 0.5
    import -window root "$shot" 2>/dev/null || continue
    if [ "$(pixel "$shot" $cx $cy)" = "$want_back" ] && [ "$(pixel "$shot" $((bx + sx)) $((by + sy)))" = "$want_button" ]; then
      shown=yes
      break
    fi
  done
  [ -n "$shown" ] || fail "$size: the desktop (background and first button) is not shown"
  grep -q "password=109111114118097105110101" "$dir/user.ini" || fail "$size: password not stored"
  kill -0 "$pid" 2>/dev/null || fail "$size: the shell is not running"

  # Hover: the pointer over the first button shows its lit picture, and the normal one once it left.
  local lit; lit=$(echo "$button" | cut -d, -f6)
  xdotool mousemove $((bx + sx)) $((by + sy))
  wait_pixel "$out/hover-$size.png" $((bx + sx)) $((by + sy)) "$(pixel "$dir/Themes/Default/$lit.png" $sx $sy)" ||
    fail "$size: the button does not light under the pointer"
  xdotool mousemove $cx $cy
  wait_pixel "$out/left-$size.png" $((bx + sx)) $((by + sy)) "$want_button" ||
    fail "$size: the button stays lit after the pointer left"

  # The button carrying ACTIONEXIT ends the program.
  local exit_line; exit_line=$(grep -E '^button[0-9]+=.*,ACTIONEXIT' "$layout" | head -n 1 | cut -d= -f2)
  IFS=, read -r ex ey ew eh _ <<<"$exit_line"
  xdotool mousemove $((ex + ew / 2)) $((ey + eh / 2)) click 1
  expect_end 0 "$size: ACTIONEXIT"
  stop_display
  rm -rf "$dir"
}

check_refused() {
  local size="$1"
  launch_and_answer "$size" "resolution message" "$out/refused-$size.png"
  expect_end 1 "$size: the refusal"
  [ -e "$dir/startup.ini" ] && fail "$size: startup.ini written before the refusal"
  stop_display
  rm -rf "$dir"
}

for size in 800x600 1024x768 1152x864; do check_desktop "$size"; done
check_refused 1280x1024

report 4
