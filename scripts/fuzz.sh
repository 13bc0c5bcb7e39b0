#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan, assertions kept) and
# runs each one for a bounded time on a scratch copy of its seed corpus:
# fuzz.sh [SECONDS_EACH]. Any crash, leak, failed check or sanitizer report
# fails the run; the input is left in build-fuzz/findings, to be added to
# tests/fuzz/regressions/<target>/ as a regular test case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
  -DCMAKE_CXX_COMPILER=clang++ -DVELMOR_BUILD_GUI=OFF -DVELMOR_BUILD_TESTS=OFF \
  -DVELMOR_SANITIZE=ON -DVELMOR_FUZZ=ON >/dev/null
targets=()
for corpus in tests/fuzz/corpus/*/; do targets+=("fuzz_$(basename "$corpus")"); done
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}" --target "${targets[@]}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build-fuzz/findings
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  scratch=$(mktemp -d)
  cp -r "$corpus". "$scratch"/
  # Inputs found before are seeds too, read but never written.
  regressions=()
  [ -d "tests/fuzz/regressions/$name" ] && regressions=("tests/fuzz/regressions/$name")
  echo "== fuzz_$name for ${seconds}s"
  set +e
  ./build-fuzz/"fuzz_$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name-" "$scratch" "${regressions[@]}" > "build-fuzz/findings/$name.log" 2>&1
  rc=$?
  set -e
  rm -rf "$scratch"
  grep -E '^(violation|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)' "build-fuzz/findings/$name.log" | head -20 || true
  grep -E '^stat::number_of_executed_units' "build-fuzz/findings/$name.log" || true
  [ "$rc" -eq 0 ] || { echo "fuzz_$name failed (exit $rc), log in build-fuzz/findings/$name.log"; exit 1; }
done
