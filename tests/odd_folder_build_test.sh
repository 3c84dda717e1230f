#!/usr/bin/env bash
# Configures the program into a build folder under folders named with a
# space, a quote, a dollar sign and Japanese, as a checkout's may be, and
# builds the steps CMake runs as commands of their own (the build tree's
# share folder, the compressed changelog): each must quote its paths for
# Ninja and the shell. The compiling is left out; the suite's own build
# compiles the same lines.
# Usage: odd_folder_build_test.sh <source folder>
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build="$scratch/Tom's files/US\$ budget/ドキュメント/build"

if ! cmake -S "$source" -B "$build" -G Ninja -DHF_BUILD_TESTS=OFF -DHF_BUILD_BENCH=OFF \
    > "$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log" >&2
  echo "CMake could not configure into $build" >&2
  exit 1
fi
if ! cmake --build "$build" --target hf_build_tree_share hf_changelog > "$scratch/build.log" 2>&1; then
  cat "$scratch/build.log" >&2
  echo "the build's own commands fail under $build" >&2
  exit 1
fi
status=0
for file in share/hoshifudekan/help.html share/icons/hicolor/256x256/apps/jp.hoshifude.hoshifudekan.png \
    desktop/changelog.gz; do
  if [ ! -s "$build/$file" ]; then
    echo "the build made no $file under $build" >&2
    status=1
  fi
done
exit $status
