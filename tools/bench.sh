#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every program as it is, one after
# another; each program's figures are also kept as JSON in build/bench/results.
# Arguments go to every program (--benchmark_filter=REGEX, say).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
need_packages

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j "${JOBS:-$(nproc)}"
mkdir -p build/bench/results
for program in messages paint raster drag demo; do
  echo "== bench_$program"
  build/bench/bench/bench_$program --benchmark_out="build/bench/results/$program.json" \
    --benchmark_out_format=json "$@"
done
