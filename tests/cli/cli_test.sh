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

# Positions and games in the draughts players' formats.
start_fen="W:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"
# A .vlm file's local player is to move: here Black.
expect_output fen-start-black "B${start_fen#W}" "$cli" fen --file "$work/black.vlm"
"$cli" newgame --fen "W:W31-50:B1-20" --human B > "$work/fen-start.vlm"
cmp -s "$work/fen-start.vlm" <("$cli" newgame --human B) || { echo "FAIL newgame --fen of the start"; failures=$((failures + 1)); }
"$cli" newgame --fen "B:WK10,27,33:B12,K41" --human N > "$work/kings.vlm"
expect_output fen-kings "B:WK10,27,33:B12,K41" "$cli" fen --file "$work/kings.vlm"
# Black's king on 41, at the top with Black at the bottom, must take White's king on 10.
expect_output moves-kings "18-90 x 81" "$cli" moves --file "$work/kings.vlm"

printf '[Event "?"]\n[GameType "20"]\n1. 32-28 19-23 {the classic} 2. 28x19 (2. 33-29) 14x23 *\n\n[Event "second"]\n1. 31-26 *\n' > "$work/game.pdn"
"$cli" pdn replay "$work/game.pdn" > "$work/replayed.vlm" 2>/dev/null
expect_output pdn-replay "W:W31,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,13,15,16,17,18,20,23" \
  "$cli" fen --file "$work/replayed.vlm"
[ "$(sed -n 15,16p "$work/replayed.vlm" | tr -d '\r')" = "$(printf 'B\nN')" ] \
  || { echo "FAIL pdn replay trays"; failures=$((failures + 1)); }
"$cli" selfplay --pdn --max-plies 60 > "$work/selfplay.pdn"
grep -q '^\[GameType "20"\]$' "$work/selfplay.pdn" || { echo "FAIL selfplay --pdn tags"; failures=$((failures + 1)); }
"$cli" pdn replay "$work/selfplay.pdn" > /dev/null 2>&1 || { echo "FAIL selfplay --pdn does not replay"; failures=$((failures + 1)); }
printf '1. 32-28 19-23 2. 28-22 *\n' > "$work/illegal.pdn"
err=$("$cli" pdn replay "$work/illegal.pdn" 2>&1 >/dev/null)
case $err in *"coup 2 des blancs (28-22)"*) ;; *) echo "FAIL pdn replay names the bad move: [$err]"; failures=$((failures + 1)) ;; esac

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
expect_refusal newgame-bad-fen "$cli" newgame --fen "W:W31,31:B1" --human B
expect_refusal newgame-fen-other-side "$cli" newgame --fen "W:W31-50:B1-20" --human N
expect_refusal fen-no-file "$cli" fen
expect_refusal fen-invalid-file "$cli" fen --file "$work/bad.vlm"
expect_refusal pdn-no-subcommand "$cli" pdn "$work/game.pdn"
expect_refusal pdn-missing-file "$cli" pdn replay "$work/none.pdn"
expect_refusal pdn-illegal "$cli" pdn replay "$work/illegal.pdn"
expect_refusal pdn-human-not-to-move "$cli" pdn replay "$work/game.pdn" --human N

[ $failures -eq 0 ] && echo "cli: all checks passed"
exit $failures
