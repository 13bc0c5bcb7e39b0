#include "core_fixture.h"
#include "game/computer_player.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace {

// What a new game seats, and what the turn makes of it before any paint.
struct StartCase {
    const char* m_name;
    // Given the peer and a computer for the local place, which it may leave unused.
    std::function<StartGame(FakePeerLink&, std::unique_ptr<IPlayer>)> m_start;
    Colour m_localColour;
    std::string_view m_opponent;
    std::string_view m_localPlayer;
    TakeBack m_takeBack;
    // White's first move is asked of the computer at the next paint, on
    // whichever side it sits.
    bool m_computerOpens;
    bool m_waitingForPeer;
};

const StartCase kStartCases[] = {
    {"the mouse against the computer",
     [](FakePeerLink&, std::unique_ptr<IPlayer>) {
         return StartGame{Colour::White, {}, {}};
     },
     Colour::White, "Ordinateur", "Joueur", TakeBack::AtWill, false, false},
    {"the computer opens against black",
     [](FakePeerLink&, std::unique_ptr<IPlayer>) {
         return StartGame{Colour::Black, {}, {}};
     },
     Colour::Black, "Ordinateur", "Joueur", TakeBack::AtWill, true, false},
    {"a peer opens by itself",
     [](FakePeerLink& peer, std::unique_ptr<IPlayer>) {
         return StartGame{Colour::Black, std::make_unique<PeerOpponent>(peer), {}};
     },
     Colour::Black, "Adversaire", "Joueur", TakeBack::Never, false, true},
    {"the computer in the local place",
     [](FakePeerLink& peer, std::unique_ptr<IPlayer> computer) {
         return StartGame{Colour::White, std::make_unique<PeerOpponent>(peer), std::move(computer)};
     },
     Colour::White, "Adversaire", "Velmor", TakeBack::Never, true, false},
};

class StartGameTest : public CoreTest {
protected:
    std::unique_ptr<IPlayer> LocalComputer()
    {
        return std::make_unique<ComputerPlayer>(
            search, [this] { return core.Strength(); }, ComputerPlayer::Seat::Local);
    }
    FakePeerLink peer;
};

TEST_F(StartGameTest, SeatsBothSidesAndReplacesWhatSatThereBefore)
{
    peer.m_connected = true;
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.m_name);
        // Whatever sat there before, a game over a connection with the computer
        // in the local place, gives way to what the new game seats.
        core.Start({Colour::Black, std::make_unique<PeerOpponent>(peer), LocalComputer()});
        core.Start(c.m_start(peer, LocalComputer()));
        EXPECT_EQ(core.CurrentPosition().HumanColour(), c.m_localColour);
        EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::White);
        EXPECT_EQ(core.PlayerOf(Opposite(c.m_localColour)).Name(), c.m_opponent);
        EXPECT_EQ(core.PlayerOf(c.m_localColour).Name(), c.m_localPlayer);
        EXPECT_EQ(core.Opponent().Name(), c.m_opponent);
        EXPECT_EQ(core.LocalPlayer().Name(), c.m_localPlayer);
        EXPECT_EQ(core.LocalPlayer().PlaysByMouse(), c.m_localPlayer == "Joueur");
        EXPECT_EQ(core.Opponent().Capabilities().m_takeBack, c.m_takeBack);
        EXPECT_EQ(core.IsMovePending(), c.m_computerOpens);
        EXPECT_EQ(core.IsWaitingForPeer(), c.m_waitingForPeer);
        EXPECT_EQ(core.Record().Moves().size(), 0u);
        EXPECT_TRUE(core.History().IsEmpty());
        log.Clear();
        core.OnDraw();
        EXPECT_EQ(log.Count("search level 3"), c.m_computerOpens ? 1 : 0);
        EXPECT_EQ(core.Record().Moves().size(), c.m_computerOpens ? 1u : 0u);
    }
}

// A position or a load that puts the local side on the other colour keeps
// each player in its place: the one at the bottom plays the new colour.
TEST_F(StartGameTest, SeatsFollowTheLocalSideToItsNewColour)
{
    peer.m_connected = true;
    core.Start({Colour::White, std::make_unique<PeerOpponent>(peer), LocalComputer()});
    ASSERT_EQ(core.PlayerOf(Colour::White).Name(), "Velmor");

    core.SetHumanColour(Colour::Black);
    EXPECT_EQ(core.PlayerOf(Colour::Black).Name(), "Velmor");
    EXPECT_EQ(core.PlayerOf(Colour::White).Name(), "Adversaire");

    Position turned = core.CurrentPosition();
    turned.SetHumanColour(Colour::White);
    core.SetPosition(turned);
    EXPECT_EQ(core.PlayerOf(Colour::White).Name(), "Velmor");
    EXPECT_EQ(core.LocalPlayer().Name(), "Velmor");
    EXPECT_EQ(core.Opponent().Name(), "Adversaire");
}

// A new game from a set-up position starts there, with nothing of the game
// before it, and the computer is asked at the next paint when its side is
// to move there, as when it opens from the initial position.
TEST_F(StartGameTest, ANewGameFromAPositionStartsThere)
{
    for (const Colour toMove : {Colour::White, Colour::Black}) {
        SCOPED_TRACE(toMove == Colour::White ? "the mouse to move" : "the computer to move");
        core.Start({Colour::White, nullptr, nullptr});
        core.OnDraw();
        Click({6, 1});
        core.OnDraw();
        Click({5, 2});
        core.OnDraw();
        ASSERT_EQ(core.Record().Size(), 2u);

        const Position start = MakePosition({{6, 1, 'B'}, {7, 2, 'D'}, {3, 4, 'N'}}, Colour::White, toMove);
        core.Start({Colour::White, nullptr, nullptr, start});
        EXPECT_EQ(core.CurrentPosition().Squares(), start.Squares());
        EXPECT_EQ(core.CurrentPosition().SideToMove(), toMove);
        EXPECT_EQ(core.Record().StartPosition().Squares(), start.Squares());
        EXPECT_EQ(core.Record().Size(), 0u);
        EXPECT_TRUE(core.History().IsEmpty());
        EXPECT_TRUE(SameMoves(core.LegalMoves(), ComputeLegalMoves(start)));
        EXPECT_EQ(core.IsMovePending(), toMove == Colour::Black);

        log.Clear();
        core.OnDraw();
        EXPECT_EQ(log.Count("search level 3"), toMove == Colour::Black ? 1 : 0);
        EXPECT_EQ(core.Record().Size(), toMove == Colour::Black ? 1u : 0u);
    }
}

// The computer's level, style and clock come with the new game, before its
// first move is searched; a new game without them keeps the last ones.
struct ComputerCase {
    const char* m_name;
    std::optional<ComputerSettings> m_computer;
    const char* m_searched;
    bool m_aggressive;
};

const ComputerCase kComputerCases[] = {
    {"a level and a style", ComputerSettings{5, {true, false}, std::nullopt, std::nullopt}, "search level 5", true},
    {"a thinking time per move", ComputerSettings{2, {}, std::chrono::seconds(4), std::nullopt}, "search for 4000 ms",
     false},
    {"nothing said: the last ones hold", std::nullopt, "search for 4000 ms", false},
};

TEST_F(StartGameTest, ANewGameSetsHowTheComputerPlaysItsFirstMove)
{
    for (const ComputerCase& c : kComputerCases) {
        SCOPED_TRACE(c.m_name);
        core.Start({Colour::Black, nullptr, nullptr, std::nullopt, c.m_computer});
        log.Clear();
        core.OnDraw();
        EXPECT_EQ(log.Count(c.m_searched), 1);
        EXPECT_EQ(search.m_lastSettings.m_options.m_aggressive, c.m_aggressive);
        EXPECT_EQ(core.Record().Size(), 1u);
    }
}

} // namespace
