#!/usr/bin/env bash
# The Debian package: named for the project's version, its dependencies found by the shared-library
# scan, and holding the program, its libraries and the theme under /usr.
# Usage: package_test.sh BUILD_DIR OUTPUT_DIR VERSION
set -uo pipefail
build="$1"; out="$2"; version="$3"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
deb="$out/orvax-terminal_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb: $(ls "$out")"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6webenginewidgets6 libsdl2-mixer-2.0-0 libasound2; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *openbox* ]] || fail "Recommends lacks the session's window manager"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/orvax-terminal ./usr/lib/orvax-terminal/libBexo.so ./usr/share/orvax-terminal/Themes/Default.ini \
  ./usr/share/xsessions/orvax-terminal.desktop ./usr/bin/orvax-terminal-session \
  ./usr/share/wayland-sessions/orvax-terminal.desktop; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
[ "$failures" -eq 0 ] || exit 1
echo "package: ok"
