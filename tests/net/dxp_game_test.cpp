#include "message_box_watch.h"
#include "tests/support/dxp_peer.h"
#include "tests/support/modal_helpers.h"

#include "game/clock.h"
#include "net/dxp/own_game.h"
#include "net/link/unique_fd.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/dxp_game.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Time that passes only when the test says so.
class SteppedClock : public IClock {
public:
    [[nodiscard]] std::int64_t NowMs() const override { return m_now; }
    void WaitMs(int ms) override { m_now += std::max(ms, 0); }
    std::int64_t m_now = 0;
};

// Records what the DXP game asks of the game window; the board plays no
// move of its own, as a player at the mouse who does not move, and shows
// the initial position of each game.
class FakeDxpHost : public IDxpGameHost {
public:
    QWidget* OwnerWindow() override { return &m_window; }
    [[nodiscard]] QRect MessagesOnScreen() const override { return {}; }
    [[nodiscard]] QRect FreeCornerOnScreen() const override { return {}; }
    void StartDxpGame(const std::shared_ptr<dxp::Session>&, const DxpSetupFields&, Colour localColour) override
    {
        m_started.push_back(localColour);
        m_board.Begin(Position::Initial(localColour));
    }
    [[nodiscard]] const Position& BoardPosition() const override { return m_board.CurrentPosition(); }
    [[nodiscard]] const GameRecord& BoardRecord() const override { return m_board.Record(); }
    void TakeBackAgreed() override {}
    void NoteInRecord(const std::string& line) override
    {
        m_noted.push_back(line);
        if (m_onNote)
            m_onNote();
    }
    void DxpGameOver(const std::string& text) override { m_over.push_back(text); }

    QWidget m_window;
    dxp::OwnGame m_board;
    std::vector<Colour> m_started;
    std::vector<std::string> m_over;
    std::vector<std::string> m_noted;
    // What the window does when a line reaches its record.
    std::function<void()> m_onNote;
};

// A port of 127.0.0.1 on which nothing listens.
int ClosedPort()
{
    const UniqueFd probe(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(probe.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::getsockname(probe.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    return ntohs(address.sin_port);
}

class DxpGameTest : public ::testing::Test {
protected:
    DxpGameTest()
    {
        dxp::LinkLimits limits;
        limits.m_connectPatience = std::chrono::milliseconds(0);
        m_game.emplace(m_host, m_clock, limits);
    }
    ~DxpGameTest() override { CancelModalWatches(); }

    // Velmor connects to the peer and follows; the peer asks for a game of
    // one minute in which Velmor has white, and opens nothing.
    void FollowAGameWithWhite()
    {
        DxpSetupFields fields;
        fields.m_listen = false;
        fields.m_host = QStringLiteral("127.0.0.1");
        fields.m_port = m_peer.Port();
        fields.m_initiator = false;
        m_game->Start(fields);
        ASSERT_TRUE(m_peer.Accept());
        ASSERT_TRUE(m_peer.Send("R01" + Padded("Peer") + "W001050A"));
        EXPECT_EQ(m_peer.Read(), "A" + Padded("Velmor") + "0");
        ASSERT_TRUE(WaitUntil([this] { return m_game->IsPlaying(); }));
        EXPECT_EQ(m_host.m_started, std::vector<Colour>{Colour::White});
    }

    [[nodiscard]] std::string Transcript() const
    {
        return m_game->ChatLog()->findChild<QPlainTextEdit*>()->toPlainText().toStdString();
    }
    [[nodiscard]] std::string Heading() const { return m_game->ChatLog()->Heading().toStdString(); }

    SteppedClock m_clock;
    FakeDxpHost m_host;
    ScriptedDxpPeer m_peer;
    std::optional<CDxpGame> m_game;
};

// The game's clocks run on the window's clock: when Velmor's minute has
// passed on it, the next tick gives the game up, and the end is the
// window's to show once the peer has answered.
TEST_F(DxpGameTest, VelmorsTimeRunsOutOnTheGivenClock)
{
    ASSERT_NO_FATAL_FAILURE(FollowAGameWithWhite());
    // The follower is told the whole terms, the move limit with the time.
    EXPECT_TRUE(WaitUntil([this] {
        return Transcript().find("DXP: Peer propose une partie de 1 minutes, 50 coups.") != std::string::npos;
    })) << Transcript();
    m_game->OnClockTick();
    EXPECT_EQ(Heading(), "Velmor (blancs)  1:00\nPeer (noirs)  1:00");
    m_clock.m_now += 59'500;
    m_game->OnClockTick();
    EXPECT_EQ(Heading(), "Velmor (blancs)  0:01\nPeer (noirs)  1:00");
    EXPECT_TRUE(m_game->IsPlaying());

    m_clock.m_now += 500;
    m_game->OnClockTick();
    EXPECT_EQ(m_peer.Read(), "E10");
    ASSERT_TRUE(m_peer.Send("E00"));
    ASSERT_TRUE(WaitUntil([this] { return !m_host.m_over.empty(); }));
    EXPECT_EQ(m_host.m_over, std::vector<std::string>{"Partie terminée: le temps de Velmor est écoulé, Peer gagne."});
    EXPECT_FALSE(m_game->IsPlaying());
    EXPECT_EQ(Heading(), "Velmor (blancs)  0:00\nPeer (noirs)  1:00\n(partie terminée)");
    EXPECT_EQ(m_game->ChatLog()->windowTitle().toStdString(), "DXP: Velmor - Peer");
}

// No connection: a message box says why in French, and so does the chat.
TEST_F(DxpGameTest, AConnectionThatCannotBeMadeSaysWhyInFrench)
{
    struct Case {
        bool m_listen;
        int m_port;
        std::string m_text;
    };
    const int taken = m_peer.Port();
    const int closed = ClosedPort();
    const Case kCases[] = {
        {true, taken,
         "Impossible d'attendre l'autre programme sur le port " + std::to_string(taken) + ": Adresse déjà utilisée."},
        {false, closed, "Impossible de se connecter à 127.0.0.1:" + std::to_string(closed) + ": Connexion refusée."},
    };
    for (const Case& c : kCases) {
        const MessageBoxWatch boxes;
        DxpSetupFields fields;
        fields.m_listen = c.m_listen;
        fields.m_host = QStringLiteral("127.0.0.1");
        fields.m_port = c.m_port;
        m_game->Start(fields);
        ASSERT_TRUE(WaitUntil([&] { return !boxes.Seen().empty(); })) << c.m_text;
        EXPECT_EQ(boxes.Seen().front().m_text.toStdString(), c.m_text);
        EXPECT_NE(Transcript().find("DXP: " + c.m_text), std::string::npos) << Transcript();
        EXPECT_TRUE(m_host.m_over.empty()) << "no game was on";
        EXPECT_EQ(Heading(), "Pas de connexion");
    }
}

// The peer quits in the middle of a game: the chat says so, and the board
// hears that the game is interrupted.
TEST_F(DxpGameTest, APeerThatClosesInterruptsTheGame)
{
    ASSERT_NO_FATAL_FAILURE(FollowAGameWithWhite());
    m_peer.Close();
    ASSERT_TRUE(WaitUntil([this] { return !m_host.m_over.empty(); }));
    EXPECT_EQ(m_host.m_over, std::vector<std::string>{"Partie interrompue: la connexion est perdue."});
    EXPECT_NE(Transcript().find("DXP: l'autre programme a fermé la connexion"), std::string::npos) << Transcript();
    // Velmor was to move: its clock stops with the connection.
    m_clock.m_now += 30'000;
    m_game->OnClockTick();
    EXPECT_EQ(Heading(), "Velmor (blancs)  1:00\nPeer (noirs)  1:00\n(partie terminée)");
}

// Telling the window about what it read may end the connection there and
// then (in the window, noting a line lets posted events run, a drop among
// them); the rest of the read must not use the link that went.
TEST_F(DxpGameTest, TheConnectionMayEndWhileItsBytesAreRead)
{
    ASSERT_NO_FATAL_FAILURE(FollowAGameWithWhite());
    m_host.m_onNote = [this] { m_game->OnGameReplaced(); };
    ASSERT_TRUE(m_peer.Send("Q1"));
    m_peer.Close();
    // The link thread has seen the close before the window reads.
    for (int i = 0; i < 5000 && m_game->CanSendChat(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(m_game->CanSendChat());
    ASSERT_TRUE(WaitUntil([this] { return !m_host.m_noted.empty(); }));
    EXPECT_FALSE(m_game->IsPlaying());
    EXPECT_EQ(m_host.m_over, std::vector<std::string>{"Partie interrompue: la connexion est perdue."});
}

// Waiting on a port, then another game on the board: the connection ends,
// and the heading says so at once, as the chat does.
TEST_F(DxpGameTest, AGameOfAnotherKindEndsTheWaitAndTheHeadingSaysSo)
{
    DxpSetupFields fields;
    fields.m_listen = true;
    fields.m_port = ClosedPort();
    m_game->Start(fields);
    EXPECT_EQ(Heading(), "En attente de l'autre programme");
    m_game->OnGameReplaced();
    EXPECT_EQ(Heading(), "Pas de connexion");
    EXPECT_TRUE(WaitUntil([this] { return Transcript().find("DXP: connexion fermée.") != std::string::npos; }));
}

} // namespace
