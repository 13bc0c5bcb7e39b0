/*
 * Lets tests run real TCP connections inside one process and wait for what a link reports. One
 * port search serves both the server opener and the port reserver, which differ only in what they
 * try on each candidate. Link callbacks all go through one function that counts under a mutex and
 * wakes the waiter, which then checks its condition again. The raw socket functions let a test
 * play the peer itself.
 */
#include "loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

constexpr int kFirstPort = 1024;
// Both ends are included: 9999 - 1024 + 1 = 8976 ports.
constexpr int kPortCount = 9999 - kFirstPort + 1;

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Tests running side by side start their search at different ports.
template <class TryPort>
bool ForEachCandidatePort(TryPort tryPort)
{
    // The counter outlives the call, so the next search goes on after the last port tried. Each
    // caller's lambda instantiates the template anew and so has its own counter. Process 1000
    // starts at 131000 % 8976 = 5336, port 6360, then tries 6361.
    static int next = static_cast<int>(::getpid()) * 131;
    for (int i = 0; i < kPortCount; ++i) {
        const int port = kFirstPort + (next++ % kPortCount);
        if (tryPort(port))
            return true;
    }
    return false;
}

} // namespace

void RecordingListener::OnClientAccepted() { Report(m_accepted); }
void RecordingListener::OnMoveArrived() { Report(m_movesArrived); }
void RecordingListener::OnTranscriptChanged() { Report(m_transcriptChanges); }
void RecordingListener::OnConnectionEnded() { Report(m_ends); }

void RecordingListener::Report(int& counter)
{
    {
        const std::lock_guard lock(m_mutex);
        ++counter;
        ++m_reports;
    }
    m_changed.notify_all();
}

bool RecordingListener::WaitUntil(const std::function<bool()>& condition)
{
    // The condition is checked without the lock (it may take it itself), so a
    // report that comes while it is checked must still end the wait after it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::unique_lock lock(m_mutex);
    for (;;) {
        // If 4 reports were seen and a fifth comes during the check, the predicate below is
        // already true and the loop checks again without sleeping.
        const int reportsSeen = m_reports;
        lock.unlock();
        if (condition())
            return true;
        lock.lock();
        if (!m_changed.wait_until(lock, deadline, [&] { return m_reports != reportsSeen; })) {
            lock.unlock();
            return condition();
        }
    }
}

// Takes the lock that Report counts under; WaitUntil has released it by then, so a condition may
// call this.
int RecordingListener::Accepted()
{
    const std::lock_guard lock(m_mutex);
    return m_accepted;
}

int RecordingListener::MovesArrived()
{
    const std::lock_guard lock(m_mutex);
    return m_movesArrived;
}

int RecordingListener::TranscriptChanges()
{
    const std::lock_guard lock(m_mutex);
    return m_transcriptChanges;
}

int RecordingListener::Ends()
{
    const std::lock_guard lock(m_mutex);
    return m_ends;
}

LinkLimits WithoutStrays(LinkLimits limits)
{
    limits.m_strayBound = std::chrono::milliseconds(0);
    return limits;
}

// A null link counts as a port that cannot be used and moves the search on; the result is null
// once every candidate has failed.
std::unique_ptr<CNetworkLink> OpenServerOnFreePort(ChatTranscript& transcript, INetworkListener& listener, int& port,
                                                   LinkLimits limits)
{
    std::unique_ptr<CNetworkLink> link;
    ForEachCandidatePort([&](int candidate) {
        port = candidate;
        link = CNetworkLink::Open(NetworkRole::Server, "", candidate, transcript, listener, limits);
        return link != nullptr;
    });
    return link;
}

// The port stays taken only while the returned descriptor is open, so the caller must keep it.
UniqueFd ReserveClosedPort(int& port)
{
    UniqueFd socket;
    ForEachCandidatePort([&](int candidate) {
        socket.Reset(::socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address = Loopback(candidate);
        port = candidate;
        return ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    });
    return socket;
}

UniqueFd RawConnect(int port, int receiveBuffer)
{
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM, 0));
    // The size must be set before connecting, because the TCP window is negotiated during the
    // handshake.
    if (receiveBuffer > 0)
        ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const sockaddr_in address = Loopback(port);
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        socket.Reset();
    return socket;
}

bool RawSend(int socket, std::span<const unsigned char> bytes)
{
    while (!bytes.empty()) {
        // A send may take only part: 4 of 10 bytes leaves 6 for the next round. MSG_NOSIGNAL turns
        // a closed peer into an error instead of a SIGPIPE that would end the test process.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return true;
}

bool RawReceive(int socket, std::span<unsigned char> bytes)
{
    while (!bytes.empty()) {
        // Zero means the peer closed before the span was full; bytes already received stay in the
        // buffer.
        const ssize_t count = ::recv(socket, bytes.data(), bytes.size(), 0);
        if (count <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

// The two ends mirror each other: if `peer` has local port 40000, the socket sought has remote
// port 40000. Descriptors that are not connected sockets fail getpeername and are passed over.
int OwnSocketFacing(int peer)
{
    sockaddr_in peerAddress{};
    socklen_t length = sizeof peerAddress;
    ::getsockname(peer, reinterpret_cast<sockaddr*>(&peerAddress), &length);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in remote{};
        socklen_t size = sizeof remote;
        if (fd != peer && ::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &size) == 0
            && remote.sin_port == peerAddress.sin_port)
            return fd;
    }
    return -1;
}

KeepAlive KeepAliveOf(int socket)
{
    const auto option = [socket](int level, int name) {
        int value = 0;
        socklen_t size = sizeof value;
        ::getsockopt(socket, level, name, &value, &size);
        return value;
    };
    // Filled by position, so the order must follow KeepAlive's fields.
    return {option(SOL_SOCKET, SO_KEEPALIVE) != 0, option(IPPROTO_TCP, TCP_KEEPIDLE),
            option(IPPROTO_TCP, TCP_KEEPINTVL), option(IPPROTO_TCP, TCP_KEEPCNT)};
}
