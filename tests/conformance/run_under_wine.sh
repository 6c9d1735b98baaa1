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

run_windows() {
  timeout 120 wine "$@" </dev/null | tr -d '\r'
  return "${PIPESTATUS[0]}"
}
