#include "tests/support/loopback.h"

#include "net/dxp_socket/socket_link.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using dxp::LinkLimits;
using dxp::SocketLink;

// Velmor's end of a socket pair, and the other end as a peer that does
// what the test says.
struct Pair {
    explicit Pair(LinkLimits limits = {})
    {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        m_link = SocketLink::Adopt(UniqueFd(fds[0]), limits);
        m_peer.Reset(fds[1]);
    }
    std::string PeerReads()
    {
        char buffer[256];
        const ssize_t count = ::recv(m_peer.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
        return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
    }
    std::unique_ptr<SocketLink> m_link;
    UniqueFd m_peer;
};

TEST(DxpSocket, WritesWhatWaitsAndReturnsWhatArrives)
{
    Pair pair;
    pair.m_link->Send(std::string("E00\0", 4));
    std::string received;
    EXPECT_EQ(pair.m_link->Pump(50ms, received), SocketLink::State::Open);
    EXPECT_EQ(pair.PeerReads(), std::string("E00\0", 4));
    ASSERT_EQ(::send(pair.m_peer.Get(), "K0\0", 3, 0), 3);
    EXPECT_EQ(pair.m_link->Pump(5s, received), SocketLink::State::Open);
    EXPECT_EQ(received, std::string("K0\0", 3));
}

// The owner's wake-up ends a wait however long it was meant to be, so that
// what it queued goes out at once; the socket stays as it was.
TEST(DxpSocket, AWakeUpEndsTheWait)
{
    Pair pair;
    const UniqueFd wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    ASSERT_TRUE(wake.IsValid());
    const std::uint64_t one = 1;
    ASSERT_EQ(::write(wake.Get(), &one, sizeof one), static_cast<ssize_t>(sizeof one));
    std::string received;
    EXPECT_EQ(pair.m_link->Pump(std::chrono::hours(1), received, wake.Get()), SocketLink::State::Open);
    EXPECT_EQ(received, "");
}

// As the own protocol's: a peer whose host vanished is noticed.
TEST(DxpSocket, ATcpConnectionIsKeptAlive)
{
    int port = 0;
    ReserveClosedPort(port).Reset();
    LinkLimits limits;
    limits.m_keepAliveIdle = 7s;
    limits.m_keepAliveInterval = 3s;
    limits.m_keepAliveProbes = 2;
    std::unique_ptr<SocketLink> accepted;
    std::thread server([&] {
        dxp::ConnectFailure failure;
        accepted = SocketLink::Accept(port, failure, limits);
    });
    UniqueFd peer;
    for (int attempt = 0; attempt < 200 && !peer.IsValid(); ++attempt) {
        peer = RawConnect(port);
        if (!peer.IsValid())
            std::this_thread::sleep_for(10ms);
    }
    server.join();
    ASSERT_TRUE(accepted && peer.IsValid());
    const int own = OwnSocketFacing(peer.Get());
    ASSERT_GE(own, 0);
    EXPECT_EQ(KeepAliveOf(own), (KeepAlive{true, 7, 3, 2}));
}

TEST(DxpSocket, APeerThatClosesIsGone)
{
    Pair pair;
    pair.m_peer.Reset();
    std::string received;
    EXPECT_EQ(pair.m_link->Pump(5s, received), SocketLink::State::PeerClosed);
    EXPECT_NE(pair.m_link->StateText().find("a fermé la connexion"), std::string::npos);
}

// The peer reads nothing: once the socket is full, what waits has not moved
// for the stall bound and the connection goes, whatever is still to send.
TEST(DxpSocket, APeerThatStopsReadingIsDroppedAfterTheStallBound)
{
    Pair pair(LinkLimits{200ms, std::size_t{64} << 20});
    const std::string chat = std::string(127, 'C') + '\0';
    std::string received;
    SocketLink::State state = SocketLink::State::Open;
    for (int i = 0; i < 100000 && state == SocketLink::State::Open; ++i) {
        pair.m_link->Send(chat);
        state = pair.m_link->Pump(1ms, received);
    }
    for (int i = 0; i < 100 && state == SocketLink::State::Open; ++i)
        state = pair.m_link->Pump(100ms, received);
    EXPECT_EQ(state, SocketLink::State::Stalled);
    EXPECT_NE(pair.m_link->StateText().find("ne lit plus rien"), std::string::npos);
}

TEST(DxpSocket, MoreThanTheBoundWaitingDropsThePeerAtOnce)
{
    Pair pair(LinkLimits{30s, 1000});
    pair.m_link->Send(std::string(999, 'C'));
    EXPECT_EQ(pair.m_link->GetState(), SocketLink::State::Open);
    pair.m_link->Send("CC");
    EXPECT_EQ(pair.m_link->GetState(), SocketLink::State::Overflowed);
    std::string received;
    EXPECT_EQ(pair.m_link->Pump(10ms, received), SocketLink::State::Overflowed);
    EXPECT_NE(pair.m_link->StateText().find("plus de 1000 octets en attente"), std::string::npos);
}

} // namespace
