# Sourced by the comparisons: runs a Windows program in the session that
# wine_session.sh started, its output with Unix line ends.
#   load_wine_session SESSION_DIR; run_windows PROGRAM ARGS...
load_wine_session() {
  if [ ! -f "$1/env" ]; then
    echo "the Wine session is not running (the test wine.start failed or did not run)"
    exit 1
  fi
  source "$1/env"
}

# Its standard input is an empty pipe: with /dev/null there, Wine's console
# keeps every program waiting for seconds before it ends. Its output goes
# through a file, as the Wine processes it starts (the desktop, the console)
# stay a while after it and would hold a pipe open.
run_windows() {
  local out status
  out=$(mktemp)
  : | timeout 120 wine "$@" >"$out" 2>&1
  status=$?
  tr -d '\r' <"$out"
  rm -f "$out"
  return $status
}
