#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOURDOORS_TESTS=OFF -DFOURDOORS_BENCHMARKS=OFF >/dev/null
cmake --build build --target fourdoors -j"$(nproc)"
exec build/src/app/fourdoors "$@"
