#!/usr/bin/env bash
# velmor-cli match: the summary's lines, its PDN, its refusals.
set -euo pipefail
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

out=$("$cli" match --a level:1 --b level:1 --games 2 --pdn "$dir/games.pdn" 2>"$dir/err")
[ "$(sed -n 1p <<<"$out")" = "match: level:1 - level:1, 2 games from 200 openings" ] || fail "head: $out"
grep -Eq '^result: \+[0-2] =[0-2] -[0-2] \(wins, draws, losses of level:1\)$' <<<"$out" || fail "result: $out"
# Two level-1 engines play the same game from each side: an even score.
grep -q '^score: 50\.0%$' <<<"$out" || fail "score: $out"
grep -Eq '^elo ([+-][0-9]+\.[0-9] \+-[0-9]+\.[0-9] \(95%\)|[+-]inf \(95%: (above|below) [+-][0-9.]+\))$' <<<"$out" ||
    fail "elo: $out"
grep -Eq '^endings: [a-z0-9, ]+ [12]$' <<<"$out" || fail "endings: $out"
[ "$(grep -c '^match: [12]/2 games, level:1 ' "$dir/err")" -eq 2 ] || fail "progress: $(cat "$dir/err")"
[ "$(grep -c '^\[Event "velmor-cli match"\]$' "$dir/games.pdn")" -eq 2 ] || fail "pdn games"
[ "$(grep -c '^\[FEN "W:W' "$dir/games.pdn")" -eq 2 ] || fail "pdn openings"
awk -v dir="$dir" '/^\[Event /{n++} {print > (dir "/game" n ".pdn")}' "$dir/games.pdn"
for n in 1 2; do
    "$cli" pdn replay "$dir/game$n.pdn" >/dev/null 2>&1 || fail "game $n does not replay"
done

# The same seed, the same games.
"$cli" match --a level:2 --b level:1 --games 4 --seed 5 --pdn "$dir/a.pdn" >/dev/null 2>&1
"$cli" match --a level:2 --b level:1 --games 4 --seed 5 --jobs 3 --pdn "$dir/b.pdn" >/dev/null 2>&1
cmp -s "$dir/a.pdn" "$dir/b.pdn" || fail "jobs change the games"

printf '# mine\nW:W31,32,33:B1,2,3\n' >"$dir/openings.txt"
grep -q '^match: level:1 - level:2, 2 games from 1 opening$' <<<"$("$cli" match --a level:1 --b level:2 --games 2 \
    --openings "$dir/openings.txt" 2>/dev/null)" || fail "--openings"
printf 'W:W31:B1\nnot a fen\n' >"$dir/bad.txt"
! "$cli" match --a level:1 --b level:1 --games 2 --openings "$dir/bad.txt" 2>"$dir/err" >/dev/null || fail "bad openings"
grep -q 'bad.txt: line 2: ' "$dir/err" || fail "bad line not named: $(cat "$dir/err")"
! "$cli" match --a exact --b level:1 --games 2 2>/dev/null || fail "a timed engine without a time"
! "$cli" match --a level:1 --b level:1 --games 3 2>/dev/null || fail "an odd number of games"
! "$cli" match --a level:0 --b level:1 --games 2 2>/dev/null || fail "level 0"
echo "velmor-cli match: all checks passed"
