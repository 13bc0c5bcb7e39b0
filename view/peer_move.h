#pragma once

#include "peer_link.h"
#include "rules/types.h"

#include <optional>

// The move a peer's message carries, on this program's board (the peer sees
// it turned half a turn). Nothing when the message is not a well-formed move.
std::optional<CMove> ReadPeerMove(const MoveMessageBytes& message);

// The legal move whose path and captured squares are exactly those of
// `received`; nothing when there is none.
std::optional<CMove> FindLegalMatch(const MoveList& legalMoves, const CMove& received);
