#!/usr/bin/env bash
# Installs what is missing, checks the written rules of CONTRIBUTING.md
# (scripts/check_rules.sh: formatting and includes first, each test's label
# and timeout once the tests are built), then builds with warnings as errors
# and runs every test twice: an optimised build, and one under
# AddressSanitizer and UndefinedBehaviorSanitizer, where any sanitizer report
# fails the run. Then each fuzz target runs for a bounded time, where any
# finding fails the run. Last, the network tests, the network soak and the
# parallel searches with their tables run under ThreadSanitizer, where any race
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== written rules"
bash scripts/check_rules.sh

echo "== release build"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DVELMOR_WERROR=ON
bash scripts/check_rules.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

echo "== sanitizer build (ASan + UBSan)"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMOR_SANITIZE=ON -DVELMOR_WERROR=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
# Qt Multimedia loads sounds on a thread of its own; the frames of that thread
# are found only by the full unwinder, which lets the suppression name the library.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600

echo "== fuzz targets, 20 seconds each"
bash scripts/fuzz.sh 20

echo "== network tests, network soak, parallel searches under ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMOR_TSAN=ON -DVELMOR_BUILD_GUI=OFF -DVELMOR_WERROR=ON >/dev/null
cmake --build build-tsan --parallel "$jobs" --target velmor_net_tests velmor_dxp_tests velmor_soak_tests engine_parallel_tests strong_parallel_tests
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure --parallel "$jobs" -L '^(net|soak|engine-parallel|strong-parallel)$' --timeout 600
