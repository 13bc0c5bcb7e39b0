#include "network_link.h"

#include "net/wire/cp1252.h"
#include "net/wire/message_reader.h"
#include "net/wire/text_message.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

constexpr int kListenBacklog = 4;
constexpr int kAcceptRetryPauseMs = 100;

enum class WaitResult { Ready, Woken, TimedOut };

// Blocks until `fd` is ready for `events` or the wake pipe has been written;
// poll() ignores a negative `fd`, which leaves a plain wait on the pipe.
WaitResult WaitFor(int fd, short events, int wakeFd, int timeoutMs = -1)
{
    pollfd fds[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        const int count = ::poll(fds, 2, timeoutMs);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || fds[1].revents != 0)
            return WaitResult::Woken;
        return count == 0 ? WaitResult::TimedOut : WaitResult::Ready;
    }
}

void PauseUnlessWoken(int wakeFd, int ms) { WaitFor(-1, 0, wakeFd, ms); }

// Every message is a whole move or chat line that the peer waits for: waiting
// to coalesce it with the next one would only delay a move behind a chat line.
void SendEachMessageAtOnce(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

sockaddr_in AddressOf(in_addr_t host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = host;
    return address;
}

// The network thread's one wait on a connected, non-blocking socket: while
// it waits for the peer's next bytes it writes whatever the send queue holds
// as fast as the peer takes it. The wait ends, and with it the connection, when
// the link is being destroyed, when the peer leaves, or when the peer has
// taken nothing of what waits for it for too long or too much waits.
class Connection : public IByteSource {
public:
    Connection(int socket, int wakeFd, const std::atomic<bool>& stopping, SendQueue& queue,
               std::chrono::milliseconds stallBound)
        : m_socket(socket), m_wakeFd(wakeFd), m_stopping(stopping), m_queue(queue), m_stallBound(stallBound)
    {
    }

    std::ptrdiff_t ReadSome(std::span<unsigned char> buffer) override
    {
        for (;;) {
            if (m_queue.HasOverflowed())
                return Abandon();
            const std::span<const unsigned char> waiting = m_queue.Front();
            const std::optional<int> timeoutMs = MsUntilStalled(!waiting.empty());
            if (timeoutMs && *timeoutMs <= 0)
                return Abandon();
            pollfd fds[2] = {{m_socket, static_cast<short>(POLLIN | (waiting.empty() ? 0 : POLLOUT)), 0},
                             {m_wakeFd, POLLIN, 0}};
            if (::poll(fds, 2, timeoutMs.value_or(-1)) < 0) {
                if (errno == EINTR)
                    continue;
                return -1;
            }
            if (fds[1].revents != 0) {
                DrainWakes();
                if (m_stopping)
                    return -1;
            }
            if ((fds[0].revents & POLLOUT) != 0 && !Write(waiting))
                return -1;
            if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                const ssize_t count = ::recv(m_socket, buffer.data(), buffer.size(), 0);
                if (count >= 0)
                    return count;
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                    return -1;
            }
        }
    }

    // What waits and fits in the socket now; never waits for the peer.
    void FlushWhatFits()
    {
        if (m_abandoned)
            return;
        for (std::span<const unsigned char> waiting = m_queue.Front(); !waiting.empty(); waiting = m_queue.Front()) {
            const ssize_t sent = ::send(m_socket, waiting.data(), waiting.size(), MSG_NOSIGNAL);
            if (sent <= 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return;
            m_queue.Consume(static_cast<std::size_t>(sent));
        }
    }

private:
    // Nothing while nothing waits; the clock restarts whenever the peer takes some.
    std::optional<int> MsUntilStalled(bool dataWaits)
    {
        using namespace std::chrono;
        if (!dataWaits) {
            m_waitingSince.reset();
            return std::nullopt;
        }
        const steady_clock::time_point now = steady_clock::now();
        if (!m_waitingSince)
            m_waitingSince = now;
        const auto left = ceil<milliseconds>(*m_waitingSince + m_stallBound - now);
        return static_cast<int>(std::max<milliseconds::rep>(left.count(), 0));
    }

    // False when the connection has failed.
    bool Write(std::span<const unsigned char> waiting)
    {
        const ssize_t sent = ::send(m_socket, waiting.data(), waiting.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            m_queue.Consume(static_cast<std::size_t>(sent));
            m_waitingSince = std::chrono::steady_clock::now();
            return true;
        }
        return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }

    // The peer is treated as gone; it reads an end rather than stale bytes
    // should it ever start reading again.
    std::ptrdiff_t Abandon()
    {
        m_abandoned = true;
        ::shutdown(m_socket, SHUT_RDWR);
        return -1;
    }

    void DrainWakes() const
    {
        char bytes[64];
        while (::read(m_wakeFd, bytes, sizeof bytes) > 0) {
        }
    }

    int m_socket;
    int m_wakeFd;
    const std::atomic<bool>& m_stopping;
    SendQueue& m_queue;
    const std::chrono::milliseconds m_stallBound;
    std::optional<std::chrono::steady_clock::time_point> m_waitingSince;
    bool m_abandoned = false;
};

} // namespace

std::unique_ptr<CNetworkLink> CNetworkLink::Open(char mode, std::string serverAddress, int port,
                                                 ChatTranscript& transcript, INetworkListener& listener,
                                                 SendLimits limits)
{
    std::unique_ptr<CNetworkLink> link(
        new CNetworkLink(mode, std::move(serverAddress), port, transcript, listener, limits));
    // Neither end ever blocks: a wake that finds the pipe full is one already due.
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    link->m_wakeRead.Reset(wake[0]);
    link->m_wakeWrite.Reset(wake[1]);
    if (mode == 's') {
        if (!link->Listen())
            return nullptr;
        link->m_hThread = std::thread(&CNetworkLink::ServerReceiveThread, link.get());
    } else {
        link->m_hThread = std::thread(&CNetworkLink::ClientReceiveThread, link.get());
    }
    return link;
}

CNetworkLink::CNetworkLink(char mode, std::string serverAddress, int port, ChatTranscript& transcript,
                           INetworkListener& listener, SendLimits limits)
    : m_mode(mode), m_port(port), m_serverAddress(std::move(serverAddress)), m_transcript(transcript),
      m_listener(listener), m_stallBound(limits.m_stallBound), m_sendQueue(limits.m_maxQueuedBytes)
{
}

CNetworkLink::~CNetworkLink()
{
    m_stopping = true;
    Wake();
    if (m_hThread.joinable())
        m_hThread.join();
}

bool CNetworkLink::HasSocket() const { return m_mode != 's' || m_accepted.load(); }

void CNetworkLink::SendMove(const CMove& move)
{
    if (const std::optional<MoveMessageBytes> message = EncodeMoveMessage(move))
        Queue(*message);
}

void CNetworkLink::SendText(std::string_view utf8Text) { Queue(BuildTextMessage(Utf8ToCp1252(utf8Text))); }

void CNetworkLink::Queue(std::span<const unsigned char> message)
{
    const SendQueue::Appended appended = m_sendQueue.Append(message);
    if (appended == SendQueue::Appended::First || appended == SendQueue::Appended::Overflowed)
        Wake();
}

void CNetworkLink::Wake() const
{
    if (!m_wakeWrite.IsValid())
        return;
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite.Get(), &wake, 1);
}

std::optional<MoveMessageBytes> CNetworkLink::TakeReceivedMove()
{
    const std::lock_guard lock(m_movesMutex);
    if (m_receivedMoves.empty())
        return std::nullopt;
    const MoveMessageBytes message = m_receivedMoves.front();
    m_receivedMoves.pop_front();
    return message;
}

bool CNetworkLink::Listen()
{
    m_listenSocket.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!m_listenSocket.IsValid())
        return false;
    // A server started again soon after a game must find its port free,
    // though the last connection may still linger in TIME_WAIT.
    const int reuse = 1;
    ::setsockopt(m_listenSocket.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const sockaddr_in address = AddressOf(htonl(INADDR_ANY), m_port);
    return ::bind(m_listenSocket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
           && ::listen(m_listenSocket.Get(), kListenBacklog) == 0;
}

void CNetworkLink::ServerReceiveThread()
{
    m_connection = AcceptClient();
    if (!m_connection.IsValid())
        return;
    m_transcript.Replace(kClientConnectedText);
    m_listener.OnTranscriptChanged(false);
    // The greeting opens the queue, so no send of the window thread can come
    // first or interleave with it.
    m_sendQueue.Open(BuildTextMessage(Utf8ToCp1252(kGreetingText)));
    m_accepted = true;
    m_listener.OnClientAccepted();
    ReceiveLoop(m_connection.Get(), kServerLossText);
}

void CNetworkLink::ClientReceiveThread()
{
    m_connection = ConnectToServer();
    if (m_connection.IsValid())
        m_sendQueue.Open({});
    ReceiveLoop(m_connection.Get(), kClientLossText);
}

UniqueFd CNetworkLink::AcceptClient() const
{
    for (;;) {
        if (WaitFor(m_listenSocket.Get(), POLLIN, m_wakeRead.Get()) == WaitResult::Woken)
            return UniqueFd();
        UniqueFd client(::accept4(m_listenSocket.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (client.IsValid()) {
            SendEachMessageAtOnce(client.Get());
            return client;
        }
        // A client that gave up before being accepted leaves nothing to wait for;
        // anything else (out of descriptors...) may pass, so try again calmly.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
            PauseUnlessWoken(m_wakeRead.Get(), kAcceptRetryPauseMs);
    }
}

UniqueFd CNetworkLink::ConnectToServer() const
{
    in_addr host{};
    if (::inet_pton(AF_INET, m_serverAddress.c_str(), &host) != 1)
        return UniqueFd();
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.IsValid())
        return UniqueFd();
    // Connecting without blocking lets the link be destroyed while an
    // unreachable server keeps the connection pending.
    const sockaddr_in address = AddressOf(host.s_addr, m_port);
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS)
            return UniqueFd();
        if (WaitFor(socket.Get(), POLLOUT, m_wakeRead.Get()) == WaitResult::Woken)
            return UniqueFd();
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return UniqueFd();
    }
    SendEachMessageAtOnce(socket.Get());
    return socket;
}

void CNetworkLink::ReceiveLoop(int socket, std::string_view lossText)
{
    if (socket >= 0) {
        Connection source(socket, m_wakeRead.Get(), m_stopping, m_sendQueue, m_stallBound);
        while (const std::optional<WireMessage> message = ReadWireMessage(source)) {
            if (const auto* move = std::get_if<MoveMessageBytes>(&*message)) {
                {
                    const std::lock_guard lock(m_movesMutex);
                    m_receivedMoves.push_back(*move);
                }
                m_listener.OnMoveArrived();
            } else {
                const auto& text = std::get<TextMessageBytes>(*message);
                m_transcript.Append(Cp1252ToUtf8(TextOfMessage(text)) + "\n");
                m_listener.OnTranscriptChanged(true);
            }
        }
        source.FlushWhatFits();
    }
    m_sendQueue.Close();
    if (m_stopping)
        return;
    m_transcript.Append(lossText);
    m_listener.OnTranscriptChanged(false);
}
