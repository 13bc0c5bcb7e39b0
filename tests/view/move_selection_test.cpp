/*
 * Feeds clicks and pointer squares to a MoveSelection and checks what each one yields. Set stores
 * a position with its legal moves, and Click hands both to the selection, which answers with a
 * move when the click settles on one and with nothing otherwise. The selection remembers earlier
 * clicks, so the order of the calls in a test is part of the case.
 */
#include "game/move_selection.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The selection on its own, on the rules' legal moves: what each click
// means, without a game, a surface or a turn around it.
class MoveSelectionTest : public ::testing::Test {
protected:
    // Computes the moves along with the position, so that the two handed over at each later click
    // agree.
    void Set(const Position& position)
    {
        m_position = position;
        m_legal = ComputeLegalMoves(m_position);
    }
    std::optional<CMove> Click(const CSquare& square) { return m_selection.Click(m_position, m_legal, square); }

    Position m_position;
    MoveList m_legal;
    MoveSelection m_selection;
};

TEST_F(MoveSelectionTest, APieceThenItsTargetMakesTheMove)
{
    Set(MakePosition({{6, 1, 'B'}, {0, 9, 'N'}}));
    EXPECT_FALSE(Click({6, 1}));
    ASSERT_TRUE(m_selection.IsSelected());
    EXPECT_EQ(m_selection.Selection(), CSquare(6, 1));
    const std::optional<CMove> chosen = Click({5, 2});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->From(), CSquare(6, 1));
    EXPECT_EQ(chosen->To(), CSquare(5, 2));
    EXPECT_FALSE(m_selection.IsSelected());
}

TEST_F(MoveSelectionTest, OnlyTheSideToMoveIsSelectedAndASquareOffTheTargetsDrops)
{
    Set(MakePosition({{6, 1, 'B'}, {0, 9, 'N'}}));
    EXPECT_FALSE(Click({0, 9}));
    EXPECT_FALSE(m_selection.IsSelected());
    EXPECT_FALSE(Click({6, 1}));
    // (4,3) is two rows away and there is nothing to jump, so it is no target of (6,1) and the
    // click only drops the selection.
    EXPECT_FALSE(Click({4, 3}));
    EXPECT_FALSE(m_selection.IsSelected());
    EXPECT_FALSE(Click({10, 10})) << "off the board";
}

TEST_F(MoveSelectionTest, TwoRoutesToOneSquareAreShownThenToldApartByALanding)
{
    // The king may land on (4,3) or (3,4) after the first jump; both end on (1,6).
    Set(MakePosition({{7, 0, 'D'}, {5, 2, 'N'}, {2, 5, 'N'}}));
    EXPECT_FALSE(Click({7, 0}));
    EXPECT_FALSE(Click({1, 6}));
    // Two moves end on (1,6), so the click returns none and keeps the square as the end to be
    // reached.
    ASSERT_EQ(m_selection.RouteChoiceEnd(), CSquare(1, 6));
    EXPECT_EQ(m_selection.RoutesEndingOn({1, 6}), 2);
    const std::vector<CSquare> passages = m_selection.PassagesOfTheChoice();
    ASSERT_FALSE(passages.empty());

    const CSquare landing = passages.back();
    const std::optional<CMove> chosen = Click(landing);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->To(), CSquare(1, 6));
    EXPECT_NE(std::find(chosen->m_path.begin(), chosen->m_path.end(), landing), chosen->m_path.end());
    EXPECT_FALSE(m_selection.RouteChoiceEnd());
}

TEST_F(MoveSelectionTest, PointingOutlinesMovablePiecesThenTargetsAndResetForgetsThePointer)
{
    Set(MakePosition({{6, 1, 'B'}, {7, 0, 'B'}, {0, 9, 'N'}}));
    EXPECT_TRUE(m_selection.PointAt(m_position, m_legal, {6, 1}));
    // The only step forward from the edge square (7,0) is (6,1), held by its own side.
    EXPECT_FALSE(m_selection.PointAt(m_position, m_legal, {7, 0})) << "blocked behind its neighbour";
    EXPECT_FALSE(m_selection.PointAt(m_position, m_legal, {10, 10}));
    Click({6, 1});
    // With a piece selected, its targets count instead: (5,0) is one step from (6,1), (4,1) is
    // not.
    EXPECT_TRUE(m_selection.PointAt(m_position, m_legal, {5, 0}));
    EXPECT_FALSE(m_selection.PointAt(m_position, m_legal, {4, 1}));

    EXPECT_TRUE(m_selection.MovePointerTo({5, 0}));
    // The same square again is no change, hence false.
    EXPECT_FALSE(m_selection.MovePointerTo({5, 0}));
    m_selection.Reset();
    EXPECT_FALSE(m_selection.IsSelected());
    EXPECT_EQ(m_selection.HoveredSquare(), CSquare(9, 0));
}

} // namespace
