#!/usr/bin/env bash
# Plays a whole network game between two velmor programs, each on an X server
# of its own, over loopback, with chat lines on the way; both must announce
# the result. Lasts a few minutes, so ctest leaves it out.
#   tests/e2e/whole_game.sh [BUILD_DIR] [SCREENSHOT_DIR]
# The final screenshot of each program goes to SCREENSHOT_DIR
# (default /tmp/velmor-whole-game): server.png and client.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-e2e}
shots=${2:-/tmp/velmor-whole-game}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target velmor_e2e_tests
VELMOR_E2E_SHOTS="$shots" "$build/velmor_e2e_tests" --gtest_filter='WholeNetworkGame.*'
