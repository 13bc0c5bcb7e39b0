/*
 * Exercises the match tooling: whole games between engines, the PDN written for them, the clock,
 * and the conversions between the absolute board and the position the exact engine searches.
 * PlayGame asks the two players for moves in turn, so small scripted players are enough to test
 * its clock and its legality check. The conversion tests take a move found in one representation
 * and ask IsLegal about it in the other. The engine names pinned at the end are also what the
 * tests use to build their players.
 */
#include "board_of_fen.h"
#include "engine/side_to_move.h"
#include "record/pdn.h"
#include "rules/half_turn.h"
#include "rules/movegen.h"
#include "tools/match/exact_position.h"
#include "tools/match/game_pdn.h"
#include "tools/match/match.h"
#include "tools/match/openings.h"
#include "tools/match/strong_turn.h"

#include <gtest/gtest.h>

namespace {

using match::test::BoardOfFen;
using std::chrono::milliseconds;

// The parsed choice is dereferenced unchecked, so `level` must be one that ParseEngine accepts; 0
// and 100 are refused.
match::EngineChoice Level(int level) { return *match::ParseEngine("level:" + std::to_string(level)); }

TEST(Match, TinyMatchFinishesAndItsPdnReadsBack)
{
    match::MatchSettings settings;
    settings.a = Level(1);
    settings.b = Level(2);
    settings.games = 2;
    settings.jobs = 2;
    const auto openings = match::DefaultOpenings();
    const match::MatchResult result = match::RunMatch(settings, openings);
    ASSERT_EQ(result.games.size(), 2U);
    EXPECT_EQ(result.tally.Games(), 2);
    int endings = 0;
    for (const int count : result.endings)
        endings += count;
    EXPECT_EQ(endings, 2);
    for (const match::MatchGame& game : result.games) {
        // Both games use the first opening with colours exchanged, so aWhite is true for game 0
        // and false for game 1.
        EXPECT_EQ(game.aWhite, game.number == 0);
        EXPECT_EQ(game.game.start, openings.front());
        const std::string pdn = match::PdnOf(game.game, {"test", "w", "b", game.number + 1});
        const auto read = ReadPdn(pdn, Colour::White);
        ASSERT_TRUE(read) << read.m_error << '\n' << pdn;
        EXPECT_EQ(read.m_value->Size(), game.game.moves.size());
        EXPECT_EQ(read.m_value->StatedResult(), match::ResultText(game.game.end));
        EXPECT_EQ(fast::BoardOf(read.m_value->StartPosition()), game.game.start);
        // The way the game ended is written as the sole comment after the last move, so it has to
        // survive the round trip through the PDN text.
        EXPECT_EQ(read.m_value->CommentsAfter(game.game.moves.size()),
                  std::vector<std::string>{std::string(match::EndingName(game.game.end.ending))});
        EXPECT_NE(pdn.find("[FEN \"" + match::FenOf(game.game.start) + "\"]"), std::string::npos);
    }
}

TEST(Match, TheExactLevelsPlayAsSelfPlayDoes)
{
    // `velmor-cli selfplay --level 3` opens 35-30 16-21 (69-58 30-41 as it prints them).
    const auto player = match::MakePlayer(Level(3), {});
    fast::AbsoluteBoard board = fast::StartBoard();
    const fast::Move white = player->Choose(board, {}, {});
    EXPECT_EQ(fast::MoveText(white), "35-30");
    board = fast::Play(board, white);
    EXPECT_EQ(fast::MoveText(player->Choose(board, {}, {})), "16-21");
}

TEST(Match, TheExactPositionNamesTheSameBoardAndMoves)
{
    const fast::AbsoluteBoard boards[] = {BoardOfFen("W:W31,K40,45:B6,K12,24"), BoardOfFen("B:W31,K40,45:B6,K12,24")};
    for (const fast::AbsoluteBoard& board : boards) {
        const Position position = match::PositionOf(board);
        EXPECT_EQ(fast::BoardOf(position), board);
        const MoveList legal = ComputeLegalMoves(position);
        EXPECT_FALSE(legal.empty());
        for (const CMove& move : legal) {
            const auto absolute = match::AbsoluteMoveOf(position, move);
            ASSERT_TRUE(absolute);
            EXPECT_TRUE(match::IsLegal(board, *absolute));
        }
        SearchSettings settings;
        settings.m_level = 2;
        const SearchOutcome outcome = SideToMoveTurn(position, settings);
        ASSERT_TRUE(outcome.m_chosen);
        const auto chosen = match::AbsoluteMoveOf(position, *outcome.m_chosen);
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(match::IsLegal(board, *chosen));
    }
}

// Plays the first legal move and lets `spent` pass on the fake clock.
class SlowPlayer final : public match::Player {
public:
    // `now` is kept by reference: both players and the clock function given to PlayGame must share
    // one variable, which has to outlive them.
    SlowPlayer(std::chrono::steady_clock::time_point& now, milliseconds spent) : m_now(now), m_spent(spent) {}
    fast::Move Choose(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard>,
                      const match::TurnTime& time) override
    {
        // The time offered is recorded before the clock moves, so a test can read what PlayGame
        // reported at the start of each turn.
        m_times.push_back(time);
        m_now += m_spent;
        fast::MoveStack moves;
        fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves);
        return moves[0];
    }
    std::vector<match::TurnTime> m_times;

private:
    std::chrono::steady_clock::time_point& m_now;
    milliseconds m_spent;
};

TEST(Match, TheSideWhoseClockRunsOutLoses)
{
    std::chrono::steady_clock::time_point now{};
    SlowPlayer white(now, milliseconds(20'000));
    SlowPlayer black(now, milliseconds(1'000));
    match::TimeControl time;
    time.clock = std::chrono::minutes(1);
    time.moves = 50;
    // White starts with 60 s and spends 20 s a move: 40 s are left, then 20 s, then none, and a
    // clock at zero has lost. The third move is not added to the game, which leaves two moves for
    // each side.
    const match::PlayedGame game = match::PlayGame(fast::StartBoard(), white, black, {}, time, [&] { return now; });
    EXPECT_EQ(game.end, (match::GameEnd{Colour::Black, match::Ending::Time}));
    EXPECT_EQ(game.moves.size(), 4U) << "white's third move takes its last 20 s";
    ASSERT_EQ(white.m_times.size(), 3U);
    EXPECT_EQ(white.m_times[1].clockLeft, milliseconds(40'000));
    EXPECT_EQ(white.m_times[1].movesLeft, 49);
    EXPECT_EQ(black.m_times[1].clockLeft, milliseconds(59'000));
}

TEST(Match, MovesMustBeLegal)
{
    class Cheat final : public match::Player {
    public:
        fast::Move Choose(const fast::AbsoluteBoard&, std::span<const fast::AbsoluteBoard>,
                          const match::TurnTime&) override
        {
            // From 35 to 24 is a jump over square 30, which is empty in the starting position, so
            // no legal move matches.
            return {0, static_cast<std::uint8_t>(fast::BitOfSquareNumber(35)),
                    static_cast<std::uint8_t>(fast::BitOfSquareNumber(24)), 0};
        }
    } cheat;
    // An illegal move is thrown as an error in the program, not scored as a loss for the player.
    EXPECT_THROW(match::PlayGame(fast::StartBoard(), cheat, cheat, {}, {}), std::logic_error);
}

TEST(Match, TheStrongEngineMovesInTheGamesOrientation)
{
    // The DXP dialogue holds its position with the local player at the bottom, whichever colour.
    strong::Engine engine;
    strong::Limits limits;
    limits.depth = 2;
    const fast::AbsoluteBoard boards[] = {fast::StartBoard(), BoardOfFen("B:W28,32,K45:B17,18,K3"),
                                          BoardOfFen("W:W28,32,K45:B17,18,K3")};
    for (const fast::AbsoluteBoard& board : boards)
        for (const Colour local : {Colour::White, Colour::Black}) {
            const Position whiteBelow = match::PositionOf(board);
            // The same board is searched from both views. The reply is in the terms of the view
            // that was searched, so it must be translated back through `position`, not through
            // `whiteBelow`.
            const Position position = local == Colour::White ? whiteBelow : SeenByOpponent(whiteBelow);
            const auto move = match::StrongGameMove(engine, position, std::vector{position}, limits);
            ASSERT_TRUE(move);
            const auto absolute = match::AbsoluteMoveOf(position, *move);
            ASSERT_TRUE(absolute) << match::FenOf(board);
            EXPECT_TRUE(match::IsLegal(board, *absolute));
        }
}

TEST(Match, EnginesAreNamedAsTheyAreWritten)
{
    for (const char* name :
         {"strong", "strong:depth:7", "strong:nodes:100000", "strong:threads:15", "exact", "exact-options", "level:12"})
        EXPECT_EQ(match::EngineName(*match::ParseEngine(name)), name);
    // Numbers missing or out of range are refused, as is an argument where none is taken, and case
    // matters.
    for (const char* bad :
         {"", "level:", "level:0", "level:100", "strong:depth:", "strong:threads:0", "exact:3", "Strong"})
        EXPECT_FALSE(match::ParseEngine(bad)) << bad;
    // A fixed depth or level bounds the search by itself; `exact` and a thread count set no such
    // bound, so the time has to be given from outside.
    EXPECT_TRUE(match::NeedsTime(*match::ParseEngine("exact")));
    EXPECT_FALSE(match::NeedsTime(*match::ParseEngine("strong:depth:3")));
    EXPECT_FALSE(match::NeedsTime(Level(5)));
    EXPECT_TRUE(match::NeedsTime(*match::ParseEngine("strong:threads:4")));
}

} // namespace
