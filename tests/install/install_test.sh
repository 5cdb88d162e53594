#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file where a Debian desktop looks for it, the
# installed commands answer --version, --help and a wrong option as they promise, the installed
# theme checker finds nothing to tell of the installed theme, the installed
# program finds its mixer library in the installed library folder and, started without a folder,
# makes the user's own with the bundled theme linked in, and both desktop entries pass
# desktop-file-validate.
# Usage: install_test.sh BUILD_DIR PREFIX VERSION
set -uo pipefail
build="$1"; prefix="$2"; version="$3"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for file in bin/orvax-terminal bin/orvax-ini bin/orvax-theme \
  lib/orvax-terminal/libBexo.so lib/orvax-terminal/liborvax-gio.so lib/orvax-terminal/liborvax-sound.so \
  lib/orvax-terminal/liborvax-web.so \
  share/orvax-terminal/Themes/Default.ini share/orvax-terminal/Themes/Default800.ini \
  share/orvax-terminal/Themes/Default1024.ini share/orvax-terminal/Themes/Default1152.ini \
  share/orvax-terminal/Themes/Default1366.ini share/orvax-terminal/Themes/Default1920.ini \
  share/orvax-terminal/Themes/Default share/orvax-terminal/Database \
  share/man/man1/orvax-terminal.1.gz share/man/man1/orvax-ini.1.gz share/man/man1/orvax-theme.1.gz \
  share/xsessions/orvax-terminal.desktop share/applications/orvax-terminal.desktop \
  bin/orvax-terminal-session share/orvax-terminal/session/openbox.xml share/wayland-sessions/orvax-terminal.desktop \
  share/icons/hicolor/48x48/apps/orvax-terminal.png share/icons/hicolor/256x256/apps/orvax-terminal.png; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
# The man pages are compressed, as Debian installs them, and open as pages.
for command in orvax-terminal orvax-ini orvax-theme; do
  gzip -dc "$prefix/share/man/man1/$command.1.gz" 2>/dev/null | head -n 1 | grep -q "^\.TH ${command^^} 1" ||
    fail "share/man/man1/$command.1.gz is not the compressed man page"
done
# The installed program must not reach back into the build folder for anything.
for binary in "$prefix"/bin/* "$prefix"/lib/orvax-terminal/*; do
  [ "$(head -c 4 "$binary")" = $'\x7fELF' ] || continue # a script, such as the session's
  readelf -d "$binary" | grep -E 'R(UN)?PATH' | grep -q "$build" && fail "$binary keeps a path into $build"
done

export QT_QPA_PLATFORM=offscreen
for command in orvax-terminal orvax-ini orvax-theme; do
  installed="$prefix/bin/$command"
  [ "$("$installed" --version)" = "$command $version" ] || fail "$command --version: $("$installed" --version 2>&1)"
  "$installed" --help | grep -qi "^usage: *$command\|^  *$command" || fail "$command --help shows no usage"
  errors=$("$installed" --no-such-option 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "$command --no-such-option exits $status, not 2"
  [ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] && [[ "$errors" == *"unknown option --no-such-option"* ]] ||
    fail "$command --no-such-option says: $errors"
done

# Its help names the folder the installed program takes when none is given.
"$prefix/bin/orvax-terminal" --help | grep -q 'XDG_DATA_HOME/orvax-terminal/' ||
  fail "orvax-terminal --help does not name the per-user folder"

# The Default theme is drawn at build time: the installed tool checks, previews and copies, and
# carries neither the drawing tool nor the libraries it writes animations and sounds with.
[ -e "$prefix/bin/orvax-theme-draw" ] && fail "the build's drawing tool is installed"
"$prefix/bin/orvax-theme" --help | grep -q -- "--icon\|FOLDER |" && fail "orvax-theme --help offers to draw"
readelf -d "$prefix/bin/orvax-theme" | grep -q 'libgif\|libsndfile' && fail "orvax-theme links the drawing's libraries"

# The installed checker finds nothing to tell of the installed Default theme.
report=$("$prefix/bin/orvax-theme" check "$prefix/share/orvax-terminal/Themes")
status=$?
[ "$status" -eq 0 ] && [ -z "$report" ] || fail "orvax-theme check of the installed theme exits $status: $report"

# Registering the mixer from the installed program names the library it will load.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" "$prefix/bin/orvax-terminal" --register-components ||
  fail "--register-components failed"
grep -rqs "path=$(realpath "$prefix")/lib/orvax-terminal/libBexo.so" "$home/.config" ||
  fail "the registry does not name the installed mixer library: $(cat "$home"/.config/orvax/* 2>/dev/null)"

# The installed program started with no folder under a fresh HOME makes the per-user folder, links
# the bundled theme into it and comes up on screen.
out="$build"
source "$(dirname "$0")/../e2e/display.sh"
start_display 1024x768
fresh=$(mktemp -d)
(cd "$fresh" && exec env -u XDG_DATA_HOME HOME="$fresh" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  "$prefix/bin/orvax-terminal" >"$build/install-test-shell.log" 2>&1) &
shell=$!
shown=no
for _ in $(seq 150); do
  xdotool search --onlyvisible --name "ORVAX Terminal" >/dev/null 2>&1 && { shown=yes; break; }
  sleep 0.1
done
[ "$shown" = yes ] || fail "the installed program showed no window: $(cat "$build/install-test-shell.log")"
user="$fresh/.local/share/orvax-terminal"
[ "$(readlink "$user/Themes/Default")" = "$(realpath "$prefix")/share/orvax-terminal/Themes/Default" ] ||
  fail "the per-user folder has no link to the bundled theme: $(ls -l "$user/Themes" 2>&1)"
kill "$shell" 2>/dev/null; wait "$shell" 2>/dev/null
stop_display
[ "$shown" = no ] && [ -n "${xvfb_died:-}" ] && fail "the X server had ended on its own: $(tail -n 5 "$xvfb_log")"
rm -rf "$fresh"

for entry in share/xsessions/orvax-terminal.desktop share/wayland-sessions/orvax-terminal.desktop \
  share/applications/orvax-terminal.desktop; do
  out=$(desktop-file-validate "$prefix/$entry" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate $entry: $out"
done

# The X session starts the session script; the window manager's rules are well-formed.
[ -x "$prefix/bin/orvax-terminal-session" ] || fail "bin/orvax-terminal-session is not executable"
grep -qx "Exec=orvax-terminal-session" "$prefix/share/xsessions/orvax-terminal.desktop" ||
  fail "the X session does not start the session script"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
  "$prefix/share/orvax-terminal/session/openbox.xml" || fail "the window manager's rules are not well-formed XML"

[ "$failures" -eq 0 ] || exit 1
echo "install layout: ok"
