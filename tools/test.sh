#!/usr/bin/env bash
# Builds and runs every test: the system cross compiled against real Win32
# (with the probes), an ordinary build whose tests also run the Windows
# programs under Wine and compare them, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
need_packages

jobs=${JOBS:-$(nproc)}  # JOBS=N caps the build and test jobs
status=0

run_build() {  # name, cmake options...
  local name=$1; shift
  cmake -S . -B "build/$name" -G Ninja "$@" >/dev/null
  cmake --build "build/$name" -j "$jobs"
}

run_tests() {  # name
  echo "== tests: $1"
  # The SDL tests and the Wine comparisons start their own X servers; the others are headless.
  ctest --test-dir "build/$1" -j "$jobs" --output-on-failure --timeout 180 | tee "build/$1/ctest.log" || status=1
}

echo "== portability: the system built against real Win32"
run_build portability -DPORTABILITY_CHECK=ON -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release || status=1

run_build release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWINDOWS_BUILD_DIR="$PWD/build/portability"
run_tests release
run_build sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests sanitize

passed=0; failed=0
echo "== package: the Windows build installed and built against by a consumer"
if cmake -DBUILD_DIR=build/portability -DSOURCE_DIR="$PWD" -DWORK_DIR="$PWD/build/portability/package_check" \
     -DTOOLCHAIN="$PWD/cmake/mingw-w64.cmake" -P cmake/consumer_check.cmake; then
  passed=$((passed + 1))
else
  failed=$((failed + 1)); status=1
fi

for log in build/release/ctest.log build/sanitize/ctest.log; do
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" || true)
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + ${total:-0} - ${bad:-0})); failed=$((failed + ${bad:-0}))
done
echo "$passed passed, $failed failed"
exit $status
