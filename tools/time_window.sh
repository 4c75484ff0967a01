#!/usr/bin/env bash
# The game in the window under Xvfb with the software renderer: the share of one core that a
# still room view costs (only the clock changes, once a second), the same for dragging an item
# over the room, and the peak resident memory after playing level 1 through and after playing all
# four levels in one run.
# Usage: tools/time_window.sh [FOURDOORS_BINARY] [--no-memory | --all-levels]
#   (default build/src/app/fourdoors; needs xvfb-run and python3). The scenarios play in real time;
#   the whole run takes about eleven minutes, one minute without the memory part; --all-levels
#   measures only the four levels in one run (about eight minutes).
set -euo pipefail
bin="$(realpath "${1:-build/src/app/fourdoors}")"
memory=yes
[ "${2:-}" = --no-memory ] && memory=no
[ "${2:-}" = --all-levels ] && memory=all
here="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
tck=$(getconf CLK_TCK)
peak() {  # peak resident memory of a scenario played in the window
  xvfb-run -a /usr/bin/time -f "%M" -o "$tmp/rss" "$bin" --script "$1" >/dev/null
  awk '{ printf "%.1f MB", $1 / 1024 }' "$tmp/rss"
}

if [ "$memory" = all ]; then
  python3 "$here/tools/all_levels.py" --out "$tmp/all.scn"
  echo "peak resident memory, all four levels played in one run in the window: $(peak "$tmp/all.scn")"
  exit 0
fi

# Level 1's first view, held still for 30 s, then 30 drags of the medal from the strip onto the
# wall (no target there: it flies back). `print` lines mark where each part starts and ends.
cat >"$tmp/view.scn" <<'EOF'
wait 3000
tap play_btn
tap next_btns
tap l1
wait 1500
tap SelectionMc.play_btn
wait 500
tap obj24_0
wait 2000
print timetxt
wait 30000
print scoretxt
EOF
for _ in $(seq 30); do printf 'drag md24 to Clip1.m3\nwait 400\n' >>"$tmp/view.scn"; done
printf 'print timetxt\nwait 1000\n' >>"$tmp/view.scn"

cpu_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # clock ticks of user and system time
now() { date +%s.%N; }

xvfb-run -a sh -c "\"$bin\" --script \"$tmp/view.scn\" >\"$tmp/out\" 2>\"$tmp/err\" & echo \$! >\"$tmp/pid\"; wait" &
runner=$!
marks=()
for want in 1 2 3; do
  until [ -s "$tmp/pid" ] && [ "$(grep -c ': text' "$tmp/out" 2>/dev/null || true)" -ge "$want" ]; do
    kill -0 "$runner" 2>/dev/null || { cat "$tmp/err" >&2; exit 1; }
    sleep 0.02
  done
  marks+=("$(now) $(cpu_of "$(cat "$tmp/pid")")")
done
wait "$runner"
share() {  # per cent of one core between two marks
  awk -v a="$1" -v b="$2" -v t="$tck" 'BEGIN { split(a, x, " "); split(b, y, " ");
    printf "%.2f%% of one core over %.1f s", 100 * (y[2] - x[2]) / t / (y[1] - x[1]), y[1] - x[1] }'
}
echo "still room view:   $(share "${marks[0]}" "${marks[1]}")"
echo "dragging an item:  $(share "${marks[1]}" "${marks[2]}")"

[ "$memory" = yes ] || exit 0

# Level 1 from the title page to its finish page, Play again and Home, in the window.
echo "peak resident memory, level 1 played through in the window: $(peak "$here/tests/scenarios/level1/level1_full.scn")"
# The four whole-level scenarios joined into one run (tools/all_levels.py), Home between levels.
python3 "$here/tools/all_levels.py" --out "$tmp/all.scn"
echo "peak resident memory, all four levels played in one run in the window: $(peak "$tmp/all.scn")"
