#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one for
# a bounded time on a scratch copy of its seed corpus: fuzz.sh [SECONDS_EACH].
# Any crash, leak or sanitizer report fails the run; the input is left in
# build-fuzz/findings for a regular test case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bash scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELMOR_BUILD_GUI=OFF -DVELMOR_BUILD_TESTS=OFF \
  -DVELMOR_SANITIZE=ON -DVELMOR_FUZZ=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build-fuzz/findings
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  scratch=$(mktemp -d)
  cp -r "$corpus". "$scratch"/
  echo "== fuzz_$name for ${seconds}s"
  ./build-fuzz/"fuzz_$name" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name-" "$scratch" 2>&1 | grep -E '^(#|stat::number_of_executed_units|==|SUMMARY|INFO: Running)' | tail -5
  rc=${PIPESTATUS[0]}
  rm -rf "$scratch"
  [ "$rc" -eq 0 ] || { echo "fuzz_$name failed (exit $rc)"; exit 1; }
done
