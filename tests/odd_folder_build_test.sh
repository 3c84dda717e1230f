#!/usr/bin/env bash
# Configures and builds the program from a checkout under folders named with
# a space, a quote, a dollar sign, an ampersand and Japanese, as a checkout's
# may be, into a build folder beside it, then asks Ninja what is left to do:
# nothing, or the build was never up to date there. Built are a few targets
# with each kind of dependency the build has: the steps CMake runs as
# commands of their own (the build tree's share folder, the compressed
# changelog), a class moc reads from a header (the platform widgets' moc
# output), a source that includes its own moc output (the exit driver
# plugin), a plain object and a header's own check. The rest compiles the
# same lines; the suite's own build compiles it. No compiler launcher: the
# compiler names the files under the checkout by their full paths, as it
# does in CI.
# Usage: odd_folder_build_test.sh <source folder>
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
odd="$scratch/Tom's files/US\$ budget & more/ドキュメント"
mkdir -p "$odd"
# The checkout under the odd folders is the source folder itself, reached
# through a link, so that the compiler opens every file by the odd path.
checkout="$odd/checkout"
ln -s "$source" "$checkout"
build="$odd/build"

if ! cmake -S "$checkout" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_BUILD_BENCH=OFF \
    > "$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log" >&2
  echo "CMake could not configure into $build" >&2
  exit 1
fi
moc_object=$(ninja -C "$build" -t targets all | grep -o '^[^:]*hf_platform_widgets\.dir/[^:]*mocs[^:/]*\.cpp\.o' | head -n 1)
plain_object=$(ninja -C "$build" -t targets all | grep -o '^[^:]*hf_platform_text\.dir/[^:]*VbNumbers\.cpp\.o' | head -n 1)
header_check=$(ninja -C "$build" -t targets all | grep -o '^[^:]*header_check\.dir/[^:]*platform_base_VbNumbers_h\.cpp\.o' | head -n 1)
if [ -z "$moc_object" ] || [ -z "$plain_object" ] || [ -z "$header_check" ]; then
  echo "the build has no object for the platform widgets' moc output, VbNumbers.cpp or VbNumbers.h's check" >&2
  exit 1
fi
targets=(hf_build_tree_share hf_changelog hf_exit_driver "$moc_object" "$plain_object" "$header_check")
if ! cmake --build "$build" --target "${targets[@]}" > "$scratch/build.log" 2>&1; then
  cat "$scratch/build.log" >&2
  echo "the build fails under $build" >&2
  exit 1
fi
status=0
for file in share/hoshifudekan/help.html share/icons/hicolor/256x256/apps/jp.hoshifude.hoshifudekan.png \
    desktop/changelog.gz tests/app/plugins/generic/libhf_exit_driver.so; do
  if [ ! -s "$build/$file" ]; then
    echo "the build made no $file under $build" >&2
    status=1
  fi
done
left=$(ninja -C "$build" -n -d explain "${targets[@]}" 2>&1)
if ! grep -q '^ninja: no work to do\.$' <<< "$left"; then
  echo "$left" >&2
  echo "the build under $build is not up to date right after it was built" >&2
  status=1
fi
exit $status
