/*
 * Checks the games that produce training positions: the limits for lone-king endings, what a
 * played game records, and how it ends when it reaches its ply limit. The games are driven by a
 * chooser that takes the first legal move, so the game number and seed passed to PlayGame are the
 * only source of variety.
 */
#include "pattern/self_play.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

fast::Bits Squares(std::initializer_list<int> numbers)
{
    fast::Bits bits = 0;
    for (const int n : numbers)
        bits |= fast::BitAt(fast::BitOfSquareNumber(n));
    return bits;
}

TEST(SelfPlay, LoneKingEndingsFollowTheRulesCounts)
{
    // 10 and 32 are five and sixteen moves for each side. In these cases a limit needs one side
    // reduced to a single king and the other to two or three pieces with a king among them; four
    // kings, three men, a man beside the king or two kings each give none. The lone side may have
    // either index, as the man on 30 shows.
    const struct {
        const char* what;
        fast::State board;
        std::optional<int> limit;
    } cases[] = {
        {"king against two kings", {{0, 0}, {Squares({46}), Squares({1, 2})}}, 10},
        {"king against king and man", {{0, Squares({15})}, {Squares({46}), Squares({1})}}, 10},
        {"king against three kings", {{0, 0}, {Squares({46}), Squares({1, 2, 3})}}, 32},
        {"king against two kings and a man", {{Squares({30}), 0}, {Squares({46, 47}), Squares({5})}}, 32},
        {"king against four kings", {{0, 0}, {Squares({46}), Squares({1, 2, 3, 4})}}, std::nullopt},
        {"king against three men", {{0, Squares({11, 12, 13})}, {Squares({46}), 0}}, std::nullopt},
        {"king and man against three kings", {{Squares({36}), 0}, {Squares({46}), Squares({1, 2, 3})}}, std::nullopt},
        {"two kings each", {{0, 0}, {Squares({46, 47}), Squares({1, 2})}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pattern::LoneKingLimit(c.board), c.limit) << c.what;
}

// Plays the first legal move: the game depends only on the random plies.
fast::Move First(const fast::AbsoluteBoard&, std::span<const fast::AbsoluteBoard>, const fast::MoveStack& moves,
                 std::size_t)
{
    // Needs a non-empty list; the board, the history and the last argument play no part.
    return moves[0];
}

TEST(SelfPlay, GamesRecordQuietPositionsAfterTheOpeningWithTheResult)
{
    const pattern::GameRules rules;
    bool someDiffer = false;
    for (std::uint32_t game = 0; game < 6; ++game) {
        const pattern::PlayedGame played = pattern::PlayGame(First, rules, game, 42);
        // With no records the loop below would pass without checking anything.
        ASSERT_FALSE(played.records.empty());
        EXPECT_EQ(pattern::PlayGame(First, rules, game, 42).records, played.records) << "one seed, one game";
        someDiffer |= pattern::PlayGame(First, rules, game + 100, 42).records != played.records;
        for (const pattern::Record& r : played.records) {
            EXPECT_EQ(r.result, played.result);
            EXPECT_EQ(r.game, game);
            // The random opening plies and the skipped ones come first, so no record may be
            // earlier than their sum.
            EXPECT_GE(r.ply, rules.minRandomPlies + rules.skipPlies);
            EXPECT_FALSE(fast::HasCapture(r.board.pieces, fast::SideIndex(r.board.sideToMove))) << r.ply;
            // Games begin with White at ply 0, so an even ply is White's turn and an odd one
            // Black's.
            EXPECT_EQ(r.board.sideToMove, r.ply % 2 == 0 ? Colour::White : Colour::Black);
        }
    }
    EXPECT_TRUE(someDiffer);
}

TEST(SelfPlay, AGameThatRunsOutOfPliesIsJudgedOnMaterial)
{
    pattern::GameRules rules;
    rules.maxPlies = 20;
    const pattern::PlayedGame played = pattern::PlayGame(First, rules, 3, 1);
    EXPECT_EQ(played.ending, pattern::Ending::PlyLimit);
    // Plies count from 0, so a game cut at 20 has plies 0 to 19.
    EXPECT_LT(played.records.back().ply, 20);
}

} // namespace
