#include "free_port.h"
#include "game_tracker.h"
#include "player_screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

// Two real `velmor` programs, each on an X server of its own as on two
// computers, play one network game over loopback: one is set up as the
// server, the other as its client on 127.0.0.1, and everything goes through
// X input, screenshots and the chat windows' own copy.

namespace {

constexpr int kTranscriptTimeoutMs = 20000;
// A capture of several pieces takes seconds on the screen of each program.
constexpr int kMoveTimeoutMs = 30000;
// Black plays what the computer would at this level.
constexpr int kLevel = 3;
constexpr int kOpeningPlyLimit = 30;
constexpr int kWholeGamePlyLimit = 300;
constexpr int kPliesBetweenChatLines = 30;

const QString kServerAddress = QStringLiteral("127.0.0.1");
const QString kServerPrefix = QStringLiteral("BLANCS>> ");
const QString kClientPrefix = QStringLiteral("NOIRS>> ");
// The chat input holds one space when it opens and after every line sent.
const QString kEmptyChatInput = QStringLiteral(" ");

const QString kWaitingForClient = QStringLiteral("*** En attente de connection du client...\n");
const QString kClientConnected = QStringLiteral("*** Client Connecte ***\n\n");
const QString kGreetingReceived = QStringLiteral(" CONNECTION avec serveur OK ***\n\n");
const QString kServerLossText = QStringLiteral("???? PROBLEME: autre joueur \n sans-doute déconnecté ?????\n");
const QString kPeerGone = QStringLiteral("*** Problème: autre joueur déconnecté ***");
const QString kLostText = QStringLiteral("***  tu as perdu, désolé! ***\n");
const QString kWonText = QStringLiteral("***  tu as gagné, Bravo! ***\n");
const QString kRestartText = QStringLiteral("*** déconnection puis reconnection pour recommencer ***\n");

class NetworkGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XSession::IsAvailable())
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        ASSERT_TRUE(m_server.Start()) << m_server.Error();
        ASSERT_TRUE(m_client.Start()) << m_client.Error();
    }

    PlayerScreen& ScreenOf(Colour colour) { return colour == Colour::White ? m_server : m_client; }

    // The server first, waiting; then its client; then both show the new game.
    void Connect()
    {
        const int port = FreeLoopbackPort();
        ASSERT_NE(port, 0) << "no free port between 1024 and 9999";
        ASSERT_TRUE(m_server.SetUpAsServer(port)) << m_server.Error();
        ASSERT_TRUE(m_server.WaitForTranscript(kWaitingForClient, kTranscriptTimeoutMs)) << m_server.Error();
        ASSERT_TRUE(m_client.SetUpAsClient(port, kServerAddress)) << m_client.Error();
        m_serverTranscript = kClientConnected;
        m_clientTranscript = QStringLiteral("*** Connexion à %1 (port %2) en cours...\n").arg(kServerAddress).arg(port)
                             + kGreetingReceived;
        ASSERT_TRUE(m_server.WaitForTranscript(m_serverTranscript, kTranscriptTimeoutMs)) << m_server.Error();
        ASSERT_TRUE(m_client.WaitForTranscript(m_clientTranscript, kTranscriptTimeoutMs)) << m_client.Error();
        ASSERT_TRUE(m_server.WaitForBoard(m_tracker.ViewOf(Colour::White).Squares(), kMoveTimeoutMs))
            << m_server.Error();
        ASSERT_TRUE(m_client.WaitForBoard(m_tracker.ViewOf(Colour::Black).Squares(), kMoveTimeoutMs))
            << m_client.Error();
    }

    // White plays its first legal move, Black the computer's choice: Black
    // wins in a few dozen moves, with single and multiple captures on the way.
    [[nodiscard]] CMove NextMove() const
    {
        const CMove wanted =
            m_tracker.SideToMove() == Colour::White ? m_tracker.LegalMoves().front() : m_tracker.EngineChoice(kLevel);
        return m_tracker.MoveClicked(wanted.From(), wanted.To()).value();
    }

    // The mover clicks it; it must then stand on both boards.
    void PlayMove(const CMove& move)
    {
        const Colour mover = m_tracker.SideToMove();
        PlayerScreen& moverScreen = ScreenOf(mover);
        PlayerScreen& otherScreen = ScreenOf(Opposite(mover));
        ASSERT_TRUE(moverScreen.ClickMove(move.From(), move.To())) << moverScreen.Error();
        m_tracker.Play(move);
        ASSERT_TRUE(moverScreen.WaitForBoard(m_tracker.ViewOf(mover).Squares(), kMoveTimeoutMs)) << moverScreen.Error();
        ASSERT_TRUE(otherScreen.WaitForBoard(m_tracker.ViewOf(Opposite(mover)).Squares(), kMoveTimeoutMs))
            << otherScreen.Error();
    }

    // A line said by one player shows in both transcripts, and the speaker's
    // input is ready for the next one.
    void Say(Colour colour, const QString& words)
    {
        PlayerScreen& speaker = ScreenOf(colour);
        ASSERT_TRUE(speaker.SendChatLine(words)) << speaker.Error();
        const QString line =
            (colour == Colour::White ? kServerPrefix : kClientPrefix) + kEmptyChatInput + words + QLatin1Char('\n');
        m_serverTranscript += line;
        m_clientTranscript += line;
        ASSERT_TRUE(m_server.WaitForTranscript(m_serverTranscript, kTranscriptTimeoutMs)) << m_server.Error();
        ASSERT_TRUE(m_client.WaitForTranscript(m_clientTranscript, kTranscriptTimeoutMs)) << m_client.Error();
        ASSERT_TRUE(speaker.WaitForChatInput(kEmptyChatInput, kTranscriptTimeoutMs)) << speaker.Error();
    }

    PlayerScreen m_server{QStringLiteral("server")};
    PlayerScreen m_client{QStringLiteral("client")};
    GameTracker m_tracker;
    QString m_serverTranscript;
    QString m_clientTranscript;
};

TEST_F(NetworkGameTest, PlayAndChatOverLoopbackAndTheServerOutlivesItsClient)
{
    ASSERT_NO_FATAL_FAILURE(Connect());

    // The opening, until each side has captured once and White is to move.
    bool whiteCaptured = false;
    bool blackCaptured = false;
    for (int ply = 0; !(whiteCaptured && blackCaptured && m_tracker.SideToMove() == Colour::White); ++ply) {
        ASSERT_LT(ply, kOpeningPlyLimit) << "the opening has no capture for each side";
        const CMove move = NextMove();
        (m_tracker.SideToMove() == Colour::White ? whiteCaptured : blackCaptured) |= move.IsCapture();
        ASSERT_NO_FATAL_FAILURE(PlayMove(move));
    }
    ASSERT_NO_FATAL_FAILURE(Say(Colour::White, QStringLiteral("Bonjour, ici les blancs.")));
    ASSERT_NO_FATAL_FAILURE(Say(Colour::Black, QStringLiteral("Les noirs répondent: à toi !")));

    ASSERT_TRUE(m_client.QuitFromTheMenu()) << m_client.Error();
    m_serverTranscript += kServerLossText;
    ASSERT_TRUE(m_server.WaitForTranscript(m_serverTranscript, kTranscriptTimeoutMs)) << m_server.Error();

    // The peer has gone: the chat input says so, the board takes no move,
    // and the program goes on.
    ASSERT_TRUE(m_server.WaitForChatInput(kPeerGone, kTranscriptTimeoutMs)) << m_server.Error();
    const CMove move = NextMove();
    ASSERT_TRUE(m_server.ClickMove(move.From(), move.To())) << m_server.Error();
    QThread::msleep(500);
    ASSERT_TRUE(m_server.WaitForBoard(m_tracker.ViewOf(Colour::White).Squares(), kMoveTimeoutMs)) << m_server.Error();
    EXPECT_TRUE(m_server.IsRunningWithoutMessage()) << "the server ended or shows a message box";
    ASSERT_TRUE(m_server.QuitFromTheMenu()) << m_server.Error();
}

// A whole game, long, run by hand (tests/e2e/whole_game.sh), not by ctest.
using WholeNetworkGame = NetworkGameTest;

TEST_F(WholeNetworkGame, PlaysToTheEndAndBothProgramsAnnounceTheResult)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    QElapsedTimer clock;
    clock.start();
    int ply = 0;
    for (; !m_tracker.IsOver(); ++ply) {
        ASSERT_LT(ply, kWholeGamePlyLimit) << "the game does not end";
        if (ply % kPliesBetweenChatLines == kPliesBetweenChatLines / 2) {
            const Colour speaker = (ply / kPliesBetweenChatLines) % 2 == 0 ? Colour::White : Colour::Black;
            ASSERT_NO_FATAL_FAILURE(Say(speaker, QStringLiteral("Coup %1, ça se corse.").arg(ply + 1)));
        }
        ASSERT_NO_FATAL_FAILURE(PlayMove(NextMove()));
    }

    const Colour loser = m_tracker.SideToMove();
    (loser == Colour::White ? m_serverTranscript : m_clientTranscript) += kLostText + kRestartText;
    (loser == Colour::White ? m_clientTranscript : m_serverTranscript) += kWonText + kRestartText;
    ASSERT_TRUE(m_server.WaitForTranscript(m_serverTranscript, kTranscriptTimeoutMs)) << m_server.Error();
    ASSERT_TRUE(m_client.WaitForTranscript(m_clientTranscript, kTranscriptTimeoutMs)) << m_client.Error();

    const QString shots = QProcessEnvironment::systemEnvironment().value(
        QStringLiteral("VELMOR_E2E_SHOTS"), QDir::temp().filePath(QStringLiteral("velmor-whole-game")));
    ASSERT_TRUE(QDir().mkpath(shots));
    for (const Colour colour : {Colour::White, Colour::Black}) {
        const QString path =
            QDir(shots).filePath(colour == Colour::White ? QStringLiteral("server.png") : QStringLiteral("client.png"));
        EXPECT_TRUE(ScreenOf(colour).Screenshot().save(path)) << path.toStdString();
    }
    std::cout << ply << " moves in " << clock.elapsed() / 1000 << " s, " << (loser == Colour::White ? "Black" : "White")
              << " won; screenshots in " << shots.toStdString() << '\n';
    EXPECT_TRUE(m_server.IsRunningWithoutMessage()) << "the server ended or shows a message box";
    EXPECT_TRUE(m_client.IsRunningWithoutMessage()) << "the client ended or shows a message box";
}

} // namespace
