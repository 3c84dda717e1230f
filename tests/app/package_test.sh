#!/usr/bin/env bash
# Makes the Debian package into a temporary folder and checks it: no
# maintainer scripts (the private printing module needs no ldconfig, and a
# package with a postrm stays in dpkg's list after "apt remove" until it is
# purged), dependencies read from the program and the printing module both,
# and nothing lintian warns of but the missing manual page. The build's
# install_manifest.txt is left as it was, as the install test leaves it.
# Usage: package_test.sh <build folder>
set -euo pipefail
build=$1
out=$(mktemp -d)
source "$(dirname "$0")/manifest_guard.sh"
manifest_guard_start "$build"
trap 'rm -rf "$out"; manifest_guard_cleanup' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" > "$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  echo "cpack could not make the package" >&2
  exit 1
fi
debs=("$out"/*.deb)
deb=${debs[0]}

status=0
manifest_guard_check "making the package" || status=1

scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -xE 'preinst|postinst|prerm|postrm|triggers' || true)
if [ -n "$scripts" ]; then
  echo "the package has maintainer scripts: $(echo $scripts)" >&2
  status=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libcups2 libqpdf; do
  if ! grep -q "\b$library" <<< "$depends"; then
    echo "the package does not depend on $library: $depends" >&2
    status=1
  fi
done

if command -v lintian > /dev/null; then
  findings=$(lintian --no-cfg --suppress-tags no-manual-page "$deb" 2> /dev/null || true)
  if [ -n "$findings" ]; then
    echo "$findings" >&2
    status=1
  fi
fi
exit $status
