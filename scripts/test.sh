#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs all tests: the whole suite once, in
# parallel, then the tests labelled *_sanitize (every unit suite, the scenarios) again under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --with-xvfb
jobs="$(nproc)"
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)
werror=OFF; [ -n "${CI:-}" ] && werror=ON

cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOURDOORS_WERROR="$werror" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

cmake -S . -B build-asan "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug -DFOURDOORS_SANITIZE=ON \
      -DFOURDOORS_WERROR="$werror" -DFOURDOORS_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$jobs" --target sanitized_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure -L sanitize
