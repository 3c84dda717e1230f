#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# every installed file, a valid desktop entry and metainfo, and no path of
# the build machine inside the installed program (except in a sanitized
# build). The build's install_manifest.txt is left as it was: it lists what
# the user's own install put on the machine, for its removal, and it may
# belong to root.
# Usage: install_test.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
source "$(dirname "$0")/manifest_guard.sh"
manifest_guard_start "$build"
trap 'rm -rf "$prefix"; manifest_guard_cleanup' EXIT

cmake --install "$build" --prefix "$prefix" --strip --component Unspecified > /dev/null

status=0
manifest_guard_check "the install" || status=1

id=jp.hoshifude.hoshifudekan
expected=(
  bin/hoshifudekan
  lib/hoshifudekan/libhoshifudekan-printing.so
  lib/hoshifudekan/hoshifudekan-picture-decoder
  share/hoshifudekan/Sample1.nd2
  share/hoshifudekan/SampleT2.nd2
  share/hoshifudekan/help.html
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/mime/packages/$id.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/48x48/apps/$id.png
  share/icons/hicolor/256x256/apps/$id.png
  share/doc/hoshifudekan/copyright
  share/doc/hoshifudekan/changelog.gz
)
for f in "${expected[@]}"; do
  if [ ! -s "$prefix/$f" ]; then
    echo "missing after install: $f" >&2
    status=1
  fi
done
[ -x "$prefix/bin/hoshifudekan" ] || { echo "the program is not executable" >&2; status=1; }
[ -x "$prefix/lib/hoshifudekan/hoshifudekan-picture-decoder" ] \
  || { echo "the picture decoder is not executable" >&2; status=1; }

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
fi
# The program takes no file on its command line: an entry that claimed the
# file kinds would start it without the file double-clicked.
if grep -q '^MimeType=' "$prefix/share/applications/$id.desktop" \
    && ! grep -q '^Exec=.*%[fFuU]' "$prefix/share/applications/$id.desktop"; then
  echo "the desktop entry claims file kinds but its Exec takes no file" >&2
  status=1
fi
# The desktop's caches are refreshed only in a prefix it reads; a staging or
# package folder must not hold caches of its own.
for cache in share/mime/mime.cache share/applications/mimeinfo.cache; do
  if [ -e "$prefix/$cache" ]; then
    echo "an install into a folder the desktop does not read wrote $cache" >&2
    status=1
  fi
done
gzip -t "$prefix/share/doc/hoshifudekan/changelog.gz" || status=1

if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > /dev/null || status=1
fi
if command -v xmllint > /dev/null; then
  xmllint --noout "$prefix/share/mime/packages/$id.xml" || status=1
fi

# An installed program must not depend on where it was built. A sanitized
# build is for testing only and never installed for use: AddressSanitizer
# writes the source and build paths into its instrumentation.
if ! grep -q '^HF_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  for dir in "$(cd "$source" && pwd)" "$(cd "$build" && pwd)"; do
    for program in bin/hoshifudekan lib/hoshifudekan/hoshifudekan-picture-decoder; do
      if grep -qaF "$dir" "$prefix/$program"; then
        echo "the installed $program holds the path $dir" >&2
        status=1
      fi
    done
  done
fi
exit $status
