# Shared by the end-to-end tests: arguments, failures, a private X display and screenshots.
# Sourced as: source lib.sh ORVAX_TERMINAL THEME_BUILD_DIR PREPARE_SCRIPT OUTPUT_DIR

# Each test runs on a session bus of its own, as a desktop session has one. Without a bus, the
# D-Bus library forks a helper to look for one at every connection, and a sanitized shell's child
# hangs for good when another of its threads held the allocator at that moment.
if [ -z "${ORVAX_E2E_BUS:-}" ]; then
  exec env ORVAX_E2E_BUS=1 dbus-run-session -- "$0" "$@"
fi
shell_bin="$1"; theme_root="$2"; prepare="$3"; out="$4"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
# The shell's store of decoded pictures stays with the test's output, not in the user's cache.
export XDG_CACHE_HOME="$out/cache"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }

source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

# Waits until the screenshot's pixel at (x, y) equals the expected one.
wait_pixel() {
  local shot="$1" x="$2" y="$3" want="$4"
  for _ in $(seq 40); do
    import -window root "$shot" 2>/dev/null && [ "$(pixel "$shot" "$x" "$y")" = "$want" ] && return 0
    sleep 0.25
  done
  return 1
}

# Runs COMMAND until it succeeds, for at most SECONDS; the deadline is meant to hold on the sanitized
# build, several times slower than the normal one.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits until the screen shows the region CROP (WxH+X+Y) of PICTURE placed with its top-left corner at
# LEFT TOP: a panel that slides in, or the desktop under one that slides out, has come to rest.
wait_picture() {
  local shot="$1" picture="$2" left="$3" top="$4" crop="$5" want w h x y found
  want=$(mktemp --suffix=.png)
  convert "$picture" -crop "$crop" +repage "$want"
  IFS='x+' read -r w h x y <<<"$crop"
  wait_until 30 shows_region "$shot" "$want" "${w}x${h}+$((left + x))+$((top + y))"
  found=$?
  rm -f "$want"
  return "$found"
}
# Whether a fresh screenshot SHOT shows the picture WANT in its region WxH+X+Y.
shows_region() {
  import -window root "$1" 2>/dev/null &&
    convert "$1" -crop "$3" +repage png:- | compare -metric AE png:- "$2" null: >/dev/null 2>&1
}

# Waits for a window of the program other than the main window MAIN (a dialog), prints its id. The
# last one listed is the dialog: with the browser shown, the first may be another window of ours.
wait_dialog() {
  local id dialog=""
  for _ in $(seq 60); do
    for id in $(xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null); do
      [ "$id" != "$1" ] && dialog=$id
    done
    [ -n "$dialog" ] && { echo "$dialog"; return 0; }
    sleep 0.25
  done
  return 1
}

# Waits for a window whose name matches, prints its id.
wait_window() {
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# The theme's layout file, which the helpers below read: a script sets `layout` before using them.
# The value of KEY in SECTION.
value() { awk -v s="[$1]" -v k="$2" '$0==s{f=1;next} /^\[/{f=0} f && index($0,k"=")==1 {print substr($0,length(k)+2); exit}' "$layout"; }
# The key of SECTION's button whose command word is WORD.
button_of() { awk -v s="[$1]" -v w=",$2" '$0==s{f=1;next} /^\[/{f=0} f && substr($0, length($0)-length(w)+1)==w {split($0,a,"="); print a[1]; exit}' "$layout"; }
# The centre of an element of SECTION, given the offset of its container.
centre() { IFS=, read -r l t w h _ <<<"$(value "$1" "$2")"; echo "$(($3 + l + w / 2)) $(($4 + t + h / 2))"; }
click() { xdotool mousemove $1 $2 click 1; sleep 0.4; }

# Asks the shell PID to end and waits for it; one that has not ended within 20 s (a sanitized build
# on a loaded machine takes a few) fails the test and is killed, so that a shell stuck on its way out
# shows as such instead of holding the run until its time-out.
end_shell() {
  local pid="$1" state
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 200); do
    state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)
    if [ -z "$state" ] || [ "$state" = Z ]; then
      wait "$pid" 2>/dev/null
      return 0
    fi
    sleep 0.1
  done
  fail "the shell $pid did not end within 20 s of being asked to"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# How many windows the program shows, and a wait until it shows that many.
windows() { xdotool search --onlyvisible --name "ORVAX Terminal" 2>/dev/null | wc -l; }
wait_windows() {
  for _ in $(seq 60); do [ "$(windows)" -eq "$1" ] && return 0; sleep 0.25; done
  return 1
}

# The closing line the test runners read.
report() {
  echo "$(($1 - failures < 0 ? 0 : $1 - failures)) passed, $failures failed"
  if [ "$failures" -gt 0 ] && [ -n "${xvfb_died:-}" ]; then
    echo "The X server had ended before the test stopped it; its log:"
    tail -n 20 "$xvfb_log"
  fi
  [ "$failures" -eq 0 ]
}

# Whether two screenshots are the same inside a region WxH+X+Y (exit 0), or differ there (exit 1).
same_region() {
  local a b
  a=$(mktemp --suffix=.png); b=$(mktemp --suffix=.png)
  convert "$1" -crop "$3" +repage "$a" && convert "$2" -crop "$3" +repage "$b" || { rm -f "$a" "$b"; return 2; }
  compare -metric AE "$a" "$b" null: >/dev/null 2>&1
  local result=$?
  rm -f "$a" "$b"
  return "$result"
}

# The top band's end lamp of the Default theme's layout $layout: in the 1024x768 design at 996,30,
# 28 pixels from the right edge, where a 4:3 layout on a wide screen would leave a black bar.
# Prints its place in the layout and its colour as the layout's desktop picture has it: "X Y COLOUR".
end_lamp() {
  local picture width height
  picture="$(dirname "$layout")/Default/$(value GENERAL background).png"
  read -r width height <<<"$(identify -format '%w %h' "$picture")"
  local x=$((width - 28 * height / 768)) y=$((30 * height / 768))
  echo "$x $y $(pixel "$picture" "$x" "$y")"
}

# Waits until the desktop of $layout is painted on a full screen: its end lamp shows. SHOT is the
# screenshot's file.
wait_desktop() {
  local x y colour
  read -r x y colour <<<"$(end_lamp)"
  wait_pixel "$1" "$x" "$y" "$colour"
}

# Screenshots of the shell beside pictures of it made another way (the preview, another build): the
# movies, whose frame depends on the moment, are masked in both. `movies` lists their rectangles on
# the screen as "left,top,width,height"; default_movies sets them for the Default theme's layout
# ($layout) on a full screen of WIDTH x HEIGHT: the desktop's scanner and the power dialog's movie,
# inside the dialog centred on the window.
default_movies() {
  local sx sy sw sh mx my mw mh dw dh
  IFS=, read -r sx sy sw sh _ <<<"$(value DESKTOP desktopmovie1)"
  IFS=, read -r mx my mw mh _ <<<"$(value SHUTDOWN movie1)"
  local pictures; pictures="$(dirname "$layout")/Default"
  read -r dw dh <<<"$(identify -format '%w %h' "$pictures/$(value SHUTDOWN background).png")"
  movies=("$sx,$sy,$sw,$sh" "$((($1 - dw) / 2 + mx)),$((($2 - dh) / 2 + my)),$mw,$mh")
}
# The picture with the movies' rectangles painted black.
masked() {
  local draw=() rect l t w h
  for rect in "${movies[@]}"; do
    IFS=, read -r l t w h <<<"$rect"
    draw+=(-draw "rectangle $l,$t $((l + w - 1)),$((t + h - 1))")
  done
  convert "$1" -fill black "${draw[@]}" "$2"
}
# How many pixels of two pictures differ by more than 2% in a colour channel, masked alike; every
# pixel when either cannot be read.
differing() {
  local a b count
  a=$(mktemp --suffix=.png); b=$(mktemp --suffix=.png)
  if masked "$1" "$a" && masked "$2" "$b"; then
    count=$(compare -metric AE -fuzz 2% "$a" "$b" null: 2>&1 >/dev/null | cut -d' ' -f1)
  fi
  rm -f "$a" "$b"
  # ImageMagick writes a million or more as 1.04909e+06, which the shell's arithmetic cannot read.
  if [[ "$count" =~ ^[0-9.e+]+$ ]]; then printf '%.0f\n' "$count"; else pixels_of "$1"; fi
}
# How many pixels a picture has; a million when it cannot be read.
pixels_of() {
  local w h
  read -r w h < <(identify -format '%w %h' "$1" 2>/dev/null)
  echo $(( ${w:-1000} * ${h:-1000} ))
}
# At most one pixel in two thousand may differ (the edges of the fonts, should two ways of drawing
# round apart). $3 names the picture for the log and the failure.
expect_same() {
  local count; count=$(differing "$1" "$2")
  echo "$3: $count pixels differ"
  [ "$count" -le "$(( $(pixels_of "$1") / 2000 ))" ] ||
    fail "$3: $count pixels differ"
}

# Whether a fresh screenshot SHOT is the same as PICTURE by expect_same's measure.
looks_same() {
  import -window root "$1" 2>/dev/null && [ "$(differing "$1" "$2")" -le "$(($(pixels_of "$2") / 2000))" ]
}
# Takes screenshots into SHOT until one is the same as PICTURE, for at most half a minute, then tells
# the difference of the last as expect_same does; $3 names the picture.
expect_screen() {
  wait_until 30 looks_same "$1" "$2"
  expect_same "$1" "$2" "$3"
}

# A fresh program directory with the theme in $dir; $1 is user.ini's stored password ("" for none).
fresh_program_dir() {
  dir=$(mktemp -d)
  "$prepare" "$theme_root" "$dir"
  printf '[GENERAL]\npassword=%s\n' "$1" >"$dir/user.ini"
}

# A fresh program directory in $dir whose user has a home of its own in $dir/home, with a working
# folder $work in it; $layout is its 1024 layout file.
program_dir_with_home() {
  dir=$(mktemp -d)
  "$prepare" "$theme_root" "$dir"
  layout="$dir/Themes/Default1024.ini"
  export HOME="$dir/home"
  unset XDG_DATA_HOME XDG_CONFIG_HOME
  work="$HOME/work"
}

# The program area's origin (px, py) and the organizer's sub-view area's origin on screen (ax, ay).
organizer_origins() {
  IFS=, read -r px py _ <<<"$(value GENERAL program)"
  IFS=, read -r ix iy _ <<<"$(value PADD inlay)"
  ax=$((px + ix)); ay=$((py + iy))
}

# Waits until the organizer has slid in ("in": the left bar of its picture at rest on the program
# area) or out ("out": the desktop seen again at the program area's right end, the last place the
# panel leaves). Needs organizer_origins; SHOT is the screenshot's file.
organizer_at_rest() {
  local pictures pw band
  pictures="$(dirname "$layout")/Default"
  IFS=, read -r _ _ pw _ <<<"$(value GENERAL program)"
  if [ "$2" = in ]; then
    wait_picture "$1" "$pictures/$(value PADD background).png" "$px" "$py" 30x460+0+95
  else
    wait_picture "$1" "$pictures/$(value GENERAL background).png" 0 0 "30x460+$((px + pw - 30))+$((py + 95))"
  fi
}

# The test ALSA mixer of tests/mixer for the program and for amixer: every line the mixer control
# knows, Master at half. $1 is the plugin library; the component registry is a fresh, empty one, so
# the program loads the mixer library from beside itself.
start_test_mixer() {
  mixer_dir=$(mktemp -d)
  printf 'ctl_type.orvaxtest { lib "%s" }\nctl.!default { type orvaxtest }\n' "$1" >"$mixer_dir/asound.conf"
  cat >"$mixer_dir/state" <<'LINES'
0 65535 32768 32768 1 1 Master
0 31 31 31 1 1 PCM
0 100 25 25 1 1 Synth
0 31 16 16 1 1 CD
0 31 0 0 0 0 Line
0 31 8 8 1 1 Mic
0 14 7 7 -1 -1 Bass
0 14 14 14 -1 -1 Treble
LINES
  mkdir -p "$mixer_dir/config"
  export ALSA_CONFIG_PATH="$mixer_dir/asound.conf" ORVAX_TEST_MIXER_STATE="$mixer_dir/state"
  export XDG_CONFIG_HOME="$mixer_dir/config"
}

# The user's program for plain text, under the test's HOME: a stand-in that appends each path it is
# handed to $dir/opened.log.
stand_in_viewer() {
  mkdir -p "$dir/bin" "$HOME/.local/share/applications" "$HOME/.config"
  printf '#!/bin/sh\necho "$1" >>"%s"\n' "$dir/opened.log" >"$dir/bin/viewer"
  chmod +x "$dir/bin/viewer"
  printf '[Desktop Entry]\nType=Application\nName=Viewer\nExec=%s %%f\nMimeType=text/plain;\n' "$dir/bin/viewer" \
    >"$HOME/.local/share/applications/e2e-viewer.desktop"
  printf '[Default Applications]\ntext/plain=e2e-viewer.desktop\n' >"$HOME/.config/mimeapps.list"
}
