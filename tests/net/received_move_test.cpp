/*
 * Checks which move messages from a network peer are accepted as moves on the local board. Each
 * test starts from one fixed position, turns a move written in the receiver's coordinates into the
 * peer's bytes, and hands those bytes to the acceptance function with the board, both sides'
 * pieces and the local colour. A result holds the move to play, and an empty one means refusal. No
 * socket or game object takes part.
 */
#include "net/wire/move_message.h"
#include "net/wire/received_move.h"

#include "rules/half_turn.h"
#include "rules/movegen.h"
#include "rules/position.h"
#include "tests/support/moves.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// The server's board ('B' at the bottom) with black, the peer, to move: its
// man on (3, 4) must take (4, 5) and (6, 7), landing on (7, 8).
constexpr std::array<std::string_view, 10> kPeerCanDoubleCapture = {
    "_N_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_N_X_X_", "_X_X_B_X_X",
    "X_X_X_X_X_", "_X_X_X_B_X", "X_X_X_X_X_", "_X_X_X_X_X", "B_X_X_X_X_",
};

Position PositionFromRows(const std::array<std::string_view, 10>& rows, Colour humanColour)
{
    // Squares are stored row after row: the man at row 3, column 4 is read from rows[3][4] and
    // lands at index 34.
    Board board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board[r * kBoardSize + c] = rows[r][c];
    return Position::FromBoard(board, Opposite(humanColour), humanColour);
}

// What the peer sends for a move it sees as `onReceiverBoard` on ours.
MoveMessageBytes MessageFromPeer(const CMove& onReceiverBoard)
{
    // The dereference needs a move that can be encoded, so even the moves meant to be refused must
    // be well formed.
    return *EncodeMoveMessage(HalfTurned(onReceiverBoard));
}

class ReceivedMove : public testing::Test {
protected:
    // Waiting defaults to true so that a refusal comes from the message itself, not from the turn.
    std::optional<CMove> Accept(const MoveMessageBytes& message, bool waiting = true) const
    {
        return AcceptReceivedMove(message, waiting, m_position.Squares(), m_position.WhitePieces(),
                                  m_position.BlackPieces(), m_position.HumanColour());
    }

    Position m_position = PositionFromRows(kPeerCanDoubleCapture, Colour::White);
};

TEST_F(ReceivedMove, PlaysTheListedLegalMoveItNames)
{
    const MoveList peerMoves = LegalMovesFor(m_position.WhitePieces(), m_position.BlackPieces(), m_position.Squares(),
                                             Colour::Black, Colour::White);
    // Black also has a man on (0, 1) that could step forward, but the compulsory longest capture
    // leaves a single move.
    ASSERT_EQ(peerMoves.size(), 1U);
    const auto accepted = Accept(MessageFromPeer(peerMoves[0]));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->m_path, MakeMove({{3, 4}, {5, 6}, {7, 8}}, {}).m_path);
    EXPECT_EQ(accepted->m_captured, MakeMove({}, {{4, 5}, {6, 7}}).m_captured);
    EXPECT_EQ(accepted->m_score, peerMoves[0].m_score);
}

struct RefusalCase {
    const char* name;
    CMove move; // on the receiver's board
};

class ReceivedMoveRefusal : public ReceivedMove, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ReceivedMoveRefusal, IsNotPlayed) { EXPECT_FALSE(Accept(MessageFromPeer(GetParam().move))); }

// Each row breaks one rule on the same board. The shorter capture stops at (5, 6) though (6, 7)
// can still be taken.
INSTANTIATE_TEST_SUITE_P(
    Table, ReceivedMoveRefusal,
    testing::Values(
        // The right path, but a piece that was never jumped would be removed.
        RefusalCase{"CapturedSquaresNotJumped", MakeMove({{3, 4}, {5, 6}, {7, 8}}, {{4, 5}, {9, 0}})},
        RefusalCase{"CapturedSquaresInAnotherOrder", MakeMove({{3, 4}, {5, 6}, {7, 8}}, {{6, 7}, {4, 5}})},
        RefusalCase{"QuietMoveWhenCaptureIsCompulsory", MakeMove({{0, 1}, {1, 2}}, {})},
        RefusalCase{"ShorterCaptureThanTheLongest", MakeMove({{3, 4}, {5, 6}}, {{4, 5}})},
        RefusalCase{"ReceiversOwnPiece", MakeMove({{9, 0}, {8, 1}}, {})}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(ReceivedMove, IsRefusedWhenNotWaitingForThePeer)
{
    // The same bytes are accepted first, so the refusal below can only come from the waiting flag.
    const CMove legal = MakeMove({{3, 4}, {5, 6}, {7, 8}}, {{4, 5}, {6, 7}});
    ASSERT_TRUE(Accept(MessageFromPeer(legal)));
    EXPECT_FALSE(Accept(MessageFromPeer(legal), false));
}

TEST_F(ReceivedMove, IllFormedMessageIsRefused)
{
    // Starts from the legal double capture, so the row of 10, outside 0 to 9, is the only flaw.
    MoveMessageBytes message = MessageFromPeer(MakeMove({{3, 4}, {5, 6}, {7, 8}}, {{4, 5}, {6, 7}}));
    message[3] = 10;
    EXPECT_FALSE(Accept(message));
}

} // namespace
