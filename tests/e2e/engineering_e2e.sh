#!/usr/bin/env bash
# The engineering panel in the real program under Xvfb at 1024x768 with the test mixer: the panel
# slides in with its report, a mute set by amixer in another process shows on the master's mute
# button within a second, and a click at the top of the master meter sets the master to 100 %.
# Usage: engineering_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR MIXER_PLUGIN
set -uo pipefail
source "$(dirname "$0")/lib.sh"

fresh_program_dir ""
layout="$dir/Themes/Default1024.ini"
start_test_mixer "$5"
# How many colours a rectangle of the screenshot holds: one for an empty well, many where text is.
colours() { convert "$1" -crop "$4x$5+$2+$3" +repage -format %k info: 2>/dev/null; }

start_display 1024x768
"$shell_bin" "$dir" >"$out/engineering-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start"
sleep 1

IFS=, read -r px py _ <<<"$(value GENERAL program)"
click $(centre DESKTOP "$(button_of DESKTOP ENGINEERINGSHOW)" 0 0)
xdotool mousemove 5 5
sleep 3
shot="$out/engineering-panel.png"
import -window root "$shot"
IFS=, read -r tx ty tw th _ <<<"$(value ENGINEERING text1)"
[ "$(colours "$shot" $((px + tx)) $((py + ty)) "$tw" "$th")" -gt 2 ] || fail "the report is empty"
IFS=, read -r mx my mw mh _ <<<"$(value ENGINEERING audiomute1)"
mute_region="${mw}x${mh}+$((px + mx))+$((py + my))"

amixer -q set Master mute
muted="$out/engineering-muted.png"
sleep 1
import -window root "$muted"
same_region "$shot" "$muted" "$mute_region" && fail "the master's mute button did not show the mute within a second"

IFS=, read -r lx ly lw lh _ <<<"$(value ENGINEERING audiolevel1)"
xdotool mousemove $((px + lx + lw / 2)) $((py + ly)) click 1
sleep 0.5
xdotool mousemove 5 5
amixer get Master | grep -q "Playback 65535 \[100%\]" || fail "the top of the master meter did not set 100 %: $(amixer get Master | tail -n 2)"
import -window root "$out/engineering-full.png"

end_shell "$pid"
stop_display
rm -rf "$dir" "$mixer_dir"
report 3
