#!/usr/bin/env bash
# velmor-cli's collection commands: the games listed with their faults, the filter, the generator.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }

printf '[White "Anne"]\r\n[Black "Paul"]\r\n[Event "Open"]\r\n[Result "2-0"]\r\n1. 32-28 19-23 2-0\r\n\r\n[White "Paul"]\r\n[Black "Anne"]\r\n1. 32-28 19-23 2. 28-22 *\r\n1. 31-26 {[a] (b)} *\r\n' > "$work/three.pdn"
got=$("$cli" pdn list "$work/three.pdn" 2>/dev/null)
expected=$(printf '1\tAnne\tPaul\tOpen\t\t2-0\t2 plies\n2\tPaul\tAnne\t\t\t\t3 plies\tFAULT %s\n3\t\t\t\t\t\t1 plies' \
  "PDN invalide, coup 2 des blancs (28-22): 28-22 n'est pas un coup permis dans cette position")
[ "$got" = "$expected" ] || fail "pdn list: [$got]"
got=$("$cli" pdn list "$work/three.pdn" --filter anne 2>/dev/null | cut -f1 | tr '\n' ' ')
[ "$got" = "1 2 " ] || fail "pdn list --filter: [$got]"

"$cli" pdn generate --games 50 --seed 3 --out "$work/generated.pdn" 2>/dev/null || fail "pdn generate"
[ "$("$cli" pdn list "$work/generated.pdn" 2>/dev/null | wc -l)" -eq 50 ] || fail "generated games listed"
"$cli" pdn list "$work/generated.pdn" 2>/dev/null | grep -q FAULT && fail "a generated game is faulty"
cmp -s "$work/generated.pdn" <("$cli" pdn generate --games 50 --seed 3 --out /dev/stdout 2>/dev/null) \
  || fail "pdn generate is not the same from the same seed"

err=$("$cli" pdn list "$work/none.pdn" 2>&1 >/dev/null); status=$?
[ $status -eq 1 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "pdn list of a missing file: $status [$err]"

printf '[White "A"]\n1. 35-30 16-21 2. 40-35 11-16 3. 45-40 6-11 4. 50-45 1-6 5. 34-29 19-24 6. 30x19 14x34 7. 40x29 9-14 8. 45-40 3-9 9. 40-34 13-19 10. 44-40 8-13 11. 49-44 2-8 12. 35-30 20-24 13. 29x20 15x35 *\n' > "$work/blunder.pdn"
cat "$work/three.pdn" "$work/blunder.pdn" > "$work/four.pdn"
"$cli" analyse "$work/four.pdn" --game 4 --nodes 20000 --out "$work/analysed.pdn" 2> "$work/progress.txt" || fail "analyse"
tr '\n' ' ' < "$work/analysed.pdn" | grep -q '12\. 35-30?? {eval -1\.[0-9][0-9]; best [0-9-]*; line 20-24 29x20 15x35' \
  || fail "analyse marks the blunder: $(cat "$work/analysed.pdn")"
grep -q 'position 27/27' "$work/progress.txt" || fail "analyse progress: $(cat "$work/progress.txt")"
[ "$("$cli" pdn list "$work/analysed.pdn" 2>/dev/null)" = "$(printf '1\tA\t?\t?\t????.??.??\t*\t26 plies')" ] \
  || fail "the analysed game reads back"
"$cli" analyse "$work/four.pdn" --game 4 --engine exact --level 6 2>/dev/null | grep -q '35-30??' || fail "analyse --engine exact"
err=$("$cli" analyse "$work/four.pdn" --game 2 --nodes 100 2>&1 >/dev/null); status=$?
[ $status -eq 1 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "analyse of a faulty game: $status [$err]"
err=$("$cli" analyse "$work/four.pdn" --game 5 2>&1 >/dev/null); status=$?
[ $status -eq 1 ] || fail "analyse of a game not there: $status [$err]"

[ $failures -eq 0 ] || exit 1
