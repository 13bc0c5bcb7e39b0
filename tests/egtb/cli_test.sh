#!/usr/bin/env bash
# velmor-cli egtb: a small build, its report, and probes of the files it wrote.
set -euo pipefail
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
same() { [ "$2" == "$3" ] || { echo "expected:"; echo "$2"; echo "actual:"; echo "$3"; fail "$1"; }; }

report=$("$cli" egtb build --pieces 2 --out "$dir/tables" --threads 2)
grep -Eq '^1 pieces: 380 positions .* 222 bytes on disk, verified in ' <<<"$report" || fail "1-piece line: $report"
grep -Eq '^2 pieces: 35370 positions .* 17987 bytes on disk, verified in ' <<<"$report" || fail "2-piece line: $report"
[ -s "$dir/tables/velmor-egtb-2.bin" ] || fail "no 2-piece file"

probe() { "$cli" egtb probe --dir "$dir/tables" --fen "$1"; }
same "king takes king" "win 1" "$(probe 'W:WK28:BK23')"
same "corner trap" "loss 2" "$(probe 'B:WK5:BK46')"
same "kings far apart" "draw" "$(probe 'W:WK1:BK50')"

grep -Eq '^opened 2 pieces in .*; 1000 probes of 2 pieces: .* ns each' <<<"$("$cli" egtb bench --dir "$dir/tables" --probes 1000)" ||
    fail "egtb bench"

# The default place, under XDG_DATA_HOME.
XDG_DATA_HOME="$dir/xdg" "$cli" egtb build --pieces 1 --threads 1 >/dev/null
same "default directory" "win 1" "$(XDG_DATA_HOME="$dir/xdg" "$cli" egtb probe --fen 'W:W28:B')"

# Refusals: too many pieces, no tables, a truncated file, a missing subcommand.
! probe 'W:WK1,K2,K3:BK46' 2>/dev/null || fail "three pieces in 2-piece tables"
! "$cli" egtb probe --dir "$dir/none" --fen 'W:WK1:BK50' 2>/dev/null || fail "probe without tables"
head -c 100 "$dir/tables/velmor-egtb-2.bin" >"$dir/short" && mv "$dir/short" "$dir/tables/velmor-egtb-2.bin"
! probe 'W:WK28:BK23' 2>/dev/null || fail "truncated file read"
same "1 piece still answers" "win 1" "$(probe 'W:W28:B')"
! "$cli" egtb 2>/dev/null || fail "egtb without build or probe"
! "$cli" egtb build --pieces 9 --out "$dir/x" 2>/dev/null || fail "--pieces 9 accepted"
echo "velmor-cli egtb: all checks passed"
