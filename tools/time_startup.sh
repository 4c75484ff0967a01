#!/usr/bin/env bash
# Start-up to the first drawn frame (headless, whole process) against a `--help` run.
# Usage: tools/time_startup.sh [FOURDOORS_BINARY] [--content DIR]   (default build/src/app/fourdoors)
# Runs each 20 times and prints the medians in milliseconds and their ratio.
set -euo pipefail
bin="${1:-build/src/app/fourdoors}"
shift || true
runs=20

ms_of() {  # the median wall time of running "$@" $runs times, in ms
  local times=() start end
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.2f", m / 1000 }'
}

"$bin" --headless --first-frame-exit "$@" >/dev/null  # fails loudly on unusable content
"$bin" --help >/dev/null
help=$(ms_of "$bin" --help)
first=$(ms_of "$bin" --headless --first-frame-exit "$@")
ratio=$(awk -v a="$first" -v b="$help" 'BEGIN { printf "%.2f", a / b }')
echo "help run:          ${help} ms (median of $runs)"
echo "first drawn frame: ${first} ms (median of $runs, headless)"
echo "ratio:             ${ratio}"
