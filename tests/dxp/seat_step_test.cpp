#include "game/computer_player.h"
#include "game/game_core.h"
#include "game/layout.h"
#include "net/dxp/frame_reader.h"
#include "net/dxp_game/dxp_opponent.h"
#include "recording_table.h"
#include "tests/support/core_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace dxp;

std::string Padded(std::string name) { return name + std::string(kNameWidth - name.size(), ' '); }

// The window's game against another program over a session, as a follower
// of the peer's game request; Velmor's colour is the request's.
struct DxpSeatGame : FakedGame {
    explicit DxpSeatGame(char velmorColour)
    {
        table.m_core = &core;
        core.OnSize(kLogicalWidth, kLogicalHeight);
        session->Receive(Framed("R01" + Padded("Peer") + velmorColour + "001050A"));
    }
    void Start(Colour local, std::unique_ptr<IPlayer> localPlayer)
    {
        core.Start({local, std::make_unique<DxpOpponent>(session), std::move(localPlayer)});
        core.OnDraw();
    }
    std::unique_ptr<IPlayer> LocalComputer()
    {
        return std::make_unique<ComputerPlayer>(
            search, [this] { return core.Strength(); }, ComputerPlayer::Seat::Local);
    }
    // The MOVE messages Velmor sent.
    [[nodiscard]] int MovesSent() const
    {
        std::istringstream frames(table.m_sent);
        int moves = 0;
        for (std::string frame; std::getline(frames, frame, '\0');)
            moves += frame.starts_with('M') ? 1 : 0;
        return moves;
    }
    [[nodiscard]] bool Paced() const
    {
        const std::vector<std::string> waits = log.Only({"wait"});
        return std::any_of(waits.begin(), waits.end(), [](const std::string& w) { return w != "wait 50"; });
    }

    RecordingTable table;
    Millis now{1000};
    std::shared_ptr<Session> session =
        std::make_shared<Session>(Part::Follower, "Velmor", table, [this] { return now; });
};

// One step against the other program, the mouse or the computer at the
// bottom: who is asked, how the moves are shown, what can be taken back
// (by request: a snapshot before each of the local side's moves), and
// what the other program hears.
struct DxpStepCase {
    const char* m_name;
    char m_velmorColour;
    std::function<void(DxpSeatGame&)> m_arrange;
    int m_searches;
    int m_rings;
    bool m_paced;
    std::size_t m_snapshots;
    int m_movesSent;
    std::size_t m_played;
};

const DxpStepCase kDxpSteps[] = {
    {"the program's move, the mouse to answer", 'Z',
     [](DxpSeatGame& g) {
         g.Start(Colour::Black, nullptr);
         g.session->Receive(Framed("M0004322800"));
     },
     0, 1, false, 0, 0, 1},
    {"the mouse, then the program answers later", 'W',
     [](DxpSeatGame& g) {
         g.Start(Colour::White, nullptr);
         g.Click({6, 1});
         g.core.OnDraw();
         g.Click({5, 2});
     },
     0, 0, false, 1, 1, 1},
    // Nobody at the mouse: the moves are shown at once, without rings.
    {"the computer in the local place opens", 'W',
     [](DxpSeatGame& g) {
         g.core.Start({Colour::White, std::make_unique<DxpOpponent>(g.session), g.LocalComputer()});
     },
     1, 0, false, 1, 1, 1},
    {"the program's move, the computer in the local place answers", 'Z',
     [](DxpSeatGame& g) {
         g.Start(Colour::Black, g.LocalComputer());
         g.session->Receive(Framed("M0004322800"));
     },
     1, 0, false, 1, 1, 2},
};

TEST(DxpSeatStep, AsksShowsAndKeepsAsTheSeatedPlayersSay)
{
    for (const DxpStepCase& c : kDxpSteps) {
        SCOPED_TRACE(c.m_name);
        DxpSeatGame game(c.m_velmorColour);
        c.m_arrange(game);
        game.log.Clear();
        game.core.OnDraw();
        EXPECT_EQ(static_cast<int>(game.log.Only({"search"}).size()), c.m_searches);
        EXPECT_EQ(game.log.Count("start PREPARE"), c.m_rings);
        EXPECT_EQ(game.Paced(), c.m_paced);
        EXPECT_EQ(game.core.History().Size(), c.m_snapshots);
        EXPECT_EQ(game.MovesSent(), c.m_movesSent);
        EXPECT_EQ(game.core.Record().Size(), c.m_played);
        EXPECT_FALSE(game.core.IsMovePending());
        EXPECT_EQ(game.table.m_drops, 0);
        // Whoever plays the local side, the other program's game takes back
        // by request, gives no hint and keeps the board.
        EXPECT_EQ(game.core.HowMovesAreTakenBack(), TakeBack::ByRequest);
        EXPECT_FALSE(game.core.AllowsHints());
        EXPECT_TRUE(game.core.IsOverConnection());
    }
}

} // namespace
