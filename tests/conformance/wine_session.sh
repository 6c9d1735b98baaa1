#!/usr/bin/env bash
# The Wine side of the comparisons, set up once per test run and shared by
# every comparison: an X server of its own and a fresh Wine prefix in a
# temporary directory. The session directory keeps what the others need.
#   wine_session.sh start|stop SESSION_DIR
set -euo pipefail
action=$1 session=$2

start() {
  rm -rf "$session"
  mkdir -p "$session"
  local tool
  for tool in Xvfb wine wineboot wineserver; do
    command -v "$tool" >/dev/null || { echo "the Wine part cannot run: $tool is not installed (tools/deps.sh installs it)"; exit 1; }
  done
  # Xvfb picks a free display and writes its number to fd 3; nothing of it
  # or of the Wine server may hold the test's output open.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session/display" >"$session/xvfb.log" 2>&1 </dev/null &
  echo $! >"$session/xvfb.pid"
  local waited
  for waited in $(seq 100); do
    [ -s "$session/display" ] && break
    kill -0 "$(cat "$session/xvfb.pid")" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$session/display" ]; then
    echo "the Wine part cannot run: no X server could be started (Xvfb):"
    cat "$session/xvfb.log"
    exit 1
  fi
  local prefix
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/brisquel-wine.XXXXXX")
  cat >"$session/env" <<ENV
export DISPLAY=:$(head -n1 "$session/display")
export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
ENV
  source "$session/env"
  # One server for the whole run, so each program starts at once.
  wineserver -p >/dev/null 2>&1 </dev/null
  if ! timeout 600 wineboot -i >"$session/wineboot.log" 2>&1 </dev/null; then
    echo "the Wine prefix could not be made (wineboot):"
    cat "$session/wineboot.log"
    exit 1
  fi
  echo "Wine $(wine --version) on display $DISPLAY, prefix $WINEPREFIX"
}

stop() {
  [ -f "$session/env" ] && { source "$session/env"; wineserver -k 2>/dev/null || true; }
  [ -f "$session/xvfb.pid" ] && { kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true; }
  case "${WINEPREFIX:-}" in
    */brisquel-wine.*) rm -rf "$WINEPREFIX" ;;
  esac
  rm -rf "$session"
}

"$action"
