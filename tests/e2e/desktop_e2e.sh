#!/usr/bin/env bash
# Starts the real shell under Xvfb at each supported screen size, answers the first-run password
# prompt, and checks the screenshot against the theme's own pictures; at an unsupported size the
# shell must refuse with its message and end.
# Usage: desktop_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
shell_bin="$1"; theme_root="$2"; prepare="$3"; out="$4"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }

start_display() {
  display_number=$((90 + RANDOM % 400))
  Xvfb ":$display_number" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display_number"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
}

stop_display() { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }

# Waits for a window whose name matches, prints its id.
wait_window() {
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

check_desktop() {
  local size="$1" width="${1%x*}"
  local dir; dir=$(mktemp -d)
  "$prepare" "$theme_root" "$dir"
  start_display "$size"
  "$shell_bin" "$dir" >"$out/shell-$size.log" 2>&1 &
  local pid=$!
  # First run: the password prompt comes before the desktop; Enter keeps the offered password.
  if prompt=$(wait_window "ORVAX Terminal"); then
    sleep 0.5
    xdotool windowfocus "$prompt" key Return 2>/dev/null
  else
    fail "$size: no password prompt"
  fi
  sleep 2
  import -window root "$out/desktop-$size.png"
  grep -q "password=109111114118097105110101" "$dir/user.ini" || fail "$size: password not stored"

  local layout="$dir/Themes/Default$width.ini"
  local background; background=$(sed -n 's/^background=//p' "$layout" | head -n 1)
  local program; program=$(sed -n 's/^program=//p' "$layout" | head -n 1)
  IFS=, read -r px py pw ph _ <<<"$program"
  local cx=$((px + pw / 2)) cy=$((py + ph / 2))
  [ "$(pixel "$out/desktop-$size.png" $cx $cy)" = "$(pixel "$dir/Themes/Default/$background.bmp" $cx $cy)" ] ||
    fail "$size: background not shown"
  local button; button=$(sed -n 's/^button1=//p' "$layout" | head -n 1)
  IFS=, read -r bx by bw bh normal _ <<<"$button"
  local sx=$((bw * 3 / 4)) sy=$((bh / 2))
  [ "$(pixel "$out/desktop-$size.png" $((bx + sx)) $((by + sy)))" = "$(pixel "$dir/Themes/Default/$normal.bmp" $sx $sy)" ] ||
    fail "$size: first desktop button not shown"
  kill -0 "$pid" 2>/dev/null || fail "$size: the shell is not running"
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  stop_display
  rm -rf "$dir"
}

check_refused() {
  local size="$1"
  local dir; dir=$(mktemp -d)
  "$prepare" "$theme_root" "$dir"
  start_display "$size"
  "$shell_bin" "$dir" >"$out/shell-$size.log" 2>&1 &
  local pid=$!
  if box=$(wait_window "ORVAX Terminal"); then
    sleep 0.5
    import -window root "$out/refused-$size.png"
    xdotool windowfocus "$box" key Return 2>/dev/null
  else
    fail "$size: no resolution message"
  fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$size: the shell did not end"
    kill "$pid"
  fi
  wait "$pid"; local code=$?
  [ "$code" -eq 1 ] || fail "$size: exit code $code"
  [ -e "$dir/startup.ini" ] && fail "$size: startup.ini written before the refusal"
  stop_display
  rm -rf "$dir"
}

for size in 800x600 1024x768 1152x864; do check_desktop "$size"; done
check_refused 1280x1024

checks=4
echo "$((checks - failures < 0 ? 0 : checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
