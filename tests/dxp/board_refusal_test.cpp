#include "game/game_core.h"
#include "game/layout.h"
#include "net/dxp/frame_reader.h"
#include "net/dxp_game/dxp_opponent.h"
#include "record/standard_notation.h"
#include "recording_table.h"
#include "rules/half_turn.h"
#include "tests/support/board_builder.h"
#include "tests/support/core_fakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace dxp;

std::string Padded(std::string name) { return name + std::string(kNameWidth - name.size(), ' '); }

// The window's game with the other program seated over a session: the peer
// asks for a game with Velmor black and opens, as a follower sees it.
class DxpBoardTest : public ::testing::Test, protected FakedGame {
protected:
    DxpBoardTest()
    {
        table.m_core = &core;
        core.OnSize(kLogicalWidth, kLogicalHeight);
        session->Receive(Framed("R01" + Padded("Peer") + "Z001050A"));
        core.SetHumanColour(Colour::Black);
        core.SeatOpponent(std::make_unique<DxpOpponent>(session));
        core.SetUpNewGame();
        core.OnDraw();
    }

    struct State {
        Board m_board;
        Colour m_sideToMove;
        std::size_t m_recorded;
        std::size_t m_snapshots;
        friend bool operator==(const State&, const State&) = default;
    };
    [[nodiscard]] State Now() const
    {
        return {core.CurrentPosition().Squares(), core.CurrentPosition().SideToMove(), core.Record().Size(),
                core.History().Size()};
    }

    // White's man on 32 taken off the board.
    void EmptySquare32()
    {
        const CSquare whiteMan = WindowSquare(SquareOfNumber(32), Colour::Black);
        core.SetPosition(WithSquares(core.CurrentPosition(), {{whiteMan.m_row, whiteMan.m_col, 'X'}}));
    }

    RecordingTable table;
    Millis now{1000};
    std::shared_ptr<Session> session =
        std::make_shared<Session>(Part::Follower, "Velmor", table, [this] { return now; });
};

// A move the dialogue refuses never reaches the board; the dialogue judges
// the peer's moves on the board itself, whatever happened to it; a move the
// board no longer takes when its turn comes (the board changed since) ends
// the connection, since neither side can go on. None changes the board, the
// record or the undo stack.
TEST_F(DxpBoardTest, AMoveTheBoardRefusesChangesNothingAndIsToldToThePeer)
{
    ASSERT_EQ(table.m_started, std::vector<Colour>{Colour::Black});
    const State before = Now();
    const std::size_t said = table.m_said.size();

    session->Receive(Framed("M0004322900"));
    core.OnDraw();
    EXPECT_TRUE(Now() == before);
    ASSERT_EQ(table.m_said.size(), said + 1);
    EXPECT_EQ(table.m_said.back().rfind("DXP: message refusé « M0004322900 »", 0), 0u) << table.m_said.back();
    EXPECT_EQ(table.m_drops, 0);

    EmptySquare32();
    const State emptied = Now();
    session->Receive(Framed("M0004322800"));
    core.OnDraw();
    EXPECT_TRUE(Now() == emptied);
    EXPECT_EQ(table.m_said.back(),
              "DXP: message refusé « M0004322800 »: 32-28 n'est pas un coup permis dans cette position");
    EXPECT_EQ(table.m_drops, 0);

    // 37-32, a move of this board; then the man is back on 32 before the board's turn.
    const Position emptiedPosition = core.CurrentPosition();
    log.Clear();
    session->Receive(Framed("M0004373200"));
    // The move wakes the game's turn itself, as a click does.
    ASSERT_EQ(log.Only({"repaint"}), std::vector<std::string>{"repaint"});
    core.SetPosition(Position::FromBoard(before.m_board, emptiedPosition.SideToMove(), emptiedPosition.HumanColour(),
                                         emptiedPosition.TakenBy(Colour::White),
                                         emptiedPosition.TakenBy(Colour::Black)));
    const State moved = Now();
    core.OnDraw();
    EXPECT_TRUE(Now() == moved);
    EXPECT_EQ(table.m_said.back(), "DXP: coup de Peer refusé par le damier, connexion coupée.");
    EXPECT_EQ(table.m_drops, 1);
    EXPECT_EQ(table.m_over, std::vector<std::string>{"Partie interrompue: la connexion est perdue."});
    EXPECT_TRUE(session->IsConnectionOver());
}

// The same road plays the peer's legal move.
TEST_F(DxpBoardTest, ThePeersLegalMoveIsPlayed)
{
    session->Receive(Framed("M0004322800"));
    core.OnDraw();
    ASSERT_EQ(core.Record().Size(), 1u);
    EXPECT_EQ(StandardNumber(core.Record().Moves().front().To()), 28);
    EXPECT_EQ(table.m_drops, 0);
}

// The session outlives the opponent seated over it (the window's DXP game
// keeps it): once another player sits there, its arrivals wake nothing.
TEST_F(DxpBoardTest, AnUnseatedOpponentsSessionNoLongerWakesTheGame)
{
    core.SeatOpponent(nullptr);
    log.Clear();
    session->Receive(Framed("M0004322800"));
    EXPECT_TRUE(log.Only({"repaint"}).empty());
}

} // namespace
