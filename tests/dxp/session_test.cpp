#include "legal_move.h"
#include "net/dxp_game/dxp_session.h"
#include "record/standard_notation.h"
#include "recording_table.h"
#include "rules/half_turn.h"
#include "rules/movegen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dxp;
using namespace std::chrono_literals;

std::string Padded(std::string name) { return name + std::string(kNameWidth - name.size(), ' '); }

// A session and the peer's side of it, scripted message by message, on a
// clock the test moves.
class SessionTest : public ::testing::Test {
protected:
    void Start(Part part)
    {
        m_session.emplace(part, "Velmor", m_table, [this] { return m_now; });
        m_turnWakes = 0;
        m_session->WakeTurnWith([this] { ++m_turnWakes; });
    }

    void PeerSends(const std::string& message) { m_session->Receive(Framed(message)); }
    std::string Sent() { return std::exchange(m_table.m_sent, {}); }
    [[nodiscard]] std::string LastSaid() const { return m_table.m_said.empty() ? "" : m_table.m_said.back(); }

    [[nodiscard]] CMove LegalMove(int from, int to) const
    {
        return ::LegalMove(m_session->GetDialogue().CurrentPosition(), from, to);
    }

    // The board's turn, as the window's: the peer's move that arrived is
    // taken and played, and what came meanwhile is read.
    std::optional<CMove> BoardTakesTheArrivedMove()
    {
        const std::optional<CMove> move = m_session->TakeArrivedMove();
        if (move)
            m_table.m_board.PlayPeerMove(*move);
        m_session->CatchUp();
        return move;
    }

    // Velmor's move, told to the session and then played on the board, as
    // the window's turn does.
    bool VelmorPlays(int from, int to)
    {
        const CMove move = LegalMove(from, to);
        if (!m_session->PlayLocalMove(move))
            return false;
        m_table.m_board.PlayLocalMove(move);
        return true;
    }

    // The peer asks for a game of 1 minute for 50 moves with Velmor black,
    // the session accepts it, and the peer opens with 32-28, which the
    // board plays.
    void FollowIntoAGame()
    {
        Start(Part::Follower);
        PeerSends("R01" + Padded("Peer") + "Z001050A");
        EXPECT_EQ(Sent(), Framed("A" + Padded("Velmor") + "0"));
        EXPECT_EQ(m_table.m_started, std::vector<Colour>{Colour::Black});
        EXPECT_EQ(LastSaid(), "DXP: la partie contre Peer commence, Velmor a les noirs.");
        m_now += 4s;
        PeerSends("M0004322800");
        ASSERT_EQ(m_turnWakes, 1);
        m_boardTook = BoardTakesTheArrivedMove();
        ASSERT_TRUE(m_boardTook);
    }

    // Velmor asks for a game with white and the peer accepts it.
    void InitiateAGame()
    {
        GameRequest request;
        request.m_followerColour = Colour::Black;
        request.m_minutes = 1;
        request.m_moves = 50;
        ASSERT_TRUE(m_session->RequestGame(request));
        EXPECT_EQ(Sent(), Framed("R01" + Padded("Velmor") + "Z001050A"));
        PeerSends("A" + Padded("Peer") + "0");
        ASSERT_TRUE(m_session->IsInGame());
    }

    RecordingTable m_table;
    int m_turnWakes = 0;
    std::optional<CMove> m_boardTook;
    std::optional<Session> m_session;
    Millis m_now{1000};
};

// A request the peer never answers: no clock runs, and the connection goes
// once the answer is overdue, with a line that says why.
TEST_F(SessionTest, ARequestLeftUnansweredEndsTheConnection)
{
    Start(Part::Initiator);
    ASSERT_TRUE(m_session->RequestGame(GameRequest{}));
    m_session->Tick();
    m_now += 29s;
    m_session->Tick();
    EXPECT_EQ(m_table.m_drops, 0);
    m_now += 2s;
    m_session->Tick();
    EXPECT_EQ(m_table.m_drops, 1);
    EXPECT_EQ(LastSaid(), "DXP: l'autre programme ne répond pas à la demande de partie depuis 30 secondes.");
}

// A peer stopped on its own turn: once its time is 30 s past, the game ends
// as the clock says, and the connection goes.
TEST_F(SessionTest, APeerThatStopsOnItsTurnIsGivenUpAfterItsTimeAndMore)
{
    FollowIntoAGame();
    EXPECT_TRUE(VelmorPlays(19, 23));
    m_now += 56s + 30s;
    m_session->Tick();
    EXPECT_EQ(m_table.m_drops, 0);
    EXPECT_TRUE(m_table.m_over.empty());
    m_now += 1s;
    m_session->Tick();
    EXPECT_EQ(m_table.m_drops, 1);
    EXPECT_EQ(m_table.m_over, std::vector<std::string>{"Partie terminée: le temps de Peer est écoulé, Velmor gagne."});
    EXPECT_EQ(LastSaid(), "DXP: Peer ne joue plus, son temps est écoulé depuis plus de 30 secondes.");
    EXPECT_FALSE(m_session->IsInGame());
}

// Whatever a peer sends in one write, the window keeps a bounded number of
// lines and notes and drops it: refused messages, then chat lines.
TEST_F(SessionTest, AFloodIsCutShortAndThePeerDropped)
{
    struct Case {
        const char* name;
        std::string message;
        int count;
    };
    const Case kCases[] = {
        {"unknown messages", "Q1", 1'000'000},
        {"chat lines", "Cligne", 100'000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        m_table = RecordingTable{};
        FollowIntoAGame();
        std::string flood;
        for (int i = 0; i < c.count; ++i)
            flood += Framed(c.message);
        const std::size_t saidBefore = m_table.m_said.size();
        m_session->Receive(flood);
        EXPECT_EQ(m_table.m_drops, 1);
        EXPECT_LE(m_table.m_said.size() - saidBefore, Session::kChatBurst + 2);
        EXPECT_LE(m_table.m_noted.size(), static_cast<std::size_t>(Session::kRefusalsBeforeDrop));
        EXPECT_TRUE(m_session->IsConnectionOver());
        EXPECT_NE(LastSaid().find("connexion coupée"), std::string::npos) << LastSaid();
    }
}

TEST_F(SessionTest, MovesGoBothWays)
{
    FollowIntoAGame();
    const std::optional<CMove> arrived = m_boardTook;
    ASSERT_TRUE(arrived);
    EXPECT_EQ(StandardNumber(arrived->From()), 32);
    EXPECT_EQ(StandardNumber(arrived->To()), 28);
    EXPECT_FALSE(m_session->TakeArrivedMove());
    EXPECT_EQ(m_session->GetDialogue().Record().Size(), 1u) << "played once, by the board";

    m_now += 3s;
    EXPECT_TRUE(VelmorPlays(19, 23));
    EXPECT_EQ(Sent(), Framed("M0003192300"));
    // Not Velmor's turn any more: nothing goes.
    EXPECT_FALSE(m_session->PlayLocalMove(LegalMove(28, 19)));
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(m_session->ClockText(), "Velmor (noirs)  0:57\nPeer (blancs)  0:56");
}

// The board still shows Velmor's move when the peer's reply comes: the
// reply, and what follows it, wait for the board to have played the move,
// then the reply is judged on the position it answers, the peer's clock
// stopped when it came.
TEST_F(SessionTest, AReplyThatComesWhileTheBoardShowsVelmorsMoveWaitsForIt)
{
    FollowIntoAGame();
    const CMove velmor = LegalMove(19, 23);
    ASSERT_TRUE(m_session->PlayLocalMove(velmor));
    EXPECT_EQ(Sent(), Framed("M0000192300"));
    m_now += 1s;
    PeerSends("M000128190123");
    PeerSends("CBien vu");
    const std::vector<std::string> said = m_table.m_said;
    EXPECT_EQ(m_turnWakes, 1);
    EXPECT_FALSE(m_session->TakeArrivedMove());

    m_now += 2s;
    m_table.m_board.PlayLocalMove(velmor);
    m_session->CatchUp();
    EXPECT_EQ(m_turnWakes, 2);
    EXPECT_EQ(m_table.m_said, said) << "nothing refused; the chat behind the reply waits for it";
    const std::optional<CMove> reply = BoardTakesTheArrivedMove();
    ASSERT_TRUE(reply);
    EXPECT_EQ(m_table.m_said.size(), said.size() + 1);
    EXPECT_EQ(LastSaid(), "Peer>> Bien vu");
    EXPECT_EQ(reply->m_captured.size(), 1u);
    EXPECT_EQ(m_session->GetDialogue().Record().Size(), 3u);
    EXPECT_EQ(m_session->GetDialogue().TimeLeft(Colour::White, m_now), 55s);
    EXPECT_EQ(m_session->GetDialogue().TimeLeft(Colour::Black, m_now), 58s);
}

// The peer answers at once and closes the connection while the board still
// shows a move: what it said before closing is read once the board has
// caught up, and the game ends as it said, not as a lost connection.
TEST_F(SessionTest, WhatCameBeforeTheCloseIsReadOnceTheBoardCatchesUp)
{
    struct Case {
        const char* m_name;
        // The peer's replies to Velmor's 19-23, sent after Velmor's own end when it has one.
        std::vector<std::string> m_replies;
        bool m_velmorsTimeRunsOut;
        std::vector<std::string> m_over;
        const char* m_lastBeforeTheClose;
        std::size_t m_plies;
    };
    const std::vector<Case> cases = {
        {"a give-up", {"E10"}, false, {"Partie terminée: Peer abandonne."}, "DXP: Partie terminée: Peer abandonne.", 2},
        {"a reply and a word",
         {"M000128190123", "CBonne partie"},
         false,
         {"Partie interrompue: la connexion est perdue."},
         "Peer>> Bonne partie",
         3},
        {"a reply, then the answer to Velmor's end",
         {"M000128190123", "E00"},
         true,
         {"Partie terminée: le temps de Velmor est écoulé, Peer gagne."},
         "DXP: Partie terminée: le temps de Velmor est écoulé, Peer gagne.",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_name);
        m_table = RecordingTable{};
        FollowIntoAGame();
        const CMove velmor = LegalMove(19, 23);
        ASSERT_TRUE(m_session->PlayLocalMove(velmor));
        Sent();
        PeerSends(c.m_replies.front());
        if (c.m_velmorsTimeRunsOut) {
            // The board now shows the reply, which Velmor has no time left to answer.
            m_table.m_board.PlayLocalMove(velmor);
            m_session->CatchUp();
            m_now += 60s;
            m_session->Tick();
            ASSERT_EQ(Sent(), Framed("E10"));
        }
        for (std::size_t i = 1; i < c.m_replies.size(); ++i)
            PeerSends(c.m_replies[i]);
        m_session->ConnectionEnded("DXP: l'autre programme a fermé la connexion");
        EXPECT_TRUE(m_table.m_over.empty()) << "the board has not yet caught up";
        EXPECT_TRUE(m_session->IsInGame());

        if (!c.m_velmorsTimeRunsOut) {
            m_table.m_board.PlayLocalMove(velmor);
            m_session->CatchUp();
        }
        (void)BoardTakesTheArrivedMove();
        EXPECT_EQ(m_table.m_over, c.m_over);
        EXPECT_EQ(m_session->GetDialogue().Record().Size(), c.m_plies);
        ASSERT_GE(m_table.m_said.size(), 2u);
        EXPECT_EQ(m_table.m_said[m_table.m_said.size() - 2], c.m_lastBeforeTheClose);
        EXPECT_EQ(LastSaid(), "DXP: l'autre programme a fermé la connexion");
        EXPECT_TRUE(m_session->IsConnectionOver());
        EXPECT_FALSE(m_session->IsInGame());
        EXPECT_EQ(Sent(), "") << "nothing goes to a closed connection";
    }
}

// Velmor's own end of the connection does not wait for the board: what it
// has not read is dropped.
TEST_F(SessionTest, VelmorsOwnCloseDropsWhatTheBoardHasNotCaughtUpWith)
{
    FollowIntoAGame();
    const CMove velmor = LegalMove(19, 23);
    ASSERT_TRUE(m_session->PlayLocalMove(velmor));
    PeerSends("E10");
    m_session->CloseNow("DXP: connexion fermée.");
    EXPECT_EQ(m_table.m_over, std::vector<std::string>{"Partie interrompue: la connexion est perdue."});
    EXPECT_TRUE(m_session->IsConnectionOver());
    m_table.m_board.PlayLocalMove(velmor);
    m_session->CatchUp();
    EXPECT_EQ(m_table.m_over.size(), 1u);
    EXPECT_EQ(LastSaid(), "DXP: connexion fermée.");
}

// A move read late (the window was busy drawing) is charged to the peer up
// to when it came, and Velmor's time runs from then, as the peer counts it.
TEST_F(SessionTest, AMoveReadLateStopsThePeersClockWhenItCame)
{
    Start(Part::Follower);
    PeerSends("R01" + Padded("Peer") + "Z001050A");
    m_now += 4s;
    m_session->Receive(Framed("M0004322800"), m_now - 1500ms);
    ASSERT_TRUE(m_session->TakeArrivedMove());
    EXPECT_EQ(m_session->GetDialogue().TimeLeft(Colour::White, m_now), 57500ms);
    EXPECT_EQ(m_session->GetDialogue().TimeLeft(Colour::Black, m_now), 58500ms);
}

// The refusal is said once, with the message and why, in the chat and
// after the last move of the record; the game goes on unchanged.
TEST_F(SessionTest, ARefusedMessageGivesItsLineInTheChatAndTheRecord)
{
    FollowIntoAGame();
    struct Case {
        std::string m_message;
        std::string m_line;
    };
    const std::vector<Case> cases = {
        {"M0004322800", "DXP: message refusé « M0004322800 »: ce n'est pas à l'autre programme de jouer"},
        {"X", "DXP: message refusé « X »: type de message « X » inconnu"},
        {"K0", "DXP: message refusé « K0 »: aucune reprise n'a été demandée"},
    };
    for (const Case& c : cases) {
        m_table.m_said.clear();
        m_table.m_noted.clear();
        PeerSends(c.m_message);
        EXPECT_EQ(m_table.m_said, std::vector<std::string>{c.m_line}) << c.m_message;
        EXPECT_EQ(m_table.m_noted, std::vector<std::string>{c.m_line}) << c.m_message;
    }
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(m_session->GetDialogue().Record().Size(), 1u);
    EXPECT_TRUE(m_session->PlayLocalMove(LegalMove(19, 23)));
}

TEST_F(SessionTest, ThePeersBackRequestIsRefusedAndVelmorsIsFollowed)
{
    FollowIntoAGame();
    PeerSends("B001W");
    EXPECT_EQ(Sent(), Framed("K2"));
    EXPECT_EQ(LastSaid(), "DXP: Peer demande de revenir en arrière: refusé, la partie continue.");
    EXPECT_EQ(m_table.m_takeBacks, 0);

    ASSERT_TRUE(VelmorPlays(19, 23));
    Sent();
    // Back to Velmor's turn after 32-28: black to move at move 1.
    ASSERT_TRUE(m_session->RequestBack(1));
    EXPECT_EQ(Sent(), Framed("B001Z"));
    EXPECT_EQ(LastSaid(), "DXP: demande de revenir au coup précédent envoyée.");
    PeerSends("K2");
    EXPECT_EQ(LastSaid(), "DXP: Peer refuse de revenir au coup précédent.");
    EXPECT_EQ(m_table.m_takeBacks, 0);
    EXPECT_EQ(m_session->GetDialogue().Record().Size(), 2u);

    ASSERT_TRUE(m_session->RequestBack(1));
    EXPECT_EQ(Sent(), Framed("B001Z"));
    PeerSends("K0");
    EXPECT_EQ(LastSaid(), "DXP: Peer accepte de revenir au coup précédent.");
    EXPECT_EQ(m_table.m_takeBacks, 1);
    EXPECT_EQ(m_session->GetDialogue().Record().Size(), 1u);
    EXPECT_TRUE(VelmorPlays(20, 24));
}

TEST_F(SessionTest, ThePeerEndsTheGameOnItsTurnAndVelmorAnswers)
{
    FollowIntoAGame();
    ASSERT_TRUE(VelmorPlays(19, 23));
    Sent();
    PeerSends("E10");
    EXPECT_EQ(Sent(), Framed("E00"));
    EXPECT_EQ(m_table.m_over, std::vector<std::string>{"Partie terminée: Peer abandonne."});
    EXPECT_EQ(LastSaid(), "DXP: Partie terminée: Peer abandonne.");
    EXPECT_FALSE(m_session->IsInGame());
    EXPECT_EQ(m_session->GetPhase(), Phase::BetweenGames);
}

// The player ends the game on Velmor's turn: once the peer has answered,
// the end says why in Velmor's words, its name capitalised.
struct EndByChoice {
    const char* m_name;
    EndReason m_reason;
    const char* m_over;
};

class SessionEndByChoiceTest : public SessionTest, public ::testing::WithParamInterface<EndByChoice> {};

TEST_P(SessionEndByChoiceTest, IsToldInVelmorsOwnWords)
{
    FollowIntoAGame();
    m_session->EndByLocalChoice(GetParam().m_reason);
    EXPECT_TRUE(m_table.m_over.empty());
    PeerSends("E00");
    EXPECT_EQ(m_table.m_over, std::vector<std::string>{GetParam().m_over});
}

INSTANTIATE_TEST_SUITE_P(
    SessionTest, SessionEndByChoiceTest,
    ::testing::Values(EndByChoice{"GiveUp", EndReason::GiveUp, "Partie terminée: Velmor abandonne, Peer gagne."},
                      EndByChoice{"Draw", EndReason::Draw, "Partie terminée: Velmor termine la partie par la nulle."}),
    [](const ::testing::TestParamInfo<EndByChoice>& info) { return std::string(info.param.m_name); });

// Velmor's clock runs out on its turn: it gives up, and the game is over
// once the peer has answered.
TEST_F(SessionTest, VelmorEndsTheGameWhenItsTimeIsOver)
{
    FollowIntoAGame();
    m_now += 55s;
    m_session->Tick();
    EXPECT_EQ(Sent(), "");
    m_now += 6s;
    m_session->Tick();
    EXPECT_EQ(Sent(), Framed("E10"));
    EXPECT_EQ(LastSaid(), "DXP: Le temps de Velmor est écoulé, Peer gagne.");
    EXPECT_TRUE(m_session->IsInGame());
    EXPECT_TRUE(m_table.m_over.empty());
    m_session->Tick();
    EXPECT_EQ(Sent(), "") << "the end went twice";

    PeerSends("E00");
    EXPECT_EQ(m_table.m_over, std::vector<std::string>{"Partie terminée: le temps de Velmor est écoulé, Peer gagne."});
    EXPECT_FALSE(m_session->IsInGame());
}

// The player moved just after Velmor's time ran out: the session no longer
// sends the move, which the board plays all the same. The board is then
// ahead of the wire, and the peer's answer to the end still comes through.
TEST_F(SessionTest, ABoardAheadOfTheWireStillHearsTheEnd)
{
    FollowIntoAGame();
    m_now += 61s;
    m_session->Tick();
    EXPECT_EQ(Sent(), Framed("E10"));
    const CMove late = LegalMove(19, 23);
    EXPECT_FALSE(m_session->PlayLocalMove(late));
    m_table.m_board.PlayLocalMove(late);
    EXPECT_EQ(Sent(), "");
    PeerSends("E00");
    EXPECT_EQ(m_table.m_over, std::vector<std::string>{"Partie terminée: le temps de Velmor est écoulé, Peer gagne."});
    EXPECT_FALSE(m_session->IsInGame());
}

// The initiator's second game on the connection starts from the initial
// position, whatever the first left on the board.
TEST_F(SessionTest, TheInitiatorsNextGameStartsFromTheInitialPosition)
{
    Start(Part::Initiator);
    InitiateAGame();
    ASSERT_TRUE(VelmorPlays(32, 28));
    Sent();
    m_now += 61s;
    PeerSends("E30");
    EXPECT_EQ(Sent(), Framed("E00"));
    ASSERT_EQ(m_table.m_over.size(), 1u);

    InitiateAGame();
    EXPECT_EQ(m_table.m_started, (std::vector<Colour>{Colour::White, Colour::White}));
    Position initial = Position::Initial(Colour::White);
    EXPECT_EQ(m_session->GetDialogue().CurrentPosition().Squares(), initial.Squares());
    EXPECT_EQ(m_session->GetDialogue().Record().Size(), 0u);
    EXPECT_EQ(m_session->GetDialogue().TimeLeft(Colour::White, m_now), 60s);
    ASSERT_TRUE(m_session->PlayLocalMove(LegalMove(32, 28)));
    EXPECT_EQ(Sent(), Framed("M0000322800"));
}

TEST_F(SessionTest, AStreamThatBreaksEndsTheGameAndDropsTheConnection)
{
    FollowIntoAGame();
    m_session->Receive(std::string(1 << 20, 'C'));
    EXPECT_EQ(m_table.m_drops, 1);
    EXPECT_EQ(m_table.m_over, std::vector<std::string>{"Partie interrompue: la connexion est perdue."});
    EXPECT_TRUE(m_session->IsConnectionOver());
    EXPECT_FALSE(m_session->PlayLocalMove(LegalMove(19, 23)));
    EXPECT_EQ(Sent(), "");
}

} // namespace
