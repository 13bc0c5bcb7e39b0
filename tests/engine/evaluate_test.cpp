/*
 * Checks the engine's two leaf scores against numbers worked out by hand on small boards. Each
 * test places a few pieces, the helpers turn the squares into the compact state, and the resulting
 * score is compared exactly. White's pieces add and Black's subtract: a man is 1 and a king 3 in
 * the material score, and both are multiplied by 3000 in the positional one. The option terms seen
 * here are far smaller than 3000, so they can be read off beside the material.
 */
#include "engine/fast_search.h"
#include "test_positions.h"

#include <gtest/gtest.h>

namespace {

SearchSettings Options(Colour human, bool aggressive, bool defensive)
{
    SearchSettings s;
    s.m_humanColour = human;
    s.m_options.m_aggressive = aggressive;
    s.m_options.m_defensive = defensive;
    return s;
}

// The evaluators the search calls at its leaves, on the compact board.
int Material(const Position& p) { return fast::EvaluateMaterial(fast::StateOf(p.Squares())); }

// The arrangement comes from the human argument, not from p, of which only the squares are used; a
// test can therefore score one board under either arrangement.
int Position3000(const Position& p, Colour human, bool a, bool d)
{
    return fast::EvaluatePosition(fast::StateOf(p.Squares()), fast::EvalParams(Options(human, a, d)));
}

TEST(Evaluate, StartPositionIsZeroForEveryOptionAndArrangement)
{
    for (const Colour human : {Colour::White, Colour::Black}) {
        const Position p = StartingPosition(human);
        EXPECT_EQ(Material(p), 0);
        for (const bool a : {false, true})
            for (const bool d : {false, true})
                EXPECT_EQ(Position3000(p, human, a, d), 0) << LetterOf(human) << a << d;
    }
}

// Two men and a king are 1 + 1 + 3 = 5, added to the million as 5 in one score and as 5 * 3000 in
// the other.
TEST(Evaluate, BlackWithoutPiecesScoresMillionPlusWhiteMaterial)
{
    const Position p = MakePosition(Colour::White, {{{6, 1}, 'B'}, {{6, 3}, 'B'}, {{2, 5}, 'D'}});
    EXPECT_EQ(Material(p), 1000005);
    EXPECT_EQ(Position3000(p, Colour::White, false, false), 1000000 + 15000);
}

TEST(Evaluate, WhiteWithoutPiecesScoresMinusMillionMinusBlackMaterial)
{
    const Position p = MakePosition(Colour::White, {{{3, 2}, 'N'}, {{4, 5}, 'M'}});
    EXPECT_EQ(Material(p), -1000004);
    EXPECT_EQ(Position3000(p, Colour::White, false, false), -1000000 - 12000);
}

// Neither side has a piece, so both no-pieces rules apply; the expected sign fixes which one wins,
// whatever the options.
TEST(Evaluate, EmptyBoardIsPlusMillionBecauseTheBlackTestComesLast)
{
    const Position p = MakePosition(Colour::White, {});
    EXPECT_EQ(Material(p), 1000000);
    EXPECT_EQ(Position3000(p, Colour::Black, true, true), 1000000);
}

// White has 1 + 3 = 4 and Black 1 + 3 + 3 = 7, so the score is -3 * 3000 = -9000. With both
// options off the arrangement must not matter, hence the second call with the other colour.
TEST(Evaluate, PositionIsThreeThousandTimesMaterialWithBothOptionsOff)
{
    const Position p =
        MakePosition(Colour::Black, {{{6, 1}, 'B'}, {{7, 2}, 'D'}, {{2, 5}, 'N'}, {{1, 4}, 'M'}, {{3, 4}, 'M'}});
    const int material = Material(p);
    EXPECT_EQ(material, 4 - 7);
    EXPECT_EQ(Position3000(p, Colour::Black, false, false), 3000 * material);
    EXPECT_EQ(Position3000(p, Colour::White, false, false), 3000 * material);
}

TEST(Evaluate, DefenceEdgeKingGetsTwoWhateverStandsBehind)
{
    const Position alone = MakePosition(Colour::White, {{{4, 9}, 'D'}, {{0, 1}, 'N'}});
    const Position covered = MakePosition(Colour::White, {{{4, 9}, 'D'}, {{5, 8}, 'B'}, {{0, 1}, 'N'}});
    // the black man on (0, 1) stands on Black's back row: -2 in both
    EXPECT_EQ(Position3000(alone, Colour::White, false, true), 9000 + 2 - 3000 - 2);
    // (5, 8) is a white man: its own cover is 0 (nothing on row 6), the king still gets 2
    EXPECT_EQ(Position3000(covered, Colour::White, false, true), 9000 + 2 + 3000 + 0 - 3000 - 2);
}

TEST(Evaluate, DefenceCountsOwnPiecesDiagonallyBehind)
{
    // Adds pieces to the base board and rebuilds the position from the squares, so each result
    // differs from the base only by what was added.
    const auto score = [](std::initializer_list<std::pair<std::pair<int, int>, char>> extra) {
        const Position base = MakePosition(Colour::White, {{{5, 4}, 'B'}, {{0, 1}, 'N'}});
        Board board = base.Squares();
        for (const auto& [sq, code] : extra)
            board[sq.first * kBoardSize + sq.second] = code;
        const Position p = Position::FromBoard(board, base.SideToMove(), base.HumanColour());
        return Position3000(p, Colour::White, false, true);
    };
    const int base = score({});
    EXPECT_EQ(base, 3000 - 3000 - 2);
    // (6,3) and (6,5) are each on row 6 with nothing behind them: 0 of their own.
    EXPECT_EQ(score({{{6, 3}, 'B'}}), base + 3000 + 1);
    EXPECT_EQ(score({{{6, 3}, 'D'}, {{6, 5}, 'B'}}), base + 9000 + 3000 + 2);
    // black pieces behind a white man are no cover (and each black piece here has none)
    EXPECT_EQ(score({{{6, 3}, 'N'}, {{6, 5}, 'M'}}), base - 3000 - 9000);
}

TEST(Evaluate, AggressivenessWeightsFollowTheSideThatPlaysFromTheBottom)
{
    // Taking away the material, one man against one king, leaves just the man's weight, since
    // kings have none.
    const auto white = [](Colour human, int row, int col) {
        Position p = MakePosition(human, {{{row, col}, 'B'}, {{4, 5}, 'M'}});
        return Position3000(p, human, true, false) - (3000 - 9000);
    };
    EXPECT_EQ(white(Colour::White, 1, 2), 25);
    EXPECT_EQ(white(Colour::White, 9, 2), 2);
    // White at the top: rows 10..19 of the table, [11] = 4 and [19] = 30.
    EXPECT_EQ(white(Colour::Black, 1, 2), 4);
    EXPECT_EQ(white(Colour::Black, 9, 2), 30);

    // The same for a black man, negated because Black's weight is subtracted from the score. Black
    // at the top mirrors the bottom side: row 8 weighs 25 as row 1 does from the bottom, and its
    // home row 0 weighs 2.
    const auto black = [](Colour human, int row, int col) {
        Position p = MakePosition(human, {{{row, col}, 'N'}, {{4, 5}, 'D'}});
        return -(Position3000(p, human, true, false) - (9000 - 3000));
    };
    EXPECT_EQ(black(Colour::White, 8, 1), 25);
    EXPECT_EQ(black(Colour::White, 0, 1), 2);
    EXPECT_EQ(black(Colour::Black, 1, 2), 25);
    EXPECT_EQ(black(Colour::Black, 9, 2), 2);
}

TEST(Evaluate, KingsGetNoAggressivenessWeight)
{
    const Position p = MakePosition(Colour::White, {{{1, 2}, 'D'}, {{8, 1}, 'M'}});
    EXPECT_EQ(Position3000(p, Colour::White, true, false), 0);
}

} // namespace
