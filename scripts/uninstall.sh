#!/usr/bin/env bash
# Removes what "cmake --install build" put on the machine, as the build's
# install_manifest.txt (or the list given) names it: its files; the program's
# own folders under lib/, share/ and share/doc/ whole, with whatever an
# earlier install left there; the desktop's file-kind, application and icon
# caches brought up to date, or removed when nothing is left for them to
# describe; and the folders left empty, up to the prefix's bin/, lib/ and
# share/.
# Usage: uninstall.sh [install_manifest.txt]
set -euo pipefail
manifest=${1:-$(dirname "$0")/../build/install_manifest.txt}
if [ ! -r "$manifest" ]; then
  echo "$manifest cannot be read: it lists what \"cmake --install build\" installed" >&2
  exit 1
fi
mapfile -t files < "$manifest"

# The prefix is where the program went: <prefix>/bin/hoshifudekan.
prefix=
for file in "${files[@]}"; do
  case $file in
    /*/bin/hoshifudekan) prefix=${file%/bin/hoshifudekan} ;;
  esac
done
if [ -z "$prefix" ]; then
  echo "$manifest lists no installed program" >&2
  exit 1
fi
share=$prefix/share

folders=()
for file in "${files[@]}"; do
  [ -n "$file" ] || continue
  rm -f -- "$file"
  folders+=("$(dirname -- "$file")")
done
for own in lib/hoshifudekan share/hoshifudekan share/doc/hoshifudekan; do
  rm -rf -- "${prefix:?}/$own"
  folders+=("$prefix/$own")
done

refresh() {
  if command -v "$1" > /dev/null; then
    "$@" || echo "$1 failed; the desktop may know removed files until it runs" >&2
  else
    echo "$1 is not installed; the desktop may know removed files until it runs" >&2
  fi
}

# Each cache is the refresh's own output: with no file left to describe, it
# goes with the install.
if [ -d "$share/mime" ]; then
  if [ -n "$(find "$share/mime/packages" -maxdepth 1 -name '*.xml' -print -quit 2> /dev/null)" ]; then
    [ ! -e "$share/mime/mime.cache" ] || refresh update-mime-database "$share/mime"
  else
    find "$share/mime" -mindepth 1 -maxdepth 1 ! -name packages -exec rm -rf -- {} +
  fi
  folders+=("$share/mime/packages")
fi
if [ -e "$share/applications/mimeinfo.cache" ]; then
  if [ -n "$(find "$share/applications" -name '*.desktop' -print -quit)" ]; then
    refresh update-desktop-database -q "$share/applications"
  else
    rm -f -- "$share/applications/mimeinfo.cache"
  fi
  folders+=("$share/applications")
fi
if [ -e "$share/icons/hicolor/icon-theme.cache" ]; then
  refresh gtk-update-icon-cache -q -t -f "$share/icons/hicolor"
fi

# Folders left empty go, each up to the prefix's own bin/, lib/ and share/.
for folder in "${folders[@]}"; do
  while [[ $folder == "$prefix"/*/* ]]; do
    if [ -d "$folder" ]; then
      rmdir -- "$folder" 2> /dev/null || break
    fi
    folder=$(dirname -- "$folder")
  done
done
