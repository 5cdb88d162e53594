#!/usr/bin/env bash
# Damages the Default theme one thing at a time and starts the real shell on each damaged copy at
# 1024x768: each key that start-up reads (Default.ini's [GENERAL], the layout's [GENERAL] and
# [DESKTOP]) removed or set to "x", "-1", "99999" or empty, and each picture, movie and sound those
# keys name removed, cut to half its length or emptied. The shell must show a window (its desktop
# or a message) within 20 s and must not crash; an exit without any window fails too. A freeze
# after the first window is not seen here.
# Usage: theme_sweep_e2e.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR [COUNT [SEED]]
# COUNT mutations picked at random (SEED printed, to repeat a run), or all of them when COUNT is
# "all" or missing.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
count="${5:-all}"
seed="${6:-$RANDOM}"

themes="$theme_root/Themes"
layout="$themes/Default1024.ini"

# FILE SECTION: the keys of that section, one a line.
keys_of() { awk -v s="[$2]" 'tolower($0)==tolower(s){f=1;next} /^\[/{f=0} f && index($0,"=")>1 {print substr($0,1,index($0,"=")-1)}' "$1"; }

# The mutations, one a line: "key FILE SECTION KEY VARIANT" or "file NAME VARIANT".
mutations() {
  local file section key variant
  for spec in "Default.ini GENERAL" "Default1024.ini GENERAL" "Default1024.ini DESKTOP"; do
    read -r file section <<<"$spec"
    for key in $(keys_of "$themes/$file" "$section"); do
      for variant in remove x -1 99999 empty; do echo "key $file $section $key $variant"; done
    done
  done
  # Every field of those keys that names a file of the theme folder.
  local fields
  fields=$(awk '/^\[/{f=(tolower($0)=="[general]"||tolower($0)=="[desktop]");next} f && index($0,"=") {print substr($0,index($0,"=")+1)}' "$layout" |
    tr ',' '\n' | sort -u)
  for name in $(ls "$themes/Default"); do
    grep -qixF "${name%.*}" <<<"$fields" || continue
    for variant in remove half empty; do echo "file $name $variant"; done
  done
}

# Applies one mutation to the program directory $dir.
mutate() {
  if [ "$1" = key ]; then
    local target="$dir/Themes/$2"
    awk -v s="[$3]" -v k="$4" -v v="$5" '
      /^\[/ {f=(tolower($0)==tolower(s))}
      f && tolower(substr($0,1,length(k)+1))==tolower(k"=") {
        if (v=="remove") next
        print k "=" (v=="empty" ? "" : v); next
      }
      {print}' "$target" >"$target.new" && mv "$target.new" "$target"
  else
    local target="$dir/Themes/Default/$2"
    case "$3" in
      remove) rm -f "$target" ;;
      half) truncate -s $(($(stat -c %s "$target") / 2)) "$target" ;;
      empty) : >"$target" ;;
    esac
  fi
}

# Starts the shell on the damaged copy with its output in $1 and waits for its first window; sets
# windows (empty for none) and code (empty while the shell runs, its exit code once it ended).
launch() {
  "$shell_bin" "$dir" >"$1" 2>&1 &
  pid=$!
  windows=""
  code=""
  for _ in $(seq 200); do
    windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
    [ -n "$windows" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && return
  wait "$pid"
  code=$?
}

# Judges how the shell took one damage; the log names the damage.
check() {
  local run="$out/sweep-run.log"
  launch "$run"
  # A display that stopped answering is no fault of the shell: start it anew and try once more.
  if [ -n "$code" ] && grep -q "could not connect to display" "$run"; then
    xdotool getdisplaygeometry >/dev/null 2>&1 || { stop_display; open_display; }
    launch "$run"
  fi
  { echo "== $*"; cat "$run"; } >>"$out/sweep.log"
  if [ -z "$code" ]; then
    [ -n "$windows" ] || fail "$*: no window within 20 s"
    kill "$pid"
    wait "$pid" 2>/dev/null
  elif [ "$code" -ge 128 ]; then
    fail "$*: crashed (exit code $code)"
  elif [ -z "$windows" ]; then
    fail "$*: ended with code $code and no message"
  fi
}

# Starts the display and checks that it is ours and answers, since a failed start would make every
# damage look like a crash: two servers started at the same moment can pick the same number, and
# the one that loses exits.
open_display() {
  for _ in 1 2 3; do
    start_display 1024x768
    sleep 0.5
    kill -0 "$xvfb_pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    stop_display
  done
  return 1
}

all=$(mutations)
if [ "$count" = all ]; then
  chosen="$all"
else
  echo "Sweep of $count mutations, seed $seed"
  chosen=$(shuf -n "$count" --random-source=<(yes "$seed") <<<"$all")
fi
open_display || { fail "no display"; report 0; exit; }
: >"$out/sweep.log"
runs=0
while read -r mutation; do
  fresh_program_dir "112119"
  # shellcheck disable=SC2086
  mutate $mutation
  # shellcheck disable=SC2086
  check $mutation
  rm -rf "$dir"
  runs=$((runs + 1))
done <<<"$chosen"
stop_display
report "$runs"
