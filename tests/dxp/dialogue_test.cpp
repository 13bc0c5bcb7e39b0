/*
 * Drives one Dialogue through the bytes of a scripted peer and checks its three outputs: the bytes
 * it sends, the events it reports and the state it keeps. Time is a value the tests advance by
 * hand and pass in, so clocks and waits give exact figures. Outgoing bytes and events are emptied
 * when taken, so a test must take the earlier ones before it checks what the next message causes.
 * The later tests also judge how a game ended, from the board, the clocks or the endgame tables.
 */
#include "egtb/egtb.h"
#include "legal_move.h"
#include "net/dxp/dialogue.h"
#include "net/dxp/frame_reader.h"
#include "net/dxp/game_end_rule.h"
#include "net/dxp/messages.h"
#include "net/dxp/own_game.h"
#include "record/fen.h"
#include "record/standard_notation.h"
#include "rules/half_turn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dxp;
using namespace std::chrono_literals;

// The name must fit in kNameWidth bytes, since the unsigned subtraction would wrap on a longer
// one.
std::string Padded(std::string name) { return name + std::string(kNameWidth - name.size(), ' '); }

// Joins several framed messages, so that they can arrive in a single read.
std::string Frames(std::initializer_list<std::string> messages)
{
    std::string bytes;
    for (const std::string& m : messages)
        bytes += Framed(m);
    return bytes;
}

// Version 01, the name, Z for the follower's colour, 001 minute, 050 moves, and A for the ordinary
// starting position.
const std::string kPeerRequest = "R01" + Padded("Peer") + "Z001050A"; // Velmor follows with black
const std::string kPeerAccept = "A" + Padded("Peer") + "0";

// Velmor's side of a connection and a scripted peer: the bytes the peer
// sends, in reads cut as the test says, and what Velmor sends back.
class ScriptedPeer : public ::testing::Test {
protected:
    // Builds a new dialogue in place of an earlier one, so a test can call it again in a loop. The
    // game object is shared by them all and is set up afresh when a game starts.
    void Start(Part part) { m_local.emplace(part, "Velmor", m_game); }

    // A piece of 0 sends everything in one read. All the reads of one call carry the same time,
    // whatever their number.
    void PeerSends(const std::string& bytes, std::size_t piece = 0)
    {
        piece = piece == 0 ? bytes.size() : piece;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            const std::string part = bytes.substr(at, piece);
            Local().Receive(std::span(reinterpret_cast<const unsigned char*>(part.data()), part.size()), m_now);
        }
    }
    std::string Sent() { return Local().TakeOutgoing(); }
    std::vector<Event> Events() { return Local().TakeEvents(); }
    // Takes all waiting events and demands that there be exactly one, of type T. On failure it
    // returns a default T, so the test goes on with blank values. Several tests call it just for
    // this check and to clear the event before the next step.
    template <class T>
    T Only()
    {
        const std::vector<Event> events = Events();
        EXPECT_EQ(events.size(), 1u);
        if (events.size() != 1 || !std::holds_alternative<T>(events.front())) {
            ADD_FAILURE() << "not the one event expected";
            return {};
        }
        return std::get<T>(events.front());
    }

    // A game of 1 minute for 50 moves, Velmor black, the peer's 32-28 played.
    void FollowIntoAGame()
    {
        // Leaves the peer's opening played, Black to move, and no bytes or events waiting. The 4 s
        // added before the move agree with the 0004 it carries, which leaves White 56 s of its
        // minute. The ASSERT here leaves only this helper, not the test that called it.
        Start(Part::Follower);
        PeerSends(Framed(kPeerRequest));
        EXPECT_EQ(Only<GameRequested>().m_request.m_initiatorName, "Peer");
        ASSERT_TRUE(Local().AnswerGameRequest(AcceptCode::Accepted, m_now));
        EXPECT_EQ(Sent(), Framed("A" + Padded("Velmor") + "0"));
        Only<GameStarted>();
        m_now += 4000ms;
        PeerSends(Framed("M0004322800"));
        EXPECT_EQ(Only<MoveArrived>().m_seconds, 4);
    }

    // Start must have been called first, as the optional is empty until then.
    Dialogue& Local() { return *m_local; }

    // Declared before the dialogue, which refers to it, so that the dialogue is destroyed first.
    OwnGame m_game;
    std::optional<Dialogue> m_local;
    Millis m_now{1000};
};

TEST_F(ScriptedPeer, FollowsAGameAndAnswersMoveForMove)
{
    FollowIntoAGame();
    EXPECT_EQ(Local().LocalColour(), Colour::Black);
    EXPECT_TRUE(Local().IsLocalTurn());
    EXPECT_EQ(Local().PeerName(), "Peer");
    EXPECT_EQ(WriteFen(Local().CurrentPosition()).substr(0, 2), "B:");
    // One minute less the 4 s of 32-28. White has used one of its 50 moves and Black none.
    EXPECT_EQ(Local().TimeLeft(Colour::White, m_now), 56000ms);
    EXPECT_EQ(Local().MovesLeft(Colour::White), 49);
    EXPECT_EQ(Local().MovesLeft(Colour::Black), 50);

    m_now += 2600ms;
    EXPECT_EQ(Local().TimeLeft(Colour::Black, m_now), 57400ms);
    // Takes a legal move and changes only its last square to 28, where White's man stands.
    // PlayMove must check the whole move against the position and refuse it without touching the
    // game.
    CMove illegal = LegalMove(Local().CurrentPosition(), 19, 23);
    illegal.m_path.back() = SquareOfNumber(28);
    EXPECT_FALSE(Local().PlayMove(illegal, m_now));
    ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 19, 23), m_now));
    // The 2.6 s of thought go out as the whole number 0003, while the clock goes on counting in
    // milliseconds and keeps 57,400.
    EXPECT_EQ(Sent(), Framed("M0003192300"));
    EXPECT_FALSE(Local().IsLocalTurn());
    EXPECT_EQ(Local().NextMoveNumber(), 2);
    // Once the move is played Black's clock stands still and White's runs: 56 s less 10 s.
    EXPECT_EQ(Local().TimeLeft(Colour::Black, m_now + 10s), 57400ms);
    EXPECT_EQ(Local().TimeLeft(Colour::White, m_now + 10s), 46000ms);

    // 28x19 must take 23.
    PeerSends(Framed("M000028190123"));
    const MoveArrived capture = Only<MoveArrived>();
    EXPECT_EQ(capture.m_move.m_captured.size(), 1u);
    EXPECT_EQ(Local().Record().Size(), 3u);
}

// Showing the peer's move takes the window a moment: Velmor's clock runs
// from the end of the show, and its MOVE says so.
TEST_F(ScriptedPeer, VelmorsTurnIsTimedFromTheEndOfTheShow)
{
    FollowIntoAGame();
    m_now += 2000ms;
    // Without the restart the 2 s of the show would count as thinking: 55 s would be left instead
    // of 57, and the move would go out with 0005.
    Local().RestartTurnClock(m_now);
    m_now += 3000ms;
    EXPECT_EQ(Local().TimeLeft(Colour::Black, m_now), 57000ms);
    ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 19, 23), m_now));
    EXPECT_EQ(Sent(), Framed("M0003192300"));
    // It is now the peer's turn, so the call must change nothing. White's 56 s lose the full 5 s;
    // a restarted clock would still show 56.
    Local().RestartTurnClock(m_now + 5000ms);
    EXPECT_EQ(Local().TimeLeft(Colour::White, m_now + 5000ms), 51000ms) << "only on the local turn";
}

TEST_F(ScriptedPeer, RefusesWhatTheProtocolOrTheRulesForbidAndChangesNothing)
{
    FollowIntoAGame();
    const std::string fen = WriteFen(Local().CurrentPosition());
    struct Case {
        std::string message;
        std::string_view why;
    };
    // Black is to move, so the first two come out of turn. The next three are well formed but
    // answer or ask something that does not fit a game in progress, and the last two cannot be
    // decoded at all. Each gives one refusal that quotes the message.
    const Case kCases[] = {
        {"M0000343000", "ce n'est pas à l'autre programme de jouer"},
        {"E00", "qu'à son tour de jouer"},
        {kPeerRequest, "une partie est déjà en cours"},
        {kPeerAccept, "aucune partie n'a été demandée"},
        {"K0", "aucune reprise n'a été demandée"},
        {"M0000322801", "1 pièce(s) prise(s) annoncée(s)"},
        {"Q", "inconnu"},
    };
    for (const Case& c : kCases) {
        PeerSends(Framed(c.message));
        const Refused refused = Only<Refused>();
        EXPECT_NE(refused.m_line.find("DXP: message refusé « " + c.message + " »"), std::string::npos)
            << refused.m_line;
        EXPECT_NE(refused.m_line.find(c.why), std::string::npos) << refused.m_line;
        // A refusal is told to the local side only; for these messages nothing goes back to the
        // peer.
        EXPECT_EQ(Sent(), "");
    }
    EXPECT_EQ(WriteFen(Local().CurrentPosition()), fen);
    EXPECT_TRUE(Local().IsLocalTurn());

    // On the peer's turn, a move the rules do not allow.
    ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 19, 23), m_now));
    (void)Sent();
    // White has to take 23 with 28x19, so the plain step 28-22 is not legal. The next message
    // gives the right squares but lists no captured piece, which is refused as well.
    PeerSends(Framed("M0000282200"));
    EXPECT_NE(Only<Refused>().m_line.find("28-22 n'est pas un coup permis dans cette position"), std::string::npos);
    PeerSends(Framed("M0000281900"));
    EXPECT_NE(Only<Refused>().m_line.find("28-19 n'est pas un coup permis"), std::string::npos);
    // The peer keeps its turn after a refusal and may send another move.
    EXPECT_FALSE(Local().IsLocalTurn());
    EXPECT_EQ(Local().Record().Size(), 2u);
}

TEST_F(ScriptedPeer, ThePeerEndsAGameTheAnswerFollowsAndChatGoesOnBetweenGames)
{
    FollowIntoAGame();
    ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 19, 23), m_now));
    (void)Sent();
    PeerSends(Framed("E20"));
    // The dialogue answers a GAMEEND by itself, with no reason and no wish to stop, before the
    // owner has looked at the event.
    EXPECT_EQ(Sent(), Framed("E00"));
    const GameEnded end = Only<GameEnded>();
    EXPECT_EQ(end.m_first, (GameEnd{EndReason::Draw, false}));
    EXPECT_TRUE(end.m_byPeer);
    EXPECT_FALSE(end.m_stopAll);
    EXPECT_EQ(end.m_plies, 2u);
    EXPECT_EQ(Local().GetPhase(), Phase::BetweenGames);

    // Both messages come in one read and must give two events in the order sent. The new request
    // is accepted here because the first game is over.
    PeerSends(Frames({"CUne autre ?", kPeerRequest}));
    const std::vector<Event> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<ChatArrived>(events[0]).m_text, "Une autre ?");
    EXPECT_TRUE(std::holds_alternative<GameRequested>(events[1]));
    Local().SendChat("Oui");
    EXPECT_EQ(Sent(), Framed("COui"));
}

// A peer's texts reach the chat log and the terminal without a control
// character: no forged line of Velmor's own, no escape driving a terminal.
TEST_F(ScriptedPeer, APeersTextsArriveWithoutControlCharacters)
{
    Start(Part::Follower);
    const std::string request = "R01" + Padded("Pe\x1b[2Jer") + "Z001050A";
    PeerSends(Frames({"Cok\nDXP: Velmor abandonne", "C\x1b]0;TITLE\x07\x1b[31mrouge\x7f", request}));
    const std::vector<Event> events = Events();
    ASSERT_EQ(events.size(), 3u);
    // Each control character becomes one question mark, so the text keeps its length. The codec
    // lets such bytes through, which leaves the replacing to the dialogue.
    EXPECT_EQ(std::get<ChatArrived>(events[0]).m_text, "ok?DXP: Velmor abandonne");
    EXPECT_EQ(std::get<ChatArrived>(events[1]).m_text, "?]0;TITLE??[31mrouge?");
    EXPECT_EQ(std::get<GameRequested>(events[2]).m_request.m_initiatorName.substr(0, 8), "Pe?[2Jer");
    ASSERT_TRUE(Local().AnswerGameRequest(AcceptCode::Accepted, m_now));
    // The cleaned name is also the one kept for the rest of the game, not just the one shown in
    // the request.
    EXPECT_EQ(Local().PeerName().substr(0, 8), "Pe?[2Jer");
}

// A long line typed in French leaves as plain messages the peer reads back
// whole: every one 127 bytes at most, each byte 1 to 127, no word lost.
TEST_F(ScriptedPeer, ALongFrenchChatLineLeavesAsMessagesThePeerAccepts)
{
    FollowIntoAGame();
    std::string typed;
    for (int i = 0; i < 30; ++i)
        typed += "très été " + std::to_string(i) + " ";
    Local().SendChat(typed);
    const std::string sent = Sent();
    // A reader like the peer's own: no fault means that every message keeps to the length and to
    // the bytes allowed.
    FrameReader reader;
    std::vector<std::string> messages;
    reader.Feed(std::span(reinterpret_cast<const unsigned char*>(sent.data()), sent.size()), messages);
    EXPECT_EQ(reader.GetFault(), FrameReader::Fault::None) << reader.FaultText();
    std::string received;
    for (const std::string& text : messages) {
        const Parsed<Message> message = Decode(text);
        ASSERT_TRUE(message) << message.m_error;
        // A cut between words drops the space there, so joining the pieces with one space gives
        // the line back.
        received += (received.empty() ? "" : " ") + std::get<Chat>(*message.m_value).m_text;
    }
    // Without accents the line has 350 bytes, which fit in three texts of at most 126. As typed it
    // has 440 bytes and would need four, so the accents must be removed before the line is cut.
    EXPECT_EQ(messages.size(), 3u);
    std::string plain;
    for (int i = 0; i < 30; ++i)
        plain += "tres ete " + std::to_string(i) + " ";
    EXPECT_EQ(received, plain);
}

TEST_F(ScriptedPeer, VelmorEndsOnItsTurnAndTheAnswerEndsTheConnection)
{
    FollowIntoAGame();
    // The game is not over yet: the dialogue stays in the Ending phase until the peer answers, and
    // refuses a move in the meantime. GameEnded is reported when the answer arrives.
    ASSERT_TRUE(Local().EndGame(EndReason::GiveUp, true, m_now + 1s));
    EXPECT_EQ(Sent(), Framed("E11"));
    EXPECT_EQ(Local().GetPhase(), Phase::Ending);
    PeerSends(Framed("M0000343000"));
    Only<Refused>();
    PeerSends(Framed("E00"));
    const GameEnded end = Only<GameEnded>();
    EXPECT_FALSE(end.m_byPeer);
    // The stop flag comes from the local E11; the peer's answer has 0 there. One side asking is
    // enough, and later requests are refused.
    EXPECT_TRUE(end.m_stopAll);
    EXPECT_EQ(Local().GetPhase(), Phase::Finished);
    PeerSends(Framed(kPeerRequest));
    EXPECT_NE(Only<Refused>().m_line.find("plus aucune partie"), std::string::npos);
}

TEST_F(ScriptedPeer, TheInitiatorIsRefusedThenStopped)
{
    Start(Part::Initiator);
    // The empty initiator name is filled with the local name. A second request before the answer
    // returns false.
    ASSERT_TRUE(Local().RequestGame(GameRequest{1, "", Colour::White, 5, 0, std::nullopt}));
    EXPECT_EQ(Sent(), Framed("R01" + Padded("Velmor") + "W005000A"));
    EXPECT_FALSE(Local().RequestGame(GameRequest{}));
    PeerSends(Framed("A" + Padded("Peer") + "2"));
    // Code 2 turns down this game only, so another request is possible. Code 3 turns down all
    // games and finishes the session.
    EXPECT_EQ(Only<GameRefused>().m_code, AcceptCode::NotThisGame);
    EXPECT_EQ(Local().GetPhase(), Phase::BetweenGames);
    ASSERT_TRUE(Local().RequestGame(GameRequest{}));
    (void)Sent();
    PeerSends(Framed("A" + Padded("Peer") + "3"));
    EXPECT_EQ(Only<GameRefused>().m_code, AcceptCode::NoGameAtAll);
    EXPECT_EQ(Local().GetPhase(), Phase::Finished);
}

TEST_F(ScriptedPeer, TheInitiatorPlaysWhiteAndTheFollowerEndsByGivingUp)
{
    Start(Part::Initiator);
    Local().SetStopAfterThisGame(true);
    // The colour in a request is the follower's, so asking for Black gives White to the local
    // side.
    ASSERT_TRUE(Local().RequestGame(GameRequest{1, "", Colour::Black, 2, 10, std::nullopt}));
    (void)Sent();
    PeerSends(Framed(kPeerAccept));
    Only<GameStarted>();
    EXPECT_EQ(Local().LocalColour(), Colour::White);
    ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 32, 28), m_now));
    EXPECT_EQ(Sent(), Framed("M0000322800"));
    PeerSends(Framed("E10"));
    // The answer carries the stop flag set beforehand, although the peer's E10 did not ask to
    // stop. The event reports the combined wish.
    EXPECT_EQ(Sent(), Framed("E01"));
    const GameEnded end = Only<GameEnded>();
    EXPECT_EQ(end.m_first.m_reason, EndReason::GiveUp);
    EXPECT_TRUE(end.m_stopAll);
}

TEST_F(ScriptedPeer, AGameEndOutsideAGameEndsTheSession)
{
    struct Case {
        Part part;
        bool requesting; // the initiator waits for the answer to a request
        std::string message;
    };
    const Case kCases[] = {
        {Part::Follower, false, "E01"},
        {Part::Follower, false, "E00"},
        {Part::Initiator, false, "E01"},
        {Part::Initiator, true, "E01"},
    };
    for (const Case& c : kCases) {
        Start(c.part);
        if (c.requesting) {
            ASSERT_TRUE(Local().RequestGame(GameRequest{}));
            (void)Sent();
        }
        PeerSends(Framed(c.message));
        // With no game to end, the message closes the whole session, whatever its stop flag and
        // even while a request is waiting. Nothing is sent back.
        Only<SessionEnded>();
        EXPECT_EQ(Local().GetPhase(), Phase::Finished) << c.message;
        EXPECT_EQ(Sent(), "");
    }
}

// No clock runs while a request waits for its answer or a follower for a
// request: the wait is bounded from the last bytes heard or change of phase.
TEST_F(ScriptedPeer, AnAnswerThatNeverComesIsOverdue)
{
    const Millis bound = 30s;
    Start(Part::Initiator);
    // The watch has no timer: it learns of a change of phase or of bytes heard only when Overdue
    // is called, and counts from the time given to that call. The bound itself is still in time:
    // counted from 60 s, a call at 90 s is not overdue. The chat at 91 s starts the count again,
    // so 122 s is 31 s later and overdue.
    AnswerWatch initiator(bound);
    EXPECT_FALSE(initiator.Overdue(Local(), false, m_now)) << "between games, the initiator asks when it likes";
    EXPECT_FALSE(initiator.Overdue(Local(), false, m_now + 60s));
    ASSERT_TRUE(Local().RequestGame(GameRequest{}));
    EXPECT_FALSE(initiator.Overdue(Local(), false, m_now + 60s)) << "the wait starts with the request";
    EXPECT_FALSE(initiator.Overdue(Local(), false, m_now + 90s));
    EXPECT_FALSE(initiator.Overdue(Local(), true, m_now + 91s)) << "a chat line while it waits";
    EXPECT_TRUE(initiator.Overdue(Local(), false, m_now + 122s));

    FollowIntoAGame();
    AnswerWatch follower(bound);
    EXPECT_FALSE(follower.Overdue(Local(), false, m_now));
    EXPECT_FALSE(follower.Overdue(Local(), false, m_now + 600s)) << "in a game the clocks bound the waits";
    ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 19, 23), m_now));
    PeerSends(Framed("E00"));
    (void)Events();
    ASSERT_EQ(Local().GetPhase(), Phase::BetweenGames);
    // The first call after the game ended, so the count starts at 600 s and not at the end itself.
    // At 630 s the 30 s are just reached, at 631 s they are passed.
    EXPECT_FALSE(follower.Overdue(Local(), false, m_now + 600s));
    EXPECT_FALSE(follower.Overdue(Local(), false, m_now + 630s));
    EXPECT_TRUE(follower.Overdue(Local(), false, m_now + 631s)) << "no next request, no end of the session";
}

// ---- what the end of a game means, whichever side ends it

// A claim the board does not bear out is kept as the sender's claim; a
// resignation or a draw is taken; the clock bears out a claim of the win.
TEST_F(ScriptedPeer, APeersClaimIsTakenOnlyWhereTheBoardBearsItOut)
{
    struct Case {
        const char* message;
        Millis wait; // Velmor's thinking before its move, which the peer's GAMEEND answers
        EndBasis basis;
        std::optional<Colour> winner;
        const char* result;
        bool scoredAsDraw;
    };
    // The peer plays White. Its claim of a win fails at 0 s and 59 s, when Black still has time on
    // its one-minute clock, and holds at 61 s. Giving up is taken at its word and makes Black the
    // winner. The result lists White's points first, and the star stands for a game without a
    // result.
    const Case kCases[] = {
        {"E30", 0s, EndBasis::ClaimRefuted, std::nullopt, "*", false},
        {"E30", 61s, EndBasis::TimeOut, Colour::White, "2-0", false},
        {"E30", 59s, EndBasis::ClaimRefuted, std::nullopt, "*", false},
        {"E10", 0s, EndBasis::GaveUp, Colour::Black, "0-2", false},
        {"E20", 0s, EndBasis::DrawClaimed, std::nullopt, "1-1", true},
        {"E00", 0s, EndBasis::Unfinished, std::nullopt, "*", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        FollowIntoAGame();
        m_now += c.wait;
        // Played even after 61 s: running out of time does not make PlayMove refuse, it only
        // counts when the end is judged. The move offers no capture, so both sides still have 20
        // men.
        ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 16, 21), m_now));
        (void)Sent();
        PeerSends(Framed(c.message));
        const GameEnded end = Only<GameEnded>();
        const EndVerdict verdict = JudgeEnd(Local(), end, nullptr, m_now);
        EXPECT_EQ(verdict.basis, c.basis);
        EXPECT_EQ(verdict.winner, c.winner);
        EXPECT_EQ(verdict.Result(), c.result);
        EXPECT_EQ(verdict.scoredAsDraw, c.scoredAsDraw);
        EXPECT_EQ(verdict.sender, Colour::White);
        EXPECT_EQ(verdict.whiteMaterial, 20);
        EXPECT_EQ(verdict.blackMaterial, 20);
    }
}

// At the move limit the tables decide where they know the position; without
// them the game is undecided, and counted as a draw as other programs count it.
TEST_F(ScriptedPeer, AtTheMoveLimitTheTablesDecideOrTheGameIsUndecided)
{
    static const egtb::Tables tables = egtb::Tables::Build(3, 2);
    // Plays the same short game with or without tables and returns the reason sent together with
    // the verdict. It uses EXPECT throughout, because an ASSERT cannot leave a lambda that returns
    // a value.
    const auto game = [&](const egtb::Tables* known) {
        Start(Part::Initiator);
        // One minute and a limit of one move each. The local side is White and moves first, so
        // after 38-32 and 12-17 the limit is reached with White to move again, which is when it
        // may end the game.
        GameRequest request{1, "", Colour::Black, 1, 1, dxp::SetUp{}};
        request.m_setUp->m_squares.fill('X');
        request.m_setUp->m_squares[45] = 'D'; // a white king on 46
        request.m_setUp->m_squares[37] = 'B'; // a white man on 38
        request.m_setUp->m_squares[11] = 'N'; // a black man on 12
        EXPECT_TRUE(Local().RequestGame(request));
        PeerSends(Framed(kPeerAccept));
        Only<GameStarted>();
        EXPECT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 38, 32), m_now));
        PeerSends(Framed("M0000121700"));
        Only<MoveArrived>();
        EXPECT_EQ(Local().MovesLeft(Colour::White), 0);
        // The reason is chosen before the end is sent, as it goes out in the GAMEEND. The verdict
        // is worked out separately afterwards from the same position and tables.
        const EndReason reason = ReasonAtMoveLimit(Local(), known);
        EXPECT_TRUE(Local().EndGame(reason, true, m_now));
        (void)Sent();
        PeerSends(Framed("E01"));
        const GameEnded end = Only<GameEnded>();
        return std::pair{reason, JudgeEnd(Local(), end, known, m_now)};
    };
    const auto [undecidedReason, undecided] = game(nullptr);
    EXPECT_EQ(undecidedReason, EndReason::None);
    EXPECT_EQ(undecided.basis, EndBasis::UndecidedLimit);
    EXPECT_EQ(undecided.Result(), "*");
    EXPECT_TRUE(undecided.scoredAsDraw);
    // A king counts for 3 and a man for 1, so White has 4.
    EXPECT_EQ(undecided.whiteMaterial, 4);
    EXPECT_EQ(undecided.blackMaterial, 1);

    const auto [decidedReason, decided] = game(&tables);
    // Checks the premise on its own: the dialogue still holds the final position of the second
    // game, and the tables must know it as a win for the side to move.
    const egtb::Value value = *tables.Probe(fast::BoardOf(Local().CurrentPosition()));
    ASSERT_EQ(value.wdl, egtb::Wdl::Win) << "White to move with a king and a man against a man";
    EXPECT_EQ(decidedReason, EndReason::Win);
    EXPECT_EQ(decided.basis, EndBasis::TablesAtLimit);
    EXPECT_EQ(decided.winner, Colour::White);
    EXPECT_EQ(decided.Result(), "2-0");
}

TEST_F(ScriptedPeer, TakesBackWhenAskedAndWhenItAsks)
{
    FollowIntoAGame();
    ASSERT_TRUE(Local().PlayMove(LegalMove(Local().CurrentPosition(), 19, 23), m_now));
    (void)Sent();
    PeerSends(Framed("M000028190123"));
    Only<MoveArrived>();

    // Three plies are played, and White's fifth move would need eight before it. The dialogue
    // refuses this by itself with K2 and does not ask the owner.
    PeerSends(Framed("B005W"));
    EXPECT_EQ(Sent(), Framed("K2"));
    Only<Refused>();
    PeerSends(Frames({"B001Z", "B001W"})); // back to Black's first move, then asks again unanswered
    const std::vector<Event> asked = Events();
    ASSERT_EQ(asked.size(), 2u);
    // A move number and a colour stand for a count of plies to keep: Black's first move has one
    // ply before it, White's first has none.
    EXPECT_EQ(std::get<BackRequested>(asked[0]).m_plies, 1u);
    EXPECT_NE(std::get<Refused>(asked[1]).m_line.find("attend encore sa réponse"), std::string::npos);
    ASSERT_TRUE(Local().AnswerBackRequest(BackCode::Done, m_now));
    EXPECT_EQ(Sent(), Framed("K0"));
    EXPECT_EQ(Local().Record().Size(), 1u);
    EXPECT_TRUE(Local().IsLocalTurn());

    // Asking changes nothing yet; the record shrinks when the peer's K0 arrives. With K2, further
    // down, it stays as it is.
    ASSERT_TRUE(Local().RequestBack(0));
    EXPECT_EQ(Sent(), Framed("B001W"));
    PeerSends(Framed("K0"));
    EXPECT_EQ(Only<BackAnswered>().m_code, BackCode::Done);
    EXPECT_EQ(Local().Record().Size(), 0u);
    EXPECT_FALSE(Local().IsLocalTurn());

    ASSERT_TRUE(Local().RequestBack(0));
    (void)Sent();
    PeerSends(Framed("K2"));
    EXPECT_EQ(Only<BackAnswered>().m_code, BackCode::Refused);
    EXPECT_EQ(Local().Record().Size(), 0u);
}

// The same peer, its bytes cut one by one, all in one read, or in reads of
// seven: the same answers and the same events.
TEST_F(ScriptedPeer, SplitAndMergedReadsMakeNoDifference)
{
    const std::string script = Frames({kPeerRequest, "CBonjour", "M0000322800", "M0000282200", "E00"});
    std::vector<std::string> answers;
    std::vector<std::size_t> eventCounts;
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{0}}) {
        Start(Part::Follower);
        std::size_t count = 0;
        // The request is sent apart because the local side must accept it before the rest of the
        // script makes sense. The extra 1 is the end byte that framing adds.
        const std::size_t requestEnd = kPeerRequest.size() + 1;
        PeerSends(script.substr(0, requestEnd), piece);
        count += Events().size();
        Local().AnswerGameRequest(AcceptCode::Accepted, m_now);
        PeerSends(script.substr(requestEnd), piece);
        count += Events().size();
        // The two refused messages left the turn with Black, so a reply can be played. The
        // compared bytes thus hold both the acceptance and a move.
        if (Local().IsLocalTurn())
            Local().PlayMove(LegalMove(Local().CurrentPosition(), 19, 23), m_now);
        answers.push_back(Sent());
        eventCounts.push_back(count);
    }
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], answers[2]);
    EXPECT_EQ(eventCounts[0], eventCounts[2]);
    EXPECT_EQ(eventCounts[0], 6u); // request, started, chat, move, then two refusals out of turn
}

TEST_F(ScriptedPeer, AMegabyteWithoutItsEndBreaksTheStreamAtOnce)
{
    FollowIntoAGame();
    const std::string flood(std::size_t{1} << 20, 'C');
    PeerSends(flood, 64 * 1024);
    // The flood comes in 16 reads of 64 KiB, yet the fault is reported once. After it the dialogue
    // neither reads messages nor sends any, chat included.
    const StreamBroken broken = Only<StreamBroken>();
    EXPECT_NE(broken.m_line.find("plus de 127 caractères"), std::string::npos);
    EXPECT_EQ(Local().GetPhase(), Phase::Broken);
    PeerSends(Framed("CEncore"));
    EXPECT_TRUE(Events().empty());
    Local().SendChat("Personne ?");
    EXPECT_EQ(Sent(), "");
}

TEST_F(ScriptedPeer, AnsweringAGameAnotherVersionOrAnUnplayablePosition)
{
    Start(Part::Follower);
    PeerSends(Framed("R02" + Padded("Peer") + "Z001050A"));
    EXPECT_NE(Only<Refused>().m_line.find("version 2 du protocole"), std::string::npos);
    // Another version is answered with code 1 by the dialogue itself, and the owner gets a refusal
    // instead of a request. The session stays open for the next one.
    EXPECT_EQ(Sent(), Framed("A" + Padded("Velmor") + "1"));

    // White to move with one man blocked on 46 by black men on 41 and 37.
    std::string blocked(50, 'e');
    // Indices are one below the square numbers: 45, 40 and 36 are squares 46, 41 and 37.
    blocked[45] = 'w';
    blocked[40] = 'z';
    blocked[36] = 'z';
    PeerSends(Framed("R01" + Padded("Peer") + "Z001000BW" + blocked));
    const GameRequested asked = Only<GameRequested>();
    ASSERT_TRUE(asked.m_request.m_setUp);
    // The owner accepts, but the side to move has no legal move. The call returns false, and the
    // peer is sent code 2, a refusal of this game, in place of the acceptance.
    EXPECT_FALSE(Local().AnswerGameRequest(AcceptCode::Accepted, m_now));
    EXPECT_EQ(Sent(), Framed("A" + Padded("Velmor") + "2"));

    std::string kings(50, 'e');
    kings[0] = 'W';
    kings[49] = 'Z';
    // W makes the local side White, while the Z after B gives Black the first move. The game
    // therefore starts on the peer's turn.
    PeerSends(Framed("R01" + Padded("Peer") + "W001000BZ" + kings));
    (void)Events();
    ASSERT_TRUE(Local().AnswerGameRequest(AcceptCode::Accepted, m_now));
    Only<GameStarted>();
    EXPECT_EQ(Local().LocalColour(), Colour::White);
    EXPECT_EQ(WriteFen(Local().CurrentPosition()), "B:WK1:BK50");
    EXPECT_FALSE(Local().IsLocalTurn());
}

} // namespace
