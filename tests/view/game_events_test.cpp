#include "core_fixture.h"
#include "net/wire/move_message.h"
#include "rules/half_turn.h"

namespace {

// The game's events on the same timeline as what it draws and plays, so a
// test sees that each is told once the game shows it.
class GameEventsTest : public CoreTest {
protected:
    GameEventsTest() { core.SetEventListener(&events); }
    RecordingEvents events{log};
};

TEST_F(GameEventsTest, EachMoveIsToldOnceShownThenTheTurnPasses)
{
    ChooseOpeningStep();
    log.Clear();
    core.OnDraw();
    // The scripted computer plays its first listed move: (3,0) to (4,1).
    EXPECT_EQ(log.Only({"played", "turn", "record", "search", "over"}),
              (std::vector<std::string>{"played 61-52", "record", "turn N", "search level 3", "played 30-41", "record",
                                        "turn B"}));
    // Told after the piece has reached its square and its step was heard.
    const std::vector<std::string> order = log.Only({"played 61-52", "square B 169,255", "play mvtPion1"});
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"square B 169,255", "play mvtPion1", "played 61-52"}));
}

struct Ending {
    const char* m_name;
    Position m_start;
    CSquare m_from;
    CSquare m_to;
    const char* m_sound;
    const char* m_told;
};

class GameOverEvent : public GameEventsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(GameOverEvent, IsToldOnceAfterTheResultsSound)
{
    const Ending& ending = GetParam();
    core.SetUpNewGame();
    Place(ending.m_start);
    log.Clear();
    PlayerMoves(ending.m_from, ending.m_to);
    ASSERT_TRUE(core.IsOver());
    EXPECT_EQ(log.Only({"over", std::string("start ") + ending.m_sound}),
              (std::vector<std::string>{std::string("start ") + ending.m_sound, ending.m_told}));
    core.OnDraw();
    EXPECT_EQ(log.Only({"over"}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EitherWinner, GameOverEvent,
    ::testing::Values(
        Ending{"PlayerWon", MakePosition({{5, 2, 'B'}, {4, 3, 'N'}}), {5, 2}, {3, 4}, "VICTOIRE", "over won"},
        Ending{"ComputerWon", MakePosition({{6, 1, 'B'}, {4, 3, 'N'}}), {6, 1}, {5, 2}, "DEFAITE", "over lost"}),
    [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(GameEventsTest, APeersMoveIsToldLikeTheComputersAndNoAnswerIsAwaitedOfTheLocalMove)
{
    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    ChooseOpeningStep();
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(log.Only({"played", "turn", "record"}), (std::vector<std::string>{"played 61-52", "record", "turn N"}));

    // The peer's answer, sent from its own board, turned half a turn from ours.
    peer.m_received.push_back(*EncodeMoveMessage(HalfTurned(MakeMove({{3, 0}, {4, 1}}))));
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(log.Only({"played", "turn", "record"}), (std::vector<std::string>{"played 30-41", "record", "turn B"}));
}

} // namespace
