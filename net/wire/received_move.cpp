/*
 * Uses the peer's message only to pick one of the legal moves generated here. The message is
 * decoded, turned to the board's own orientation and looked up in that list; a failure at any step
 * gives nothing.
 */
#include "received_move.h"

#include "rules/half_turn.h"
#include "rules/movegen.h"

#include <algorithm>

std::optional<CMove> AcceptReceivedMove(const MoveMessageBytes& message, bool waitingForPeer, const Board& board,
                                        const PieceList& white, const PieceList& black, Colour humanColour)
{
    if (!waitingForPeer)
        return std::nullopt;
    const std::optional<CMove> received = DecodeMoveMessage(message);
    if (!received)
        return std::nullopt;
    // The message speaks of the receiver's board as its window shows it.
    const CMove seen = WindowMove(*received, humanColour);
    const MoveList peerMoves = LegalMovesFor(white, black, board, Opposite(humanColour), Colour::White);
    const auto listed = std::find_if(peerMoves.begin(), peerMoves.end(), [&](const CMove& move) {
        return move.m_path == seen.m_path && move.m_captured == seen.m_captured;
    });
    if (listed == peerMoves.end())
        return std::nullopt;
    // Returns the generated move, not the decoded one, copied because the list is local.
    return *listed;
}
