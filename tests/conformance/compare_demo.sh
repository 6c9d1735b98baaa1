#!/usr/bin/env bash
# Plays one replay in the demo twice: headless on our layer, and in the
# Windows build under Wine in a window that ends with the replay. Their
# --print-log and --print-tree must agree once window handles are replaced
# by the windows they name (see demo_report.awk); and on both the screen must
# already show what a full repaint at the end gives.
#   compare_demo.sh SESSION_DIR NATIVE_PROGRAM WINDOWS_PROGRAM REPLAY
set -uo pipefail
session=$1 native=$2 windows=$3 replay=$4
here=$(dirname "$0")
source "$here/run_under_wine.sh"
load_wine_session "$session"

ours=$("$native" --headless --replay "$replay" --print-tree --print-log --check-repaint) ||
  { echo "the demo failed on our layer"; exit 1; }
ours=$(awk -f "$here/demo_report.awk" <<<"$ours") && [ -n "$ours" ] || { echo "the reports could not be read"; exit 1; }

# The Windows build plays the replay in real time, so a loaded machine can
# make Wine take a press late and end elsewhere; a real difference shows on a
# second play too.
for play in 1 2; do
  theirs=$(run_windows "$windows" --exit-after-replay --replay "$replay" --print-tree --print-log --check-repaint) ||
    { echo "the Windows demo failed under Wine:"; echo "$theirs"; exit 1; }
  theirs=$(awk -f "$here/demo_report.awk" <<<"$theirs") && [ -n "$theirs" ] || { echo "the reports could not be read"; exit 1; }
  [ "$ours" = "$theirs" ] && break
done
status=0
for side in "our layer:$ours" "Wine:$theirs"; do
  grep -qx "screen after a full repaint: same" <<<"${side#*:}" ||
    { echo "${side%%:*} leaves stale pixels: $(grep -F "screen after a full repaint" <<<"${side#*:}")"; status=1; }
done
diff --label "our layer" --label "Wine" -u <(echo "$ours") <(echo "$theirs") || exit 1
[ $status -eq 0 ] || exit 1
echo "$(basename "$replay"): $(wc -l <<<"$ours") lines of log and tree agree"
