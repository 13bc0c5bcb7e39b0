#!/usr/bin/env bash
# velmor-cli train: generate, fit and check on a few games, and the files
# each step writes read back by the next; the same data whatever the jobs.
set -euo pipefail
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

"$cli" train generate --games 12 --engine exact:2 --seed 7 --jobs 1 --out "$dir/one.bin" >"$dir/one.txt"
"$cli" train generate --games 12 --engine exact:2 --seed 7 --jobs 3 --out "$dir/three.bin" >/dev/null
cmp -s "$dir/one.bin" "$dir/three.bin" || fail "the data depends on the jobs"
grep -q '^12 games, [0-9]* positions' "$dir/one.txt" || fail "no summary: $(cat "$dir/one.txt")"
"$cli" train generate --games 4 --engine strong:200 --seed 7 --out "$dir/strong.bin" >/dev/null

"$cli" train fit --data "$dir/one.bin" "$dir/strong.bin" --epochs 2 --scale 100 --out "$dir/w.bin" >"$dir/fit.txt"
grep -q '^epoch 2: training' "$dir/fit.txt" || fail "no epoch 2: $(cat "$dir/fit.txt")"
"$cli" train fit --data "$dir/one.bin" --epochs 1 --init "$dir/w.bin" --out "$dir/w2.bin" >/dev/null
"$cli" train check --data "$dir/one.bin" --weights "$dir/w2.bin" --repeat 1 | grep -q '^loss 0\.' || fail "check"

head -c 100 "$dir/w.bin" >"$dir/short.bin"
if "$cli" train fit --data "$dir/one.bin" --init "$dir/short.bin" --out "$dir/w3.bin" 2>/dev/null; then
    fail "a truncated weights file was used"
fi
if "$cli" train fit --data "$dir/w.bin" --out "$dir/w3.bin" 2>/dev/null; then
    fail "a weights file was read as data"
fi
echo "train cli: ok"
