#!/usr/bin/env bash
# The shell's processor time over 30 seconds on the idle desktop, then over 30 seconds with the
# engineering panel shown and its meters following the test mixer, in one run of the real program
# under Xvfb at 1024x768. Fails when the panel costs 2 % of one core or more.
# Usage: engineering_cpu.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR MIXER_PLUGIN [SECONDS]
set -uo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
seconds="${6:-30}"
limit_percent=2

fresh_program_dir ""
layout="$dir/Themes/Default1024.ini"
start_test_mixer "$5"

# The process's user and system time so far, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Percent of one core that process $1 used over the next $seconds seconds.
cpu_percent() {
  local before after
  before=$(ticks "$1")
  sleep "$seconds"
  after=$(ticks "$1")
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

start_display 1024x768
"$shell_bin" "$dir" >"$out/engineering-cpu-shell.log" 2>&1 &
pid=$!
wait_window "ORVAX Terminal" >/dev/null || fail "the shell did not start"
xdotool mousemove 5 5
sleep 2
idle=$(cpu_percent "$pid")
click $(centre DESKTOP "$(button_of DESKTOP ENGINEERINGSHOW)" 0 0)
xdotool mousemove 5 5
sleep 3  # the slide and the report
panel=$(cpu_percent "$pid")
import -window root "$out/engineering-cpu-panel.png"
echo "shell CPU over ${seconds} s: idle desktop ${idle} %, engineering panel ${panel} % of one core"
awk -v p="$panel" -v l="$limit_percent" 'BEGIN { exit !(p < l) }' || fail "the panel costs ${panel} % of a core, not below ${limit_percent} %"

kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
stop_display
rm -rf "$dir" "$mixer_dir"
report 1
