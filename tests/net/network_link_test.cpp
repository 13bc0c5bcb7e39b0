/*
 * Runs real CNetworkLink objects over loopback TCP and checks what reaches the transcript, the
 * queue of received moves and the listener. One fixture joins two links, each with its own board;
 * two others put a plain socket at the far end, so that a test chooses the bytes and the moment of
 * closing. Some tests open a link with no fixture. Bytes arrive in their own time, so a test waits
 * through the listener until a condition holds, and only then asserts on the state.
 */
#include "tests/support/loopback.h"

#include "net/wire/move_message.h"
#include "net/wire/received_move.h"
#include "net/wire/text_message.h"

#include "rules/half_turn.h"
#include "rules/position.h"
#include "tests/support/board_builder.h"
#include "tests/support/moves.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>
#include <thread>

namespace {

bool EndsWith(const std::string& text, std::string_view end)
{
    // The size test must come first: with a text of 3 bytes and an end of 5 the unsigned
    // subtraction would wrap round, and compare would throw for a start beyond the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One program of the game: its link, its transcript, its own board.
struct Player {
    explicit Player(Colour humanColour) { m_position = Position::Initial(humanColour); }

    ChatTranscript m_transcript;
    RecordingListener m_listener;
    // Declared after the transcript and the listener it is opened with, so it is destroyed before
    // them.
    std::unique_ptr<CNetworkLink> m_link;
    Position m_position;
};

void Play(Position& position, const CMove& move) { position.DoMove(move); }

class LoopbackGame : public testing::Test {
protected:
    void SetUp() override
    {
        // The server comes first: this call fills in m_port, which the client needs, and a client
        // that found nobody listening would be refused.
        m_server.m_link = OpenServerOnFreePort(m_server.m_transcript, m_server.m_listener, m_port);
        ASSERT_TRUE(m_server.m_link);
        m_client.m_link =
            CNetworkLink::Open(NetworkRole::Client, "127.0.0.1", m_port, m_client.m_transcript, m_client.m_listener);
        ASSERT_TRUE(m_client.m_link);
        // Both ends must have settled before a test starts: the server has accepted, and the
        // client has shown its greeting. Tests that compare a whole transcript rely on this.
        ASSERT_TRUE(m_server.m_listener.WaitUntil([&] { return m_server.m_listener.Accepted() == 1; }));
        ASSERT_TRUE(m_client.m_listener.WaitUntil(
            [&] { return EndsWith(m_client.m_transcript.Text(), std::string(kGreetingText) + "\n"); }));
    }

    // The mover plays its `choice`-th legal move and sends it; the other side
    // takes the message, checks it as a paint would and plays what it names.
    CMove PlayOneMove(Player& mover, Player& receiver, std::size_t choice)
    {
        const MoveList moves = ComputeLegalMoves(mover.m_position);
        EXPECT_FALSE(moves.empty());
        // The modulo keeps any choice within the list: with 9 legal moves, choice 15 plays the
        // move at index 6.
        const CMove move = moves[choice % moves.size()];
        // Counted before the send, so that the wait below needs a new arrival and is not met by
        // the moves of earlier plies.
        const int arrivedBefore = receiver.m_listener.MovesArrived();
        Play(mover.m_position, move);
        mover.m_link->SendMove(SentMove(move, mover.m_position.HumanColour()));

        EXPECT_TRUE(receiver.m_listener.WaitUntil([&] { return receiver.m_listener.MovesArrived() > arrivedBefore; }));
        const auto message = receiver.m_link->TakeReceivedMove();
        EXPECT_TRUE(message);
        // A function that returns a value cannot use the ASSERT macros, which return nothing; this
        // test does their work and keeps the lines below from reading an empty message.
        if (!message)
            return move;
        // One move sent is one message queued; a second one here would be taken for the answer to
        // a later ply.
        EXPECT_FALSE(receiver.m_link->TakeReceivedMove());
        const Position& board = receiver.m_position;
        const auto accepted = AcceptReceivedMove(*message, true, board.Squares(), board.WhitePieces(),
                                                 board.BlackPieces(), board.HumanColour());
        EXPECT_TRUE(accepted);
        if (accepted) {
            // Both boards keep their squares in the same order and only show them turned, so the
            // move read from the wire must name the very squares that were played, with no turning
            // left over.
            EXPECT_EQ(accepted->m_path, move.m_path);
            EXPECT_EQ(accepted->m_captured, move.m_captured);
            Play(receiver.m_position, *accepted);
        }
        return move;
    }

    // The second board copies the side just set on the first instead of flipping its own, so the
    // two cannot drift apart.
    static void PassTurn(Player& a, Player& b)
    {
        a.m_position.SetSideToMove(Opposite(a.m_position.SideToMove()));
        b.m_position.SetSideToMove(a.m_position.SideToMove());
    }

    // The same board, each window showing it turned from the other's.
    static bool BoardsAreTurnedCopies(const Player& a, const Player& b)
    {
        if (a.m_position.Squares() != b.m_position.Squares())
            return false;
        // What one window shows at index 0 the other shows at the last index, what is at 1 at the
        // last but one, and so on: half a turn reverses the whole order.
        for (int i = 0; i < kSquareCount; ++i)
            if (SeenSquares(a.m_position)[i] != SeenSquares(b.m_position)[kSquareCount - 1 - i])
                return false;
        return true;
    }

    int m_port = 0;
    Player m_server{Colour::White};
    Player m_client{Colour::Black};
};

TEST_F(LoopbackGame, ClientIsGreetedAndServerShowsTheConnection)
{
    EXPECT_EQ(m_client.m_transcript.Text(),
              ConnectingText("127.0.0.1", m_port) + " CONNECTION avec serveur OK ***\n\n");
    EXPECT_EQ(m_server.m_transcript.Text(), "*** Client Connecte ***\n\n");
    EXPECT_TRUE(m_server.m_link->HasSocket());
    EXPECT_TRUE(m_client.m_link->HasSocket());
}

// Plays one game over the link, the server moving at even plies and the client at odd ones. The
// two counters prove that the game really sent captures of several pieces in both directions,
// without which the test could pass on simple moves alone.
TEST_F(LoopbackGame, MovesArriveTurnedHalfATurnBothWays)
{
    // With this choice of moves both sides make a multiple capture by ply 13.
    int whiteMultipleCaptures = 0;
    int blackMultipleCaptures = 0;
    for (int ply = 0; ply < 14; ++ply) {
        const bool whiteMoves = ply % 2 == 0;
        Player& mover = whiteMoves ? m_server : m_client;
        Player& receiver = whiteMoves ? m_client : m_server;
        // Ply 3, for example, asks for choice 45, which PlayOneMove brings into range. The choices
        // are fixed, so each run plays the same game; another factor would play another game,
        // perhaps without the captures counted below.
        const CMove move = PlayOneMove(mover, receiver, static_cast<std::size_t>(ply) * 15);
        if (move.m_captured.size() >= 2)
            ++(whiteMoves ? whiteMultipleCaptures : blackMultipleCaptures);
        PassTurn(m_server, m_client);
        // Stops at the first difference, since later plies would be played on boards that no
        // longer agree.
        ASSERT_TRUE(BoardsAreTurnedCopies(m_server, m_client)) << "after ply " << ply;
    }
    EXPECT_GE(whiteMultipleCaptures, 1);
    EXPECT_GE(blackMultipleCaptures, 1);
    // Each player's bottom tray is the other's top tray, as the two sit on opposite sides of the
    // board.
    EXPECT_EQ(m_server.m_position.BottomTray(), m_client.m_position.TopTray());
    EXPECT_EQ(m_client.m_position.BottomTray(), m_server.m_position.TopTray());
}

// The euro sign tells Windows-1252 from Latin-1, which has no such character. A line is sent
// without its final newline and shown with one, while a newline inside it travels unchanged.
TEST_F(LoopbackGame, ChatLinesTravelBothWaysInWindows1252)
{
    m_client.m_link->SendText("NOIRS>>  salut, ça va? 5 €");
    ASSERT_TRUE(m_server.m_listener.WaitUntil(
        [&] { return EndsWith(m_server.m_transcript.Text(), "NOIRS>>  salut, ça va? 5 €\n"); }));

    m_server.m_link->SendText("BLANCS>> oui\net toi?");
    ASSERT_TRUE(m_client.m_listener.WaitUntil(
        [&] { return EndsWith(m_client.m_transcript.Text(), "BLANCS>> oui\net toi?\n"); }));
    // The comparison is exact, and the client's own line is not in it: SendText reaches the other
    // side's transcript but does not write to the sender's.
    EXPECT_EQ(m_client.m_transcript.Text(),
              ConnectingText("127.0.0.1", m_port) + " CONNECTION avec serveur OK ***\n\nBLANCS>> oui\net toi?\n");
}

TEST_F(LoopbackGame, ClientLeavingShowsTheServerLossTextAndLaterSendsGoNowhere)
{
    // Destroying the link is how a program leaves the game; the server learns of it from the
    // closed connection.
    m_client.m_link.reset();
    ASSERT_TRUE(m_server.m_listener.WaitUntil([&] { return EndsWith(m_server.m_transcript.Text(), kServerLossText); }));
    EXPECT_EQ(m_server.m_transcript.Text(), "*** Client Connecte ***\n\n"
                                            "???? PROBLEME: autre joueur \n sans-doute déconnecté ?????\n");

    const MoveList moves = ComputeLegalMoves(m_server.m_position);
    // Repeated on purpose: over TCP the first send after the peer has closed can still succeed,
    // and a later one is the one that fails. None of them may end the process or disturb the link.
    for (int i = 0; i < 3; ++i) {
        m_server.m_link->SendMove(moves[0]);
        m_server.m_link->SendText("BLANCS>> il y a quelqu'un?");
    }
    // A lost client leaves HasSocket() true, so this call does not tell whether the peer is still
    // there. A stray connection, tested further down, does turn it false.
    EXPECT_TRUE(m_server.m_link->HasSocket());
    EXPECT_FALSE(m_server.m_link->TakeReceivedMove());
}

TEST_F(LoopbackGame, ServerLeavingShowsTheClientLossText)
{
    m_server.m_link.reset();
    ASSERT_TRUE(m_client.m_listener.WaitUntil([&] { return EndsWith(m_client.m_transcript.Text(), kClientLossText); }));
    EXPECT_EQ(m_client.m_transcript.Text(), ConnectingText("127.0.0.1", m_port)
                                                + " CONNECTION avec serveur OK ***\n\n"
                                                  ">> *** ?????Erreur: SERVEUR DECONNECTE ***\n");
    // Nothing is expected of this send but that it returns, though the server is gone.
    m_client.m_link->SendText("NOIRS>> allo?");
}

// A peer that is not this program, driven byte by byte.
class RawPeer : public testing::Test {
protected:
    void SetUp() override
    {
        m_link = OpenServerOnFreePort(m_transcript, m_listener, m_port);
        ASSERT_TRUE(m_link);
        m_peer = RawConnect(m_port);
        ASSERT_TRUE(m_peer.IsValid());
        TextMessageBytes greeting{};
        ASSERT_TRUE(RawReceive(m_peer.Get(), greeting));
        // The greeting is the byte 'm', the text and a closing zero. Only that much is compared;
        // the rest of the fixed-size message is left out.
        const std::string expected = std::string("m CONNECTION avec serveur OK ***\n") + '\0';
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), greeting.begin()));
        // The greeting can reach the peer before the listener is told of the client, so reading it
        // is not enough to know that the link is ready.
        ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.Accepted() == 1; }));
    }

    ChatTranscript m_transcript;
    RecordingListener m_listener;
    std::unique_ptr<CNetworkLink> m_link;
    int m_port = 0;
    UniqueFd m_peer;
};

TEST_F(RawPeer, MovesAreHandedOverInArrivalOrderAndOnlyALegalOneIsAccepted)
{
    Position board = Position::Initial(Colour::White);
    // As the peer sees it: its man from (6, 3) to (5, 4) is ours from (3, 6) to (4, 5).
    MoveMessageBytes legal{'j', 2, 0, 6, 3, 5, 4};
    // The third byte counts the captured pieces, and their coordinates follow those of the path:
    // here one piece, at (0, 1), far from the step that is played.
    MoveMessageBytes takesAPieceNeverJumped{'j', 2, 1, 6, 3, 5, 4, 0, 1};
    // A half turn takes each coordinate c to 9 - c, as (6, 3) becomes (3, 6). The 10 would become
    // -1, which is on no board.
    MoveMessageBytes offTheBoard{'j', 2, 0, 6, 3, 10, 4};
    ASSERT_TRUE(RawSend(m_peer.Get(), takesAPieceNeverJumped));
    ASSERT_TRUE(RawSend(m_peer.Get(), offTheBoard));
    ASSERT_TRUE(RawSend(m_peer.Get(), legal));
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.MovesArrived() == 3; }));

    const auto accept = [&](const MoveMessageBytes& message) {
        return AcceptReceivedMove(message, true, board.Squares(), board.WhitePieces(), board.BlackPieces(),
                                  Colour::White);
    };
    // The link hands over all three messages unjudged and in the order sent; telling them apart is
    // left to AcceptReceivedMove. The board is never changed, so each is judged on the initial
    // position, and only the last may pass.
    for (const MoveMessageBytes& expected : {takesAPieceNeverJumped, offTheBoard, legal}) {
        const auto message = m_link->TakeReceivedMove();
        ASSERT_TRUE(message);
        EXPECT_EQ(*message, expected);
        EXPECT_EQ(accept(*message).has_value(), expected == legal);
    }
    EXPECT_FALSE(m_link->TakeReceivedMove());
}

TEST_F(RawPeer, AnyOtherFirstByteIsReadAsText)
{
    // In Windows-1252 0xE9 is é and 0x80 is €. The transcript holds UTF-8, so each of these single
    // bytes must come out as several.
    TextMessageBytes odd = BuildTextMessage("ol\xE9 \x80 !");
    // Overwrites the marker that BuildTextMessage put in front; the text starts at the second byte
    // and must be shown whole.
    odd[0] = 'x';
    ASSERT_TRUE(RawSend(m_peer.Get(), odd));
    ASSERT_TRUE(m_listener.WaitUntil([&] { return EndsWith(m_transcript.Text(), "!\n"); }));
    EXPECT_EQ(m_transcript.Text(), "*** Client Connecte ***\n\nolé € !\n");
}

TEST_F(RawPeer, MessageCutShortByTheEndOfTheConnectionIsDropped)
{
    const MoveMessageBytes move{'j', 2, 0, 6, 3, 5, 4};
    // The first seven bytes already name a complete legal move, so a link that acted before the
    // whole message was in would report it. Forty bytes are still short of a message.
    ASSERT_TRUE(RawSend(m_peer.Get(), std::span(move).first(40)));
    m_peer.Reset();
    ASSERT_TRUE(m_listener.WaitUntil([&] { return EndsWith(m_transcript.Text(), kServerLossText); }));
    EXPECT_EQ(m_listener.MovesArrived(), 0);
    EXPECT_FALSE(m_link->TakeReceivedMove());
}

TEST_F(RawPeer, FurtherConnectionsAreRefusedAtOnceWhileTheClientPlays)
{
    // Several in a row, so that refusing one connection is shown not to stop the link from
    // refusing the next.
    for (int i = 0; i < 3; ++i) {
        const UniqueFd other = RawConnect(m_port);
        ASSERT_TRUE(other.IsValid()) << "the kernel completes the handshake";
        pollfd wait{other.Get(), POLLIN, 0};
        ASSERT_EQ(::poll(&wait, 1, 5000), 1) << "left waiting";
        unsigned char byte = 0;
        // A refused connection becomes readable with no data: recv gives 0 for a close and -1 for
        // a reset. A result of 1 would be the first byte of a greeting.
        EXPECT_LE(::recv(other.Get(), &byte, 1, 0), 0) << "served";
    }
    // The refusals must not touch the first client, whose move still arrives.
    const MoveMessageBytes move{'j', 2, 0, 6, 3, 5, 4};
    ASSERT_TRUE(RawSend(m_peer.Get(), move));
    EXPECT_TRUE(m_listener.WaitUntil([&] { return m_listener.MovesArrived() == 1; }));
    EXPECT_FALSE(m_link->HasEnded());
}

TEST(NetworkLink, ServerWaitingForItsClientHasNoSocketAndHoldsThePort)
{
    ChatTranscript transcript;
    RecordingListener listener;
    int port = 0;
    const auto server = OpenServerOnFreePort(transcript, listener, port);
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->HasSocket());
    server->SendText("BLANCS>> personne?");

    ChatTranscript otherTranscript;
    // The port is held from the moment of opening, not from the first client on, so a second
    // server gets no link at all.
    EXPECT_FALSE(CNetworkLink::Open(NetworkRole::Server, "", port, otherTranscript, listener));
    // The line sent with no client connected went nowhere and left no trace in the transcript
    // either.
    EXPECT_TRUE(transcript.Text().empty());
    EXPECT_EQ(listener.Accepted(), 0);
}

TEST(NetworkLink, ClientWithoutServerShowsItsLossTextAtOnce)
{
    int port = 0;
    // The returned descriptor keeps the port bound without listening on it: no other program can
    // take it, and a connection to it is refused.
    const UniqueFd reserved = ReserveClosedPort(port);
    ASSERT_TRUE(reserved.IsValid());
    ChatTranscript transcript;
    RecordingListener listener;
    const auto client = CNetworkLink::Open(NetworkRole::Client, "127.0.0.1", port, transcript, listener);
    // A failed connection still gives a link. The failure shows in the transcript, in Ends() and
    // in HasEnded(), not in the result of Open.
    ASSERT_TRUE(client);
    ASSERT_TRUE(listener.WaitUntil([&] { return listener.Ends() == 1; }));
    EXPECT_EQ(transcript.Text(), ConnectingText("127.0.0.1", port) + ">> *** ?????Erreur: SERVEUR DECONNECTE ***\n");
    EXPECT_FALSE(client->HasSocket());
    EXPECT_TRUE(client->HasEnded());
    client->SendText("NOIRS>> allo?");
}

} // namespace

namespace {

// A peer that connects, is greeted, and acts before a real client comes.
class ScriptedServer : public testing::Test {
protected:
    // The assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void Open(LinkLimits limits)
    {
        m_link = OpenServerOnFreePort(m_transcript, m_listener, m_port, limits);
        ASSERT_TRUE(m_link);
    }

    // Reading the greeting proves that the link took up this connection and did not leave it in
    // the queue. The link's own state may follow a little later, so callers that need HasSocket()
    // wait for it.
    UniqueFd Greeted()
    {
        UniqueFd peer = RawConnect(m_port);
        TextMessageBytes greeting{};
        EXPECT_TRUE(peer.IsValid() && RawReceive(peer.Get(), greeting));
        return peer;
    }

    ChatTranscript m_transcript;
    RecordingListener m_listener;
    std::unique_ptr<CNetworkLink> m_link;
    int m_port = 0;
};

TEST_F(ScriptedServer, AConnectionThatClosesAtOnceIsAStrayAndTheRealClientIsServed)
{
    LinkLimits limits;
    // Far longer than the test takes, so that both closes fall within the bound.
    limits.m_strayBound = std::chrono::seconds(20);
    ASSERT_NO_FATAL_FAILURE(Open(limits));
    for (int scan = 0; scan < 2; ++scan) {
        UniqueFd stray = Greeted();
        ASSERT_TRUE(m_listener.WaitUntil([&] { return m_link->HasSocket(); }));
        stray.Reset();
        ASSERT_TRUE(m_listener.WaitUntil([&] { return EndsWith(m_transcript.Text(), kStrayConnectionText); }));
        // Asked as soon as the text shows, so the link must have let go of the socket before it
        // writes that text.
        EXPECT_FALSE(m_link->HasSocket());
        EXPECT_FALSE(m_link->HasEnded());
    }
    const UniqueFd client = Greeted();
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_link->HasSocket(); }));
    // An exact match: the notices about the strays are gone, as the transcript starts afresh with
    // the new client.
    EXPECT_EQ(m_transcript.Text(), kClientConnectedText);
    const MoveMessageBytes move{'j', 2, 0, 6, 3, 5, 4};
    ASSERT_TRUE(RawSend(client.Get(), move));
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.MovesArrived() == 1; }));
    EXPECT_EQ(m_listener.Ends(), 0);
}

TEST_F(ScriptedServer, AStrayThatStaysLongStillLeavesTheGameToTheNextClient)
{
    LinkLimits limits;
    // The sleep of 400 ms below goes well past this bound. Time alone must not make a silent
    // connection the client: it closes without a message and still ends as a stray.
    limits.m_strayBound = std::chrono::milliseconds(100);
    ASSERT_NO_FATAL_FAILURE(Open(limits));
    UniqueFd stray = Greeted();
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_link->HasSocket(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    stray.Reset();
    ASSERT_TRUE(m_listener.WaitUntil([&] { return EndsWith(m_transcript.Text(), kStrayConnectionText); }));
    EXPECT_FALSE(m_link->HasEnded());
    const UniqueFd client = Greeted();
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_link->HasSocket(); }));
    const MoveMessageBytes move{'j', 2, 0, 6, 3, 5, 4};
    ASSERT_TRUE(RawSend(client.Get(), move));
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.MovesArrived() == 1; }));
    EXPECT_EQ(m_listener.Ends(), 0);
}

// Nothing crosses the first connection: the second is still reset once the
// first can no longer turn out a stray, not at the next message.
TEST_F(ScriptedServer, ASecondConnectionIsResetWithoutWaitingForAMessage)
{
    LinkLimits limits;
    limits.m_strayBound = std::chrono::milliseconds(100);
    ASSERT_NO_FATAL_FAILURE(Open(limits));
    const UniqueFd client = Greeted();
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_link->HasSocket(); }));
    // Not Greeted(), which would wait for a greeting that this connection must not get.
    const UniqueFd second = RawConnect(m_port);
    ASSERT_TRUE(second.IsValid());
    pollfd reset{second.Get(), POLLIN, 0};
    // The wait is far longer than the bound of 100 ms, so a slow machine does not fail the test.
    ASSERT_EQ(::poll(&reset, 1, 10000), 1);
    unsigned char byte = 0;
    EXPECT_LE(::recv(second.Get(), &byte, 1, 0), 0);
    EXPECT_FALSE(m_link->HasEnded());
}

TEST_F(ScriptedServer, AClientThatHasMovedIsNoStray)
{
    LinkLimits limits;
    // The close comes well within the bound, so only the move can be what keeps this client from
    // counting as a stray.
    limits.m_strayBound = std::chrono::seconds(20);
    ASSERT_NO_FATAL_FAILURE(Open(limits));
    UniqueFd client = Greeted();
    const MoveMessageBytes move{'j', 2, 0, 6, 3, 5, 4};
    ASSERT_TRUE(RawSend(client.Get(), move));
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.MovesArrived() == 1; }));
    client.Reset();
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.Ends() == 1; }));
    EXPECT_TRUE(m_link->HasEnded());
}

TEST_F(ScriptedServer, TextsBehindAMoveFollowItsRefusal)
{
    ASSERT_NO_FATAL_FAILURE(Open(WithoutStrays()));
    const UniqueFd peer = Greeted();
    const MoveMessageBytes offTheBoard{'j', 2, 0, 6, 3, 10, 4};
    ASSERT_TRUE(RawSend(peer.Get(), BuildTextMessage("avant")));
    ASSERT_TRUE(RawSend(peer.Get(), offTheBoard));
    ASSERT_TRUE(RawSend(peer.Get(), BuildTextMessage("apres")));
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.MovesArrived() == 1; }));
    // Whatever has arrived by now, "apres" is not shown before the move is judged.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_transcript.Text().find("apres"), std::string::npos);
    // Taking the move must not release the text behind it: the caller first writes its refusal,
    // then asks for the texts that waited. Released any sooner, "apres" would stand before
    // "refus".
    ASSERT_TRUE(m_link->TakeReceivedMove());
    m_transcript.Append("refus\n");
    EXPECT_FALSE(m_link->DeliverArrivedTexts());
    ASSERT_TRUE(m_listener.WaitUntil([&] { return EndsWith(m_transcript.Text(), "apres\n"); }));
    EXPECT_EQ(m_transcript.Text(), std::string(kClientConnectedText) + "avant\nrefus\napres\n");
}

TEST_F(ScriptedServer, NoBreakSpaceTravelsAsA0)
{
    ASSERT_NO_FATAL_FAILURE(Open(WithoutStrays()));
    const UniqueFd peer = Greeted();
    // A text sent before there is a client is dropped, so the send has to wait for the socket.
    ASSERT_TRUE(m_listener.WaitUntil([&] { return m_link->HasSocket(); }));
    m_link->SendText("5\u00A0€");
    TextMessageBytes text{};
    ASSERT_TRUE(RawReceive(peer.Get(), text));
    // Index 0 holds the marker, so the text starts at 1. The no-break space takes two bytes in
    // UTF-8 but one here, which puts the euro sign at index 3.
    EXPECT_EQ(text[1], '5');
    EXPECT_EQ(text[2], 0xA0);
    EXPECT_EQ(text[3], 0x80);
}

TEST_F(ScriptedServer, TheConnectionIsKeptAliveWithTheGivenIntervals)
{
    LinkLimits limits = WithoutStrays();
    limits.m_keepAliveIdle = std::chrono::seconds(7);
    limits.m_keepAliveInterval = std::chrono::seconds(3);
    limits.m_keepAliveProbes = 2;
    ASSERT_NO_FATAL_FAILURE(Open(limits));
    const UniqueFd peer = Greeted();
    // Both ends live in this process, so the link's own descriptor can be found from the peer's
    // and its options read back.
    const int own = OwnSocketFacing(peer.Get());
    ASSERT_GE(own, 0);
    // With these values a silent peer is given up after about 7 + 2 x 3 = 13 seconds.
    EXPECT_EQ(KeepAliveOf(own), (KeepAlive{true, 7, 3, 2}));
}

TEST(ClientLink, AServerThatDoesNotAnswerIsGivenUpAfterTheTimeout)
{
    // A listener whose backlog is full drops the next handshake: the connect hangs.
    int port = 0;
    const UniqueFd listening = ReserveClosedPort(port);
    // On Linux a backlog of 0 still has room for one connection; the filler takes it and must stay
    // open until the test ends.
    ASSERT_EQ(::listen(listening.Get(), 0), 0);
    const UniqueFd filler = RawConnect(port);
    ChatTranscript transcript;
    RecordingListener listener;
    LinkLimits limits;
    limits.m_connectTimeout = std::chrono::milliseconds(300);
    const auto client = CNetworkLink::Open(NetworkRole::Client, "127.0.0.1", port, transcript, listener, limits);
    ASSERT_TRUE(client);
    EXPECT_EQ(transcript.Text(), ConnectingText("127.0.0.1", port)) << "shown at once";
    EXPECT_FALSE(client->HasSocket());
    ASSERT_TRUE(listener.WaitUntil([&] { return listener.Ends() == 1; }));
    EXPECT_EQ(transcript.Text(), ConnectingText("127.0.0.1", port) + std::string(kClientLossText));
}

TEST(ClientLink, AConnectionBeingMadeEndsAtOnceWithTheLink)
{
    int port = 0;
    const UniqueFd listening = ReserveClosedPort(port);
    ASSERT_EQ(::listen(listening.Get(), 0), 0);
    const UniqueFd filler = RawConnect(port);
    ChatTranscript transcript;
    RecordingListener listener;
    auto client = CNetworkLink::Open(NetworkRole::Client, "127.0.0.1", port, transcript, listener);
    ASSERT_TRUE(client);
    const auto start = std::chrono::steady_clock::now();
    // Destroying the link has to break off the connect that is under way, not wait for it to time
    // out.
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // An end the owner asked for is not reported to the listener as a lost connection.
    EXPECT_EQ(listener.Ends(), 0);
}

} // namespace
