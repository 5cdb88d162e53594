#!/usr/bin/env bash
# The Debian package: named for the project's version, its dependencies found by the shared-library
# scan, holding the program, its libraries, the theme (under 10 MB) and its documents under /usr,
# with no maintainer scripts. Given the README (the build a user gets, not the sanitized one), lintian
# finds no error and no warning in it, and the README explains every information tag it gives.
# Usage: package_test.sh BUILD_DIR OUTPUT_DIR VERSION [README]
set -uo pipefail
build="$1"; out="$2"; version="$3"; readme="${4:-}"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
deb="$out/orvax-terminal_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb: $(ls "$out")"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6webenginewidgets6 libsdl2-mixer-2.0-0 libasound2 libc6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *openbox* ]] || fail "Recommends lacks the session's window manager"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/orvax-terminal ./usr/lib/orvax-terminal/libBexo.so ./usr/share/orvax-terminal/Themes/Default.ini \
  ./usr/share/xsessions/orvax-terminal.desktop ./usr/bin/orvax-terminal-session \
  ./usr/share/wayland-sessions/orvax-terminal.desktop ./usr/share/doc/orvax-terminal/copyright \
  ./usr/share/doc/orvax-terminal/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
gzip -dc <(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/orvax-terminal/changelog.gz) |
  head -n 1 | grep -qF "orvax-terminal ($version)" || fail "the changelog does not start with version $version"
# The Default theme ships its pictures compressed: under 10 MB installed.
theme_bytes=$(dpkg-deb -c "$deb" | awk '$6 ~ /^\.\/usr\/share\/orvax-terminal\/Themes\/Default/ {sum += $3} END {print sum + 0}')
echo "the installed Default theme: $theme_bytes bytes"
[ "$theme_bytes" -lt 10000000 ] || fail "the installed Default theme takes $theme_bytes bytes"
# The libraries are the program's own, outside the linker's search: nothing to run at install time.
control=$(dpkg-deb -I "$deb")
for script in preinst postinst prerm postrm triggers; do
  grep -qw "$script" <<<"$control" && fail "the package has a $script"
done

if [ -n "$readme" ]; then
  lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]: ' "$out/lintian.log" || tail -n 5 "$out/lintian.log")"
  for tag in $(awk '/^I: / {print $3}' "$out/lintian.log" | sort -u); do
    grep -qF "$tag" "$readme" || fail "lintian tells $tag, which the README does not explain"
  done
fi
[ "$failures" -eq 0 ] || exit 1
echo "package: ok"
