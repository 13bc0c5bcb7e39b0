#!/usr/bin/env bash
# Two velmor-cli dxp processes play a short match, then peers that break the
# protocol are dropped with their line: every process ends, nothing is left.
set -u
cli=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
# A peer dropped in the middle of a write must not end this script.
trap "" PIPE
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# A follower listening on a port nothing holds; its pid in $listener.
listen() { # log-name args...
  local name=$1; shift
  for attempt in 1 2 3 4 5 6 7 8; do
    port=$((20000 + (RANDOM * 7 + $$ + attempt * 997) % 40000))
    "$cli" dxp --listen "$port" "$@" >"$work/$name.out" 2>"$work/$name.err" &
    listener=$!
    # A loaded machine may take its time to start the program: wait until
    # its socket listens, or until it has given up on the port.
    local hex
    hex=$(printf ':%04X ' "$port")
    for _ in $(seq 200); do
      if grep -q "^ *[0-9]*: [0-9A-F]*${hex}[0-9A-F]*:0000 0A" /proc/net/tcp; then
        pids+=("$listener"); return 0
      fi
      kill -0 "$listener" 2>/dev/null || break
      sleep 0.05
    done
    kill "$listener" 2>/dev/null
    wait "$listener" 2>/dev/null
  done
  echo "no free port"; exit 1
}

# Waits up to 60 s for a process; its exit status in $status.
finish() {
  local pid=$1
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then fail "process $pid still runs"; kill "$pid"; fi
  wait "$pid"; status=$?
}

# The match: Velmor at level 3 against Velmor on a tenth of a second a move.
listen follower --level 3 --pdn "$work/match.pdn"
"$cli" dxp --connect "127.0.0.1:$port" --initiator --games 2 --time 1 --moves 12 --time-per-move 0.1 \
  >"$work/initiator.out" 2>"$work/initiator.err"
[ $? -eq 0 ] || fail "initiator status: $(cat "$work/initiator.err")"
finish "$listener"
[ "$status" -eq 0 ] || fail "follower status $status: $(cat "$work/follower.err")"
for side in initiator follower; do
  [ "$(grep -c '^game [12]: ' "$work/$side.out")" -eq 2 ] || fail "$side result lines: $(cat "$work/$side.out")"
  grep -q '^score: .* (2 games: ' "$work/$side.out" || fail "$side score line"
done
[ "$(grep '^game' "$work/initiator.out")" = "$(grep '^game' "$work/follower.out")" ] || fail "the two sides disagree"
grep -q '^game 1: Velmor 0,1 s par coup - Velmor niveau 3 ' "$work/initiator.out" || fail "game 1 colours"
grep -q '^game 2: Velmor niveau 3 - Velmor 0,1 s par coup ' "$work/initiator.out" || fail "game 2 colours"
awk -v dir="$work" '/^\[Event /{n++} {print > (dir "/game" n ".pdn")}' "$work/match.pdn"
for n in 1 2; do
  "$cli" pdn replay "$work/game$n.pdn" >/dev/null 2>"$work/replay$n.err" || fail "game $n replay: $(cat "$work/replay$n.err")"
  grep -q '^\[White "Velmor' "$work/game$n.pdn" || fail "game $n White tag"
done
[ ! -e "$work/game3.pdn" ] || fail "more than two games in the PDN"

# The strong engine on both colours: the exact side's dialogue refuses any
# move that is not legal in its position, so both games end cleanly only if
# the strong side's moves are its legal moves, whichever way its board is turned.
listen strong --engine strong --threads 1 --time-per-move 0.05
"$cli" dxp --connect "127.0.0.1:$port" --initiator --games 2 --time 1 --moves 10 --level 2 --threads 1 \
  >"$work/exact.out" 2>"$work/exact.err"
[ $? -eq 0 ] || fail "strong match, exact side: $(cat "$work/exact.err")"
finish "$listener"
[ "$status" -eq 0 ] || fail "strong match, strong side $status: $(cat "$work/strong.err")"
[ "$(grep -c '^game [12]: ' "$work/strong.out")" -eq 2 ] || fail "strong match: $(cat "$work/strong.out")"
grep -q '^game 1: Velmor niveau 2 - Velmor fort 0,05 s par coup ' "$work/exact.out" || fail "strong game 1 colours"
timeout 10 "$cli" dxp --listen 1 --engine strong --level 3 2>&1 | grep -q 'strong engine plays on the clock' ||
  fail "--level with the strong engine"

# A peer that asks for a game, then sends what it says.
hostile() { # name expected-line bytes-after-the-request
  local name=$1 expected=$2 bytes=$3
  listen "$name" --level 1
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'R01%-32sZ001050A\0' "Peer" >&3
  IFS= read -r -d '' -u 3 -t 10 accept
  [ "$accept" = "$(printf 'A%-32s0' "Velmor niveau 1")" ] || fail "$name: answer [$accept]"
  printf '%b' "$bytes" >&3 2>/dev/null
  finish "$listener"
  exec 3>&-
  [ "$status" -eq 1 ] || fail "$name: status $status"
  grep -qF "$expected" "$work/$name.err" || fail "$name: [$(cat "$work/$name.err")]"
}
hostile illegal-move "28-22 n'est pas un coup permis" 'M0000282200\0'
hostile bad-field "case de départ « 51 » hors de 01 à 50" 'M0000512800\0'
hostile out-of-turn "ce n'est pas à l'autre programme de jouer" 'M0000322800\0M0000333900\0'
hostile bad-byte "octet 200 reçu" 'C\0310\0'
hostile empty "message vide reçu" '\0'
megabyte=$(head -c 1048576 /dev/zero | tr '\0' 'C')
hostile no-nul "plus de 127 caractères" "$megabyte"

# Split byte by byte, two in one write: the match goes on, then the peer leaves.
listen split --level 1
exec 3<>"/dev/tcp/127.0.0.1/$port"
request=$(printf 'R01%-32sZ001050A' "Peer")
for ((i = 0; i < ${#request}; i++)); do printf '%s' "${request:i:1}" >&3; done
printf '\0' >&3
IFS= read -r -d '' -u 3 -t 10 accept
printf 'M0000322800\0CBonjour\0' >&3
sleep 0.5
exec 3>&-
finish "$listener"
grep -q "dxp chat: Bonjour" "$work/split.err" || fail "split: [$(cat "$work/split.err")]"
grep -q "a fermé la connexion" "$work/split.err" || fail "split: no loss line"

exit $((failures > 0))
