/*
 * Turns a peer's raw message into a move on this board, or into nothing, and looks such a move up
 * among the legal ones.
 */
#include "peer_move.h"

namespace {

constexpr std::size_t kMaxWireSquares = 42;

// Half a turn: row 0, column 0 becomes the last row and last column.
CSquare TurnedSquare(unsigned char row, unsigned char col)
{
    return {kBoardSize - 1 - row, kBoardSize - 1 - col};
}

} // namespace

std::optional<CMove> ReadPeerMove(const MoveMessageBytes& message)
{
    const std::size_t pathCount = message[1];
    const std::size_t capturedCount = message[2];
    const bool simple = capturedCount == 0 && pathCount == 2;
    const bool capture = capturedCount >= 1 && pathCount == capturedCount + 1;
    // A capture of n pieces has a path of n + 1 squares, say counts 4 and 3. The cap must come
    // before the loop, because these counts index the message: 42 squares end at byte 86.
    if (message[0] != 'j' || !(simple || capture) || pathCount + capturedCount > kMaxWireSquares)
        return std::nullopt;

    CMove move;
    for (std::size_t i = 0; i < pathCount + capturedCount; ++i) {
        const unsigned char row = message[3 + 2 * i];
        const unsigned char col = message[4 + 2 * i];
        if (row >= kBoardSize || col >= kBoardSize)
            return std::nullopt;
        if (i < pathCount)
            move.m_path.push_back(TurnedSquare(row, col));
        else
            move.m_captured.push_back(TurnedSquare(row, col));
    }
    return move;
}

std::optional<CMove> FindLegalMatch(const MoveList& legalMoves, const CMove& received)
{
    for (const CMove& m : legalMoves)
        if (m.m_path == received.m_path && m.m_captured == received.m_captured)
            return m;
    return std::nullopt;
}
