#!/usr/bin/env bash
# Makes the Debian package into a temporary folder and checks it: no
# maintainer scripts (the private printing module needs no ldconfig, and a
# package with a postrm stays in dpkg's list after "apt remove" until it is
# purged), dependencies read from the program and the printing module both,
# and nothing lintian warns of but the missing manual page. The build's
# install_manifest.txt is left as it was, as the install test leaves it.
# Without lintian the test fails at once instead of checking less
# (HF_LINTIAN names another command in its place).
# Usage: package_test.sh <build folder>
set -euo pipefail
build=$1
lintian=${HF_LINTIAN:-lintian}
if ! command -v "$lintian" > /dev/null; then
  echo "$lintian is not installed, so the package cannot be checked; scripts/setup-deps.sh installs it" >&2
  exit 1
fi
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

# lintian ends with 1 when it warns of something, and with more when it
# could not check the package at all.
linted=0
findings=$("$lintian" --no-cfg --suppress-tags no-manual-page "$deb" 2> "$out/lintian.log") || linted=$?
if [ -n "$findings" ]; then
  echo "$findings" >&2
  status=1
fi
if [ "$linted" -gt 1 ]; then
  cat "$out/lintian.log" >&2
  echo "lintian could not check the package ($linted)" >&2
  status=1
fi
exit $status
