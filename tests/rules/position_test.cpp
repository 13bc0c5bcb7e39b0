/*
 * Exercises a Position as it is set up, played on and seen from either seat. The board is stored
 * in White's frame, where White's men head for row 0 whoever sits at the bottom; SeenSquares,
 * SeenMove and WindowSquare turn it into the local player's view. Placements are given as the
 * window shows them, while Squares() and the generated moves are in White's frame. Piece lists and
 * trays are kept beside the board and must agree with it after each set-up or move.
 */
#include "rules/half_turn.h"
#include "rules/movegen.h"
#include "rules/notation.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Returns a reference into the list, so the list must outlive its use; a temporary passed within a
// larger call lives until that whole expression ends. The list must not be empty.
const CMove& OnlyMove(const MoveList& moves)
{
    EXPECT_EQ(moves.size(), 1u);
    return moves.front();
}

// Rebuilds both lists from the board and compares them with the position's own, order included, so
// a piece left behind, missed or listed out of board order shows up.
void ExpectListsMatchBoard(const Position& position)
{
    PieceList white;
    PieceList black;
    RebuildPieceLists(position.Squares(), white, black);
    EXPECT_EQ(position.WhitePieces(), white);
    EXPECT_EQ(position.BlackPieces(), black);
}

class NewGame : public ::testing::TestWithParam<Colour> {};

TEST_P(NewGame, LaysOutTwentyMenEachWithTheLocalPlayerAtTheBottom)
{
    const Colour human = GetParam();
    const Position position = Position::Initial(human);
    EXPECT_EQ(position.Squares(), Position::Initial(Colour::White).Squares()) << "White's men go towards row 0";
    const Board seen = SeenSquares(position);
    PieceList white;
    PieceList black;
    RebuildPieceLists(seen, white, black);
    const PieceList& bottom = human == Colour::White ? white : black;
    const PieceList& top = human == Colour::White ? black : white;
    ASSERT_EQ(bottom.size(), 20u);
    ASSERT_EQ(top.size(), 20u);
    EXPECT_EQ(bottom.front(), CPiece(PieceKind::Man, 6, 1));
    EXPECT_EQ(bottom.back(), CPiece(PieceKind::Man, 9, 8));
    EXPECT_EQ(top.front(), CPiece(PieceKind::Man, 0, 1));
    EXPECT_EQ(top.back(), CPiece(PieceKind::Man, 3, 8));
    EXPECT_EQ(position.SideToMove(), Colour::White);
    EXPECT_EQ(position.OpponentColour(), Opposite(human));
    EXPECT_TRUE(position.TopTray().empty() && position.BottomTray().empty());
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            const char code = seen[r * kBoardSize + c];
            if (!IsDarkSquare(r, c))
                EXPECT_EQ(code, '_');
            else if (r >= 4 && r <= 5)
                EXPECT_EQ(code, 'X');
            else
                EXPECT_EQ(code, ManCode(r >= 6 ? human : Opposite(human)));
        }
}

INSTANTIATE_TEST_SUITE_P(BothColours, NewGame, ::testing::Values(Colour::White, Colour::Black));

// However a position is set up, no caller rebuilds the lists: the set-up
// does, from the board it was given, and keeps the colours and trays.
struct SetUpCase {
    const char* name;
    // Called inside the running test, so no position is built while the static table is being
    // initialised.
    std::function<Position()> setUp;
    Colour sideToMove;
    Colour humanColour;
    Tray topTray;
    Tray bottomTray;
};

class SetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(SetUp, ListsThePiecesOfItsBoardInBoardOrder)
{
    const SetUpCase& c = GetParam();
    const Position position = c.setUp();
    ExpectListsMatchBoard(position);
    EXPECT_FALSE(position.WhitePieces().empty());
    EXPECT_FALSE(position.BlackPieces().empty());
    EXPECT_EQ(position.SideToMove(), c.sideToMove);
    EXPECT_EQ(position.HumanColour(), c.humanColour);
    EXPECT_EQ(position.OpponentColour(), Opposite(c.humanColour));
    EXPECT_EQ(position.TopTray(), c.topTray);
    EXPECT_EQ(position.BottomTray(), c.bottomTray);
}

Board KingsAndMen()
{
    // The squares are filled out of board order, 98 before 01, so a list in board order cannot
    // come from the order of placing.
    Board board = EmptyPatternBoard();
    for (const auto& [square, code] : {std::pair{CSquare(9, 8), 'B'},
                                       {CSquare(0, 1), 'D'},
                                       {CSquare(4, 5), 'M'},
                                       {CSquare(3, 2), 'N'},
                                       {CSquare(5, 0), 'B'}})
        board[square.Index()] = code;
    return board;
}

const SetUpCase kSetUps[] = {
    {"InitialBlackAtTheBottom", [] { return Position::Initial(Colour::Black); }, Colour::White, Colour::Black, "", ""},
    {"FromABoardWithTrays",
     [] { return Position::FromBoard(KingsAndMen(), Colour::Black, Colour::White, "NMN", "BB"); }, Colour::Black,
     Colour::White, "BB", "NMN"},
    {"RestoredOverAnotherGame",
     [] {
         // The move leaves a board and lists that differ from the starting ones for Restore to
         // replace. Restore is given no colours, and White is still expected to be on move.
         Position position = Position::Initial(Colour::White);
         position.DoMove(ComputeLegalMoves(position).front());
         position.Restore(KingsAndMen(), "", "D");
         return position;
     },
     Colour::White, Colour::White, "D", ""},
};

INSTANTIATE_TEST_SUITE_P(Ways, SetUp, ::testing::ValuesIn(kSetUps),
                         [](const auto& info) { return std::string(info.param.name); });

// A tray belongs to the colour that took its pieces; which one the window
// draws at the bottom follows the local player's colour.
TEST(Trays, FollowTheCapturingColourWhereverTheLocalPlayerSits)
{
    // The king takes the pieces on 72, 54 and 36 in that order, which gives NMN. White sits at the
    // top here, so its tray is drawn there until SetHumanColour moves White to the bottom; the
    // owner of the tray does not change.
    Position position =
        MakePosition({{9, 0, 'D'}, {7, 2, 'N'}, {5, 4, 'M'}, {3, 6, 'N'}, {0, 1, 'N'}}, Colour::Black, Colour::White);
    position.DoMove(ComputeLegalMoves(position).front());
    EXPECT_EQ(position.TakenBy(Colour::White), "NMN");
    EXPECT_TRUE(position.TakenBy(Colour::Black).empty());
    EXPECT_EQ(position.TopTray(), "NMN");
    EXPECT_TRUE(position.BottomTray().empty());

    position.SetHumanColour(Colour::White);
    EXPECT_EQ(position.TakenBy(Colour::White), "NMN");
    EXPECT_EQ(position.BottomTray(), "NMN");
    EXPECT_TRUE(position.TopTray().empty());
}

TEST(Restore, WithStoredListsGivesThemBackAsStored)
{
    const Position stored = MakePosition({{9, 0, 'B'}, {4, 5, 'D'}, {0, 1, 'N'}});
    PieceList white = stored.WhitePieces();
    // A rebuild would list the king on 45 before the man on 90. Swapped, the list has an order the
    // board alone cannot give, so the equality below shows that stored lists are used as they are.
    std::swap(white[0], white[1]);
    Position position = Position::Initial(Colour::White);
    position.Restore(stored.Squares(), "", "N", white, stored.BlackPieces());
    EXPECT_EQ(position.Squares(), stored.Squares());
    EXPECT_EQ(position.WhitePieces(), white);
    EXPECT_EQ(position.TopTray(), "N");
}

TEST(RebuildPieceLists, ListsKingsAsKindDInBoardOrder)
{
    Position position = MakePosition({{9, 0, 'B'}, {0, 1, 'D'}, {4, 5, 'B'}});
    EXPECT_EQ(position.WhitePieces().size(), 3u);
    EXPECT_EQ(position.WhitePieces()[0], CPiece(PieceKind::King, 0, 1));
    EXPECT_EQ(position.WhitePieces()[1], CPiece(PieceKind::Man, 4, 5));
    EXPECT_EQ(position.WhitePieces()[2], CPiece(PieceKind::Man, 9, 0));
    EXPECT_TRUE(position.BlackPieces().empty());
}

struct PromotionCase {
    const char* name;
    Colour human;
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
    const CMove move = ComputeLegalMoves(position).front();
    const char after = position.DoMove(move);
    // The expected square is the window's, so the move is turned before it is compared. The board
    // is read with move.To() unturned, because Squares() is in White's frame.
    EXPECT_EQ(SeenMove(move, c.human).To(), CSquare(c.toRow, c.toCol)) << FormatMove(move);
    EXPECT_EQ(after, c.expectedCode);
    EXPECT_EQ(position.Squares()[move.To().Index()], c.expectedCode);
    ExpectListsMatchBoard(position);
}

// A man is crowned only if the move ends on the row farthest from his own side. The man on 25
// jumps to 03 and goes on to 21, so he stays B. Backward captures ending on a man's own back row
// change nothing: black 21 over 12 to 03, white 72 over 83 to 94. With White at the top, row 9 of
// the window is row 0 of White's frame.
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

INSTANTIATE_TEST_SUITE_P(Cases, Promotion, ::testing::ValuesIn(kPromotionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DoMove, CapturedPiecesGoToTheMoversTrayInCaptureOrder)
{
    Position position =
        MakePosition({{9, 0, 'D'}, {7, 2, 'N'}, {5, 4, 'M'}, {3, 6, 'N'}, {0, 1, 'N'}}, Colour::White, Colour::White);
    const MoveList moves = ComputeLegalMoves(position);
    ASSERT_FALSE(moves.empty());
    const CMove move = moves.front();
    ASSERT_EQ(move.m_captured.size(), 3u);
    position.DoMove(move);
    EXPECT_EQ(position.BottomTray(), "NMN");
    EXPECT_TRUE(position.TopTray().empty());
    for (const CSquare& s : move.m_captured)
        EXPECT_EQ(position.Squares()[s.Index()], 'X');
    EXPECT_EQ(position.Squares()[move.From().Index()], 'X');
    EXPECT_EQ(position.Squares()[move.To().Index()], 'D');
    ExpectListsMatchBoard(position);

    position.SetSideToMove(Colour::Black);
    // The tray already holds a B, so BD shows that new captures go behind older ones. Black's man
    // on 45 has one move, over the king on 56 to 67.
    Position reply = WithTrays(MakePosition({{4, 5, 'N'}, {5, 6, 'D'}}, Colour::White, Colour::Black), "B", "");
    reply.DoMove(OnlyMove(ComputeLegalMoves(reply)));
    EXPECT_EQ(reply.TopTray(), "BD");
}

TEST(DoMove, ACaptureReturningToItsStartLeavesThePieceThere)
{
    // Start and end are the same square here. The start has to be emptied before the man is put on
    // his last square; the other way round he would vanish from the board.
    Position position = MakePosition({{6, 3, 'B'}, {5, 2, 'N'}, {3, 2, 'N'}, {3, 4, 'N'}, {5, 4, 'N'}, {0, 9, 'N'}});
    const CMove move = ComputeLegalMoves(position).front();
    position.DoMove(move);
    EXPECT_EQ(position.Squares()[CSquare(6, 3).Index()], 'B');
    EXPECT_EQ(position.BottomTray(), "NNNN");
    ExpectListsMatchBoard(position);
}

TEST(ApplyMoveToBoard, MatchesDoMoveOnTheBoard)
{
    Position position = Position::Initial(Colour::Black);
    // Plays at most 40 plies, or until a side has no move. The choice of move is fixed, so a
    // failure repeats: with nine moves listed, ply 1 takes index 7 and ply 2 takes 14 % 9 = 5.
    for (int ply = 0; ply < 40; ++ply) {
        const MoveList moves = ComputeLegalMoves(position);
        if (moves.empty())
            break;
        const CMove& move = moves[static_cast<std::size_t>(ply * 7) % moves.size()];
        // The copy has to be taken before DoMove, so that both ways of applying the move start
        // from the same board.
        Board board = position.Squares();
        ApplyMoveToBoard(board, move, position.SideToMove(), position.HumanColour());
        position.DoMove(move);
        EXPECT_EQ(board, position.Squares()) << "ply " << ply;
        ExpectListsMatchBoard(position);
        EXPECT_EQ(position.Squares()[0], '_');
        position.SetSideToMove(Opposite(position.SideToMove()));
    }
}

// The other program's board: its own colour at the bottom, the same legal
// moves, seen from the other side of the table.
TEST(HalfTurned, GivesTheOtherProgramsPositionAndMoves)
{
    const Position whiteAtBottom = WithTrays(Position::Initial(Colour::White), "", "N");
    const Position blackAtBottom = Position::Initial(Colour::Black);

    const Position turned = SeenByOpponent(whiteAtBottom);
    // Changing seats leaves the stored board and both lists as they were. The trays trade places
    // with the local colour: the N that White took was at the bottom and is now at the top.
    EXPECT_EQ(turned.Squares(), blackAtBottom.Squares());
    EXPECT_EQ(turned.WhitePieces(), blackAtBottom.WhitePieces());
    EXPECT_EQ(turned.BlackPieces(), blackAtBottom.BlackPieces());
    EXPECT_EQ(turned.HumanColour(), Colour::Black);
    EXPECT_EQ(turned.OpponentColour(), Colour::White);
    EXPECT_EQ(turned.TopTray(), whiteAtBottom.BottomTray());
    EXPECT_TRUE(turned.BottomTray().empty());

    const MoveList seen = ComputeLegalMoves(blackAtBottom);
    // Each move is searched for rather than compared by index, so the order of the two lists is
    // left open. Path and captures must match unturned, since both lists are in White's frame.
    for (const CMove& move : ComputeLegalMoves(whiteAtBottom)) {
        const CMove& other = move;
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const CMove& m) {
            return m.m_path == other.m_path && m.m_captured == other.m_captured;
        })) << FormatMove(move);
    }
    // Row and column each become 9 minus themselves, so a second turn undoes the first.
    EXPECT_EQ(HalfTurned(CSquare(0, 1)), CSquare(9, 8));
    EXPECT_EQ(HalfTurned(HalfTurned(CSquare(3, 6))), CSquare(3, 6));
}

// White's frame, the numbering's and the engines': the same board whoever
// sits at the bottom, White's men on the high rows going towards row 0.
TEST(WhiteFrame, ReadsTheSameBoardFromEitherSideOfTheTable)
{
    for (const Colour human : {Colour::White, Colour::Black}) {
        // Square 43 as Black sees it is row 9 - 4, column 9 - 3 of the stored board, that is 56.
        // Both squares are empty at the start of a game, so the king replaces no man.
        const Position position = WithSquares(Position::Initial(human), {{4, 3, 'D'}});
        const CSquare king = WindowSquare(CSquare(4, 3), human);
        const Board frame = position.Squares();
        const Board seen = SeenSquares(position);
        EXPECT_EQ(frame[king.Index()], 'D') << LetterOf(human);
        for (int index = 0; index < kBoardSize * kBoardSize; ++index) {
            const CSquare square(index / kBoardSize, index % kBoardSize);
            if (!(square == king)) {
                EXPECT_EQ(frame[index], Position::Initial(Colour::White).At(square)) << LetterOf(human) << index;
            }
            EXPECT_EQ(seen[WindowSquare(square, human).Index()], frame[index]) << LetterOf(human) << index;
        }
    }
    EXPECT_EQ(WindowSquare(CSquare(6, 1), Colour::White), CSquare(6, 1));
    EXPECT_EQ(WindowSquare(CSquare(6, 1), Colour::Black), CSquare(3, 8));
}

} // namespace
