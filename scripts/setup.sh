#!/usr/bin/env bash
# Installs what Velmor needs to build, run and test on Debian. Safe to run again:
# it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools libgl-dev libx11-dev
  libgtest-dev googletest
  clang libclang-rt-14-dev clang-format-14 jq
  xvfb xauth x11-utils xdotool imagemagick
  desktop-file-utils shared-mime-info libglib2.0-bin qt6-translations-l10n
  dpkg-dev file appstream groff-base
  fonts-comic-neue
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
