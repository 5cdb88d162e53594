# A private X display for a test: start_display WIDTHxHEIGHT exports DISPLAY and keeps the server's
# log in $out; stop_display ends it and notes whether it had ended on its own (xvfb_died).
# Sourced by tests/e2e/lib.sh and by the installation test.

# Xvfb picks a free display and writes its number once it accepts clients. It must not reset when its
# last client leaves: a shell restarted at that moment finds the server mid-reset and cannot connect.
start_display() {
  local ready; ready=$(mktemp)
  # The server's own log is kept: a failure after the server died names that as its cause.
  xvfb_log="$out/xvfb-$(basename "$0" .sh).log"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$ready" >"$xvfb_log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do [ -s "$ready" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$ready")"
  rm -f "$ready"
}

stop_display() {
  kill -0 "$xvfb_pid" 2>/dev/null || xvfb_died=1
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
}
