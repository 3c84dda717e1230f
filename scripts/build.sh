#!/usr/bin/env bash
# Configures and builds into build/ (after installing what is missing). The
# first run configures; later runs only build what changed (the build itself
# configures again when a CMakeLists.txt changed). Arguments go to CMake and
# make it configure again. HF_JOBS limits the build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/folder-names.sh
scripts/setup-deps.sh
if [ ! -f build/build.ninja ] || [ $# -gt 0 ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
fi
cmake --build build --parallel "${HF_JOBS:-$(nproc)}"
