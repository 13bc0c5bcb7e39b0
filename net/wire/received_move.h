#pragma once

#include "move_message.h"

#include "rules/types.h"

#include <optional>
#include <string_view>

// Shown in the transcript when a received move is not played.
inline constexpr std::string_view kRefusedMoveText = "*** Coup refusé: mouvement invalide reçu de l'autre joueur ***\n";

// The move to play for a message from the peer, taken from the peer's legal
// moves on the receiver's own board, or nothing when the message must be
// refused: the receiver is not waiting for the peer's move, the message is
// not well formed, or no legal move has both its path and its captured
// squares. Matching the captured squares too keeps a peer from making the
// receiver remove pieces that were never jumped.
std::optional<CMove> AcceptReceivedMove(const MoveMessageBytes& message, bool waitingForPeer, const Board& board,
                                        const PieceList& white, const PieceList& black, Colour humanColour);
