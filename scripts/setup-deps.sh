#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, and only
# those that are missing ("apt-get update" runs only then).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libharfbuzz-dev libicu-dev libfontconfig-dev
  fonts-ipafont-mincho fonts-ipafont-gothic
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  cups cups-bsd printer-driver-cups-pdf libcups2-dev poppler-utils
  xvfb xauth
  libqpdf-dev qpdf
  libjpeg-dev
  clang libclang-rt-14-dev
  qt6-translations-l10n
  desktop-file-utils shared-mime-info appstream libxml2-utils dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
      echo "Installing packages needs root, and sudo is not installed. Run, with root's password:" >&2
      echo "  su -c $(realpath "$0")" >&2
      echo "then this command again." >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
