/*
 * Checks which moves the rules allow and in which order they are listed. The usual test sets up a
 * few pieces and compares the legal moves as text, so one string covers path, captures and place
 * in the list. GeneratePieceMoves gives what a single piece could do; ComputeLegalMoves then keeps
 * the longest captures of the whole side.
 */
#include "rules/movegen.h"
#include "rules/notation.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Notations(const MoveList& moves)
{
    std::vector<std::string> out;
    for (const CMove& m : moves)
        out.push_back(FormatMove(m));
    return out;
}

// As the window player reads them.
std::vector<std::string> LegalOf(const Position& position)
{
    // A move reads as row and column digits in the window: 61-52 goes from row 6, column 1 to row
    // 5, column 2. The squares after x are the captured ones in the order taken.
    return Notations(SeenMoves(ComputeLegalMoves(position), position.HumanColour()));
}

using Lines = std::vector<std::string>;

TEST(LegalMoves, StartPositionListsNineSimpleMovesInBoardOrder)
{
    Position position = Position::Initial(Colour::White);
    EXPECT_EQ(LegalOf(position),
              (Lines{"61-52", "61-50", "63-54", "63-52", "65-56", "65-54", "67-58", "67-56", "69-58"}));
}

TEST(LegalMoves, WhiteAtTheTopOpensDownwards)
{
    // Seen from Black's side, White's 61-52 becomes 38-47. It opens the list in the test above and
    // closes it here, so the order is the window's.
    Position position = Position::Initial(Colour::Black);
    const Lines moves = LegalOf(position);
    ASSERT_EQ(moves.size(), 9u);
    EXPECT_EQ(moves.front(), "30-41");
    EXPECT_EQ(moves.back(), "38-47");
}

TEST(LegalMoves, ManMustTakeTheLongerOfTwoCaptures)
{
    const Position position = MakePosition({{6, 3, 'B'}, {5, 2, 'N'}, {5, 4, 'N'}, {3, 4, 'N'}});
    // Both captures are generated, 63-41 over 52 and 63-45-23 over two men; only ComputeLegalMoves
    // weighs them against each other.
    EXPECT_EQ(GeneratePieceMoves(CPiece(PieceKind::Man, 6, 3), position.Squares(), Colour::White, Colour::White).size(),
              2u);
    EXPECT_EQ(LegalOf(position), (Lines{"63-45-23 x 54 34"}));
}

TEST(LegalMoves, KingListsEveryLandingSquareOfTheLongestCapture)
{
    const Position position = MakePosition({{9, 0, 'D'}, {7, 2, 'N'}, {3, 4, 'N'}});
    EXPECT_EQ(LegalOf(position), (Lines{"90-45-23 x 72 34", "90-45-12 x 72 34", "90-45-01 x 72 34"}));
    // Dropped by the maximal-capture rule, but generated.
    const Lines all =
        Notations(GeneratePieceMoves(CPiece(PieceKind::King, 9, 0), position.Squares(), Colour::White, Colour::White));
    EXPECT_NE(std::find(all.begin(), all.end(), "90-81"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "90-63 x 72"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "90-09 x 72"), all.end());
}

TEST(LegalMoves, KingScanStopsAtAPieceItHasAlreadyTaken)
{
    // After three captures the king on 54 looks along 45, 36, 27, 18 and 09. The man on 36 was
    // taken by the first jump but still blocks the line until the move ends. If the scan went
    // through him, the king could take 18 as well and land on 09.
    const Position position =
        MakePosition({{5, 8, 'D'}, {1, 8, 'N'}, {2, 3, 'N'}, {3, 6, 'N'}, {4, 3, 'N'}, {4, 9, 'N'}});
    EXPECT_EQ(LegalOf(position), (Lines{"58-14-32-54 x 36 23 43", "58-14-32-65 x 36 23 43", "58-14-32-76 x 36 23 43",
                                        "58-14-32-87 x 36 23 43", "58-14-32-98 x 36 23 43"}));
}

TEST(LegalMoves, KingPassesItsOwnStartSquareAsEmpty)
{
    // The last jump runs from 05 through 16 and 27 to take 38. The king set out from 27, so if
    // that square still counted as occupied the capture would end one man short.
    const Position position =
        MakePosition({{2, 7, 'D'}, {0, 3, 'N'}, {1, 4, 'N'}, {3, 4, 'N'}, {3, 6, 'N'}, {3, 8, 'N'}, {7, 0, 'N'}});
    EXPECT_EQ(LegalOf(position), (Lines{"27-45-23-05-49 x 36 34 14 38"}));
}

TEST(LegalMoves, TakingTwoMenOutranksTakingOneKing)
{
    // The rule counts pieces and ignores their rank: 61 could take the king on 52, but 67 takes
    // two men.
    const Position position = MakePosition({{6, 1, 'B'}, {5, 2, 'M'}, {6, 7, 'B'}, {5, 6, 'N'}, {3, 6, 'N'}});
    EXPECT_EQ(LegalOf(position), (Lines{"67-45-27 x 56 36"}));
}

TEST(LegalMoves, EqualCapturesOfTwoPiecesKeepBoardOrder)
{
    // The man on 87 is placed first yet listed second: order comes from the board, not from the
    // placements.
    const Position position = MakePosition({{8, 7, 'B'}, {7, 6, 'N'}, {6, 1, 'B'}, {5, 2, 'N'}});
    EXPECT_EQ(LegalOf(position), (Lines{"61-43 x 52", "87-65 x 76"}));
}

TEST(LegalMoves, ManCapturesBackwardsAndStaysAManAcrossItsPromotionRow)
{
    // Jumps to row 0, then must go on backwards: listed only as the whole sequence.
    const Position position = MakePosition({{2, 5, 'B'}, {1, 4, 'N'}, {1, 2, 'N'}, {7, 9, 'N'}});
    EXPECT_EQ(LegalOf(position), (Lines{"25-03-21 x 14 12"}));
}

TEST(LegalMoves, ManMayEndItsCaptureOnItsStartSquare)
{
    const Position position =
        MakePosition({{6, 3, 'B'}, {5, 2, 'N'}, {3, 2, 'N'}, {3, 4, 'N'}, {5, 4, 'N'}, {0, 9, 'N'}});
    // Four jumps in a ring bring the man back to 63, which must count as empty for the last one.
    // The ring can be run either way, hence two moves.
    const Lines moves = LegalOf(position);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], "63-41-23-45-63 x 52 32 34 54");
    EXPECT_EQ(moves[1], "63-45-23-41-63 x 54 34 32 52");
}

TEST(LegalMoves, SideWithoutMovesGetsAnEmptyList)
{
    EXPECT_TRUE(LegalOf(MakePosition({{0, 1, 'N'}})).empty()) << "no white pieces";
    EXPECT_TRUE(LegalOf(MakePosition({{0, 1, 'B'}, {9, 8, 'N'}})).empty()) << "man on its last row";
    // A jump over 50 would leave the board, and for a jump over 52 the landing square 43 is
    // occupied.
    EXPECT_TRUE(LegalOf(MakePosition({{6, 1, 'B'}, {5, 0, 'N'}, {5, 2, 'N'}, {4, 3, 'N'}})).empty())
        << "man blocked, no jump possible";
}

TEST(LegalMoves, DirectionFollowsTheLocalColourNotThePieceColour)
{
    // Placements are squares as the window shows them, so both boards use the same 5,4 and only
    // the seating turns White's direction.
    const Position atBottom = MakePosition({{5, 4, 'B'}, {0, 1, 'N'}}, Colour::White);
    EXPECT_EQ(LegalOf(atBottom), (Lines{"54-45", "54-43"}));
    const Position atTop = MakePosition({{5, 4, 'B'}, {9, 0, 'N'}}, Colour::Black);
    EXPECT_EQ(LegalOf(atTop), (Lines{"54-65", "54-63"}));
}

TEST(LegalMoves, IsNotCapturedComparesRowAndColumn)
{
    CapturedSquares captured;
    captured.push_back(CSquare(3, 4));
    captured.push_back(CSquare(5, 6));
    EXPECT_FALSE(IsNotCaptured(captured, 5, 6));
    EXPECT_TRUE(IsNotCaptured(captured, 6, 5));
    EXPECT_TRUE(IsNotCaptured(CapturedSquares{}, 0, 0));
}

TEST(LegalMoves, PartialEntryPointsContinueAGivenMove)
{
    const Position position = MakePosition({{9, 0, 'D'}, {7, 2, 'N'}, {3, 4, 'N'}});
    CMove first;
    first.m_score = 1;
    first.m_path.push_back(CSquare(9, 0));
    first.m_path.push_back(CSquare(6, 3));
    first.m_captured.push_back(CSquare(7, 2));
    MoveList continuations;
    // The king stands on 63 after taking 72. Sliding on along the same diagonal replaces that
    // landing square instead of adding one, so the first result is 90-54 and not 90-63-54. From 45
    // the king can also turn and take 34.
    ContinueKingCapture(continuations, first, -1, +1, position.Squares(), Colour::White);
    const Lines got = Notations(continuations);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), "90-54 x 72");
    EXPECT_NE(std::find(got.begin(), got.end(), "90-45-01 x 72 34"), got.end());

    CMove start;
    start.m_path.push_back(CSquare(6, 3));
    const Position men = MakePosition({{6, 3, 'B'}, {5, 4, 'N'}, {3, 4, 'N'}});
    MoveList captures;
    CollectManCaptures(captures, start, men.Squares(), Colour::White);
    EXPECT_EQ(Notations(captures), (Lines{"63-45-23 x 54 34"}));
}

// Kings on open diagonals give many landing choices: every listed path must be
// distinct, complete and of the greatest length.
TEST(LegalMoves, KingCapturesOnLongDiagonalsListEachPathOnce)
{
    const Position position = MakePosition(
        {{9, 0, 'D'}, {0, 9, 'D'}, {7, 2, 'N'}, {4, 5, 'M'}, {2, 3, 'N'}, {6, 7, 'N'}, {3, 8, 'N'}, {5, 2, 'N'}},
        Colour::White, Colour::White);
    const MoveList moves = ComputeLegalMoves(position);
    ASSERT_FALSE(moves.empty());
    std::set<std::string> paths;
    const std::size_t longest = moves.front().m_captured.size();
    for (const CMove& m : moves) {
        EXPECT_TRUE(paths.insert(FormatMove(m)).second) << FormatMove(m);
        EXPECT_EQ(m.m_captured.size(), longest);
        // A path holds the starting square and one landing square for each capture.
        EXPECT_EQ(m.m_path.size(), m.m_captured.size() + 1);
        EXPECT_EQ(m.m_score, static_cast<int>(m.m_captured.size()));
    }
}

} // namespace
