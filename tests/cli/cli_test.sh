#!/usr/bin/env bash
# End-to-end checks of velmor-cli: exact output, and clean refusals of bad input.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect_output() { # name expected command...
  local name=$1 expected=$2; shift 2
  local got
  got=$("$@" 2>/dev/null)
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name: expected [$expected] got [$got]"; failures=$((failures + 1))
  fi
}

expect_refusal() { # name command...
  local name=$1; shift
  local err status
  err=$("$@" 2>&1 >/dev/null); status=$?
  if [ $status -eq 0 ] || [ $status -ge 128 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [ -z "$err" ]; then
    echo "FAIL $name: status $status, stderr [$err]"; failures=$((failures + 1))
  fi
}

"$cli" newgame --human N > "$work/black.vlm"
printf '_B_B_B_B_B\r\nB_B_B_B_B_\r\n_B_B_B_B_B\r\nB_B_B_B_B_\r\n_X_X_X_X_X\r\nX_X_X_X_X_\r\n_N_N_N_N_N\r\nN_N_N_N_N_\r\n_N_N_N_N_N\r\nN_N_N_N_N_\r\nN\r\n3\r\nn\r\nn\r\n\r\n' > "$work/expected.vlm"
cmp -s "$work/black.vlm" "$work/expected.vlm" || { echo "FAIL newgame --human N bytes"; failures=$((failures + 1)); }

expect_output moves-start "$(printf '61-52\n61-50\n63-54\n63-52\n65-56\n65-54\n67-58\n67-56\n69-58')" "$cli" moves
expect_output moves-file-side "$(printf '30-41\n32-43\n32-41\n34-45\n34-43\n36-47\n36-45\n38-49\n38-47')" \
  "$cli" moves --file "$work/black.vlm" --side B
expect_output moves-file-default "$("$cli" moves)" "$cli" moves --file "$work/black.vlm"
expect_output perft-unique "perft 4 4265" "$cli" perft 4 --unique
expect_output perft-divide "$(printf '61-52 9\n61-50 9\n63-54 9\n63-52 9\n65-56 9\n65-54 9\n67-58 9\n67-56 9\n69-58 9\nperft 2 81')" \
  "$cli" perft 2 --divide

printf 'XN_N' > "$work/bad.vlm"
expect_refusal no-command "$cli"
expect_refusal unknown-command "$cli" fly
expect_refusal unknown-option "$cli" moves --colour B
expect_refusal missing-value "$cli" moves --side
expect_refusal bad-side "$cli" moves --side W
expect_refusal bad-depth "$cli" perft deep
expect_refusal negative-depth "$cli" perft -1
expect_refusal missing-file "$cli" moves --file "$work/none.vlm"
expect_refusal invalid-file "$cli" perft 1 --file "$work/bad.vlm"
expect_refusal newgame-no-colour "$cli" newgame

[ $failures -eq 0 ] && echo "cli: all checks passed"
exit $failures
