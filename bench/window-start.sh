#!/usr/bin/env bash
# Times the program's start to its first painted main window against a bare
# Qt window with one line edit, in the same run: both warm, in alternating
# rounds, each process ended by the probe (bench_window_shown_probe, through
# LD_PRELOAD) as soon as its first window has painted. Prints, for each, the
# median wall time, the median processor time (steadier on a busy machine)
# and the shared libraries loaded by then; then the ratios.
#   bench/window-start.sh [build folder] [rounds]
# The build folder is build/ unless given; 15 rounds unless given. Runs on
# the offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb needs a
# DISPLAY, e.g. an Xvfb). The program starts in a home of its own holding the
# test fixtures' data file, so that no first-run wizard shows.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-15}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program=$build/bin/hoshifudekan
bare=$build/bench/bench_bare_window
probe=$build/bench/libbench_window_shown_probe.so
for file in "$program" "$bare" "$probe"; do
  [ -e "$file" ] || { echo "missing $file: build the program and the benchmarks first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME/.local/share/Hoshifude/hoshifudekan" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$source_dir/tests/fixtures/VozovevData.LOG" "$HOME/.local/share/Hoshifude/hoshifudekan/"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

# One start: its wall time and processor time in milliseconds, to a file.
start() {
  local begin=$EPOCHREALTIME cpu
  cpu=$(LD_PRELOAD=$probe "$1" 2>/dev/null | awk '$1 == "cpu" { print $2 }')
  [ -n "$cpu" ] || { echo "$1 ended before showing a window" >&2; exit 1; }
  awk -v a="$begin" -v b="$EPOCHREALTIME" -v c="$cpu" 'BEGIN { printf "%.1f %s\n", (b - a) * 1000, c }' >>"$2"
}

median() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

libraries() {
  HF_PROBE_LIBRARIES=1 LD_PRELOAD=$probe "$1" 2>/dev/null | grep -v -e '^cpu ' -e "$(basename "$probe")" | wc -l
}

# Warm: the first start of each reads its files from disk.
start "$bare" /dev/null
start "$program" /dev/null
for _ in $(seq "$rounds"); do
  start "$bare" "$work/bare"
  start "$program" "$work/program"
done
echo "platform $QT_QPA_PLATFORM, medians of $rounds rounds"
printf '%-16s %8s %8s %10s\n' "" "wall ms" "cpu ms" "libraries"
printf '%-16s %8.1f %8.1f %10d\n' "bare Qt window" "$(median "$work/bare" 1)" "$(median "$work/bare" 2)" "$(libraries "$bare")"
printf '%-16s %8.1f %8.1f %10d\n' "main window" "$(median "$work/program" 1)" "$(median "$work/program" 2)" "$(libraries "$program")"
awk -v pw="$(median "$work/program" 1)" -v bw="$(median "$work/bare" 1)" \
    -v pc="$(median "$work/program" 2)" -v bc="$(median "$work/bare" 2)" \
    'BEGIN { printf "%-16s %8.2f %8.2f\n", "ratio", pw / bw, pc / bc }'
