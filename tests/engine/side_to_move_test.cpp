#include "differential_positions.h"
#include "engine/search_cache.h"
#include "engine/side_to_move.h"
#include "rules/half_turn.h"
#include "rules/notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

SearchSettings Level(int level, Colour human = Colour::White)
{
    SearchSettings s;
    s.m_level = level;
    s.m_humanColour = human;
    return s;
}

bool Lists(const MoveList& moves, const CMove& move)
{
    return std::any_of(moves.begin(), moves.end(),
                       [&](const CMove& m) { return m.m_path == move.m_path && m.m_captured == move.m_captured; });
}

std::vector<std::string> Texts(const MoveList& moves)
{
    std::vector<std::string> texts;
    for (const CMove& m : moves)
        texts.push_back(std::to_string(m.m_score) + ' ' + FormatMove(m));
    return texts;
}

std::vector<Position> Positions()
{
    std::vector<Position> positions = PlayedPositions(40, 0x5eed);
    for (const Position& p : HandMadeKingPositions())
        for (const Position& q : {p, SeenByOpponent(p)})
            for (const Colour side : {Colour::White, Colour::Black}) {
                Position mover = q;
                mover.SetSideToMove(side);
                positions.push_back(mover);
            }
    return positions;
}

// Whichever side is to move and wherever it plays from, the move (and every
// move of the root list) is one of its legal moves in the position's own squares, and the board shown to
// the other player gives the same move, the same value and the same
// nodes: the side of the board is a picture, not a fact of the game.
TEST(SideToMoveTurn, PlaysTheSideToMoveWhicheverWayTheBoardIsShown)
{
    for (const Position& p : Positions())
        for (int level = 1; level <= 4; ++level) {
            const SearchOutcome outcome = SideToMoveTurn(p, Level(level));
            const MoveList legal = ComputeLegalMoves(p);
            // A won game found ends the root list early.
            ASSERT_LE(outcome.m_rootMoves.size(), legal.size());
            for (const CMove& m : outcome.m_rootMoves)
                ASSERT_TRUE(Lists(legal, m)) << FormatMove(m);
            if (legal.empty()) {
                EXPECT_FALSE(outcome.m_chosen);
                continue;
            }
            ASSERT_TRUE(outcome.m_chosen);
            EXPECT_TRUE(Lists(legal, *outcome.m_chosen));

            const SearchOutcome turned = SideToMoveTurn(SeenByOpponent(p), Level(level));
            ASSERT_TRUE(turned.m_chosen);
            EXPECT_EQ(FormatMove(*turned.m_chosen), FormatMove(*outcome.m_chosen));
            EXPECT_EQ(turned.m_result, outcome.m_result);
            EXPECT_EQ(turned.m_nodes, outcome.m_nodes);
        }
}

// A side to move at the top is what the search plays: Black, whose men go
// towards row 9. Its answer is ComputerTurn's on the board as it stands,
// root list, result, nodes and move.
TEST(SideToMoveTurn, AtTheTopIsComputerTurnItself)
{
    for (const Position& p : Positions()) {
        if (p.SideToMove() != Colour::Black)
            continue;
        const Position whiteBelow = p.HumanColour() == Colour::White ? p : SeenByOpponent(p);
        const SearchOutcome mine = SideToMoveTurn(p, Level(3, Opposite(p.HumanColour())));
        const SearchOutcome search = ComputerTurn(whiteBelow, Level(3, Colour::White));
        EXPECT_EQ(Texts(mine.m_rootMoves), Texts(search.m_rootMoves));
        EXPECT_EQ(mine.m_result, search.m_result);
        EXPECT_EQ(mine.m_nodes, search.m_nodes);
        EXPECT_EQ(mine.m_chosen.has_value(), search.m_chosen.has_value());
        if (mine.m_chosen && search.m_chosen) {
            EXPECT_EQ(FormatMove(*mine.m_chosen), FormatMove(*search.m_chosen));
        }
    }
}

// On a clock too, the move is the side to move's, in the position's squares
// (the deepest level is reached long before the time would end the search).
TEST(SideToMoveTurn, TimedPlaysTheSideToMove)
{
    Position start = Position::Initial(Colour::White);
    fast::SearchCache cache(fast::SearchCache::kDefaultBytes);
    const TimedOutcome timed =
        TimedSideToMoveTurn(start, Level(1), std::chrono::milliseconds(60000), 1, cache, nullptr, 3);
    ASSERT_TRUE(timed.m_outcome.m_chosen);
    EXPECT_EQ(timed.m_level, 3);
    EXPECT_TRUE(Lists(ComputeLegalMoves(start), *timed.m_outcome.m_chosen));
}

} // namespace
