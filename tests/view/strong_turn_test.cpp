#include "core_fixture.h"

#include "engine/absolute_board.h"
#include "game/hint_controller.h"
#include "game/hint_search.h"
#include "game/thought_text.h"
#include "record/saved_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using std::chrono::milliseconds;

// The legal move of `board` that "32-28" or "19x30" names.
fast::Move MoveNamed(const fast::AbsoluteBoard& board, const std::string& text)
{
    fast::MoveStack moves;
    const int count = fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves);
    for (int i = 0; i < count; ++i)
        if (fast::MoveText(moves[i]) == text)
            return moves[i];
    ADD_FAILURE() << text << " is not a legal move here";
    return {};
}

strong::Thought ThoughtOf(const fast::AbsoluteBoard& board, std::initializer_list<const char*> line, int score = 0)
{
    strong::Thought thought;
    fast::AbsoluteBoard at = board;
    for (const char* text : line) {
        thought.pv.push_back(MoveNamed(at, text));
        at = fast::Play(at, thought.pv.back());
    }
    thought.best = thought.pv.front();
    thought.score = score;
    return thought;
}

class StrongTurnTest : public CoreTest {
protected:
    StrongTurnTest() { core.SetEventListener(&events); }

    RecordingEvents events{log};
};

struct OpeningCase {
    Colour m_player;
    const char* m_computerMove; // the strong engine's, in absolute squares
    std::size_t m_earlier;      // positions of the game before the computer's
};

class StrongOpeningTest : public StrongTurnTest, public ::testing::WithParamInterface<OpeningCase> {};

// The computer's move is the engine's, on the board the game shows with
// either colour at the bottom, and the engine hears of the game's earlier
// positions and of its thinking time; no level's search runs.
TEST_P(StrongOpeningTest, TheStrongEnginePlaysTheComputersMove)
{
    const OpeningCase c = GetParam();
    const char* const move = c.m_computerMove;
    search.m_strongScript = [move](const fast::AbsoluteBoard& board) { return ThoughtOf(board, {move}); };
    core.SetHumanColour(c.m_player);
    core.SetStrongEngine(milliseconds(1500));
    core.SetUpNewGame();
    core.OnDraw();
    if (c.m_player == Colour::White) {
        const CMove first = core.LegalMoves().front();
        Click(first.From());
        core.OnDraw();
        Click(first.To());
        core.OnDraw();
    }

    EXPECT_EQ(log.Count("strong 1500 ms after " + std::to_string(c.m_earlier)), 1);
    EXPECT_TRUE(log.Only({"search"}).empty());
    ASSERT_EQ(core.Record().Size(), c.m_earlier + 1);
    EXPECT_EQ(search.m_lastBoard, fast::BoardOf(core.Record().PositionAfter(c.m_earlier)));
    ASSERT_EQ(search.m_lastEarlier.size(), c.m_earlier);
    for (std::size_t ply = 0; ply < c.m_earlier; ++ply)
        EXPECT_EQ(search.m_lastEarlier[ply], fast::BoardOf(core.Record().PositionAfter(ply)));
    EXPECT_EQ(fast::BoardOf(core.CurrentPosition()),
              fast::Play(search.m_lastBoard, MoveNamed(search.m_lastBoard, move)));
    EXPECT_EQ(core.CurrentPosition().SideToMove(), c.m_player);
}

INSTANTIATE_TEST_SUITE_P(BothColours, StrongOpeningTest,
                         ::testing::Values(OpeningCase{Colour::Black, "32-28", 0},
                                           OpeningCase{Colour::White, "19-23", 1}));

// The choice is the window's: taking it away brings the level back, and a
// saved game never carries it.
TEST_F(StrongTurnTest, WithoutTheStrongEngineTheLevelPlaysAgainAndTheSavedGameIsTheSame)
{
    core.SetHumanColour(Colour::Black);
    core.SetLevel(5, {});
    core.SetUpNewGame();
    const SavedGame levels = core.CurrentSavedGame();
    core.SetStrongEngine(milliseconds(2000));
    EXPECT_EQ(core.CurrentSavedGame(), levels);
    core.SetStrongEngine(std::nullopt);
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(log.Count("search level 5"), 1);
    EXPECT_TRUE(log.Only({"strong"}).empty());
    EXPECT_EQ(core.MoveCount(), 1);
}

// Each new game starts the engine afresh, so nothing of the last game's
// table or history carries over.
TEST_F(StrongTurnTest, EachNewGameTellsTheEngine)
{
    const int before = search.m_newStrongGames;
    core.SetUpNewGame();
    EXPECT_EQ(search.m_newStrongGames, before + 1);
    core.InstallSavedGame(core.CurrentSavedGame());
    EXPECT_EQ(search.m_newStrongGames, before + 2);
}

struct EndCase {
    const char* m_name;
    bool m_stopped;
    std::vector<std::string> m_expected; // the game's events after the search
};

class StrongEndTest : public StrongTurnTest, public ::testing::WithParamInterface<EndCase> {};

// A thought without a move ends the game as a computer without a move does;
// one the closing window stopped plays nothing.
TEST_P(StrongEndTest, AThoughtWithoutAMoveIsNoMove)
{
    const bool stopped = GetParam().m_stopped;
    search.m_strongScript = [stopped](const fast::AbsoluteBoard&) {
        strong::Thought thought;
        thought.stopped = stopped;
        return thought;
    };
    core.SetHumanColour(Colour::Black);
    core.SetStrongEngine(milliseconds(100));
    core.SetUpNewGame();
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(log.Only({"played", "over"}), GetParam().m_expected);
    EXPECT_EQ(core.Record().Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Thoughts, StrongEndTest,
                         ::testing::Values(EndCase{"NoMove", false, {"over won"}}, EndCase{"Stopped", true, {}}),
                         [](const auto& info) { return std::string(info.param.m_name); });

// ---- the hint

// Both hint searches, each holding its request until the test answers it.
class HeldHints : public IHintSearch, public IStrongHintSearch {
public:
    void Start(const Position&, const SearchSettings&, IHintSearch::Found found) override
    {
        m_levelFound = std::move(found);
    }
    void Start(const fast::AbsoluteBoard& board, const StrongPlay& play, IStrongHintSearch::Found found) override
    {
        m_board = board;
        m_play = play;
        m_strongFound = std::move(found);
    }
    void Cancel() override
    {
        m_levelFound = nullptr;
        m_strongFound = nullptr;
    }

    IHintSearch::Found m_levelFound;
    IStrongHintSearch::Found m_strongFound;
    fast::AbsoluteBoard m_board;
    StrongPlay m_play;
};

class StrongHintTest : public CoreTest {
protected:
    explicit StrongHintTest(Colour player = Colour::White)
    {
        core.SetHumanColour(player);
        core.SetUpNewGame();
        core.OnDraw();
    }

    HeldHints held;
    HintController hints{core, held, &held};
};

struct HintCase {
    Colour m_player;
    std::vector<const char*> m_line; // the engine's, from the player's position
    int m_score;
    std::vector<std::string> m_lines;
};

class StrongHintColourTest : public StrongHintTest, public ::testing::WithParamInterface<HintCase> {
protected:
    StrongHintColourTest() : StrongHintTest(GetParam().m_player) {}
};

// The strong engine's hint is its move, shown on the board in the game's
// coordinates whichever colour is at the bottom, with its judgement from
// the player's side and its line.
TEST_P(StrongHintColourTest, ShowsTheEnginesMoveScoreAndLine)
{
    const HintCase& c = GetParam();
    core.SetStrongEngine(milliseconds(3000));
    hints.Ask();
    ASSERT_TRUE(held.m_strongFound);
    EXPECT_FALSE(held.m_levelFound);
    EXPECT_TRUE(hints.IsSearching());
    EXPECT_EQ(held.m_board, fast::BoardOf(core.CurrentPosition()));
    EXPECT_EQ(held.m_board.sideToMove, c.m_player);
    EXPECT_EQ(held.m_play.m_limits.moveTime, std::optional(milliseconds(3000)));
    EXPECT_EQ(held.m_play.m_earlier.size(), core.Record().Size());

    strong::Thought thought;
    fast::AbsoluteBoard at = held.m_board;
    for (const char* text : c.m_line) {
        thought.pv.push_back(MoveNamed(at, text));
        at = fast::Play(at, thought.pv.back());
    }
    thought.best = thought.pv.front();
    thought.score = c.m_score;
    std::exchange(held.m_strongFound, nullptr)(thought);
    EXPECT_FALSE(hints.IsSearching());
    ASSERT_TRUE(hints.Shown());
    const std::optional<CMove> expected = fast::GameMoveOf(core.CurrentPosition(), *thought.best);
    ASSERT_TRUE(expected);
    EXPECT_EQ(hints.Shown()->m_path, expected->m_path);
    EXPECT_EQ(hints.ShownLines(), c.m_lines);

    hints.Cancel();
    EXPECT_FALSE(hints.Shown());
    EXPECT_TRUE(hints.ShownLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BothColours, StrongHintColourTest,
    ::testing::Values(
        HintCase{Colour::White, {"32-28", "16-21", "37-32"}, 45, {">> Conseil: +0,45", "Suite: 32-28 16-21 37-32"}},
        HintCase{Colour::Black, {"16-21"}, -(strong::kWin - 6), {">> Conseil: perd en 3", "Suite: 16-21"}}));

// Without the strong engine, or without a strong search to ask, the hint is
// the level's and says nothing more.
TEST_F(StrongHintTest, TheLevelsHintWritesNoLines)
{
    HintController levelsOnly{core, held};
    core.SetStrongEngine(milliseconds(3000));
    levelsOnly.Ask();
    EXPECT_TRUE(held.m_levelFound);
    EXPECT_FALSE(held.m_strongFound);
    levelsOnly.Cancel();

    core.SetStrongEngine(std::nullopt);
    hints.Ask();
    ASSERT_TRUE(held.m_levelFound);
    EXPECT_FALSE(held.m_strongFound);
    SearchOutcome outcome;
    outcome.m_chosen = core.LegalMoves().front();
    std::exchange(held.m_levelFound, nullptr)(outcome);
    ASSERT_TRUE(hints.Shown());
    EXPECT_EQ(hints.Shown()->m_path, core.LegalMoves().front().m_path) << "the search's move, as it came";
    EXPECT_TRUE(hints.ShownLines().empty());
}

struct ScoreCase {
    int m_score;
    const char* m_text;
};

class ScoreTextTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTextTest, ReadsInMenOrInMovesToTheEnd) { EXPECT_EQ(ScoreText(GetParam().m_score), GetParam().m_text); }

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreTextTest,
    ::testing::Values(ScoreCase{45, "+0,45"}, ScoreCase{0, "+0,00"}, ScoreCase{5, "+0,05"}, ScoreCase{-130, "-1,30"},
                      ScoreCase{2000, "+20,00"}, ScoreCase{strong::kWonGameBound, "+290,00"},
                      ScoreCase{strong::kWin - 1, "gagne en 1"}, ScoreCase{strong::kWin - 3, "gagne en 2"},
                      ScoreCase{-(strong::kWin - 2), "perd en 1"}, ScoreCase{-(strong::kWin - 4), "perd en 2"}));

// A long line goes on over the panel's next lines, indented.
TEST(HintLines, ALongLineIsCutToThePanel)
{
    const fast::AbsoluteBoard start = fast::StartBoard();
    const std::vector<std::string> lines =
        HintLines(ThoughtOf(start, {"32-28", "19-23", "28x19", "14x23", "37-32", "10-14", "41-37", "5-10"}, -12));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], ">> Conseil: -0,12");
    EXPECT_TRUE(lines[1].starts_with("Suite: 32-28 19-23 28x19"));
    EXPECT_TRUE(lines[2].starts_with("   "));
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 34u) << line;
}

} // namespace
