/*
 * Drives CNetworkSession through a fake game window, with real links over loopback and real Qt
 * widgets, and checks what the window is asked to do and what the chat shows. News from the
 * receive thread is queued for the window's thread, so the tests wait for a visible result before
 * they assert. The fixture starts a server for each test and a client when asked; the tests of
 * lifetime and set-up build a session of their own.
 */
#include "tests/support/loopback.h"

#include "message_box_watch.h"
#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/network_session.h"
#include "net/ui/network_setup_dlg.h"
#include "net/wire/text_message.h"
#include "tests/support/modal_helpers.h"

#include "net/peer/peer_link.h"
#include "rules/position.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records what the session asks of the game window.
class FakeHost : public INetworkGameHost {
public:
    QWidget* OwnerWindow() override { return &m_window; }
    [[nodiscard]] QRect FreeCornerOnScreen() const override { return {}; }
    void StartPeerGame(IPeerLink& link, Colour localColour) override
    {
        // Points at a link the host does not own; a later game overwrites it.
        m_link = &link;
        m_calls.push_back(std::string("new game, colour ") + LetterOf(localColour));
        // As the player seated over the link does.
        link.WakeTurnWith([this] { ++m_turnWakes; });
    }
    void RequestRepaint() override { ++m_repaints; }
    void ClientConnected() override { m_calls.emplace_back("client connected"); }
    void PeerGone() override { m_calls.emplace_back("peer gone"); }

    QWidget m_window;
    // Compared as a whole, so it fixes the order of events too. Repaints and wakes are counted
    // apart, because their number may vary with timing.
    std::vector<std::string> m_calls;
    IPeerLink* m_link = nullptr;
    int m_repaints = 0;
    int m_turnWakes = 0;
};

// Reads the text widget and not the transcript behind it, so it gives what the player sees, which
// can lag behind what has arrived.
std::string LogText(const CNetworkSession& session)
{
    return session.ChatLog()->findChild<QPlainTextEdit*>(QStringLiteral("transcript"))->toPlainText().toStdString();
}

// A title bar holds the title in the desktop's bold font, and the icon and
// the buttons beside it.
int TitleBarNeeds(const QWidget& window)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 100;
}

// The height must be exactly as designed, while the width may grow: a title of 180 pixels needs
// 280, so a window designed 245 wide has to widen.
void ExpectDesignedSizeWithTheWholeTitle(const QWidget& window, QSize designed)
{
    EXPECT_EQ(window.height(), designed.height());
    EXPECT_GE(window.width(), designed.width());
    EXPECT_GE(window.width(), TitleBarNeeds(window)) << window.windowTitle().toStdString();
}

bool EndsWith(const std::string& text, std::string_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

NetworkSetupFields Fields(NetworkRole mode, int port, const char* name)
{
    return {mode, static_cast<unsigned int>(port), QStringLiteral("127.0.0.1"), QString::fromUtf8(name)};
}

// The server plays white, letter B, and the client black, letter N. The server's game starts
// before anyone has connected, hence its two stages.
const std::vector<std::string> kServerGameStart = {"new game, colour B"};
const std::vector<std::string> kServerClientConnected = {"new game, colour B", "client connected"};
const std::vector<std::string> kClientGameStart = {"new game, colour N"};

class NetworkSession : public testing::Test {
protected:
    void SetUp() override
    {
        // Free now; the server takes it back at once.
        m_port = 0;
        ReserveClosedPort(m_port);
        ASSERT_TRUE(m_server.StartNetworkGame(Fields(NetworkRole::Server, m_port, "BLANCS")));
    }

    void ConnectClient()
    {
        ASSERT_TRUE(m_client->StartNetworkGame(Fields(NetworkRole::Client, m_port, "NOIRS")));
        // Waits for both sides: the server's window has heard of the client, and the client's chat
        // shows the greeting. The server's chat may still lag, so tests that need its text wait
        // for that themselves.
        ASSERT_TRUE(WaitUntil([&] { return m_serverHost.m_calls == kServerClientConnected; }));
        ASSERT_TRUE(WaitUntil([&] { return EndsWith(LogText(*m_client), " CONNECTION avec serveur OK ***\n\n"); }));
    }

    int m_port = 0;
    FakeHost m_serverHost;
    FakeHost m_clientHost;
    // Declared after the hosts, so both sessions are gone before the windows they call. The client
    // is held by pointer so that a test can make it quit by resetting it.
    CNetworkSession m_server{m_serverHost, WithoutStrays()};
    std::unique_ptr<CNetworkSession> m_client = std::make_unique<CNetworkSession>(m_clientHost);
};

TEST_F(NetworkSession, ServerSetsUpItsGameAndWaitsForItsClientWithTheChatWindowsPlaced)
{
    EXPECT_TRUE(m_server.IsNetworkStarted());
    EXPECT_EQ(LogText(m_server), "*** En attente de connection du client...\n");
    // The game is set up at once; the link says there is no one to play with yet.
    EXPECT_EQ(m_serverHost.m_calls, kServerGameStart);
    EXPECT_GE(m_serverHost.m_repaints, 1);
    ASSERT_NE(m_serverHost.m_link, nullptr);
    // The host already holds a link here, so having one is no sign of a peer; IsConnected() is.
    EXPECT_FALSE(m_serverHost.m_link->IsConnected());
    ASSERT_TRUE(m_server.ChatLog() && m_server.ChatInput());
    ExpectDesignedSizeWithTheWholeTitle(*m_server.ChatLog(), QSize(245, 285));
    ExpectDesignedSizeWithTheWholeTitle(*m_server.ChatInput(), QSize(225, 135));
    EXPECT_EQ(m_server.ChatLog()->windowTitle(), QStringLiteral("Conversation - BLANCS"));
    EXPECT_EQ(m_server.ChatInput()->windowTitle(), QStringLiteral("Votre message - BLANCS"));
    EXPECT_TRUE(m_server.ChatLog()->isVisible());
    EXPECT_TRUE(m_server.ChatInput()->isVisible());
    // The chat windows belong to the game window.
    EXPECT_EQ(m_server.ChatLog()->parentWidget(), &m_serverHost.m_window);
}

TEST_F(NetworkSession, ServersGameCanBePlayedOnceTheClientIsAccepted)
{
    ConnectClient();
    EXPECT_EQ(m_clientHost.m_calls, kClientGameStart);
    EXPECT_EQ(m_serverHost.m_calls, kServerClientConnected);
    EXPECT_GE(m_clientHost.m_repaints, 1);
    EXPECT_GE(m_serverHost.m_repaints, 1);
    EXPECT_TRUE(m_serverHost.m_link->IsConnected());
    EXPECT_TRUE(m_clientHost.m_link->IsConnected());
    // The line about waiting for a client is gone: the connection text replaces it and is not
    // added below.
    ASSERT_TRUE(WaitUntil([&] { return LogText(m_server) == "*** Client Connecte ***\n\n"; }));
    EXPECT_EQ(LogText(*m_client), ConnectingText("127.0.0.1", m_port) + " CONNECTION avec serveur OK ***\n\n");
}

TEST_F(NetworkSession, MoveSentByOneViewWakesTheOther)
{
    ConnectClient();
    Position position = Position::Initial(Colour::White);
    // Connecting may already have woken the turn, so only a rise above this count shows that the
    // move did it.
    const int wakesBefore = m_clientHost.m_turnWakes;
    m_serverHost.m_link->SendMove(ComputeLegalMoves(position).front());
    ASSERT_TRUE(WaitUntil([&] { return m_clientHost.m_turnWakes > wakesBefore; }));
    const auto message = m_clientHost.m_link->TakeReceivedMove();
    ASSERT_TRUE(message);
    EXPECT_EQ((*message)[0], 'j');
    // One move sent must leave exactly one message to take.
    EXPECT_FALSE(m_clientHost.m_link->TakeReceivedMove());
}

TEST_F(NetworkSession, ChatLineTypedOnOneSideShowsOnBoth)
{
    ConnectClient();
    auto* edit = m_client->ChatInput()->findChild<QPlainTextEdit*>(QStringLiteral("message"));
    // The box holds one space before anything is typed. Typing after it gives the two spaces in
    // "NOIRS>>  salut", and the box returns to that space once the line is sent.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("salut, "));
    edit->insertPlainText(QString::fromUtf8("ça va?"));
    QTest::mouseClick(m_client->ChatInput()->findChild<QPushButton*>(), Qt::LeftButton);

    // No wait here: the sender's own chat shows the line by the time the click returns.
    EXPECT_TRUE(EndsWith(LogText(*m_client), "NOIRS>>  salut, ça va?\n"));
    ASSERT_TRUE(WaitUntil([&] { return EndsWith(LogText(m_server), "NOIRS>>  salut, ça va?\n"); }));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral(" "));
}

TEST_F(NetworkSession, BothTranscriptsShowTheLineAsItTravelled)
{
    ConnectClient();
    auto* edit = m_client->ChatInput()->findChild<QPlainTextEdit*>(QStringLiteral("message"));
    // Replaces the leading space too, so the line has a single space after its prefix. The two
    // Chinese characters become one question mark each; the emoji becomes one as well, though a
    // QString stores it as two units. The à exists in Windows-1252 and survives.
    edit->setPlainText(QString::fromUtf8("漢字 et 😀, à toi"));
    QTest::mouseClick(m_client->ChatInput()->findChild<QPushButton*>(), Qt::LeftButton);

    const std::string line = "NOIRS>> ?? et ?, à toi\n";
    // The sender must see the question marks too, and not the text as typed, so that both players
    // read the same line.
    EXPECT_TRUE(EndsWith(LogText(*m_client), line)) << LogText(*m_client);
    ASSERT_TRUE(WaitUntil([&] { return EndsWith(LogText(m_server), line); }));
}

TEST_F(NetworkSession, EndOfGameTextIsAppendedAndShown)
{
    ConnectClient();
    ASSERT_TRUE(WaitUntil([&] { return LogText(m_server) == "*** Client Connecte ***\n\n"; }));
    // Adds to this side's transcript only; no line is sent to the client.
    m_serverHost.m_link->AppendTranscript("***  tu as gagné, Bravo! ***\n");
    EXPECT_TRUE(
        WaitUntil([&] { return LogText(m_server) == "*** Client Connecte ***\n\n***  tu as gagné, Bravo! ***\n"; }));
}

TEST_F(NetworkSession, PeerQuittingShowsTheLossText)
{
    ConnectClient();
    ASSERT_TRUE(WaitUntil([&] { return LogText(m_server) == "*** Client Connecte ***\n\n"; }));
    m_client.reset();
    ASSERT_TRUE(WaitUntil([&] {
        return LogText(m_server)
               == "*** Client Connecte ***\n\n"
                  "???? PROBLEME: autre joueur \n sans-doute déconnecté ?????\n";
    }));
    // This news is waited for on its own, as the loss text may show before the host is told.
    ASSERT_TRUE(WaitUntil([&] { return m_serverHost.m_calls.back() == "peer gone"; }));
    EXPECT_TRUE(m_serverHost.m_link->HasEnded());
    EXPECT_EQ(m_server.ChatInput()->findChild<QPlainTextEdit*>()->toPlainText(),
              QString::fromUtf8("*** Problème: autre joueur déconnecté ***"));
    // With the peer gone the input window turns into a notice, and its button can no longer send.
    EXPECT_FALSE(m_server.ChatInput()->findChild<QPushButton*>()->isEnabled());
    Position position = Position::Initial(Colour::White);
    // A move played after the loss must simply go nowhere.
    m_serverHost.m_link->SendMove(ComputeLegalMoves(position).front());
}

TEST_F(NetworkSession, SecondStartEndsTheFirstConnectionAndTakesItsPort)
{
    ConnectClient();
    // The same port again: the old link has to release it before the new one opens, or this start
    // would fail.
    ASSERT_TRUE(m_server.StartNetworkGame(Fields(NetworkRole::Server, m_port, "BLANCS")));
    // The old peer must be reported gone before the new game is set up; the other way round, the
    // host would take the loss for one in its new game.
    std::vector<std::string> expected = kServerClientConnected;
    expected.emplace_back("peer gone");
    expected.insert(expected.end(), kServerGameStart.begin(), kServerGameStart.end());
    // Checked without waiting: the whole sequence is complete when StartNetworkGame returns.
    EXPECT_EQ(m_serverHost.m_calls, expected);
    EXPECT_EQ(LogText(m_server), "*** En attente de connection du client...\n");
    ASSERT_TRUE(WaitUntil([&] { return EndsWith(LogText(*m_client), kClientLossText); }));
}

TEST_F(NetworkSession, ALaterGameWithALongerNameWidensTheChatWindowsToTheirTitles)
{
    // SetUp has already started a game under the short name, so the windows have to be widened for
    // this one.
    ASSERT_TRUE(m_server.StartNetworkGame(Fields(NetworkRole::Server, m_port, "Jean-Baptiste Dupont")));
    EXPECT_EQ(m_server.ChatInput()->windowTitle(), QStringLiteral("Votre message - Jean-Baptiste Dupont"));
    ExpectDesignedSizeWithTheWholeTitle(*m_server.ChatLog(), QSize(245, 285));
    ExpectDesignedSizeWithTheWholeTitle(*m_server.ChatInput(), QSize(225, 135));
}

TEST(NetworkSessionLifetime, WorkPostedByTheReceiveThreadIsDroppedWhenTheSessionGoes)
{
    int port = 0;
    ReserveClosedPort(port);
    FakeHost host;
    auto session = std::make_unique<CNetworkSession>(host);
    ASSERT_TRUE(session->StartNetworkGame(Fields(NetworkRole::Server, port, "BLANCS")));
    // Starting the game asks for repaints itself, so the test compares with these counts and not
    // with zero.
    const int repaintsAtStart = host.m_repaints;
    const int wakesAtStart = host.m_turnWakes;
    const UniqueFd peer = RawConnect(port);
    ASSERT_TRUE(peer.IsValid());
    const TextMessageBytes text = BuildTextMessage("salut");
    const MoveMessageBytes move{'j', 2, 0, 6, 3, 5, 4};
    ASSERT_TRUE(RawSend(peer.Get(), text));
    ASSERT_TRUE(RawSend(peer.Get(), move));

    // No event is processed meanwhile: the refreshes, the repaint request and
    // the news of the client stay queued while the session is destroyed.
    const ChatTranscript& transcript = session->ChatLog()->Transcript();
    // Sleeps instead of using WaitUntil, so that the posted work stays queued. The widget is not
    // refreshed either, which is why the transcript itself is read, for 5 seconds at most.
    for (int i = 0; i < 1000 && !EndsWith(transcript.Text(), "salut\n"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(EndsWith(transcript.Text(), "salut\n"));
    // The text has arrived, but the move sent behind it may not have; this gives its news time to
    // be queued as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    session.reset();

    // Runs the event loop, so that work still queued for the destroyed session would act now.
    QTest::qWait(50);
    // The client did connect, yet "client connected" is missing: that news was still queued and
    // went with the session.
    EXPECT_EQ(host.m_calls, kServerGameStart);
    EXPECT_EQ(host.m_repaints, repaintsAtStart);
    EXPECT_EQ(host.m_turnWakes, wakesAtStart);
}

TEST(NetworkSessionSetUp, PortInUseIsReportedAndNothingStarts)
{
    FakeHost host;
    ChatTranscript transcript;
    RecordingListener listener;
    int port = 0;
    // Holds the port for the whole test, so the session cannot open it.
    const auto holder = OpenServerOnFreePort(transcript, listener, port);
    ASSERT_TRUE(holder);

    CNetworkSession session(host);
    // Must exist before the start: the message box blocks the call until something answers it.
    const MessageBoxWatch watch;
    EXPECT_FALSE(session.StartNetworkGame(Fields(NetworkRole::Server, port, "BLANCS")));
    ASSERT_EQ(watch.Seen().size(), 1U);
    EXPECT_EQ(watch.Seen()[0].m_caption, QStringLiteral("Jeu de Dames"));
    EXPECT_EQ(watch.Seen()[0].m_text,
              QString::fromUtf8("Impossible d'ouvrir le port réseau: il est peut-être déjà utilisé."));
    EXPECT_FALSE(session.IsNetworkStarted());
    // A failed start leaves no chat windows behind, and the host never hears of a game.
    EXPECT_FALSE(session.ChatLog());
    EXPECT_FALSE(session.ChatInput());
    EXPECT_TRUE(host.m_calls.empty());
}

TEST(NetworkSessionSetUp, CommandRunsTheDialogThenStartsTheClient)
{
    int port = 0;
    // Keeps the port bound with nobody listening, so the client's connection is refused.
    const UniqueFd reserved = ReserveClosedPort(port);
    FakeHost host;
    CNetworkSession session(host);
    // Set up before the command, which does not return until the dialog it opens is closed.
    WhenModalAppears([port](QWidget* modal) {
        auto* dialog = static_cast<CNetworkSetupDlg*>(modal);
        // The client's choice is found by the first word of its label, so rewording that label
        // breaks this test.
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text().startsWith(QStringLiteral("Prendre")))
                QTest::mouseClick(radio, Qt::LeftButton);
        // The fields are told apart by their order in the dialog: the port first, then the
        // address.
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        edits.at(0)->setText(QString::number(port));
        edits.at(1)->setText(QStringLiteral("127.0.0.1"));
        dialog->accept();
    });
    session.OnStartNetworkGame();

    // The client's game is set up by the time the command returns, before the outcome of the
    // connection is waited for.
    EXPECT_EQ(host.m_calls, kClientGameStart);
    ASSERT_TRUE(WaitUntil([&] { return EndsWith(LogText(session), ">> *** ?????Erreur: SERVEUR DECONNECTE ***\n"); }));
    // A refused connection does not undo the start: the session stays started and its chat shows
    // the error.
    EXPECT_TRUE(session.IsNetworkStarted());
}

TEST(NetworkSessionSetUp, CancelledDialogChangesNothing)
{
    FakeHost host;
    CNetworkSession session(host);
    WhenModalAppears([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    session.OnStartNetworkGame();
    EXPECT_FALSE(session.IsNetworkStarted());
    EXPECT_FALSE(session.ChatLog());
    EXPECT_TRUE(host.m_calls.empty());
}

} // namespace
