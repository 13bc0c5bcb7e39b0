// The send side of a connection: the window thread only queues, the network
// thread writes, and a peer that stops reading is given up without the
// window ever waiting for it.
#include "tests/support/loopback.h"

#include "net/link/send_queue.h"
#include "net/wire/cp1252.h"
#include "net/wire/text_message.h"

#include "rules/position.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kSmallReceiveBuffer = 4096;

std::vector<unsigned char> Bytes(std::size_t count, unsigned char value)
{
    return std::vector<unsigned char>(count, value);
}

TEST(SendQueue, WakesTheWriterOnlyWhenItHadNothingAndClosesBeyondItsCapacity)
{
    SendQueue queue(3000);
    EXPECT_EQ(queue.Append(Bytes(88, 'j')), SendQueue::Appended::Dropped) << "not open yet";
    EXPECT_TRUE(queue.Front().empty());

    queue.Open(Bytes(1024, 'g'));
    EXPECT_EQ(queue.Append(Bytes(88, 'j')), SendQueue::Appended::Queued) << "the greeting waits";
    std::span<const unsigned char> front = queue.Front();
    ASSERT_EQ(front.size(), 1112u);
    EXPECT_EQ(front[1023], 'g');
    EXPECT_EQ(front[1024], 'j');
    queue.Consume(1000);
    EXPECT_EQ(queue.Append(Bytes(1024, 'm')), SendQueue::Appended::Queued) << "112 bytes still wait";
    EXPECT_EQ(queue.Front().size(), 112u);
    queue.Consume(112);
    front = queue.Front();
    ASSERT_EQ(front.size(), 1024u);
    EXPECT_EQ(front[0], 'm');
    queue.Consume(1024);
    EXPECT_TRUE(queue.Front().empty());

    EXPECT_EQ(queue.Append(Bytes(1000, 'm')), SendQueue::Appended::First);
    EXPECT_EQ(queue.Front().size(), 1000u);
    EXPECT_EQ(queue.Append(Bytes(2000, 'm')), SendQueue::Appended::Queued) << "exactly the capacity";
    EXPECT_FALSE(queue.HasOverflowed());
    EXPECT_EQ(queue.Append(Bytes(1, 'm')), SendQueue::Appended::Overflowed);
    EXPECT_TRUE(queue.HasOverflowed());
    EXPECT_EQ(queue.Append(Bytes(1, 'm')), SendQueue::Appended::Dropped);
}

TEST(SendQueueOnTheWire, APeerThatReadsLateGetsEveryMessageWholeAndInOrder)
{
    ChatTranscript transcript;
    RecordingListener listener;
    int port = 0;
    const auto link = OpenServerOnFreePort(transcript, listener, port, {milliseconds(60000), 64u << 20});
    ASSERT_TRUE(link);
    const UniqueFd peer = RawConnect(port, kSmallReceiveBuffer);
    ASSERT_TRUE(peer.IsValid());
    ASSERT_TRUE(listener.WaitUntil([&] { return listener.Accepted() == 1; }));

    // Far more than the socket buffers hold, so most of it waits in the queue
    // and goes out in pieces that do not end where messages end.
    Position opening = Position::Initial(Colour::White);
    const MoveList moves = ComputeLegalMoves(opening);
    std::vector<unsigned char> expected;
    const TextMessageBytes greeting = BuildTextMessage(Utf8ToCp1252(kGreetingText));
    expected.insert(expected.end(), greeting.begin(), greeting.end());
    for (int i = 0; i < 5000; ++i) {
        const CMove& move = moves[static_cast<std::size_t>(i) % moves.size()];
        link->SendMove(move);
        const MoveMessageBytes moveBytes = *EncodeMoveMessage(move);
        expected.insert(expected.end(), moveBytes.begin(), moveBytes.end());
        const std::string line = "BLANCS>> ligne " + std::to_string(i) + ", déjà 5 €";
        link->SendText(line);
        const TextMessageBytes textBytes = BuildTextMessage(Utf8ToCp1252(line));
        expected.insert(expected.end(), textBytes.begin(), textBytes.end());
    }

    std::vector<unsigned char> received(expected.size());
    ASSERT_TRUE(RawReceive(peer.Get(), received));
    EXPECT_TRUE(received == expected);
    EXPECT_EQ(transcript.Text(), kClientConnectedText) << "nothing was lost";
}

// A peer that accepts the connection and never reads, against the window
// thread that keeps sending. Every call of the window thread into the link
// is timed.
struct StalledPeerCase {
    const char* name;
    NetworkRole mode;
    LinkLimits limits;
    bool closesFirst; // the window closes while the bytes still wait
};

// The stall bound of these cases can be set from outside, to measure the
// program's own 30 seconds: VELMOR_STALL_BOUND_MS=30000.
milliseconds TestStallBound()
{
    const char* value = std::getenv("VELMOR_STALL_BOUND_MS");
    return milliseconds(value != nullptr ? std::atoi(value) : 1500);
}

class StalledPeer : public testing::TestWithParam<StalledPeerCase> {
protected:
    void Connect()
    {
        const StalledPeerCase& c = GetParam();
        if (c.mode == NetworkRole::Server) {
            m_link = OpenServerOnFreePort(m_transcript, m_listener, m_port, c.limits);
            ASSERT_TRUE(m_link);
            m_peer = RawConnect(m_port, kSmallReceiveBuffer);
            ASSERT_TRUE(m_peer.IsValid());
            ASSERT_TRUE(m_listener.WaitUntil([&] { return m_listener.Accepted() == 1; }));
        } else {
            const UniqueFd listening = ReserveClosedPort(m_port);
            ::setsockopt(listening.Get(), SOL_SOCKET, SO_RCVBUF, &kSmallReceiveBuffer, sizeof kSmallReceiveBuffer);
            ASSERT_EQ(::listen(listening.Get(), 1), 0);
            m_link = CNetworkLink::Open(NetworkRole::Client, "127.0.0.1", m_port, m_transcript, m_listener, c.limits);
            ASSERT_TRUE(m_link);
            m_peer.Reset(::accept(listening.Get(), nullptr, nullptr));
            ASSERT_TRUE(m_peer.IsValid());
            // The accept only says the handshake is done; the link queues
            // sends once its thread has seen the connection, which its
            // reading of a first line from the peer proves.
            const auto hello = BuildTextMessage(Utf8ToCp1252("NOIRS>> bonjour"));
            ASSERT_TRUE(RawSend(m_peer.Get(), hello));
            ASSERT_TRUE(m_listener.WaitUntil([&] { return m_transcript.Text().find("bonjour") != std::string::npos; }));
        }
    }

    template <class Call>
    void Timed(Call call)
    {
        const Clock::time_point start = Clock::now();
        call();
        m_longestCall = std::max(m_longestCall, Clock::now() - start);
    }

    // Eight times what a socket's buffers can hold at most here.
    void SendWhileThePeerReadsNothing()
    {
        Position opening = Position::Initial(GetParam().mode == NetworkRole::Server ? Colour::White : Colour::Black);
        const CMove move = ComputeLegalMoves(opening).front();
        for (int i = 0; i < 8192; ++i) {
            Timed([&] { m_link->SendText("BLANCS>> y a quelqu'un? " + std::to_string(i)); });
            if (i % 64 == 0) {
                Timed([&] { m_link->SendMove(move); });
                Timed([&] { [[maybe_unused]] const auto taken = m_link->TakeReceivedMove(); });
                Timed([&] { [[maybe_unused]] const bool connected = m_link->HasSocket(); });
            }
        }
    }

    [[nodiscard]] std::string_view LossText() const
    {
        return GetParam().mode == NetworkRole::Server ? kServerLossText : kClientLossText;
    }

    // Polled without any sleep as synchronisation: each report wakes the wait.
    bool WaitForLoss(Clock::duration within)
    {
        const Clock::time_point deadline = Clock::now() + within;
        while (!m_transcript.Text().ends_with(LossText())) {
            if (Clock::now() > deadline)
                return false;
            m_listener.WaitUntil([&] { return m_transcript.Text().ends_with(LossText()); });
        }
        return true;
    }

    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    ChatTranscript m_transcript;
    RecordingListener m_listener;
    std::unique_ptr<CNetworkLink> m_link;
    int m_port = 0;
    UniqueFd m_peer;
    Clock::duration m_longestCall{};
};

TEST_P(StalledPeer, WindowNeverWaitsAndThePeerIsGivenUp)
{
    const StalledPeerCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Connect());
    const Clock::time_point start = Clock::now();
    SendWhileThePeerReadsNothing();
    const Clock::time_point sent = Clock::now();

    if (!c.closesFirst) {
        ASSERT_TRUE(WaitForLoss(c.limits.m_stallBound + std::chrono::seconds(30)));
        const Clock::duration lossAfter = Clock::now() - start;
        std::cout << "[ figures  ] " << c.name << ": longest window-thread call " << Ms(m_longestCall)
                  << " ms; sends took " << Ms(sent - start) << " ms; loss reported after " << Ms(lossAfter)
                  << " ms (stall bound " << c.limits.m_stallBound.count() << " ms)\n";
        RecordProperty("longest_call_ms", std::to_string(Ms(m_longestCall)));
        RecordProperty("loss_after_ms", std::to_string(Ms(lossAfter)));
        if (c.limits.m_stallBound > std::chrono::minutes(1)) {
            EXPECT_LT(lossAfter, std::chrono::minutes(1)) << "too much waited: given up at once";
        } else {
            EXPECT_GE(lossAfter, c.limits.m_stallBound) << "given up before the peer stalled that long";
        }
        // Later sends return at once too, and go nowhere.
        Timed([&] { m_link->SendText("BLANCS>> encore?"); });
        EXPECT_TRUE(m_link->HasSocket());
    }

    const Clock::time_point closing = Clock::now();
    m_link.reset();
    const Clock::duration closeTook = Clock::now() - closing;
    std::cout << "[ figures  ] " << c.name << ": closing took " << Ms(closeTook) << " ms\n";
    EXPECT_LT(closeTook, std::chrono::seconds(5));
    // Generous for a loaded machine: a call that waited on the socket would
    // take as long as the stall bound, or for ever.
    EXPECT_LT(m_longestCall, milliseconds(1000)) << "the window thread waited";
    const std::string text = m_transcript.Text();
    EXPECT_EQ(text.find(LossText()), c.closesFirst ? std::string::npos : text.size() - LossText().size())
        << "the loss is reported once, and only when the peer is given up";
}

INSTANTIATE_TEST_SUITE_P(
    Peers, StalledPeer,
    testing::Values(StalledPeerCase{"StallToServer", NetworkRole::Server, {TestStallBound(), 64u << 20}, false},
                    StalledPeerCase{"StallToClient", NetworkRole::Client, {TestStallBound(), 64u << 20}, false},
                    StalledPeerCase{"TooMuchWaitingToServer", NetworkRole::Server, {std::chrono::minutes(10)}, false},
                    StalledPeerCase{
                        "ClosedWhileBytesWait", NetworkRole::Server, {std::chrono::minutes(10), 64u << 20}, true}),
    [](const testing::TestParamInfo<StalledPeerCase>& info) { return std::string(info.param.name); });

} // namespace
