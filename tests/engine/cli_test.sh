#!/usr/bin/env bash
# velmor-cli search, selfplay, bench and perft: byte-exact output on fixed inputs.
set -euo pipefail
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
same() { [ "$2" == "$3" ] || { echo "expected:"; echo "$2"; echo "actual:"; echo "$3"; fail "$1"; }; }

"$cli" newgame --human B >"$dir/start.vlm"
expected='0 30-41
0 32-43
0 32-41
0 34-45
0 34-43
0 36-47
0 36-45
0 38-49
0 38-47
result 0
nodes 136
chosen 30-41'
same "search level 4" "$expected" "$("$cli" search --file "$dir/start.vlm" --level 4 2>/dev/null)"
for hash in 0 1; do
    same "search level 4, --hash $hash" "$expected" \
        "$("$cli" search --file "$dir/start.vlm" --level 4 --hash "$hash" 2>/dev/null)"
done

# Level and options from the file unless given; --threads keeps every line but the node count.
single=$("$cli" search --file "$dir/start.vlm" --level 7 --aggressive on 2>/dev/null)
parallel=$("$cli" search --file "$dir/start.vlm" --level 7 --aggressive on --threads 4 2>/dev/null)
same "search with threads" "$(grep -v '^nodes' <<<"$single")" "$(grep -v '^nodes' <<<"$parallel")"
same "level from the file" "$("$cli" search --file "$dir/start.vlm" --level 3 2>/dev/null)" \
    "$("$cli" search --file "$dir/start.vlm" 2>/dev/null)"

# No legal move for the computer: an empty list.
sed 's/N/X/g' "$dir/start.vlm" >"$dir/empty.vlm"
same "cannot move" $'result -1000000\nnodes 1\nchosen none' "$("$cli" search --file "$dir/empty.vlm" 2>/dev/null)"

a=$("$cli" selfplay --level 3 --max-plies 40)
b=$("$cli" selfplay --level 3 --max-plies 40 --threads 3)
same "selfplay is deterministic" "$a" "$b"
same "selfplay opening" $'B 69-58\nN 30-41' "$(head -2 <<<"$a")"
same "selfplay ply count" 41 "$(wc -l <<<"$a" | tr -d ' ')"
same "selfplay end" "result ply limit reached" "$(tail -1 <<<"$a")"
grep -Eq '^result [BN] has no legal move$' <<<"$("$cli" selfplay --level 1 --max-plies 1000 | tail -1)" ||
    fail "selfplay to the end"

# The strong engine: one line per completed depth, then its move; the same
# lines but the times from one fixed-depth search to the next.
strong=$("$cli" search --file "$dir/start.vlm" --engine strong --depth 6 2>/dev/null)
same "strong search depths" 6 "$(grep -Ec '^depth [1-6] score -?[0-9]+ nodes [0-9]+ time [0-9]+ pv( [0-9]+[-x][0-9]+)+$' <<<"$strong")"
grep -Eq '^move [0-9]+-[0-9]+$' <<<"$(tail -1 <<<"$strong")" || fail "strong search move: $strong"
untimed() { sed 's/ time [0-9]*//'; }
same "strong search is deterministic" "$(untimed <<<"$strong")" \
    "$("$cli" search --file "$dir/start.vlm" --engine strong --depth 6 2>/dev/null | untimed)"
same "strong search cannot move" "move none" "$("$cli" search --file "$dir/empty.vlm" --engine strong --depth 3 2>/dev/null)"
"$cli" search --file "$dir/start.vlm" --engine strong --time 0.05 --threads 2 2>/dev/null | tail -1 | grep -Eq '^move ' ||
    fail "strong search on time"
! "$cli" search --file "$dir/start.vlm" --engine strong 2>/dev/null || fail "strong search needs a limit"
! "$cli" search --file "$dir/start.vlm" --engine other --depth 3 2>/dev/null || fail "unknown engine accepted"
grep -Eq '^strong bench: [0-9]+ nodes$' <<<"$("$cli" bench --engine strong --depth 5 --time 0.01 2>/dev/null | tail -1)" ||
    fail "strong bench"

same "bench fingerprint" "bench: 1525 nodes" "$("$cli" bench --level 3 2>/dev/null | tail -1)"
scaling=$("$cli" bench --scaling --level 6 --threads 3 2>/dev/null) || fail "bench --scaling: $scaling"
same "bench --scaling runs" 9 "$(grep -c ' threads [123]: .* speed-up .*chosen ' <<<"$scaling")"
"$cli" bench --scaling --save "$dir" >/dev/null
same "scaling positions saved" "$("$cli" search --file "$dir/ply-40.vlm" --level 5 --threads 3 | grep -v nodes)" \
    "$("$cli" search --file "$dir/ply-40.vlm" --level 5 2>/dev/null | grep -v nodes)"
same "perft" "perft 7 1049442" "$("$cli" perft 7 --unique 2>/dev/null)"
echo "velmor-cli engine commands: all checks passed"
