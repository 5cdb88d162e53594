#!/usr/bin/env bash
# The security panel in the real program under Xvfb: its secured desktop button asks for the
# password, the panel slides in with the overview; the about box's close button (the first button
# entry after the general settings) is secured and its click sound cleared with the editor's keys
# and saved; user.ini holds both keys in the ABOUT section, and that button now asks for the
# password.
# Usage: security_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"

dir=$(mktemp -d)
"$prepare" "$theme_root" "$dir"
layout="$dir/Themes/Default1024.ini"
# The password "pw", and the desktop's security button (button6) secured.
printf '[GENERAL]\npassword=112119\n[DESKTOP]\nsecbutton6=1\n' >"$dir/user.ini"

value() { awk -v s="[$1]" -v k="$2" '$0==s{f=1;next} /^\[/{f=0} f && index($0,k"=")==1 {print substr($0,length(k)+2); exit}' "$layout"; }
user_value() { awk -v s="[$1]" -v k="$2" '$0==s{f=1;next} /^\[/{f=0} f && index($0,k"=")==1 {print substr($0,length(k)+2); exit}' "$dir/user.ini"; }
windows() { xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | wc -l; }
wait_windows() {
  for _ in $(seq 60); do [ "$(windows)" -eq "$1" ] && return 0; sleep 0.25; done
  return 1
}
# The centre of an element line's rectangle, offset by its container's corner.
centre() { IFS=, read -r l t w h _ <<<"$1"; echo "$(($2 + l + w / 2)) $(($3 + t + h / 2))"; }
click() { xdotool mousemove $1 $2 click 1; sleep 0.5; }
# The key of SECTION whose line ends in the command WORD.
key_of() { awk -v s="[$1]" -v w=",$2" '$0==s{f=1;next} /^\[/{f=0} f && substr($0, length($0)-length(w)+1)==w {split($0,a,"="); print a[1]; exit}' "$layout"; }

start_display 1024x768
"$shell_bin" "$dir" >"$out/security-shell.log" 2>&1 &
pid=$!
wait_windows 1 || fail "the shell did not start"
sleep 1

click $(centre "$(value DESKTOP "$(key_of DESKTOP SECURITYSHOW)")" 0 0)
wait_windows 2 || fail "the secured security button asked for no password"
sleep 0.5
xdotool type pw
xdotool key Return
sleep 2
import -window root "$out/security-panel.png"
[ "$(windows)" -eq 1 ] || fail "the password box did not close"

IFS=, read -r px py _ <<<"$(value GENERAL program)"
IFS=, read -r ox oy _ <<<"$(value SECURITY overview)"
# The general entry's eight lines come first; the next entry's third line sits near row 10.
click $((px + ox + 40)) $((py + oy + 10 * 15 + 7))
import -window root "$out/security-entry.png"
special() { click $(centre "$(value SECURITY "$(key_of SECURITY "$1")")" "$px" "$py"); }
special SECURITYCHANGEB
special SECURITYCLEARB
special SECURITYSAVE
import -window root "$out/security-saved.png"
[ "$(user_value ABOUT secbutton1)" = "1" ] || fail "ABOUT/secbutton1 is '$(user_value ABOUT secbutton1)', not 1"
case "$(user_value ABOUT soundbutton1)" in
  *,NONE,*) ;;
  *) fail "ABOUT/soundbutton1 is '$(user_value ABOUT soundbutton1)', without the cleared click sound" ;;
esac

# The about box lays its close button out anew: it is secured now.
click $(centre "$(value DESKTOP "$(key_of DESKTOP ABOUTSHOW)")" 0 0)
wait_windows 2 || fail "the about box did not open"
click $(centre "$(value ABOUT button1)" $(((1024 - 420) / 2)) $(((768 - 280) / 2)))
wait_windows 3 || fail "the secured close button asked for no password"
import -window root "$out/security-asked.png"

end_shell "$pid"
stop_display
rm -rf "$dir"
report 5
