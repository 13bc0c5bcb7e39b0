#!/usr/bin/env bash
# A short self-play soak: every invariant holds after every ply, the run is
# the same for the same seed and whatever the number of search threads, and
# any game replays by itself.
set -u
cli=$1
failures=0

first=$("$cli" soak --games 40 --seed 2024 --max-plies 200 2>/dev/null) || { echo "FAIL soak: $first"; failures=$((failures + 1)); }
again=$("$cli" soak --games 40 --seed 2024 --max-plies 200 2>/dev/null)
[ "$first" = "$again" ] || { echo "FAIL same seed, different runs: [$first] [$again]"; failures=$((failures + 1)); }
single=$("$cli" soak --games 40 --seed 2024 --max-plies 200 --threads 1 2>/dev/null)
[ "$first" = "$single" ] || { echo "FAIL one search thread plays other games: [$first] [$single]"; failures=$((failures + 1)); }

# Games 5 to 8 alone, then 5 and 6 followed by 7 and 8: the same totals.
whole=$("$cli" soak --games 4 --first 5 --seed 9 2>/dev/null)
part1=$("$cli" soak --games 2 --first 5 --seed 9 2>/dev/null)
part2=$("$cli" soak --games 2 --first 7 --seed 9 2>/dev/null)
plies() { sed -E 's/.* ([0-9]+) plies,.*/\1/' <<<"$1"; }
[ "$(plies "$whole")" -eq $(( $(plies "$part1") + $(plies "$part2") )) ] \
  || { echo "FAIL games do not replay by themselves: [$whole] [$part1] [$part2]"; failures=$((failures + 1)); }

# Every game's moves go through standard notation, FEN and PDN and come back
# the same; these ten games hold every kind of move, a capture whose route
# needs its landing squares included.
kinds=$("$cli" soak --games 10 --seed 1 --max-plies 300 2>/dev/null) || { echo "FAIL soak: $kinds"; failures=$((failures + 1)); }
for kind in "simple moves" "captures" "multiple" "written with landing squares" "king moves" "crownings"; do
  grep -Eq "[1-9][0-9]* $kind" <<<"$kinds" || { echo "FAIL no $kind on record: [$kinds]"; failures=$((failures + 1)); }
done

for bad in "--games 0" "--seed -1" "--max-plies x" "--colour B"; do
  # shellcheck disable=SC2086
  err=$("$cli" soak $bad 2>&1 >/dev/null); status=$?
  if [ $status -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ]; then
    echo "FAIL soak $bad: status $status, stderr [$err]"; failures=$((failures + 1))
  fi
done

[ $failures -eq 0 ] && echo "selfplay soak: all checks passed"
exit $((failures > 0))
