#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# every installed file, a valid desktop entry and metainfo, and no path of
# the build machine inside the installed program.
# Usage: install_test.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" --strip > /dev/null

id=jp.hoshifude.hoshifudekan
expected=(
  bin/hoshifudekan
  share/hoshifudekan/Sample1.nd2
  share/hoshifudekan/SampleT2.nd2
  share/hoshifudekan/help.html
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/mime/packages/$id.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/48x48/apps/$id.png
  share/icons/hicolor/256x256/apps/$id.png
)
status=0
for f in "${expected[@]}"; do
  if [ ! -s "$prefix/$f" ]; then
    echo "missing after install: $f" >&2
    status=1
  fi
done
[ -x "$prefix/bin/hoshifudekan" ] || { echo "the program is not executable" >&2; status=1; }

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > /dev/null || status=1
fi
if command -v xmllint > /dev/null; then
  xmllint --noout "$prefix/share/mime/packages/$id.xml" || status=1
fi

# An installed program must not depend on where it was built.
for dir in "$(cd "$source" && pwd)" "$(cd "$build" && pwd)"; do
  if grep -qaF "$dir" "$prefix/bin/hoshifudekan"; then
    echo "the installed program holds the path $dir" >&2
    status=1
  fi
done
exit $status
