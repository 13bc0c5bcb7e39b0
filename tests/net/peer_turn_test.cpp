// Turns of a network game on the game core, against a peer that is not this
// program, over 127.0.0.1. The window's event loop is a queue of posted calls
// run by the test, which plays the window thread: a move that arrives posts a
// paint request exactly as the window does, and nothing else wakes the game.
#include "tests/support/loopback.h"

#include "game/game_core.h"
#include "game/layout.h"
#include "game/turn_step_scheduler.h"
#include "net/wire/move_message.h"
#include "net/wire/received_move.h"
#include "net/wire/text_message.h"
#include "rules/half_turn.h"
#include "rules/position.h"
#include "tests/support/core_fakes.h"
#include "tests/support/moves.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::string kRefusal = std::string(kRefusedMoveText);

// The window thread's event queue: any thread posts, the test runs.
class PostedCalls {
public:
    void Post(std::function<void()> call)
    {
        const std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }

    // Runs what is posted, and what that posts, until nothing is left.
    void RunUntilIdle()
    {
        for (;;) {
            std::function<void()> call;
            {
                const std::lock_guard lock(m_mutex);
                if (m_calls.empty())
                    return;
                call = std::move(m_calls.front());
                m_calls.pop_front();
            }
            call();
        }
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};

// The receive thread's report of a move posts a paint request, before the
// arrival is counted, so a test that has seen the count finds the request queued.
class PaintingListener : public RecordingListener {
public:
    PaintingListener(PostedCalls& window, std::function<void()> requestPaint)
        : m_window(window), m_requestPaint(std::move(requestPaint))
    {
    }
    void OnMoveArrived() override
    {
        m_window.Post(m_requestPaint);
        RecordingListener::OnMoveArrived();
    }

private:
    PostedCalls& m_window;
    std::function<void()> m_requestPaint;
};

// The game's paint requests go to the scheduler, as the window's do.
class PaintRequestingSurface : public RecordingSurface {
public:
    PaintRequestingSurface(EventLog& log, std::function<void()> requestPaint)
        : RecordingSurface(log), m_requestPaint(std::move(requestPaint))
    {
    }
    void RequestRepaint() override
    {
        RecordingSurface::RequestRepaint();
        m_requestPaint();
    }

private:
    std::function<void()> m_requestPaint;
};

// The game's side of the link; every call into it is timed.
class TimedPeerLink : public IPeerLink {
public:
    TimedPeerLink(CNetworkLink& link, ChatTranscript& transcript) : m_link(link), m_transcript(transcript) {}

    [[nodiscard]] bool IsConnected() const override { return m_link.HasSocket(); }
    [[nodiscard]] bool HasEnded() const override { return m_link.HasEnded(); }
    void SendMove(const CMove& move) override
    {
        const Clock::time_point start = Clock::now();
        m_link.SendMove(move);
        m_longestCall = std::max(m_longestCall, Clock::now() - start);
    }
    std::optional<MoveMessageBytes> TakeReceivedMove() override { return m_link.TakeReceivedMove(); }
    void AppendTranscript(const std::string& text) override { m_transcript.Append(text); }
    // The test's listener paints as soon as a move arrives.
    void WakeTurnWith(std::function<void()>) override {}

    Clock::duration m_longestCall{};

private:
    CNetworkLink& m_link;
    ChatTranscript& m_transcript;
};

enum class Flaw { RowTen, NoPath, IllegalMove };

// The peer's real move spoilt in one way.
MoveMessageBytes Spoilt(MoveMessageBytes message, Flaw flaw)
{
    switch (flaw) {
    case Flaw::RowTen: message[3] = 10; break;
    case Flaw::NoPath: message[1] = 0; break;
    case Flaw::IllegalMove: // well formed, but the man stays where it stands
        message[5] = message[3];
        message[6] = message[4];
        break;
    }
    return message;
}

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class PeerTurn : public testing::Test {
protected:
    void SetUp() override
    {
        m_link = OpenServerOnFreePort(m_transcript, m_listener, m_port);
        ASSERT_TRUE(m_link);
        m_peer = RawConnect(m_port);
        ASSERT_TRUE(m_peer.IsValid());
        TextMessageBytes greeting{};
        ASSERT_TRUE(RawReceive(m_peer.Get(), greeting));
        ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.Accepted() == 1; }));
        m_peerLink = std::make_unique<TimedPeerLink>(*m_link, m_transcript);
        m_core.SeatOpponent(std::make_unique<PeerOpponent>(*m_peerLink));
        m_core.OnSize(kLogicalWidth, kLogicalHeight);
        NewGame();
    }

    void NewGame()
    {
        m_core.SetHumanColour(Colour::White);
        m_core.SetUpNewGame();
        m_steps.Request();
        m_window.RunUntilIdle();
    }

    void Click(const CSquare& square)
    {
        const LogicalPoint centre = SquareCentre(square);
        m_core.OnMouseMove(centre.m_x, centre.m_y);
        m_core.OnLButtonDown(centre.m_x, centre.m_y);
        m_window.RunUntilIdle();
    }

    // The local player's `choice`-th move, by its two clicks; the peer reads it.
    void PlayOwnMove(std::size_t choice)
    {
        ASSERT_EQ(m_core.CurrentPosition().SideToMove(), Colour::White) << "still waiting for the peer";
        ASSERT_FALSE(m_core.LegalMoves().empty());
        const CMove move = m_core.LegalMoves()[choice % m_core.LegalMoves().size()];
        Click(move.From());
        Click(move.m_path.back());
        ASSERT_EQ(m_core.CurrentPosition().SideToMove(), Colour::Black);
        MoveMessageBytes sent{};
        ASSERT_TRUE(RawReceive(m_peer.Get(), sent));
        ASSERT_EQ(sent[0], 'j');
    }

    // The peer's legal moves on our board, as it will be played here.
    [[nodiscard]] MoveList PeerMoves() const
    {
        Position peerToMove = m_core.CurrentPosition();
        peerToMove.SetSideToMove(peerToMove.OpponentColour());
        return ComputeLegalMoves(peerToMove);
    }

    static MoveMessageBytes AsSent(const CMove& move) { return *EncodeMoveMessage(HalfTurned(move)); }

    // All in one write, so they arrive together.
    void SendAsOne(const std::vector<MoveMessageBytes>& messages)
    {
        std::vector<unsigned char> bytes;
        for (const MoveMessageBytes& m : messages)
            bytes.insert(bytes.end(), m.begin(), m.end());
        ASSERT_TRUE(RawSend(m_peer.Get(), bytes));
        m_sentMessages += static_cast<int>(messages.size());
        ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.MovesArrived() == m_sentMessages; }));
    }

    // The board once `move` of the peer has been played on it.
    [[nodiscard]] Board After(const CMove& move) const
    {
        Position position = m_core.CurrentPosition();
        position.DoMove(move);
        return position.Squares();
    }

    EventLog m_log;
    FakeClock m_clock{m_log};
    RecordingSoundPlayer m_sound{m_log, m_clock};
    PaintRequestingSurface m_surface{m_log, [this] { m_steps.Request(); }};
    ScriptedSearch m_search{m_log, m_clock};
    GameCore m_core{m_surface, m_clock, m_sound, m_search};
    PostedCalls m_window;
    TurnStepScheduler m_steps{[this] { m_window.Post([this] { m_steps.RunPosted(); }); }, [this] { m_core.OnDraw(); }};

    ChatTranscript m_transcript;
    PaintingListener m_listener{m_window, [this] { m_steps.Request(); }};
    std::unique_ptr<CNetworkLink> m_link;
    std::unique_ptr<TimedPeerLink> m_peerLink;
    int m_port = 0;
    UniqueFd m_peer;
    int m_sentMessages = 0;
};

class RefusedThenReal : public PeerTurn, public testing::WithParamInterface<Flaw> {};

TEST_P(RefusedThenReal, TheRealMoveIsPlayedByTheNextStep)
{
    ASSERT_NO_FATAL_FAILURE(PlayOwnMove(0));
    const CMove reply = PeerMoves().front();
    const Board expected = After(reply);
    ASSERT_NO_FATAL_FAILURE(SendAsOne({Spoilt(AsSent(reply), GetParam()), AsSent(reply)}));

    m_window.RunUntilIdle();
    EXPECT_EQ(m_core.CurrentPosition().Squares(), expected);
    EXPECT_EQ(m_core.CurrentPosition().SideToMove(), Colour::White);
    EXPECT_EQ(m_transcript.Text(), std::string(kClientConnectedText) + kRefusal);
}

INSTANTIATE_TEST_SUITE_P(Flaws, RefusedThenReal, testing::Values(Flaw::RowTen, Flaw::NoPath, Flaw::IllegalMove),
                         [](const testing::TestParamInfo<Flaw>& info) {
                             switch (info.param) {
                             case Flaw::RowTen: return std::string("RowTen");
                             case Flaw::NoPath: return std::string("NoPath");
                             case Flaw::IllegalMove: return std::string("IllegalMove");
                             }
                             return std::string();
                         });

TEST_F(PeerTurn, CopiesOfAMoveAreRefusedAndThePeersNextMoveIsStillPlayed)
{
    ASSERT_NO_FATAL_FAILURE(PlayOwnMove(0));
    const CMove first = PeerMoves().front();
    const Board afterFirst = After(first);
    ASSERT_NO_FATAL_FAILURE(SendAsOne({AsSent(first), AsSent(first), AsSent(first), AsSent(first)}));
    m_window.RunUntilIdle();
    EXPECT_EQ(m_core.CurrentPosition().Squares(), afterFirst);

    // The copies came out of turn; they are refused by the latest at the
    // step that plays the local answer.
    ASSERT_NO_FATAL_FAILURE(PlayOwnMove(0));
    EXPECT_EQ(Count(m_transcript.Text(), kRefusal), 3);

    const CMove second = PeerMoves().back();
    const Board afterSecond = After(second);
    ASSERT_NO_FATAL_FAILURE(SendAsOne({AsSent(second)}));
    m_window.RunUntilIdle();
    EXPECT_EQ(m_core.CurrentPosition().Squares(), afterSecond);
    EXPECT_EQ(m_core.CurrentPosition().SideToMove(), Colour::White);
    EXPECT_EQ(Count(m_transcript.Text(), kRefusal), 3);
}

// Burst after burst, games after games: each refused message is followed at
// once by the real move, and every real move is played without other input.
TEST_F(PeerTurn, FiftyRefusedThenRealBurstsAreAllPlayed)
{
    constexpr int kBursts = 50;
    constexpr Flaw kFlaws[] = {Flaw::RowTen, Flaw::NoPath, Flaw::IllegalMove};
    int played = 0;
    int games = 1;
    for (int burst = 0; burst < kBursts; ++burst) {
        if (m_core.IsOver() || m_core.LegalMoves().empty()) {
            NewGame();
            ++games;
        }
        ASSERT_NO_FATAL_FAILURE(PlayOwnMove(static_cast<std::size_t>(burst) * 7));
        const MoveList replies = PeerMoves();
        if (replies.empty()) {
            --burst; // the local player has won: another game
            continue;
        }
        const CMove reply = replies[static_cast<std::size_t>(burst) * 3 % replies.size()];
        const Board expected = After(reply);
        ASSERT_NO_FATAL_FAILURE(SendAsOne({Spoilt(AsSent(reply), kFlaws[burst % 3]), AsSent(reply)}));
        m_window.RunUntilIdle();
        if (m_core.CurrentPosition().Squares() == expected && m_core.CurrentPosition().SideToMove() == Colour::White)
            ++played;
    }
    std::cout << "[ figures  ] refused-then-real bursts played: " << played << " of " << kBursts << " over " << games
              << " game(s); longest send call "
              << std::chrono::duration<double, std::milli>(m_peerLink->m_longestCall).count() << " ms\n";
    EXPECT_EQ(played, kBursts);
    EXPECT_EQ(Count(m_transcript.Text(), kRefusal), kBursts);
}

} // namespace
