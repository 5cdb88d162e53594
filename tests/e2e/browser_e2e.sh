#!/usr/bin/env bash
# The browser panel in the real program under Xvfb at 1024x768, on pages of a local HTTP server: an
# address typed without its scheme loads, shows in the panel and is recorded, ADD saves it as a
# favorite, a second page is reached with GO, the favorite opened from the links box loads the first
# page again, and after a restart the history box opens a stored visit.
# Usage: browser_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir ""
layout="$dir/Themes/Default1024.ini"
export XDG_DATA_HOME="$dir/xdg-data"
# The engine's sandbox cannot start in a container.
export QTWEBENGINE_DISABLE_SANDBOX=1
favorites="$XDG_DATA_HOME/orvax-terminal/Favorites"

www="$dir/www"
mkdir -p "$www"
printf '<html><head><title>Orvax Test Page</title></head><body style="background:#22aa88"><h1>First page</h1></body></html>\n' >"$www/page.html"
printf '<html><head><title>Second</title></head><body><h1>Second page</h1></body></html>\n' >"$www/page2.html"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$www" 2>"$out/browser-server.log" >/dev/null &
server=$!
first="http://127.0.0.1:$port/page.html"
second="http://127.0.0.1:$port/page2.html"

# A key of user.ini [BROWSER].
history() { awk -v k="history$1" '$0=="[BROWSER]"{f=1;next} /^\[/{f=0} f && index($0,k"=")==1 {print substr($0,length(k)+2); exit}' "$dir/user.ini"; }
# Waits until the history's first keys are the given addresses.
wait_history() {
  local want="$*" got=""
  for _ in $(seq 80); do
    got=""
    for n in $(seq $#); do got="$got${got:+ }$(history "$n")"; done
    [ "$got" = "$want" ] && return 0
    sleep 0.25
  done
  echo "history: $got"
  return 1
}
type_address() {
  click $(centre BROWSER input1 "$px" "$py")
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
}

start_display 1024x768
"$shell_bin" "$dir" >"$out/browser-shell.log" 2>&1 &
pid=$!
main=$(wait_window "ORVAX Terminal") || fail "the shell did not start"
sleep 1
IFS=, read -r px py _ <<<"$(value GENERAL program)"

click $(centre DESKTOP "$(button_of DESKTOP BROWSERSHOW)" 0 0)
sleep 3
type_address "127.0.0.1:$port/page.html"
xdotool key Return
wait_history "$first" || fail "the typed address was not recorded as $first"
IFS=, read -r vx vy vw vh _ <<<"$(value BROWSER webbrowser)"
wait_pixel "$out/browser-page.png" $((px + vx + vw / 2)) $((py + vy + vh - 20)) "srgb(34,170,136)" ||
  fail "the page does not show in the panel"

click $(centre BROWSER "$(button_of BROWSER BROWSERADD)" "$px" "$py")
if dialog=$(wait_dialog "$main"); then
  import -window root "$out/browser-favorite.png"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  click $(centre FAVORITE "$(button_of FAVORITE FAVORITEOK)" "$X" "$Y")
  wait_windows 1 || fail "SAVE did not close the favorite dialog"
else
  fail "ADD opened no dialog"
fi
grep -qx "URL=$first" "$favorites/Orvax Test Page.url" 2>/dev/null || fail "the favorite does not hold $first"

type_address "127.0.0.1:$port/page2.html"
click $(centre BROWSER "$(button_of BROWSER BROWSERNAVIGATE)" "$px" "$py")
wait_history "$second" "$first" || fail "GO did not reach the second page"

click $(centre BROWSER "$(button_of BROWSER BROWSERLINKS)" "$px" "$py")
sleep 1
import -window root "$out/browser-links.png"
IFS=, read -r lx ly _ <<<"$(value BROWSER linksbox)"
click $((px + lx + 30)) $((py + ly + 6))  # the only line: ORVAX TEST PAGE
wait_history "$first" "$second" "$first" || fail "the link did not open the first page again"
import -window root "$out/browser-link-opened.png"
[ "$(grep -c 'GET /page.html ' "$out/browser-server.log")" -eq 2 ] || fail "the server did not serve page.html twice"

# After a restart the history box lists the stored visits: its second line is the second page.
end_shell "$pid"
"$shell_bin" "$dir" >>"$out/browser-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start again"
sleep 1
click $(centre DESKTOP "$(button_of DESKTOP BROWSERSHOW)" 0 0)
sleep 3
click $(centre BROWSER "$(button_of BROWSER BROWSERHISTORY)" "$px" "$py")
sleep 1
import -window root "$out/browser-history.png"
IFS=, read -r hx hy _ <<<"$(value BROWSER historybox)"
click $((px + hx + 30)) $((py + hy + 22))  # rows are about 15 pixels high
wait_history "$second" "$first" "$second" "$first" || fail "the history box did not open the second page after a restart"

end_shell "$pid"
kill "$server" 2>/dev/null; wait "$server" 2>/dev/null
stop_display
rm -rf "$dir"
report 10
