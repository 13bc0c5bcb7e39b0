#!/usr/bin/env bash
# One thread, side by side: an older velmor-cli against a newer one on the
# scaling benchmark's positions. For each "position:level" it prints the
# median time of RUNS runs of each, their ratio and the newer one's peak
# memory, and fails if the two outputs (node count included) differ.
#   compare_engines.sh OLD_CLI NEW_CLI [RUNS] [position:level ...]
set -euo pipefail
old=$1
new=$2
runs=${3:-3}
shift $(($# < 3 ? $# : 3))
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(start:15 ply-40:17)

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$new" bench --scaling --save "$dir" >/dev/null

median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# time_of CLI FILE LEVEL OUT: the search's own time in seconds; its stdout in OUT
time_of() {
    "$1" search --file "$2" --level "$3" 2>"$dir/err" >"$4"
    sed -n 's/^time \([0-9.e+-]*\) s.*/\1/p' "$dir/err"
}

status=0
for c in "${cases[@]}"; do
    position=${c%%:*}
    level=${c##*:}
    file="$dir/$position.vlm"
    old_times=()
    new_times=()
    for ((i = 0; i < runs; i++)); do
        old_times+=("$(time_of "$old" "$file" "$level" "$dir/old.out")")
        new_times+=("$(time_of "$new" "$file" "$level" "$dir/new.out")")
    done
    a=$(printf '%s\n' "${old_times[@]}" | median)
    b=$(printf '%s\n' "${new_times[@]}" | median)
    rss=$(/usr/bin/time -f '%M' "$new" search --file "$file" --level "$level" 2>&1 >/dev/null | tail -1)
    same=same
    cmp -s "$dir/old.out" "$dir/new.out" || { same=DIFFERENT; status=1; }
    echo "$position level $level: old $a s, new $b s, $(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", a / b}')x," \
        "new peak RSS $((rss / 1024)) MB, output $same"
done
exit $status
