#!/usr/bin/env bash
# Installs the build into a temporary prefix the desktop reads, so that the
# install brings the desktop's caches up to date there, removes it again
# with scripts/uninstall.sh and checks that the prefix is as it was: the same
# files with the same contents, no folder more. Once into a prefix with only
# bin/, lib/ and share/ (as a fresh /usr/local), once into one that holds
# another program's file kind, launcher and icon with their caches. The
# build's install_manifest.txt is left as it was (see manifest_guard.sh).
# Usage: uninstall_test.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
source "$(dirname "$0")/manifest_guard.sh"
manifest_guard_start "$build"
trap 'rm -rf "$scratch"; manifest_guard_cleanup' EXIT
unset DESTDIR

# Every folder and file under the prefix, with the contents of each file.
tree_state() {
  (cd "$1" && find . -mindepth 1 -printf '%y %p\n' | LC_ALL=C sort \
    && find . -type f -exec cksum {} + | LC_ALL=C sort -k 3)
}

another_program() {
  local share=$1/share
  mkdir -p "$share/mime/packages" "$share/applications" "$share/icons/hicolor/48x48/apps"
  cat > "$share/mime/packages/other.xml" << 'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other-kind">
    <comment>Other kind</comment>
    <glob pattern="*.otherkind"/>
  </mime-type>
</mime-info>
EOF
  printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other %%f\nMimeType=application/x-other-kind;\n' \
    > "$share/applications/other.desktop"
  printf '[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\n' \
    > "$share/icons/hicolor/index.theme"
  cp "$source/desktop/icon-48.png" "$share/icons/hicolor/48x48/apps/other.png"
  update-mime-database "$share/mime"
  update-desktop-database -q "$share/applications"
  # The icon cache only where the tool is installed, as the install does.
  if command -v gtk-update-icon-cache > /dev/null; then
    gtk-update-icon-cache -q -t -f "$share/icons/hicolor"
  fi
}

status=0
for machine in fresh shared; do
  prefix=$scratch/$machine/usr/local
  mkdir -p "$prefix/bin" "$prefix/lib" "$prefix/share"
  export XDG_DATA_DIRS=$prefix/share
  [ "$machine" = fresh ] || another_program "$prefix"
  before=$(tree_state "$prefix")

  cmake --install "$build" --prefix "$prefix" --component Unspecified > /dev/null
  manifest_guard_check "the install" || status=1
  # The install refreshed the caches, or the removal has none to tidy.
  for cache in share/mime/mime.cache share/applications/mimeinfo.cache; do
    if [ ! -e "$prefix/$cache" ]; then
      echo "$machine: the install into a prefix the desktop reads made no $cache" >&2
      status=1
    fi
  done

  "$source/scripts/uninstall.sh" "$build/install_manifest_Unspecified.txt"
  after=$(tree_state "$prefix")
  if [ "$after" != "$before" ]; then
    echo "$machine: the removal did not leave the prefix as it was:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    status=1
  fi
done
exit $status
