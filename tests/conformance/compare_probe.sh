#!/usr/bin/env bash
# Runs one probe on our layer and under Wine and compares their facts line by
# line. A fact that wine_departures.txt lists is not compared: our layer must
# show the documented value there instead.
#   compare_probe.sh SESSION_DIR NATIVE_PROBE WINDOWS_PROBE DEPARTURES
set -uo pipefail
session=$1 native=$2 windows=$3 departures=$4
source "$(dirname "$0")/run_under_wine.sh"
load_wine_session "$session"
probe=$(basename "$native")

# The session has a display, which our probe would open a window on.
ours=$(WIN32_SCREEN=headless "$native") || { echo "$probe failed on our layer:"; echo "$ours"; exit 1; }
theirs=$(run_windows "$windows") || { echo "$probe failed under Wine:"; echo "$theirs"; exit 1; }
[ -n "$ours" ] || { echo "$probe printed no facts"; exit 1; }

trim() { sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' <<<"$1"; }
without_fact() { awk -v fact="$1: " 'index($0, fact) != 1'; }

status=0
while IFS='|' read -r listed fact documented why; do
  [ "$(trim "$listed")" = "$probe" ] || continue
  fact=$(trim "$fact") documented=$(trim "$documented")
  if ! grep -qxF "$fact: $documented" <<<"$ours"; then
    echo "our layer departs from the documented '$fact: $documented':"
    grep -F "$fact: " <<<"$ours" || echo "(no such fact)"
    status=1
  fi
  ours=$(without_fact "$fact" <<<"$ours")
  theirs=$(without_fact "$fact" <<<"$theirs")
done < <(grep -v '^#' "$departures")

diff --label "our layer" --label "Wine" -u <(echo "$ours") <(echo "$theirs") || status=1
[ $status -eq 0 ] && echo "$probe: $(wc -l <<<"$ours") facts agree"
exit $status
