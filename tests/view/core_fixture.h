#pragma once

#include "game/game_core.h"
#include "game/layout.h"
#include "tests/support/board_builder.h"
#include "tests/support/core_fakes.h"
#include "tests/support/moves.h"

#include <gtest/gtest.h>

#include <algorithm>

// A game core on fakes, in a window of exactly 800 x 520 pixels so that
// window positions equal logical ones.
class CoreTest : public ::testing::Test, protected FakedGame {
protected:
    CoreTest() { core.OnSize(kLogicalWidth, kLogicalHeight); }

    // The position, with the side to move's legal moves listed as a paint leaves them.
    void Place(const Position& position) { core.SetPosition(position); }
    void Hover(const CSquare& s)
    {
        const LogicalPoint c = SquareCentre(s);
        core.OnMouseMove(c.m_x, c.m_y);
    }
    void Click(const CSquare& s)
    {
        Hover(s);
        const LogicalPoint c = SquareCentre(s);
        core.OnLButtonDown(c.m_x, c.m_y);
    }
    // The player's two clicks, the paint after the first, then the paint that plays it.
    void PlayerMoves(const CSquare& from, const CSquare& to)
    {
        Click(from);
        core.OnDraw();
        Click(to);
        core.OnDraw();
    }
    // A new game where the player has chosen the step (6,1)-(5,2); the next
    // paint plays it.
    void ChooseOpeningStep()
    {
        core.SetUpNewGame();
        core.OnDraw();
        Click({6, 1});
        core.OnDraw();
        Click({5, 2});
    }
    // As the window shows the square.
    [[nodiscard]] char At(int row, int col) const
    {
        return SeenSquares(core.CurrentPosition())[row * kBoardSize + col];
    }
};

inline bool SameMove(const CMove& a, const CMove& b)
{
    return a.m_path == b.m_path && a.m_captured == b.m_captured && a.m_score == b.m_score;
}

inline bool SameMoves(const MoveList& a, const MoveList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameMove);
}

// What the rings of one highlight look like on the timeline: a copy, the
// start of the chime, nine frames of 50 ms and a last one that clears them.
inline std::vector<std::string> HighlightTimeline()
{
    std::vector<std::string> t{"copy", "start PREPARE"};
    for (int frame = 0; frame < 9; ++frame) {
        t.push_back("wait 50");
        t.push_back("copy");
    }
    t.push_back("wait 50");
    t.push_back("copy");
    return t;
}
