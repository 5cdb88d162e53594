#!/usr/bin/env bash
# The Debian package on this machine, as a user meets it: the one the package test made and checked,
# installed with apt-get, the installed shell started under Xvfb with a fresh HOME asks the first-run password, makes the
# per-user folder (the user's alone) with its links and a private user.ini, and paints the desktop as
# the build folder's shell does (the movies masked, as in the preview test). The login session a
# new user picks, the session script on a bare display of 1920x1080 or 1366x768 with no window
# manager running before it, starts the shell in the wide layout of the screen's shape, and on
# 3840x2160 in the 1920 one at twice the size. `orvax-theme check` passes the installed theme; apt-get remove and a purge leave nothing of it in /usr, only the
# user's links dangling. Installed again (as an upgrade that dropped a sample would be), the next
# start prunes the links into the package's folder that lead nowhere and keeps the user's own
# files and links. The package is removed on every way out. Needs root (exit 77, a skip,
# otherwise) and takes the machine's package lock.
# Usage: deb_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR PACKAGE
set -uo pipefail
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
source "$(dirname "$0")/../e2e/lib.sh"
deb="$5"
started=$(date +%s.%N)
# One installer at a time on the machine, whichever checkout runs this.
exec 9>/var/lock/orvax-deb-e2e.lock
flock 9
if dpkg-query -W -f='${Status}' orvax-terminal 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: orvax-terminal is installed already, and this test removes what it installs"
  exit 77
fi

installed=no
shell_pid=""
session_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$shell_pid" ] && kill "$shell_pid" 2>/dev/null
  [ -n "$session_pid" ] && end_session
  stop_display 2>/dev/null
  [ "$installed" = yes ] && apt-get remove -y orvax-terminal >>"$out/deb-apt.log" 2>&1
  # Nothing of the package is left behind, not even its record.
  dpkg --purge orvax-terminal >>"$out/deb-apt.log" 2>&1
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP

[ -f "$deb" ] || { fail "no package $deb"; report 1; exit 1; }
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$out/deb-apt.log" 2>&1 ||
  { fail "apt-get install: $(tail -n 5 "$out/deb-apt.log")"; report 1; exit 1; }
[ -x /usr/bin/orvax-terminal ] || fail "no /usr/bin/orvax-terminal after the install"

# The build folder's shell first, on a program folder whose password is settled: the picture to match.
fresh_program_dir "112119"
layout="$dir/Themes/Default1024.ini"
default_movies 1024 768
start_display 1024x768
"$shell_bin" "$dir" >"$out/deb-build-shell.log" 2>&1 &
shell_pid=$!
wait_windows 1 || fail "the build folder's shell did not start"
xdotool mousemove 1023 767
sleep 1.5
import -window root "$out/deb-build-desktop.png"
kill "$shell_pid"; wait "$shell_pid" 2>/dev/null

# The installed shell, started as from a menu: no folder, a fresh HOME, the user's data folder unset.
home=$(mktemp -d)
(cd "$home" && exec env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" /usr/bin/orvax-terminal >"$out/deb-shell.log" 2>&1) &
shell_pid=$!
if box=$(wait_window "ORVAX Terminal"); then
  sleep 0.5
  import -window root "$out/deb-prompt.png"
  xdotool windowfocus "$box" key Return 2>/dev/null
else
  fail "no first-run password prompt: $(cat "$out/deb-shell.log")"
fi
user="$home/.local/share/orvax-terminal"
for _ in $(seq 40); do [ -s "$user/user.ini" ] && break; sleep 0.25; done
[ "$(/usr/bin/orvax-ini decode "$(/usr/bin/orvax-ini get "$user/user.ini" GENERAL password)")" = morvaine ] ||
  fail "the offered password was not kept in $user/user.ini"
for name in Themes/Default Themes/Default1024.ini Database/Galaxy; do
  [ "$(readlink "$user/$name")" = "/usr/share/orvax-terminal/$name" ] ||
    fail "the per-user folder has no link $name: $(ls -l "$(dirname "$user/$name")" 2>&1)"
done
xdotool mousemove 1023 767
expect_screen "$out/deb-desktop.png" "$out/deb-build-desktop.png" "the installed shell's desktop"
# The desktop's background is kept decoded in the user's cache for the next start.
[ -n "$(ls -A "$home/.cache/orvax-terminal/pictures" 2>/dev/null)" ] ||
  fail "no decoded picture kept in $home/.cache/orvax-terminal/pictures"
kill "$shell_pid"; wait "$shell_pid" 2>/dev/null
shell_pid=""
stop_display

# The session as the display manager starts it, for a user of its own; ended by ending its shell,
# after which the script ends the window manager it started.
session_home=$(mktemp -d)
end_session() {
  pkill -P "$session_pid" -x orvax-terminal
  wait "$session_pid" 2>/dev/null
  session_pid=""
}
# SCREEN LAYOUT_WIDTH FACTOR: the screen, the width of the layout it must show and how many screen
# pixels a layout pixel takes. The top band's end lamp shows at the screen's right edge, where a
# 4:3 layout would leave a black bar.
session_on() {
  local screen="$1" factor="$3" name="deb-session-$1" x y lamp
  layout="/usr/share/orvax-terminal/Themes/Default$2.ini"
  read -r x y lamp <<<"$(end_lamp)"
  start_display "$screen"
  (cd "$session_home" && exec env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$session_home" /usr/bin/orvax-terminal-session \
    >"$out/$name.log" 2>&1) &
  session_pid=$!
  # The user's first start asks for the password of the secured sections: the offered one is taken.
  if [ ! -e "$session_home/.local/share/orvax-terminal/user.ini" ]; then
    if box=$(wait_window "ORVAX Terminal"); then
      sleep 0.5
      xdotool windowfocus "$box" key Return 2>/dev/null
    else
      fail "$screen: the session asked no first-run password: $(cat "$out/$name.log")"
    fi
  fi
  wait_pixel "$out/$name.png" $((x * factor)) $((y * factor)) "$lamp" ||
    fail "$screen: the session's shell shows no wide layout's end lamp at $((x * factor)),$((y * factor)): $(cat "$out/$name.log")"
  end_session
  stop_display
}
session_on 1920x1080 1920 1
session_on 1366x768 1366 1
session_on 3840x2160 1920 2
rm -rf "$session_home"

/usr/bin/orvax-theme check /usr/share/orvax-terminal/Themes >"$out/deb-check.log" 2>&1 ||
  fail "orvax-theme check of the installed theme: $(head -n 5 "$out/deb-check.log")"

# The password is the user's alone, in a folder that is theirs alone.
[ "$(stat -c %a "$user/user.ini")" = 600 ] || fail "user.ini has mode $(stat -c %a "$user/user.ini"), not 600"
[ "$(stat -c %a "$user")" = 700 ] || fail "the per-user folder has mode $(stat -c %a "$user"), not 700"

# What the user made beside the links: a theme of their own and a link of their own to nowhere.
mkdir -p "$user/Themes/Mine"
echo "[GENERAL]" >"$user/Themes/Mine.ini"
ln -s /nowhere/Elsewhere "$user/Themes/Elsewhere"

files=$(dpkg -L orvax-terminal)
apt-get remove -y orvax-terminal >>"$out/deb-apt.log" 2>&1 || fail "apt-get remove failed"
installed=no
[ -e /usr/bin/orvax-terminal ] && fail "/usr/bin/orvax-terminal is still there after the removal"
dpkg --purge orvax-terminal >>"$out/deb-apt.log" 2>&1 || fail "dpkg --purge failed"
left=$(find /usr -path '*orvax-terminal*' 2>/dev/null)
for file in $files; do [ -f "$file" ] || [ -L "$file" ] && left+=$'\n'"$file"; done
[ -z "${left//$'\n'/}" ] || fail "the purge left in /usr: $(head -n 5 <<<"$left")"
dangling=$(find "$user" -xtype l | wc -l)
echo "links left dangling by the removal: $dangling"
[ "$dangling" -gt 1 ] || fail "the removal left no dangling link to prune: $(find "$user" -type l)"

# An older package's sample that this one no longer has, linked at that package's first start.
ln -s /usr/share/orvax-terminal/Database/Retired "$user/Database/Retired"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >>"$out/deb-apt.log" 2>&1 ||
  { fail "apt-get install again: $(tail -n 5 "$out/deb-apt.log")"; report 12; exit 1; }
start_display 1024x768
(cd "$home" && exec env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" /usr/bin/orvax-terminal >"$out/deb-shell-again.log" 2>&1) &
shell_pid=$!
wait_windows 1 || fail "the installed shell did not start again: $(cat "$out/deb-shell-again.log")"
kill "$shell_pid"; wait "$shell_pid" 2>/dev/null
shell_pid=""
stop_display
[ "$(find "$user" -xtype l)" = "$user/Themes/Elsewhere" ] ||
  fail "after the next start the dangling links are: $(find "$user" -xtype l | tr '\n' ' ')"
[ -e "$user/Themes/Default" ] || fail "the next start did not link the bundled theme again"
[ -d "$user/Themes/Mine" ] && [ -f "$user/Themes/Mine.ini" ] || fail "the user's own theme is gone"
rm -rf "$home"
echo "installed-package test: $(echo "$(date +%s.%N) - $started" | bc) s"
report 12
