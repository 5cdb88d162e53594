#!/usr/bin/env bash
# The shell as a Wayland client under headless compositors, used as a person would. Under sway at
# 1024x768 it shows its desktop, a click on ORGANIZER opens the organizer; LOCK TERMINAL in the
# power dialog covers the screen (no screen saver answers), a click on the cover brings the password
# box up above it, and the password typed takes the cover away; EXIT (asking first, as in a
# session) ends it. Under sway on an ultra-wide 2560x1080 screen, fitted, the layout sits in the
# middle between black bars and a click at the scaled EXIT still reaches its button. Under cage, as
# the login session script starts it, the desktop comes on screen. Compositors refuse to run
# as root: as root, they and the shell run as nobody. Skipped (exit code 77) only where sway cannot
# run at all.
# Usage: wayland_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR SESSION_SCRIPT
set -uo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
session_script="$5"

skip() {
  echo "SKIP: $*"
  exit 77
}
command -v sway >/dev/null || skip "sway is not installed (scripts/setup installs it): no Wayland compositor to run under"
for tool in grim wtype python3; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
[ "$failures" -eq 0 ] || exit 1

if [ "$(id -u)" -eq 0 ]; then
  as_user() { setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups "$@"; }
  own() { chown -R nobody: "$@"; }
else
  as_user() { "$@"; }
  own() { :; }
fi

# Folders the user of the session owns: its home, its runtime folder and the program folder.
session_home=$(mktemp -d)
own "$session_home"

# A sanitized build's options reach the session's user, which writes its reports into a folder of
# its own; they are handed on to the folder the run collects them from at the end.
reports=$(mktemp -d)
own "$reports"
sanitizer_options=()
for option in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  value="${!option:-}"
  [ -n "$value" ] || continue
  [[ "$value" =~ log_path=([^:]*)/ ]] && collected="${BASH_REMATCH[1]}" && value="${value//$collected\//$reports/}"
  sanitizer_options+=("$option=$value")
done

# Ends a process started in the background and everything it started: the background job is the
# subshell that runs the session's user's command, so killing it alone would leave the compositor
# and its clients running, holding the files and pipes of whoever ran the test.
end_tree() {
  local child
  for child in $(pgrep -P "$1"); do end_tree "$child"; done
  kill "$1" 2>/dev/null
}

cleanup() {
  [ -n "${compositor:-}" ] && end_tree "$compositor"
  [ -n "${collected:-}" ] && find "$reports" -type f -exec cp {} "$collected/" \;
  rm -rf "$session_home" "$reports" "${runtime:-}" "${dir:-}"
}
trap cleanup EXIT

# Runs a command as the session's user, with only the session's environment.
in_session() {
  as_user env -i PATH="$PATH" HOME="$session_home" XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy \
    "${sanitizer_options[@]}" "$@"
}
# Runs a Wayland client of the compositor in the session.
client() { in_session WAYLAND_DISPLAY="$display" SWAYSOCK="${swaysock:-}" QT_QPA_PLATFORM=wayland "$@"; }

# The compositor's socket in the runtime folder, once it accepts clients; sets display.
wait_socket() {
  display=""
  for _ in $(seq 100); do
    display=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-[0-9]*' -printf '%f\n' 2>/dev/null | head -n 1)
    [ -n "$display" ] && return 0
    kill -0 "$compositor" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# A fresh runtime folder owned by the session's user, as a login gives one.
fresh_runtime() {
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  own "$runtime"
}

# Starts sway headless with one output of WIDTHxHEIGHT and no bar; sets compositor, display and
# swaysock. Skips the test when sway cannot start.
start_sway() {
  fresh_runtime
  printf 'output HEADLESS-1 mode %s position 0 0\ndefault_border none\nxwayland disable\n' "$1" >"$runtime/config"
  own "$runtime/config"
  in_session WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$runtime/config" \
    >"$out/wayland-sway-$1.log" 2>&1 &
  compositor=$!
  wait_socket || skip "sway cannot run headless here: $(tail -n 3 "$out/wayland-sway-$1.log")"
  for _ in $(seq 50); do
    swaysock=$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
    [ -n "$swaysock" ] && break
    sleep 0.1
  done
}

stop_compositor() {
  end_tree "$compositor"
  wait "$compositor" 2>/dev/null
  compositor=""
  rm -rf "$runtime"
}

# A pointer for the headless seat of an output of WIDTH x HEIGHT (tests/e2e/wayland_pointer.py),
# clicked through `press`; it starts in the middle, where the screenshots may show it.
start_pointer() {
  coproc pointer { client python3 "$here/wayland_pointer.py" "$1" "$2" 2>&1; }
  local reply=""
  read -r -t 10 reply <&"${pointer[0]}"
  [ "$reply" = ready ] || fail "no pointer for the compositor's seat: $reply"
  echo "move $(($1 / 2)) $(($2 / 2))" >&"${pointer[1]}" && read -r -t 10 reply <&"${pointer[0]}"
}
stop_pointer() {
  exec {pointer[1]}>&-
  wait "$pointer_PID" 2>/dev/null
}
# A left click at (x, y) of the output.
press() {
  local reply=""
  echo "move $1 $2" >&"${pointer[1]}" && read -r -t 10 reply <&"${pointer[0]}" && [ "$reply" = ok ] &&
    sleep 0.2 && echo click >&"${pointer[1]}" && read -r -t 10 reply <&"${pointer[0]}" && [ "$reply" = ok ] ||
    fail "the pointer did not click at $1,$2: $reply"
  sleep 0.4
}

shoot() { client grim - >"$1" 2>/dev/null; }
# The windows sway shows.
views() { client swaymsg -t get_tree 2>/dev/null | grep -c '"app_id"'; }
wait_views() {
  for _ in $(seq 60); do [ "$(views)" -eq "$1" ] && return 0; sleep 0.25; done
  return 1
}

# Waits up to ten seconds for the shell ($pid) to end with exit code 0; $1 says what ended it.
expect_end() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$1 did not end the shell"
    end_tree "$pid"
  fi
  wait "$pid"
  local code=$?
  [ "$code" -eq 0 ] || fail "$1: the shell ended with exit code $code"
}

# EXIT at (x, y) asks first, as in a session; Alt+Y answers yes and the shell ends. The seat has a
# keyboard only while wtype runs: it waits before typing, so that the shell has taken the keyboard
# that appeared, and the keys are not sent to nobody.
exit_through_question() {
  press "$1" "$2"
  wait_views 2 || fail "$3: EXIT did not ask before ending the session"
  shoot "$out/wayland-question-$3.png"
  client wtype -s 300 -M alt y -m alt
  expect_end "$3: yes to EXIT's question"
}

# The password is "pw".
fresh_session_dir() {
  fresh_program_dir "112119"
  own "$dir"
}

# --- sway at 1024x768: the desktop, the organizer from a click, EXIT ------------------------------
fresh_session_dir
layout="$dir/Themes/Default1024.ini"
start_sway 1024x768
start_pointer 1024 768
client "$shell_bin" --session "$dir" >"$out/wayland-shell-1024x768.log" 2>&1 &
pid=$!

IFS=, read -r px py pw ph _ <<<"$(value GENERAL program)"
IFS=, read -r bx by bw bh normal _ <<<"$(value DESKTOP button1)"
want_back=$(pixel "$dir/Themes/Default/$(value GENERAL background).png" $((px + pw / 2)) $((py + ph / 2)))
want_button=$(pixel "$dir/Themes/Default/$normal.png" $((bw * 3 / 4)) $((bh / 2)))
desktop="$out/wayland-desktop-1024x768.png"
shown=""
for _ in $(seq 60); do
  sleep 0.5
  shoot "$desktop" || continue
  if [ "$(pixel "$desktop" $((px + pw / 2)) $((py + ph / 2)))" = "$want_back" ] &&
    [ "$(pixel "$desktop" $((bx + bw * 3 / 4)) $((by + bh / 2)))" = "$want_button" ]; then
    shown=yes
    break
  fi
done
[ -n "$shown" ] || fail "1024x768: the desktop did not show: $(tail -n 5 "$out/wayland-shell-1024x768.log")"

sleep 1
press $(centre DESKTOP "$(button_of DESKTOP PADDSHOW)" 0 0)
organizer="$out/wayland-organizer-1024x768.png"
opened=""
for _ in $(seq 40); do
  sleep 0.25
  shoot "$organizer"
  same_region "$desktop" "$organizer" "$((pw / 2))x$((ph / 2))+$((px + pw / 4))+$((py + ph / 4))"
  [ $? -eq 1 ] && opened=yes && break
done
[ -n "$opened" ] || fail "1024x768: a click on ORGANIZER did not open the organizer"

# LOCK TERMINAL in the power dialog, which comes up in the middle of the screen.
read -r dw dh <<<"$(identify -format '%w %h' "$dir/Themes/Default/$(value SHUTDOWN background).png")"
press $(centre DESKTOP "$(button_of DESKTOP SHUTDOWNSHOW)" 0 0)
wait_views 2 || fail "1024x768: SHUT DOWN opened no power dialog"
press $(centre SHUTDOWN "$(button_of SHUTDOWN LOCKTERMINAL)" $(((1024 - dw) / 2)) $(((768 - dh) / 2)))
wait_views 3 || fail "1024x768: LOCK TERMINAL showed no lock screen"
sleep 0.5
shoot "$out/wayland-locked-1024x768.png"
[ "$(pixel "$out/wayland-locked-1024x768.png" $((px + 10)) $((py + 10)))" = "srgb(0,0,0)" ] ||
  fail "1024x768: the lock screen does not cover the desktop"
# A click asks for the password: the box shows above the cover and takes the keys.
press 512 100
wait_views 4 || fail "1024x768: a click on the lock screen did not ask for the password"
box_picture="$dir/Themes/Default/$(value INPUTBOX background).png"
read -r iw ih <<<"$(identify -format '%w %h' "$box_picture")"
unlock="$out/wayland-unlock-1024x768.png"
above=""
for _ in $(seq 20); do
  sleep 0.25
  shoot "$unlock"
  [ "$(pixel "$unlock" $(((1024 - iw) / 2 + 100)) $(((768 - ih) / 2 + 20)))" = "$(pixel "$box_picture" 100 20)" ] &&
    above=yes && break
done
[ -n "$above" ] || fail "1024x768: the password box is not above the lock screen"
client wtype -s 300 pw -k Return
wait_views 2 || fail "1024x768: the password typed did not take the lock screen away"
press $(centre SHUTDOWN "$(button_of SHUTDOWN ACTIONCLOSE)" $(((1024 - dw) / 2)) $(((768 - dh) / 2)))
wait_views 1 || fail "1024x768: the power dialog did not close after the lock"

exit_through_question $(centre DESKTOP "$(button_of DESKTOP ACTIONEXIT)" 0 0) 1024x768
stop_pointer
stop_compositor

# --- fitted on a screen of another shape: the layout in the middle -------------------------------
# The theme's 4:3 layouts alone, so that the fit is known: the 1152 layout, scaled by 1.25 to
# 1440x1080, between black bars.
only_four_by_three() { rm -f "$dir"/Themes/Default{1280,1366,1920}.ini; }
# The place of the shell's picture in the screenshot $1, as WIDTHxHEIGHT+LEFT+TOP: all but the
# black bars around it (framed in black first, so that a picture reaching the corners is not taken
# for the bars).
picture_box() {
  local w h x y
  read -r w h x y <<<"$(convert "$1" -bordercolor black -border 1 -trim -format '%w %h %X %Y' info: 2>/dev/null)"
  [ -n "$y" ] && echo "${w}x${h}+$((x - 1))+$((y - 1))"
}
# Waits until the screenshot $1 shows the layout at $2 (WIDTHxHEIGHT+LEFT+TOP).
wait_box() {
  for _ in $(seq 60); do
    sleep 0.5
    shoot "$1" && [ "$(picture_box "$1")" = "$2" ] && return 0
  done
  return 1
}

fresh_session_dir
only_four_by_three
layout="$dir/Themes/Default1152.ini"
start_sway 2560x1080
start_pointer 2560 1080
client "$shell_bin" --session --fit "$dir" >"$out/wayland-shell-2560x1080.log" 2>&1 &
pid=$!
wide="$out/wayland-desktop-2560x1080.png"
wait_box "$wide" 1440x1080+560+0 || fail "2560x1080: the layout is not in the middle: $(picture_box "$wide")"
read -r ex ey <<<"$(centre DESKTOP "$(button_of DESKTOP ACTIONEXIT)" 0 0)"
exit_through_question $((560 + ex * 5 / 4)) $((ey * 5 / 4)) 2560x1080
stop_pointer
stop_compositor

# --- the login session's script, under cage --------------------------------------------------------
# The installed layout the script expects: the shell beside it. Cage's headless output hands a
# window that covers it straight to the screen, which its screenshots then miss: the shell tells
# its first frame instead.
prefix=$(mktemp -d)
mkdir -p "$prefix/bin"
cp "$session_script" "$prefix/bin/orvax-terminal-session"
ln -s "$(readlink -f "$shell_bin")" "$prefix/bin/orvax-terminal"
own "$prefix"
fresh_session_dir
fresh_runtime
in_session WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman ORVAX_REPORT_FIRST_FRAME=1 \
  "$prefix/bin/orvax-terminal-session" --wayland --fit "$dir" >"$out/wayland-cage.log" 2>&1 &
compositor=$!
shown=""
for _ in $(seq 100); do
  grep -q '^first-frame ' "$out/wayland-cage.log" && shown=yes && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
[ -n "$shown" ] || fail "cage: the session showed no desktop: $(grep -v '^first-frame' "$out/wayland-cage.log" | tail -n 5)"
stop_compositor
rm -rf "$prefix"

report 15
