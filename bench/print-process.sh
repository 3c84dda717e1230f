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
for name in $("$program" --benchmark_list_tests=true --benchmark_filter="$filter"); do
  /usr/bin/time -o "$measured" -f "%e %M" "$program" --benchmark_filter="^${name}\$" >/dev/null 2>&1
  read -r seconds kb <"$measured"
  printf '%s %s s %s MiB\n' "$name" "$seconds" "$((kb / 1024))"
done
