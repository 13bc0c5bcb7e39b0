/*
 * Checks what happens to a whole Position: setting it up, playing moves on it and turning it
 * round. The board is the reference, and the two piece lists must stay equal to what
 * RebuildPieceLists reads from it after each move. ComputeLegalMoves supplies the moves, ApplyMove
 * plays them with promotion and trays, and ApplyMoveToBoard must leave the same board without the
 * rest. The human colour decides who sits at the bottom, and with it the promotion row and the
 * tray that captures go to.
 */
#include "rules/half_turn.h"
#include "rules/movegen.h"
#include "rules/notation.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The list must not be empty, as a failed EXPECT does not stop the call to front(). The reference
// points into the list, so with a temporary list it may be used only within the same full
// expression.
const CMove& OnlyMove(const MoveList& moves)
{
    EXPECT_EQ(moves.size(), 1u);
    return moves.front();
}

// Compares order as well as content: a list that holds the right pieces in another order than the
// board scan fails.
void ExpectListsMatchBoard(const Position& position)
{
    PieceList white;
    PieceList black;
    RebuildPieceLists(position.m_board, white, black);
    EXPECT_EQ(position.m_whitePieces, white);
    EXPECT_EQ(position.m_blackPieces, black);
}

class NewGame : public ::testing::TestWithParam<Colour> {};

TEST_P(NewGame, LaysOutTwentyMenEachWithTheLocalPlayerAtTheBottom)
{
    const Colour human = GetParam();
    Position position;
    SetUpInitialPosition(position, human);
    const PieceList& bottom = human == Colour::White ? position.m_whitePieces : position.m_blackPieces;
    const PieceList& top = human == Colour::White ? position.m_blackPieces : position.m_whitePieces;
    ASSERT_EQ(bottom.size(), 20u);
    ASSERT_EQ(top.size(), 20u);
    EXPECT_EQ(bottom.front(), CPiece(PieceKind::Man, 6, 1));
    EXPECT_EQ(bottom.back(), CPiece(PieceKind::Man, 9, 8));
    EXPECT_EQ(top.front(), CPiece(PieceKind::Man, 0, 1));
    EXPECT_EQ(top.back(), CPiece(PieceKind::Man, 3, 8));
    // White moves first whichever side is at the bottom.
    EXPECT_EQ(position.m_sideToMove, Colour::White);
    EXPECT_EQ(position.m_opponentColour, Opposite(human));
    EXPECT_TRUE(position.m_topTray.empty() && position.m_bottomTray.empty());
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            // Light squares hold '_' and empty dark ones 'X'. Rows 4 and 5 start empty, with the
            // human's men below them and the opponent's above.
            const char code = position.m_board[r * kBoardSize + c];
            if (!IsDarkSquare(r, c))
                EXPECT_EQ(code, '_');
            else if (r >= 4 && r <= 5)
                EXPECT_EQ(code, 'X');
            else
                EXPECT_EQ(code, ManCode(r >= 6 ? human : Opposite(human)));
        }
}

INSTANTIATE_TEST_SUITE_P(BothColours, NewGame, ::testing::Values(Colour::White, Colour::Black));

TEST(RebuildPieceLists, ListsKingsAsKindDInBoardOrder)
{
    // The placements are out of order on purpose: the list must come out by row, then by column.
    Position position = MakePosition({{9, 0, 'B'}, {0, 1, 'D'}, {4, 5, 'B'}});
    EXPECT_EQ(position.m_whitePieces.size(), 3u);
    EXPECT_EQ(position.m_whitePieces[0], CPiece(PieceKind::King, 0, 1));
    EXPECT_EQ(position.m_whitePieces[1], CPiece(PieceKind::Man, 4, 5));
    EXPECT_EQ(position.m_whitePieces[2], CPiece(PieceKind::Man, 9, 0));
    EXPECT_TRUE(position.m_blackPieces.empty());
}

struct PromotionCase {
    const char* name;
    Colour human;
    // Copying an initializer_list does not copy its elements, so the table of cases has to keep
    // static lifetime for the copies that the test framework makes.
    std::initializer_list<Placement> pieces;
    Colour side;
    int toRow;
    int toCol;
    char expectedCode;
};

class Promotion : public ::testing::TestWithParam<PromotionCase> {};

TEST_P(Promotion, IsDecidedByTheLastSquareOfThePath)
{
    const PromotionCase& c = GetParam();
    Position position = MakePosition(c.pieces, c.human, c.side);
    // Takes the first legal move, so some cases depend on the generator's order: the man on 81
    // could go to 92 or 90, and 92 is listed first.
    const CMove move = ComputeLegalMoves(position).front();
    // Read before the move is played, because ApplyMove empties the start square.
    const char moving = position.m_board[move.From().Index()];
    const char after = ApplyMove(position, move, moving);
    EXPECT_EQ(move.To(), CSquare(c.toRow, c.toCol)) << FormatMove(move);
    EXPECT_EQ(after, c.expectedCode);
    EXPECT_EQ(position.m_board[move.To().Index()], c.expectedCode);
    ExpectListsMatchBoard(position);
}

// The side at the bottom promotes on row 0, the side at the top on row 9, whatever their colours.
// A man that only passes its row, such as 25-03-21, stays a man. The two cases ending in Never
// capture backwards onto a side's own first row, which must not promote.
const PromotionCase kPromotionCases[] = {
    {"LocalManEndingACaptureOnRowZero",
     Colour::White,
     {{2, 3, 'B'}, {1, 2, 'N'}, {9, 0, 'N'}},
     Colour::White,
     0,
     1,
     'D'},
    {"LocalManCrossingRowZeroStaysAMan",
     Colour::White,
     {{2, 5, 'B'}, {1, 4, 'N'}, {1, 2, 'N'}, {9, 0, 'N'}},
     Colour::White,
     2,
     1,
     'B'},
    {"OpponentManEndingOnRowNine", Colour::White, {{8, 1, 'N'}, {0, 9, 'B'}}, Colour::Black, 9, 2, 'M'},
    {"WhiteAtTheTopPromotesOnRowNine", Colour::Black, {{8, 1, 'B'}, {0, 9, 'N'}}, Colour::White, 9, 2, 'D'},
    {"OpponentManEndingOnRowZeroNever",
     Colour::White,
     {{2, 1, 'N'}, {1, 2, 'B'}, {9, 8, 'B'}},
     Colour::Black,
     0,
     3,
     'N'},
    {"LocalManEndingOnRowNineNever", Colour::White, {{7, 2, 'B'}, {8, 3, 'N'}, {0, 1, 'N'}}, Colour::White, 9, 4, 'B'},
};

// The test framework accepts only letters and digits in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, Promotion, ::testing::ValuesIn(kPromotionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyMove, CapturedPiecesGoToTheMoversTrayInCaptureOrder)
{
    Position position =
        MakePosition({{9, 0, 'D'}, {7, 2, 'N'}, {5, 4, 'M'}, {3, 6, 'N'}, {0, 1, 'N'}}, Colour::White, Colour::White);
    const MoveList moves = ComputeLegalMoves(position);
    ASSERT_FALSE(moves.empty());
    const CMove move = moves.front();
    ASSERT_EQ(move.m_captured.size(), 3u);
    ApplyMove(position, move, 'D');
    // White is the human here, so its captures go to the bottom tray, with the codes the pieces
    // had on the board: man, king, man.
    EXPECT_EQ(position.m_bottomTray, "NMN");
    EXPECT_TRUE(position.m_topTray.empty());
    for (const CSquare& s : move.m_captured)
        EXPECT_EQ(position.m_board[s.Index()], 'X');
    EXPECT_EQ(position.m_board[move.From().Index()], 'X');
    EXPECT_EQ(position.m_board[move.To().Index()], 'D');
    ExpectListsMatchBoard(position);

    position.m_sideToMove = Colour::Black;
    // Black, the opponent, takes the king on 56 and lands on 67. The tray already holds a B, which
    // shows that new captures are appended.
    Position reply = MakePosition({{4, 5, 'N'}, {5, 6, 'D'}}, Colour::White, Colour::Black);
    reply.m_topTray = "B";
    ApplyMove(reply, OnlyMove(ComputeLegalMoves(reply)), 'N');
    EXPECT_EQ(reply.m_topTray, "BD");
}

TEST(ApplyMove, ACaptureReturningToItsStartLeavesThePieceThere)
{
    // Start and end are both 63. The start square has to be emptied before the piece is put down,
    // or the man would vanish from the board.
    Position position = MakePosition({{6, 3, 'B'}, {5, 2, 'N'}, {3, 2, 'N'}, {3, 4, 'N'}, {5, 4, 'N'}, {0, 9, 'N'}});
    const CMove move = ComputeLegalMoves(position).front();
    ApplyMove(position, move, 'B');
    EXPECT_EQ(position.m_board[CSquare(6, 3).Index()], 'B');
    EXPECT_EQ(position.m_bottomTray, "NNNN");
    ExpectListsMatchBoard(position);
}

TEST(ApplyMoveToBoard, MatchesApplyMoveOnTheBoard)
{
    Position position;
    SetUpInitialPosition(position, Colour::Black);
    for (int ply = 0; ply < 40; ++ply) {
        const MoveList moves = ComputeLegalMoves(position);
        if (moves.empty())
            break;
        // Varies the choice but repeats it exactly on each run: with nine moves, ply 2 gives 14 %
        // 9 = 5, the sixth move. The check for an empty list above also keeps the divisor from
        // being zero.
        const CMove& move = moves[static_cast<std::size_t>(ply * 7) % moves.size()];
        // The copy must be taken before ApplyMove changes the position, so that both functions
        // start from the same board.
        Board board = position.m_board;
        ApplyMoveToBoard(board, move, position.m_sideToMove, position.m_humanColour);
        ApplyMove(position, move, position.m_board[move.From().Index()]);
        EXPECT_EQ(board, position.m_board) << "ply " << ply;
        ExpectListsMatchBoard(position);
        // Index 0 is the light square 00, which no move may touch.
        EXPECT_EQ(position.m_board[0], '_');
        // Passes the turn, so that the next ply generates moves for the other side.
        position.m_sideToMove = Opposite(position.m_sideToMove);
    }
}

// The other program's board: its own colour at the bottom, the same legal
// moves, seen from the other side of the table.
TEST(HalfTurned, GivesTheOtherProgramsPositionAndMoves)
{
    Position whiteAtBottom;
    SetUpInitialPosition(whiteAtBottom, Colour::White);
    Position blackAtBottom;
    SetUpInitialPosition(blackAtBottom, Colour::Black);
    // One piece in a single tray makes the swap of the trays visible.
    whiteAtBottom.m_bottomTray = "N";

    // Squares and trays change ends and the human colour is swapped, but the pieces keep their own
    // colours.
    const Position turned = HalfTurned(whiteAtBottom);
    EXPECT_EQ(turned.m_board, blackAtBottom.m_board);
    EXPECT_EQ(turned.m_whitePieces, blackAtBottom.m_whitePieces);
    EXPECT_EQ(turned.m_blackPieces, blackAtBottom.m_blackPieces);
    EXPECT_EQ(turned.m_humanColour, Colour::Black);
    EXPECT_EQ(turned.m_opponentColour, Colour::White);
    EXPECT_EQ(turned.m_topTray, whiteAtBottom.m_bottomTray);
    EXPECT_TRUE(turned.m_bottomTray.empty());

    const MoveList seen = ComputeLegalMoves(blackAtBottom);
    for (const CMove& move : ComputeLegalMoves(whiteAtBottom)) {
        const CMove other = HalfTurned(move);
        // The two lists run in different orders, so each move is searched for: 61-52, the first
        // one here, becomes 38-47, the last one with White at the top.
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const CMove& m) {
            return m.m_path == other.m_path && m.m_captured == other.m_captured;
        })) << FormatMove(move);
    }
    // Each coordinate is taken from 9, so 01 becomes 98 and a second turn restores the square.
    EXPECT_EQ(HalfTurned(CSquare(0, 1)), CSquare(9, 8));
    EXPECT_EQ(HalfTurned(HalfTurned(CSquare(3, 6))), CSquare(3, 6));
}

} // namespace
