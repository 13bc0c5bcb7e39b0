#include "core_fixture.h"
#include "game/computer_player.h"
#include "net/wire/move_message.h"
#include "rules/half_turn.h"

#include <functional>
#include <string>

namespace {

MoveMessageBytes FromPeer(const CMove& onOurBoard) { return *EncodeMoveMessage(HalfTurned(onOurBoard)); }

// The local side's first step with white, and white's first step seen from
// black at the bottom.
const CSquare kWhiteFrom{6, 1};
const CSquare kWhiteTo{5, 2};
const CMove kWhiteFromTheTop = MakeMove({{3, 0}, {4, 1}});

// A game core on fakes, every member open to the cases below.
struct SeatGame : FakedGame {
    SeatGame() { core.OnSize(kLogicalWidth, kLogicalHeight); }
    std::unique_ptr<IPlayer> LocalComputer()
    {
        return std::make_unique<ComputerPlayer>(
            search, [this] { return core.Strength(); }, ComputerPlayer::Seat::Local);
    }
    void ClickWhitesStep()
    {
        core.OnDraw();
        Click(kWhiteFrom);
        core.OnDraw();
        Click(kWhiteTo);
    }
    [[nodiscard]] int Searches() const { return static_cast<int>(log.Only({"search"}).size()); }
    [[nodiscard]] int Rings() const { return log.Count("start PREPARE"); }
    // A wait that is not one of the rings' frames: a quick answer held back.
    [[nodiscard]] bool Paced() const
    {
        const std::vector<std::string> waits = log.Only({"wait"});
        return std::any_of(waits.begin(), waits.end(), [](const std::string& w) { return w != "wait 50"; });
    }
    FakePeerLink peer;
};

// One step, whoever sits on either side: who is asked for a move, how its
// move is shown, whether a snapshot is kept, who hears it.
struct SeatStepCase {
    const char* m_name;
    // Seats the players and brings the game to the step.
    std::function<void(SeatGame&)> m_arrange;
    int m_searches;
    int m_rings;
    bool m_paced;
    std::size_t m_snapshots;
    std::size_t m_sentToPeer;
    std::size_t m_played;
    // The computer is to move after the step, and asked at the next.
    bool m_dueAfter = false;
};

const SeatStepCase kSeatSteps[] = {
    {"the mouse, then the computer across answers",
     [](SeatGame& g) {
         g.core.SetUpNewGame();
         g.ClickWhitesStep();
     },
     1, 1, true, 1, 0, 2},
    {"the computer across opens",
     [](SeatGame& g) {
         g.core.SetHumanColour(Colour::Black);
         g.core.SetUpNewGame();
     },
     1, 1, true, 0, 0, 1},
    {"the mouse against a peer, who answers later",
     [](SeatGame& g) {
         g.core.Start({Colour::White, std::make_unique<PeerOpponent>(g.peer), nullptr});
         g.ClickWhitesStep();
     },
     0, 0, false, 0, 1, 1},
    {"the computer in the local place opens against a peer with a clock",
     [](SeatGame& g) {
         g.core.Start({Colour::White, std::make_unique<ClockedPeerOpponent>(g.peer), g.LocalComputer()});
     },
     1, 0, false, 0, 1, 1},
    {"the computer in the local place, then the computer across",
     [](SeatGame& g) {
         g.core.Start({Colour::White, nullptr, g.LocalComputer()});
     },
     2, 1, true, 1, 0, 2, true},
    {"a peer's move, the mouse to answer",
     [](SeatGame& g) {
         g.core.Start({Colour::Black, std::make_unique<PeerOpponent>(g.peer), nullptr});
         g.core.OnDraw();
         g.peer.m_received.push_back(FromPeer(kWhiteFromTheTop));
     },
     0, 1, false, 0, 0, 1},
    {"a clocked peer's move, then the computer in the local place answers",
     [](SeatGame& g) {
         g.core.Start({Colour::Black, std::make_unique<ClockedPeerOpponent>(g.peer), g.LocalComputer()});
         g.core.OnDraw();
         g.peer.m_received.push_back(FromPeer(kWhiteFromTheTop));
     },
     // Nobody at the mouse and a clock running: the moves are shown at once,
     // without rings.
     1, 0, false, 0, 1, 2},
    // Without a clock nothing is lost to the show: the peer's move is
    // ringed, as when the mouse answers.
    {"a peer's move without a clock, then the computer in the local place answers",
     [](SeatGame& g) {
         g.core.Start({Colour::Black, std::make_unique<PeerOpponent>(g.peer), g.LocalComputer()});
         g.core.OnDraw();
         g.peer.m_received.push_back(FromPeer(kWhiteFromTheTop));
     },
     1, 1, false, 0, 1, 2},
};

TEST(SeatStep, AsksShowsAndKeepsAsTheSeatedPlayersSay)
{
    for (const SeatStepCase& c : kSeatSteps) {
        SCOPED_TRACE(c.m_name);
        SeatGame game;
        c.m_arrange(game);
        game.log.Clear();
        game.core.OnDraw();
        EXPECT_EQ(game.Searches(), c.m_searches);
        EXPECT_EQ(game.Rings(), c.m_rings);
        EXPECT_EQ(game.Paced(), c.m_paced);
        EXPECT_EQ(game.core.History().Size(), c.m_snapshots);
        EXPECT_EQ(game.peer.m_sent.size(), c.m_sentToPeer);
        EXPECT_EQ(game.core.Record().Size(), c.m_played);
        EXPECT_EQ(game.core.IsMovePending(), c.m_dueAfter);
    }
}

// White's man takes Black's last one: whoever plays it, both players hear
// the result, and only the one who speaks of it fills the panel.
struct ResultCase {
    const char* m_name;
    std::function<void(SeatGame&)> m_seat;
    // The capture is chosen by clicks, or the computer finds it.
    bool m_byClicks;
    std::string m_transcript;
    std::vector<std::string> m_panel;
};

const ResultCase kResults[] = {
    {"the mouse wins against the computer across",
     [](SeatGame&) {},
     true,
     "",
     {">> Tu as gagné, Bravo!!!", "   Et si on rejouait avec un niveau", "   de difficulté plus important."}},
    {"the mouse wins against a peer",
     [](SeatGame& g) { g.core.SeatOpponent(std::make_unique<PeerOpponent>(g.peer)); },
     true,
     "***  tu as gagné, Bravo! ***\n*** déconnection puis reconnection pour recommencer ***\n",
     {}},
    {"the computer in the local place wins against a peer",
     [](SeatGame& g) {
         g.core.SeatOpponent(std::make_unique<PeerOpponent>(g.peer));
         g.core.SeatLocalPlayer(g.LocalComputer());
     },
     false,
     "***  tu as gagné, Bravo! ***\n*** déconnection puis reconnection pour recommencer ***\n",
     {}},
};

TEST(SeatStep, BothPlayersHearTheResultAndTheOneWhoSpeaksFillsThePanel)
{
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.m_name);
        SeatGame game;
        game.core.SetPosition(MakePosition({{6, 3, 'B'}, {5, 4, 'N'}}));
        c.m_seat(game);
        if (c.m_byClicks) {
            game.core.OnDraw();
            game.Click({6, 3});
            game.core.OnDraw();
            game.Click({4, 5});
        }
        game.log.Clear();
        game.core.OnDraw();
        ASSERT_TRUE(game.core.IsOver());
        EXPECT_EQ(game.peer.m_transcript, c.m_transcript);
        std::vector<std::string> panel;
        for (const std::string& text : game.log.Only({"text"}))
            panel.push_back(text.substr(text.find(' ', text.find(' ') + 1) + 1));
        EXPECT_EQ(panel, c.m_panel);
    }
}

// The computer across is asked whenever its side is to move, however the
// position came on the board, but not again on a position where the board
// refused its answer.
TEST(SeatStep, TheComputerToMoveIsAskedOnceAPositionUnlessRefused)
{
    SeatGame game;
    game.core.SetPosition(MakePosition({{6, 1, 'B'}, {3, 4, 'N'}}, Colour::White, Colour::Black));
    EXPECT_TRUE(game.core.IsMovePending());
    game.core.OnDraw();
    EXPECT_EQ(game.Searches(), 1);
    EXPECT_EQ(game.core.Record().Size(), 1u);
    EXPECT_EQ(game.core.CurrentPosition().SideToMove(), Colour::White);

    game.search.m_script = [](const Position&) {
        SearchOutcome outcome;
        outcome.m_chosen = MakeMove({{6, 1}, {5, 2}}); // White's man, on Black's turn
        return outcome;
    };
    game.core.SetPosition(MakePosition({{6, 1, 'B'}, {3, 4, 'N'}}, Colour::White, Colour::Black));
    game.log.Clear();
    game.core.OnDraw();
    game.core.OnDraw();
    EXPECT_EQ(game.Searches(), 1);
    EXPECT_FALSE(game.core.IsMovePending());
    EXPECT_EQ(game.core.CurrentPosition().SideToMove(), Colour::Black);

    // Another game on the board: it is asked again.
    game.core.SetHumanColour(Colour::Black);
    game.core.SetUpNewGame();
    game.log.Clear();
    game.core.OnDraw();
    EXPECT_EQ(game.Searches(), 1);
}

// What the game allows follows both players, whichever side each sits on:
// moves are taken back as the stricter of them allows, a hint only when
// neither forbids it.
struct AllowCase {
    const char* m_name;
    Colour m_local;
    bool m_peerAcross;
    bool m_computerAtTheBottom;
    TakeBack m_takeBack;
    bool m_hints;
    bool m_overConnection;
};

const AllowCase kAllows[] = {
    {"the mouse against the computer", Colour::White, false, false, TakeBack::AtWill, true, false},
    {"the mouse with black against the computer", Colour::Black, false, false, TakeBack::AtWill, true, false},
    {"the computer on both sides", Colour::White, false, true, TakeBack::AtWill, true, false},
    {"the mouse against a peer", Colour::White, true, false, TakeBack::Never, false, true},
    {"the mouse with black against a peer", Colour::Black, true, false, TakeBack::Never, false, true},
    {"the computer at the bottom against a peer", Colour::Black, true, true, TakeBack::Never, false, true},
};

TEST(SeatStep, TheGameAllowsWhatBothPlayersAllow)
{
    for (const AllowCase& c : kAllows) {
        SCOPED_TRACE(c.m_name);
        SeatGame game;
        std::unique_ptr<IPlayer> across;
        if (c.m_peerAcross)
            across = std::make_unique<PeerOpponent>(game.peer);
        game.core.Start({c.m_local, std::move(across), c.m_computerAtTheBottom ? game.LocalComputer() : nullptr});
        EXPECT_EQ(game.core.HowMovesAreTakenBack(), c.m_takeBack);
        EXPECT_EQ(game.core.AllowsHints(), c.m_hints);
        EXPECT_EQ(game.core.IsOverConnection(), c.m_overConnection);
    }
}

} // namespace
