// Two programs over 127.0.0.1 play many games back to back and chat while
// they play; then peers that are not this program misbehave in every way a
// connection allows. Whatever arrives, a move is played only when it is the
// peer's legal move, no chat line is lost, and the receive thread ends.
#include "tests/support/loopback.h"

#include "net/wire/cp1252.h"
#include "net/wire/received_move.h"
#include "net/wire/text_message.h"
#include "rules/half_turn.h"
#include "rules/position.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>
#include <variant>
#include <vector>

namespace {

constexpr int kGames = 12;
constexpr int kMaxPliesPerGame = 240;

// Threads of this process: a receive thread that has ended is gone from the list.
int ThreadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<int>(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

// At most, not exactly: a thread of the runtime's own that ends meanwhile
// must not hide the receive thread's end.
bool ThreadCountFallsTo(int count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ThreadCount() > count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool IsListed(const MoveList& moves, const CMove& move)
{
    return std::any_of(moves.begin(), moves.end(),
                       [&](const CMove& m) { return m.m_path == move.m_path && m.m_captured == move.m_captured; });
}

void Play(Position& position, const CMove& move)
{
    position.DoMove(move);
    position.SetSideToMove(Opposite(position.SideToMove()));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, std::string_view prefix)
{
    std::vector<std::string> kept;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
                 [&](const std::string& line) { return line.starts_with(prefix); });
    return kept;
}

// What the peer's transcript shows for a line this program sends.
std::string AsReceived(const std::string& line) { return Cp1252ToUtf8(Utf8ToCp1252(line).substr(0, kMaxTextBytes)); }

// A chat line with accents, the euro sign, sometimes a character the code
// page cannot hold, and now and then longer than a message can carry.
std::string ChatLine(const std::string& prefix, int number, std::mt19937& random)
{
    std::string line = prefix + " ligne " + std::to_string(number) + ": déjà joué, à toi, 5 € ÿ";
    if (random() % 5 == 0)
        line += " 漢字";
    if (random() % 9 == 0)
        line += std::string(1100, 'e');
    return line;
}

// How one game ended, as each program sees it on its own.
struct GameEnd {
    int plies = 0;
    char loser = '\0'; // none: the ply limit; '?': a move refused
    friend bool operator==(const GameEnd&, const GameEnd&) = default;
};

// One program of a network game. Its window thread is a thread of the test:
// it plays its own moves, checks and plays the peer's, and chats.
struct Program {
    Program(Colour humanColour, std::string name) : m_humanColour(humanColour), m_prefix(std::move(name) + ">> ") {}

    void PlayGames(std::uint32_t seed)
    {
        std::mt19937 random(seed);
        for (int game = 0; game < kGames && m_failure.empty(); ++game)
            m_ends.push_back(PlayGame(random));
    }

    GameEnd PlayGame(std::mt19937& random)
    {
        m_position = Position::Initial(m_humanColour);
        for (int ply = 0; ply < kMaxPliesPerGame; ++ply) {
            const MoveList legal = ComputeLegalMoves(m_position);
            if (legal.empty())
                return GameEnd{ply, LetterOf(m_position.SideToMove())};
            if (m_position.SideToMove() == m_humanColour)
                PlayOwnMove(legal, random);
            else if (!PlayPeerMove(legal))
                return GameEnd{ply, '?'};
        }
        return GameEnd{kMaxPliesPerGame, '\0'};
    }

    void PlayOwnMove(const MoveList& legal, std::mt19937& random)
    {
        const CMove move = legal[random() % legal.size()];
        Play(m_position, move);
        m_link->SendMove(SentMove(move, m_position.HumanColour()));
        if (random() % 3 == 0) {
            const std::string line = ChatLine(m_prefix, static_cast<int>(m_sentLines.size()), random);
            m_transcript.Append(line + "\n");
            m_link->SendText(line);
            m_sentLines.push_back(line);
        }
    }

    bool PlayPeerMove(const MoveList& legal)
    {
        if (!m_listener.WaitUntil([&] { return m_listener.MovesArrived() > m_movesTaken; })) {
            m_failure = "the peer's move never arrived";
            return false;
        }
        ++m_movesTaken;
        const std::optional<MoveMessageBytes> message = m_link->TakeReceivedMove();
        const std::optional<CMove> accepted =
            message ? AcceptReceivedMove(*message, true, m_position.Squares(), m_position.WhitePieces(),
                                         m_position.BlackPieces(), m_humanColour)
                    : std::nullopt;
        if (!accepted || !IsListed(legal, *accepted)) {
            m_failure = "the peer's legal move was refused";
            return false;
        }
        Play(m_position, *accepted);
        return true;
    }

    const Colour m_humanColour;
    const std::string m_prefix;
    ChatTranscript m_transcript;
    RecordingListener m_listener;
    std::unique_ptr<CNetworkLink> m_link;
    Position m_position;
    int m_movesTaken = 0;
    std::vector<std::string> m_sentLines;
    std::vector<GameEnd> m_ends;
    std::string m_failure;
};

// Every line this program wrote and every line the peer sent, each in its
// order, and nothing else after the connection lines.
void ExpectWholeTranscript(const Program& program, const Program& peer, std::size_t headerLines)
{
    const std::vector<std::string> lines = Lines(program.m_transcript.Text());
    ASSERT_EQ(lines.size(), headerLines + program.m_sentLines.size() + peer.m_sentLines.size());
    EXPECT_EQ(LinesStartingWith(lines, program.m_prefix), program.m_sentLines);
    std::vector<std::string> expected;
    std::transform(peer.m_sentLines.begin(), peer.m_sentLines.end(), std::back_inserter(expected), AsReceived);
    EXPECT_EQ(LinesStartingWith(lines, peer.m_prefix), expected);
}

TEST(NetworkSoak, TwoProgramsPlayGamesBackToBackAndLoseNoChatLine)
{
    Program server(Colour::White, "BLANCS");
    Program client(Colour::Black, "NOIRS");
    int port = 0;
    server.m_link = OpenServerOnFreePort(server.m_transcript, server.m_listener, port);
    ASSERT_TRUE(server.m_link);
    client.m_link = CNetworkLink::Open(NetworkRole::Client, "127.0.0.1", port, client.m_transcript, client.m_listener);
    ASSERT_TRUE(client.m_link);
    ASSERT_TRUE(server.m_listener.WaitUntil([&] { return server.m_listener.Accepted() == 1; }));
    ASSERT_TRUE(client.m_listener.WaitUntil(
        [&] { return client.m_transcript.Text().ends_with(std::string(kGreetingText) + "\n"); }));

    std::thread serverWindow([&] { server.PlayGames(7); });
    std::thread clientWindow([&] { client.PlayGames(11); });
    serverWindow.join();
    clientWindow.join();
    ASSERT_EQ(server.m_failure, "");
    ASSERT_EQ(client.m_failure, "");
    ASSERT_EQ(server.m_ends.size(), static_cast<std::size_t>(kGames));
    EXPECT_EQ(server.m_ends, client.m_ends);
    EXPECT_TRUE(
        std::any_of(server.m_ends.begin(), server.m_ends.end(), [](const GameEnd& e) { return e.loser != '\0'; }));
    ASSERT_EQ(server.m_position.Squares(), client.m_position.Squares());
    for (int i = 0; i < kSquareCount; ++i)
        ASSERT_EQ(SeenSquares(server.m_position)[i], SeenSquares(client.m_position)[kSquareCount - 1 - i]);
    EXPECT_FALSE(server.m_link->TakeReceivedMove());
    EXPECT_FALSE(client.m_link->TakeReceivedMove());

    const auto hasAllLinesOf = [](const Program& program, const Program& peer) {
        return LinesStartingWith(Lines(program.m_transcript.Text()), peer.m_prefix).size() == peer.m_sentLines.size();
    };
    ASSERT_TRUE(server.m_listener.WaitUntil([&] { return hasAllLinesOf(server, client); }));
    ASSERT_TRUE(client.m_listener.WaitUntil([&] { return hasAllLinesOf(client, server); }));
    ExpectWholeTranscript(server, client, 2);
    // The client's line of its connection being made comes first.
    ExpectWholeTranscript(client, server, 3);

    // The client quits: the server's receive thread reports it once and ends.
    const int withBothReceiveThreads = ThreadCount();
    client.m_link.reset();
    ASSERT_TRUE(server.m_listener.WaitUntil([&] { return server.m_transcript.Text().ends_with(kServerLossText); }));
    EXPECT_TRUE(ThreadCountFallsTo(withBothReceiveThreads - 2)) << "the server's receive thread is still running";
    Position fresh = Position::Initial(Colour::White);
    server.m_link->SendMove(ComputeLegalMoves(fresh).front());
    server.m_link->SendText("BLANCS>> encore là?");
    server.m_link.reset();
    const std::string text = server.m_transcript.Text();
    EXPECT_EQ(text.find(kServerLossText), text.size() - kServerLossText.size()) << "the loss is reported once";
}

// ---------------------------------------------------------------------------
// Peers that are not this program.

using WholeMessage = std::variant<MoveMessageBytes, TextMessageBytes>;

// What a misbehaving peer sends: whole messages, then perhaps the first
// bytes of one more, then it closes or falls silent.
struct PeerScript {
    std::vector<WholeMessage> whole;
    std::vector<unsigned char> cutShort;
    bool closes = true;
};

std::span<const unsigned char> BytesOf(const WholeMessage& message)
{
    return std::visit([](const auto& bytes) { return std::span<const unsigned char>(bytes); }, message);
}

MoveMessageBytes MessageOf(const CMove& seenByPeer) { return *EncodeMoveMessage(seenByPeer); }

// A move message of any shape: sometimes well formed, sometimes not, now
// and then naming a square off the board.
MoveMessageBytes RandomMoveMessage(std::mt19937& random)
{
    MoveMessageBytes message{};
    message[0] = kMoveMessageKind;
    const unsigned char captured = random() % 4 == 0 ? static_cast<unsigned char>(random()) : random() % 4;
    message[1] = random() % 2 == 0 ? static_cast<unsigned char>(captured == 0 ? 2 : captured + 1)
                                   : static_cast<unsigned char>(random());
    message[2] = captured;
    for (std::size_t i = 3; i < kMoveMessageSize; ++i)
        message[i] = static_cast<unsigned char>(random() % 11 == 0 ? random() : random() % 10);
    if (random() % 3 == 0)
        message[kMoveMessageSize - 1] = static_cast<unsigned char>(random());
    return message;
}

// A text message with any first byte but 'j' and any bytes, zeros included.
TextMessageBytes RandomTextMessage(std::mt19937& random)
{
    TextMessageBytes message{};
    do
        message[0] = static_cast<unsigned char>(random());
    while (message[0] == kMoveMessageKind);
    const std::size_t length = random() % 8 == 0 ? kTextMessageSize - 1 : random() % 80;
    for (std::size_t i = 1; i <= length; ++i)
        message[i] = static_cast<unsigned char>(random() % 6 == 0 ? random() : 'a' + random() % 26);
    return message;
}

// The peer's legal moves on `board` as the peer itself sends them.
std::vector<MoveMessageBytes> LegalMessages(const Position& board)
{
    Position peerToMove = board;
    peerToMove.SetSideToMove(board.OpponentColour());
    std::vector<MoveMessageBytes> messages;
    for (const CMove& move : ComputeLegalMoves(peerToMove))
        messages.push_back(MessageOf(SentMove(move, board.OpponentColour())));
    return messages;
}

enum class Misbehaviour { Garbage, ClosesMidMessage, MovesOutOfTurn, SendsNothing, SendsNothingThenCloses };

PeerScript ScriptFor(Misbehaviour misbehaviour, const Position& board, std::mt19937& random)
{
    PeerScript script;
    const std::vector<MoveMessageBytes> legal = LegalMessages(board);
    switch (misbehaviour) {
    case Misbehaviour::Garbage:
        for (int i = 0, count = 5 + static_cast<int>(random() % 20); i < count; ++i) {
            const unsigned pick = random() % 10;
            if (pick < 4)
                script.whole.emplace_back(RandomMoveMessage(random));
            else if (pick < 8)
                script.whole.emplace_back(RandomTextMessage(random));
            else
                script.whole.emplace_back(legal[random() % legal.size()]);
        }
        break;
    case Misbehaviour::ClosesMidMessage: {
        for (int i = 0, count = static_cast<int>(random() % 4); i < count; ++i)
            script.whole.emplace_back(RandomTextMessage(random));
        const WholeMessage last =
            random() % 2 == 0 ? WholeMessage(legal[random() % legal.size()]) : WholeMessage(RandomTextMessage(random));
        const auto bytes = BytesOf(last);
        script.cutShort.assign(bytes.begin(), bytes.begin() + 1 + random() % (bytes.size() - 1));
        break;
    }
    case Misbehaviour::MovesOutOfTurn:
        // Each legal move twice in a row: the second always comes out of turn.
        for (int i = 0; i < 3; ++i) {
            const MoveMessageBytes move = legal[random() % legal.size()];
            script.whole.emplace_back(move);
            script.whole.emplace_back(move);
        }
        break;
    case Misbehaviour::SendsNothing: script.closes = false; break;
    case Misbehaviour::SendsNothingThenCloses: break;
    }
    return script;
}

const char* NameOf(Misbehaviour misbehaviour)
{
    switch (misbehaviour) {
    case Misbehaviour::Garbage: return "Garbage";
    case Misbehaviour::ClosesMidMessage: return "ClosesMidMessage";
    case Misbehaviour::MovesOutOfTurn: return "MovesOutOfTurn";
    case Misbehaviour::SendsNothing: return "SendsNothing";
    case Misbehaviour::SendsNothingThenCloses: return "SendsNothingThenCloses";
    }
    return "";
}

// Sends the bytes in pieces of random sizes, as a network may cut them.
bool SendInPieces(int socket, std::span<const unsigned char> bytes, std::mt19937& random)
{
    while (!bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), 1 + random() % 300);
        if (!RawSend(socket, bytes.first(piece)))
            return false;
        bytes = bytes.subspan(piece);
    }
    return true;
}

// The program facing the misbehaving peer, as server (white, to move first)
// or as client (black).
class MisbehavingPeer : public testing::TestWithParam<std::tuple<Misbehaviour, char>> {
protected:
    static constexpr int kRounds = 25;

    void Connect()
    {
        m_transcript.Replace("");
        if (Mode() == 's') {
            m_link = OpenServerOnFreePort(m_transcript, m_listener, m_port);
            ASSERT_TRUE(m_link);
            m_peer = RawConnect(m_port);
            ASSERT_TRUE(m_peer.IsValid());
            TextMessageBytes greeting{};
            ASSERT_TRUE(RawReceive(m_peer.Get(), greeting));
            ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.Accepted() == m_round + 1; }));
            m_header = std::string(kClientConnectedText);
        } else {
            const UniqueFd listening = ReserveClosedPort(m_port);
            ASSERT_EQ(::listen(listening.Get(), 1), 0);
            m_link = CNetworkLink::Open(NetworkRole::Client, "127.0.0.1", m_port, m_transcript, m_listener);
            ASSERT_TRUE(m_link);
            m_peer.Reset(::accept(listening.Get(), nullptr, nullptr));
            ASSERT_TRUE(m_peer.IsValid());
            m_header = ConnectingText("127.0.0.1", m_port);
        }
    }

    [[nodiscard]] char Mode() const { return std::get<1>(GetParam()); }
    [[nodiscard]] std::string_view LossText() const { return Mode() == 's' ? kServerLossText : kClientLossText; }

    // Takes each move message in arrival order as the paint does: played only
    // when the peer was awaited and the move is one of its legal moves. After
    // a move of the peer this program answers, sometimes only after the next
    // message has come in, out of turn.
    void TakeMoves(std::mt19937& random)
    {
        bool answerDue = false;
        for (std::size_t i = 0; i < m_expectedMoves.size(); ++i) {
            if (answerDue && random() % 2 == 0)
                answerDue = !Answer(random);
            const std::optional<MoveMessageBytes> message = m_link->TakeReceivedMove();
            ASSERT_TRUE(message);
            EXPECT_EQ(*message, m_expectedMoves[i]);
            const bool waiting = m_board.SideToMove() == m_board.OpponentColour();
            // The message speaks of this board as its window shows it.
            std::optional<CMove> decoded = DecodeMoveMessage(*message);
            if (decoded)
                decoded = SeenMove(*decoded, m_board.HumanColour());
            const bool shouldPlay = waiting && decoded && IsListed(ComputeLegalMoves(m_board), *decoded);
            const std::optional<CMove> accepted =
                AcceptReceivedMove(*message, waiting, m_board.Squares(), m_board.WhitePieces(), m_board.BlackPieces(),
                                   m_board.HumanColour());
            ASSERT_EQ(accepted.has_value(), shouldPlay) << "move message " << i;
            if (!accepted)
                continue;
            ++m_played;
            Play(m_board, *accepted);
            answerDue = true;
        }
        EXPECT_FALSE(m_link->TakeReceivedMove());
    }

    // This program's own move, sent to a peer that never reads it; false when it has none.
    bool Answer(std::mt19937& random)
    {
        const MoveList own = ComputeLegalMoves(m_board);
        if (own.empty())
            return false;
        const CMove move = own[random() % own.size()];
        Play(m_board, move);
        m_link->SendMove(SentMove(move, m_board.HumanColour()));
        return true;
    }

    void RunRound(std::mt19937& random)
    {
        ASSERT_NO_FATAL_FAILURE(Connect());
        const int withReceiveThread = ThreadCount();
        m_board = Position::Initial(Mode() == 's' ? Colour::White : Colour::Black);
        // White opens. A server that has not yet done so finds every move of
        // its peer out of turn.
        if (Mode() == 's' && random() % 2 == 0)
            Answer(random);
        const PeerScript script = ScriptFor(std::get<0>(GetParam()), m_board, random);

        std::vector<unsigned char> stream;
        std::string expectedTranscript = m_header;
        m_expectedMoves.clear();
        for (const WholeMessage& message : script.whole) {
            const auto bytes = BytesOf(message);
            stream.insert(stream.end(), bytes.begin(), bytes.end());
            if (const auto* move = std::get_if<MoveMessageBytes>(&message))
                m_expectedMoves.push_back(*move);
            else
                expectedTranscript += Cp1252ToUtf8(TextOfMessage(std::get<TextMessageBytes>(message))) + "\n";
        }
        stream.insert(stream.end(), script.cutShort.begin(), script.cutShort.end());
        const int movesBefore = m_listener.MovesArrived();
        const int endsBefore = m_listener.Ends();
        ASSERT_TRUE(SendInPieces(m_peer.Get(), stream, random));

        if (script.closes) {
            // Only the peer's sending side: closing a socket that still holds
            // unread answers would reset the connection, and TCP itself would
            // then drop what the peer had sent.
            ::shutdown(m_peer.Get(), SHUT_WR);
            expectedTranscript += LossText();
            // The end is reported once everything before it has arrived.
            ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.Ends() == endsBefore + 1; }))
                << "round " << m_round;
            EXPECT_TRUE(ThreadCountFallsTo(withReceiveThread - 1)) << "the receive thread is still running";
        }
        ASSERT_TRUE(m_listener.WaitUntil(
            [&] { return m_listener.MovesArrived() - movesBefore == static_cast<int>(m_expectedMoves.size()); }));
        ASSERT_NO_FATAL_FAILURE(TakeMoves(random));
        // What came behind a move is shown once the move has been taken, all
        // in the order it arrived; and nothing arrives that was not sent.
        ASSERT_TRUE(m_listener.WaitUntil([&] { return m_transcript.Text() == expectedTranscript; }))
            << "round " << m_round << ": " << m_transcript.Text();

        m_link.reset();
        EXPECT_EQ(m_transcript.Text(), expectedTranscript) << "nothing is added once the link is closed";
        m_peer.Reset();
    }

    ChatTranscript m_transcript;
    RecordingListener m_listener;
    std::unique_ptr<CNetworkLink> m_link;
    UniqueFd m_peer;
    int m_port = 0;
    int m_round = 0;
    int m_played = 0;
    std::string m_header;
    Position m_board;
    std::vector<MoveMessageBytes> m_expectedMoves;
};

TEST_P(MisbehavingPeer, NeverPlaysARefusedMoveNorLosesALine)
{
    std::mt19937 random(static_cast<std::uint32_t>(std::get<0>(GetParam())) * 31 + static_cast<std::uint32_t>(Mode()));
    for (m_round = 0; m_round < kRounds; ++m_round)
        ASSERT_NO_FATAL_FAILURE(RunRound(random)) << "round " << m_round;
    if (std::get<0>(GetParam()) == Misbehaviour::MovesOutOfTurn) {
        EXPECT_GT(m_played, 0) << "no move was ever in turn";
    }
}

INSTANTIATE_TEST_SUITE_P(Peers, MisbehavingPeer,
                         testing::Combine(testing::Values(Misbehaviour::Garbage, Misbehaviour::ClosesMidMessage,
                                                          Misbehaviour::MovesOutOfTurn, Misbehaviour::SendsNothing,
                                                          Misbehaviour::SendsNothingThenCloses),
                                          testing::Values('s', 'c')),
                         [](const testing::TestParamInfo<std::tuple<Misbehaviour, char>>& info) {
                             return std::string(NameOf(std::get<0>(info.param)))
                                    + (std::get<1>(info.param) == 's' ? "ToServer" : "ToClient");
                         });

} // namespace
