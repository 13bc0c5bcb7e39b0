#include "shell_fixture.h"
#include "tests/support/board_picture.h"

#include "tests/support/dxp_peer.h"

#include "game/layout.h"
#include "game/message_panel.h"
#include "net/dxp/messages.h"
#include "net/ui/dxp_game.h"
#include "rules/position.h"
#include "shell/core/commands.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// Velmor's colour and what that changes: the peer's colour in the request,
// the peer's opening move when it has white, and Velmor's first move as the
// peer reads it, without its seconds (the same squares clicked at the bottom
// of the board).
struct ColourCase {
    Colour m_local;
    const char* m_requestTail;
    const char* m_peerOpening;
    const char* m_localMove;
};

class DxpFrameTest : public ShellTest, public ::testing::WithParamInterface<ColourCase> {
protected:
    // Velmor connects as the initiator with the mouse.
    void ConnectAsInitiator()
    {
        DxpSetupFields fields;
        fields.m_listen = false;
        fields.m_port = m_peer.Port();
        fields.m_localColour = GetParam().m_local;
        fields.m_minutes = 1;
        Frame().DxpGame().Start(fields);
        ASSERT_TRUE(m_peer.Accept()) << "Velmor did not connect";
    }

    // The request is read and accepted: the board is set up for the game,
    // and a peer with white opens it.
    void AcceptTheGame()
    {
        const std::string request = m_peer.Read();
        ASSERT_EQ(request.substr(0, 3), "R01");
        EXPECT_EQ(request.substr(3 + dxp::kNameWidth), GetParam().m_requestTail);
        ASSERT_TRUE(m_peer.Send("A" + Padded("Peer") + "0"));
        ASSERT_TRUE(WaitUntil([this] { return Frame().DxpGame().IsPlaying() && !View().IsTurnStepRunning(); }));
        EXPECT_EQ(View().Core().CurrentPosition().Squares(), InitialBoardFor(GetParam().m_local))
            << "the old game stayed on the board";
        EXPECT_EQ(View().Core().Record().Size(), 0u);
        if (*GetParam().m_peerOpening == '\0')
            return;
        ASSERT_TRUE(m_peer.Send(GetParam().m_peerOpening));
        ASSERT_TRUE(WaitUntil([this] { return View().Core().Record().Size() == 1 && !View().IsTurnStepRunning(); }));
    }

    void ClickSquare(int row, int col)
    {
        const QPoint at = SquareCentreInView(View().size(), row, col);
        QTest::mouseMove(&View(), at);
        QTest::mouseClick(&View(), Qt::LeftButton, {}, at);
    }

    // A man of the second row from the bottom steps forward to the right.
    void PlayAMoveWithTheMouse()
    {
        ClickSquare(6, 1);
        ClickSquare(5, 2);
        // Its seconds are the window's real time: only the squares are known.
        const std::string move = m_peer.Read();
        EXPECT_EQ(move.substr(0, 1) + move.substr(5), std::string("M") + GetParam().m_localMove)
            << "the move was not sent";
        EXPECT_EQ(View().Core().CurrentPosition().SideToMove(), Opposite(GetParam().m_local));
    }

    static Board InitialBoardFor(Colour colour)
    {
        Position position = Position::Initial(colour);
        return position.Squares();
    }

    ScriptedDxpPeer m_peer;
};

// The peer ends the first game on its turn; the command then asks for the
// next one on the same connection, and that game is played from the start.
TEST_P(DxpFrameTest, TheInitiatorsNextGameStartsAfreshOnTheSameConnection)
{
    ASSERT_NO_FATAL_FAILURE(ConnectAsInitiator());
    ASSERT_NO_FATAL_FAILURE(AcceptTheGame());
    PlayAMoveWithTheMouse();
    ASSERT_TRUE(m_peer.Send("E00"));
    EXPECT_EQ(m_peer.Read(), "E00") << "the end was not answered";
    ASSERT_TRUE(WaitUntil([this] { return !Frame().DxpGame().IsPlaying() && !View().IsTurnStepRunning(); }));
    EXPECT_TRUE(Frame().DxpGame().CanRequestNextGame());

    // The next game's dialog: the last choices, colours swapped as matches
    // do, the connection kept. The player keeps his colour here.
    QString title;
    int offeredColour = -1;
    WhenModalAppears([&](QWidget* modal) {
        auto* dialog = static_cast<QDialog*>(modal);
        title = dialog->windowTitle();
        auto* colour = dialog->findChild<QComboBox*>();
        offeredColour = colour->currentIndex();
        colour->setCurrentIndex(GetParam().m_local == Colour::Black ? 1 : 0);
        dialog->accept();
    });
    Choose(kDxpGameCommand);
    EXPECT_EQ(title, QStringLiteral("Partie DXP suivante"));
    EXPECT_EQ(offeredColour, GetParam().m_local == Colour::Black ? 0 : 1);
    ASSERT_NO_FATAL_FAILURE(AcceptTheGame());
    PlayAMoveWithTheMouse();

    // On Velmor's turn the player may give the game up: a GAMEEND that says so.
    ASSERT_TRUE(m_peer.Send(GetParam().m_local == Colour::White ? "M0000192300" : "M0000343000"));
    ASSERT_TRUE(WaitUntil([this] { return Frame().DxpGame().CanEndGameOnLocalTurn() && !View().IsTurnStepRunning(); }));
    Choose(kDxpResignCommand);
    EXPECT_EQ(m_peer.Read(), "E10");
    ASSERT_TRUE(m_peer.Send("E00"));
    ASSERT_TRUE(WaitUntil([this] { return !Frame().DxpGame().IsPlaying(); }));
    EXPECT_FALSE(Frame().DxpGame().CanEndGameOnLocalTurn());
}

// Line `line` of the message panel, in the window's picture.
QImage MessageLine(const CVelmor1View& view, int line)
{
    const QImage& window = view.WindowSurface();
    const LogicalPoint at = MessageLineAt(line);
    const auto x = [&](int logical) { return logical * window.width() / kLogicalWidth; };
    const auto y = [&](int logical) { return logical * window.height() / kLogicalHeight; };
    return window.copy(QRect(QPoint(x(at.m_x), y(at.m_y)), QPoint(x(kLogicalWidth) - 1, y(at.m_y + 15) - 1)));
}

// However the game ends on the peer's turn, the board's message panel says
// how, in French, and keeps saying it through the paints that follow; the
// board takes no more moves.
TEST_P(DxpFrameTest, TheEndOfTheGameStandsInTheMessagePanel)
{
    struct Case {
        const char* m_name;
        std::function<void(ScriptedDxpPeer&)> m_end;
        std::string m_text;
    };
    const Case kCases[] = {
        {"resigns", [](ScriptedDxpPeer& peer) { peer.Send("E10"); }, ">> Partie terminée: Peer abandonne."},
        {"claims a draw", [](ScriptedDxpPeer& peer) { peer.Send("E20"); },
         ">> Partie terminée: Peer déclare la partie nulle."},
        {"closes", [](ScriptedDxpPeer& peer) { peer.Close(); }, ">> Partie interrompue: la connexion est perdue."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.m_name);
        ASSERT_NO_FATAL_FAILURE(ConnectAsInitiator());
        ASSERT_NO_FATAL_FAILURE(AcceptTheGame());
        PlayAMoveWithTheMouse();
        ASSERT_TRUE(WaitUntil([this] { return !View().IsTurnStepRunning(); }));
        std::vector<QImage> unwritten;
        for (int line = 0; line < MessagePanel::kLineCount; ++line)
            unwritten.push_back(MessageLine(View(), line));

        c.m_end(m_peer);
        ASSERT_TRUE(WaitUntil([this] { return !Frame().DxpGame().IsPlaying() && !View().IsTurnStepRunning(); }));
        const std::vector<std::string> lines = PanelLines(c.m_text);
        EXPECT_EQ(View().Core().EndedElsewhereLines(), lines);
        EXPECT_TRUE(View().Core().IsNetworkGameEnded());
        // The end asks for a paint of its own; a slow build paints it a little later.
        EXPECT_TRUE(WaitUntil([&] { return MessageLine(View(), 0) != unwritten[0] && !View().IsTurnStepRunning(); }))
            << "the end was not painted";
        for (const bool repainted : {false, true}) {
            if (repainted) {
                View().OnUpdate();
                ASSERT_TRUE(WaitUntil([this] { return !View().IsTurnStepRunning(); }));
            }
            for (int line = 0; line <= static_cast<int>(lines.size()); ++line)
                EXPECT_EQ(unwritten[static_cast<std::size_t>(line)] != MessageLine(View(), line),
                          line < static_cast<int>(lines.size()))
                    << "message line " << line << (repainted ? " repainted" : "");
        }
        const CMove move = View().Core().LegalMoves().front();
        ClickSquare(move.From().m_row, move.From().m_col);
        ClickSquare(move.To().m_row, move.To().m_col);
        EXPECT_FALSE(View().Core().IsMovePending()) << "a move was taken after the end";
        m_peer.Close();
    }
}

// A new connection is a new session, while the board still shows the old
// game with its opponent seated: that opponent keeps its own session, and
// the board can be painted and clicked while the new one fails.
TEST_P(DxpFrameTest, ANewConnectionLeavesTheOldGameOnTheBoardWhole)
{
    ASSERT_NO_FATAL_FAILURE(ConnectAsInitiator());
    ASSERT_NO_FATAL_FAILURE(AcceptTheGame());
    m_peer.Close();
    ASSERT_TRUE(WaitUntil([this] { return !Frame().DxpGame().IsPlaying() && !View().IsTurnStepRunning(); }));

    SeenMessage seen;
    AnswerMessageBox(seen);
    DxpSetupFields fields;
    fields.m_listen = true;
    fields.m_port = m_peer.Port(); // taken by the peer's listener
    Frame().DxpGame().Start(fields);
    ASSERT_TRUE(WaitUntil([&] { return seen.m_shown; }));
    EXPECT_TRUE(seen.m_text.startsWith(QString::fromUtf8("Impossible d'attendre l'autre programme sur le port")))
        << seen.m_text.toStdString();
    View().OnUpdate();
    ASSERT_TRUE(WaitUntil([this] { return !View().IsTurnStepRunning(); }));
    EXPECT_EQ(View().Core().Opponent().Name(), "Peer");
    EXPECT_TRUE(View().Core().IsNetworkGameEnded());
    ClickSquare(6, 1);
    ClickSquare(5, 2);
    EXPECT_FALSE(View().Core().IsMovePending());
}

// With the strong engine chosen in the window, the computer on Velmor's
// side plays the other program with it: its move goes out on its turn.
TEST_P(DxpFrameTest, TheStrongEnginePlaysVelmorsSide)
{
    View().SetStrongEngine(std::chrono::milliseconds(50));
    DxpSetupFields fields;
    fields.m_listen = false;
    fields.m_port = m_peer.Port();
    fields.m_localColour = GetParam().m_local;
    fields.m_minutes = 1;
    fields.m_computerPlays = true;
    Frame().DxpGame().Start(fields);
    ASSERT_TRUE(m_peer.Accept()) << "Velmor did not connect";
    ASSERT_EQ(m_peer.Read().substr(0, 3), "R01");
    ASSERT_TRUE(m_peer.Send("A" + Padded("Peer") + "0"));
    std::size_t plies = 0;
    if (*GetParam().m_peerOpening != '\0') {
        ASSERT_TRUE(WaitUntil([this] { return Frame().DxpGame().IsPlaying(); }));
        ASSERT_TRUE(m_peer.Send(GetParam().m_peerOpening));
        plies = 1;
    }
    const std::string move = m_peer.Read();
    EXPECT_EQ(move.substr(0, 1), "M") << "no move was sent";
    ASSERT_TRUE(WaitUntil([&] { return View().Core().Record().Size() == plies + 1 && !View().IsTurnStepRunning(); }));
    EXPECT_EQ(View().Core().CurrentPosition().SideToMove(), Opposite(GetParam().m_local));
}

INSTANTIATE_TEST_SUITE_P(Colours, DxpFrameTest,
                         ::testing::Values(ColourCase{Colour::White, "Z001050A", "", "312700"},
                                           ColourCase{Colour::Black, "W001050A", "M0000322800", "202400"}),
                         [](const auto& info) { return info.param.m_local == Colour::White ? "White" : "Black"; });

} // namespace
