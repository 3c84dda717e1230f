#!/usr/bin/env bash
# Runs each benchmark of a print benchmark program in a process of its own,
# so that the peak memory of one copy count is not the peak left by an
# earlier one, and prints its time, file size and peak memory.
#   bench/print-memory.sh [program] [filter]
# program: build/bench/bench_dispatch_print unless given; filter: a regular
# expression over the benchmarks' names (all of them unless given).
set -euo pipefail
program=${1:-build/bench/bench_dispatch_print}
filter=${2:-.}
for name in $("$program" --benchmark_list_tests=true --benchmark_filter="$filter"); do
  # Anchored, so that /10/ does not also run /100/ and /1000/.
  "$program" --benchmark_filter="^${name}\$" --benchmark_format=console 2>/dev/null | grep -E "^${name}"
done
