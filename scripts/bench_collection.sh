#!/usr/bin/env bash
# The collection benchmark (not a test): a generated file of GAMES games
# (120000 unless given) indexed, then listed with every game replayed, each
# under /usr/bin/time -v for its time and peak memory.
# Usage: bash scripts/bench_collection.sh [BUILD_DIR] [GAMES]
set -eu
build=${1:-build}
games=${2:-120000}
file=${TMPDIR:-/tmp}/velmor-collection-$games.pdn
[ -f "$file" ] || "$build/velmor-cli" pdn generate --games "$games" --seed 1 --out "$file"
echo "file: $file, $(stat -c %s "$file") bytes"
for step in index list; do
  echo "== velmor-cli pdn $step"
  /usr/bin/time -v "$build/velmor-cli" pdn "$step" "$file" 2>&1 >/dev/null \
    | grep -E 'indexed|games \(|Elapsed|Maximum resident'
done
"$build/velmor-cli" pdn index "$file" 2>/dev/null
