#include "core_fixture.h"
#include "net/wire/move_message.h"
#include "rules/half_turn.h"
#include "tests/support/board_builder.h"

namespace {

// A move as the peer sends it: on its own board, turned half a turn from ours.
MoveMessageBytes FromPeer(const CMove& onOurBoard) { return *EncodeMoveMessage(HalfTurned(onOurBoard)); }

class NetworkTurnTest : public CoreTest {
protected:
    NetworkTurnTest()
    {
        core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
        core.SetUpNewGame();
        core.OnDraw();
    }
    // The computer seated for White, to move and moving its man on (6, 1)
    // to (5, 2); Black's man on (4, 5) can then take two men.
    void SeatTheComputerAtTheBottom()
    {
        Place(MakePosition({{6, 1, 'B'}, {5, 4, 'B'}, {7, 4, 'B'}, {9, 0, 'B'}, {4, 5, 'N'}, {3, 6, 'N'}}));
        core.SeatLocalPlayer(core.MakeLocalComputer([] { return ComputerStrength{}; }));
        search.m_script = [](const Position&) {
            SearchOutcome outcome;
            outcome.m_rootMoves.push_back(MakeMove({{6, 1}, {5, 2}}));
            outcome.m_chosen = outcome.m_rootMoves.front();
            return outcome;
        };
    }

    FakePeerLink peer;
};

// A move's arrival wakes the game's turn by the link itself, as a click does.
TEST_F(NetworkTurnTest, TheSeatedPeerWakesTheTurnThroughItsLink)
{
    ASSERT_TRUE(peer.m_wakeTurn);
    log.Clear();
    peer.m_wakeTurn();
    EXPECT_EQ(log.Only({"repaint"}), std::vector<std::string>{"repaint"});
}

TEST_F(NetworkTurnTest, LocalMoveIsPlayedThenSent)
{
    Click({6, 1});
    core.OnDraw();
    Click({5, 2});
    log.Clear();
    core.OnDraw();
    ASSERT_EQ(peer.m_sent.size(), 1u);
    EXPECT_EQ(peer.m_sent[0].m_path.back(), CSquare(5, 2));
    EXPECT_EQ(log.Only({"play", "cursor"}), (std::vector<std::string>{"play mvtPion1", "cursor wait"}));
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::Black);
    EXPECT_FALSE(core.IsMovePending());
    EXPECT_TRUE(peer.m_transcript.empty());
}

// A link that writes its sends into the game's log, to be seen in order
// with the sounds and pauses of the move shown.
class LoggingPeerLink : public FakePeerLink {
public:
    explicit LoggingPeerLink(EventLog& log) : m_log(log) {}
    void SendMove(const CMove& move) override
    {
        m_log.Add("sent");
        FakePeerLink::SendMove(move);
    }

private:
    EventLog& m_log;
};

class SendOrderTest : public CoreTest {
protected:
    LoggingPeerLink peer{log};
};

// The peer's clock stops when the move is chosen: it is sent before the
// board shows it step by step, with its sounds and pauses.
TEST_F(SendOrderTest, TheMoveGoesOutBeforeItIsShown)
{
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    core.SetUpNewGame();
    core.OnDraw();
    Click({6, 1});
    core.OnDraw();
    Click({5, 2});
    log.Clear();
    core.OnDraw();
    const std::vector<std::string> order = log.Only({"sent", "play", "wait"});
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "sent");
    EXPECT_EQ(log.Count("sent"), 1);
}

TEST_F(NetworkTurnTest, WithoutAConnectionTheMoveStaysAndTheTurnPasses)
{
    Click({6, 1});
    Click({5, 2});
    // The connection drops between the click and the paint that sends.
    peer.m_connected = false;
    log.Clear();
    core.OnDraw();
    EXPECT_TRUE(peer.m_sent.empty());
    EXPECT_EQ(log.Count("message *** Probleme: autre joueur déconnecté ***"), 1);
    EXPECT_EQ(At(5, 2), 'B');
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::Black);
}

TEST_F(NetworkTurnTest, ServerWaitingForItsClientTakesNoInputUntilItConnects)
{
    peer.m_connected = false;
    log.Clear();
    core.SetUpNewGame();
    EXPECT_EQ(log.Only({"cursor"}), std::vector<std::string>{"cursor wait"});
    log.Clear();
    Click({6, 1});
    EXPECT_FALSE(core.Input().IsSelected());
    EXPECT_TRUE(log.m_events.empty()); // no cursor change, no outline, no repaint

    peer.m_connected = true;
    // The core has to be told of the connection: this call brings back the arrow and asks for a
    // repaint.
    core.OnPeerConnected();
    EXPECT_EQ(log.Only({"cursor", "repaint"}), (std::vector<std::string>{"cursor arrow", "repaint"}));
    Click({6, 1});
    EXPECT_TRUE(core.Input().IsSelected());
}

TEST_F(NetworkTurnTest, PeersLegalMoveIsPlayedWithItsRings)
{
    Click({6, 1});
    Click({5, 2});
    core.OnDraw();
    peer.m_received.push_back(FromPeer(MakeMove({{3, 2}, {4, 3}})));
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(At(3, 2), 'X');
    EXPECT_EQ(At(4, 3), 'N');
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::White);
    const std::vector<std::string> timeline = log.Only({"cursor", "start", "play"});
    EXPECT_EQ(timeline, (std::vector<std::string>{"cursor move", "start PREPARE", "play mvtPion1", "cursor arrow"}));
    EXPECT_EQ(core.MoveCount(), 1); // the peer's moves are not counted
    EXPECT_TRUE(SameMoves(core.LegalMoves(), ComputeLegalMoves(core.CurrentPosition())));
}

// With the computer at the bottom against another program's clock, neither
// its own move nor the peer's waits on the show: the other program counts
// every pause as Velmor's time. The peer's capture of two men comes back at
// once (its second man keeps White from capturing first).
TEST_F(NetworkTurnTest, TheComputerAtTheBottomShowsMovesWithoutPauses)
{
    core.SeatOpponent(std::make_unique<ClockedPeerOpponent>(peer));
    SeatTheComputerAtTheBottom();
    log.Clear();
    const std::int64_t before = clock.NowMs();
    core.OnDraw();
    ASSERT_EQ(peer.m_sent.size(), 1u);
    peer.m_received.push_back(FromPeer(MakeMove({{4, 5}, {6, 3}, {8, 5}}, {{5, 4}, {7, 4}})));
    core.OnDraw();
    EXPECT_EQ(At(8, 5), 'N') << "the capture was not played";
    EXPECT_EQ(log.Only({"wait", "play"}), std::vector<std::string>{});
    EXPECT_EQ(clock.NowMs(), before);
}

// Without a clock nothing is lost to the show: the computer's move and the
// peer's are shown with their sounds and pauses, as the mouse would see them.
TEST_F(NetworkTurnTest, WithoutAClockTheComputerAtTheBottomShowsMovesAsTheMouseSeesThem)
{
    SeatTheComputerAtTheBottom();
    log.Clear();
    core.OnDraw();
    ASSERT_EQ(peer.m_sent.size(), 1u);
    EXPECT_EQ(log.Count("play mvtPion1"), 1);
    peer.m_received.push_back(FromPeer(MakeMove({{4, 5}, {6, 3}, {8, 5}}, {{5, 4}, {7, 4}})));
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(At(8, 5), 'N') << "the capture was not played";
    EXPECT_EQ(log.Count("start PREPARE"), 1);
    EXPECT_FALSE(log.Only({"wait"}).empty());
}

TEST_F(NetworkTurnTest, IllegalOrUnexpectedMovesAreRefused)
{
    // Not the peer's turn yet.
    peer.m_received.push_back(FromPeer(MakeMove({{3, 2}, {4, 3}})));
    core.OnDraw();
    EXPECT_EQ(At(3, 2), 'N');

    Click({6, 1});
    Click({5, 2});
    core.OnDraw();
    // A move no black man can make.
    peer.m_received.push_back(FromPeer(MakeMove({{3, 2}, {5, 4}})));
    const Board before = core.CurrentPosition().Squares();
    core.OnDraw();
    EXPECT_EQ(core.CurrentPosition().Squares(), before);
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::Black);
    const std::string refused = "*** Coup refusé: mouvement invalide reçu de l'autre joueur ***\n";
    EXPECT_EQ(peer.m_transcript, refused + refused);
}

TEST_F(NetworkTurnTest, PeerWithoutMovesLosesAndWeWin)
{
    core.SetUpNewGame();
    // The jump from (5,2) over (4,3) to (3,4) takes Black's only man, so the paint that plays it
    // also ends the game.
    Place(MakePosition({{5, 2, 'B'}, {4, 3, 'N'}}));
    Click({5, 2});
    Click({3, 4});
    log.Clear();
    core.OnDraw();
    EXPECT_TRUE(core.IsOver());
    EXPECT_EQ(peer.m_transcript,
              "***  tu as gagné, Bravo! ***\n*** déconnection puis reconnection pour recommencer ***\n");
    EXPECT_EQ(log.Count("start VICTOIRE"), 1);
    // This result goes to the peer's transcript, not to the panel beside the board.
    EXPECT_TRUE(log.Only({"text"}).empty());
}

TEST_F(NetworkTurnTest, LocalPlayerWithoutMovesLoses)
{
    core.SetUpNewGame();
    Place(MakePosition({{6, 1, 'B'}, {4, 3, 'N'}}));
    Click({6, 1});
    Click({5, 2});
    core.OnDraw();
    peer.m_received.push_back(FromPeer(MakeMove({{4, 3}, {6, 1}}, {{5, 2}})));
    log.Clear();
    core.OnDraw();
    EXPECT_TRUE(core.IsOver());
    EXPECT_EQ(core.CurrentPosition().TopTray(), "B");
    EXPECT_EQ(peer.m_transcript,
              "***  tu as perdu, désolé! ***\n*** déconnection puis reconnection pour recommencer ***\n");
    EXPECT_EQ(log.Count("start DEFAITE"), 1);
}

// A game decided off the board is over: its end stands in the panel, cut
// between words to the panel's width, at every paint; the board takes no
// move, and the next game starts with an empty panel.
TEST_F(NetworkTurnTest, AGameEndedElsewhereSaysHowAtEveryPaint)
{
    core.EndedElsewhere("Partie terminée: le temps de Jean-Baptiste Dupont est écoulé.");
    EXPECT_TRUE(core.IsOver());
    // Later lines are indented by three spaces. With its indent the second line has 27 characters,
    // and the last word with its space would make 35, which is too wide, so it moves down.
    EXPECT_EQ(core.EndedElsewhereLines(), (std::vector<std::string>{">> Partie terminée: le temps de",
                                                                    "   Jean-Baptiste Dupont est", "   écoulé."}));
    // A second paint is needed to tell a text that is kept from one that is drawn once and lost.
    for (int paint = 0; paint < 2; ++paint) {
        log.Clear();
        core.OnDraw();
        EXPECT_EQ(log.Only({"text"}),
                  (std::vector<std::string>{"text 560,90 >> Partie terminée: le temps de",
                                            "text 560,105    Jean-Baptiste Dupont est", "text 560,120    écoulé."}))
            << "paint " << paint;
    }
    Click({6, 1});
    Click({5, 2});
    EXPECT_FALSE(core.IsMovePending());

    core.SetUpNewGame();
    log.Clear();
    core.OnDraw();
    EXPECT_TRUE(core.EndedElsewhereLines().empty());
    EXPECT_EQ(log.Count("text"), 0);
}

TEST(PanelLines, CutsBetweenWordsToThePanelsWidth)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // Empty text gives no line at all. 34 letters and " b" would make 36 characters, so the b
    // moves to an indented line. A word of 40 letters stays whole, since cuts fall only between
    // words, and runs of spaces shrink to one.
    const Case kCases[] = {
        {"", {}},
        {"Court.", {"Court."}},
        {std::string(34, 'a'), {std::string(34, 'a')}},
        {std::string(34, 'a') + " b", {std::string(34, 'a'), "   b"}},
        {std::string(40, 'a') + " b", {std::string(40, 'a'), "   b"}},
        {"é" + std::string(33, 'a'), {"é" + std::string(33, 'a')}}, // characters, not bytes
        {"un  deux   trois", {"un deux trois"}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(PanelLines(c.text), c.lines) << c.text;
}

} // namespace
