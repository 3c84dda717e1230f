#!/usr/bin/env bash
# Times whole processes: each "_Process" benchmark of a print benchmark
# program (one job in a process of its own) under /usr/bin/time, and prints
# the wall time and peak resident memory the system measured for it.
#   bench/print-process.sh [program] [filter]
# program: build/bench/bench_dispatch_print unless given; filter: a regular
# expression over the benchmarks' names (every "_Process" one unless given).
set -euo pipefail
program=${1:-build/bench/bench_dispatch_print}
filter=${2:-_Process}
measured=$(mktemp)
trap 'rm -f "$measured"' EXIT
for name in $("$program" --benchmark_list_tests=true --benchmark_filter="$filter" 2>/dev/null); do
  # The shell's clock: /usr/bin/time counts in hundredths of a second.
  start=$EPOCHREALTIME
  /usr/bin/time -o "$measured" -f "%M" "$program" --benchmark_filter="^${name}\$" >/dev/null 2>&1
  end=$EPOCHREALTIME
  read -r kb <"$measured"
  printf '%s %.3f s %s MiB\n' "$name" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" "$((kb / 1024))"
done
