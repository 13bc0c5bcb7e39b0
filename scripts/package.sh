#!/usr/bin/env bash
# Installs what is missing, builds a release and packs it for Debian:
# build/velmor_VERSION_amd64.deb, for `sudo apt-get install ./build/velmor_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
cd build
cpack -G DEB
