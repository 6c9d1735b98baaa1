#!/usr/bin/env bash
# Builds the demo and opens it in a window; arguments go to the program
# (--headless, --replay FILE, --screenshot FILE, --print-log, --print-tree).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
# What the installation and the build say goes to standard error, so that the
# program's own output (--print-log, --print-tree) can be piped.
{
  need_packages
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/release -j "${JOBS:-$(nproc)}" --target brisquel
} >&2
exec build/release/demo/brisquel "$@"
