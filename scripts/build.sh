#!/usr/bin/env bash
# Configures and builds into build/ (after installing what is missing).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
# Headers added to a target since the last build are not always seen by
# AUTOMOC's incremental check; dropping its stamps makes it rescan (it still
# regenerates only what changed).
find build -path '*_autogen/timestamp' -delete
cmake --build build --parallel "$(nproc)"
