#!/usr/bin/env bash
# Builds the whole program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there. Any
# finding (memory error, undefined behaviour, a leak of our own) fails its
# test; leaks inside system libraries are listed in cmake/lsan-suppressions.txt.
# Slow (about an hour on two cores), so it is run by hand, not by CI.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/folder-names.sh
scripts/setup-deps.sh
jobs=${HF_JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 with line tables: a third quicker to build than -O2 -g, and the
# reports still name file and line.
cmake -S . -B build-asan -G Ninja -DHF_SANITIZE=ON -DHF_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  "${launcher[@]}" "$@"
cmake --build build-asan --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
