#include "network_link.h"

#include "tcp_socket.h"

#include "net/wire/cp1252.h"
#include "net/wire/message_reader.h"
#include "net/wire/text_message.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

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

// What the kernel still holds of what was written: not yet sent, or sent
// and not yet acknowledged by the peer's side.
std::size_t KernelBacklog(int socket)
{
    int bytes = 0;
    return ::ioctl(socket, SIOCOUTQ, &bytes) == 0 && bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

// A connection that comes while a client plays is refused at once: reset,
// not left in the backlog where its program would wait for ever.
void RefuseWaitingConnections(int listenSocket)
{
    for (;;) {
        UniqueFd other(::accept4(listenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!other.IsValid())
            return;
        const linger reset{1, 0};
        ::setsockopt(other.Get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
}

// The network thread's one wait on a connected, non-blocking socket: while
// it waits for the peer's next bytes it writes whatever the send queue holds
// as fast as the peer takes it. The wait ends, and with it the connection, when
// the link is being destroyed, when the peer leaves, or when the peer has
// taken nothing of what waits for it for too long or too much waits. What the
// peer has taken is what was written less what the kernel still holds, so a
// peer that stops reading is seen as soon as its side stops acknowledging.
class Connection : public IByteSource {
public:
    struct Setting {
        int m_socket;
        int m_wakeFd;
        int m_listenSocket; // negative while other connections may wait
        std::chrono::steady_clock::time_point m_refuseOthersFrom;
    };

    Connection(const Setting& setting, const std::atomic<bool>& stopping, SendQueue& queue,
               std::chrono::milliseconds stallBound)
        : m_setting(setting), m_stopping(stopping), m_queue(queue), m_stallBound(stallBound)
    {
    }

    [[nodiscard]] bool WasAbandoned() const { return m_abandoned; }

    std::ptrdiff_t ReadSome(std::span<unsigned char> buffer) override
    {
        for (;;) {
            const std::size_t backlog = KernelBacklog(m_setting.m_socket);
            m_queue.SetKernelBacklog(backlog);
            if (m_queue.HasOverflowed())
                return Abandon();
            const std::span<const unsigned char> waiting = m_queue.Front();
            const std::optional<int> timeoutMs = MsUntilStalled(!waiting.empty() || backlog > 0, backlog);
            if (timeoutMs && *timeoutMs <= 0)
                return Abandon();
            const auto now = std::chrono::steady_clock::now();
            const bool refuseOthers = now >= m_setting.m_refuseOthersFrom;
            pollfd fds[3] = {{m_setting.m_socket, static_cast<short>(POLLIN | (waiting.empty() ? 0 : POLLOUT)), 0},
                             {m_setting.m_wakeFd, POLLIN, 0},
                             {refuseOthers ? m_setting.m_listenSocket : -1, POLLIN, 0}};
            if (::poll(fds, 3, refuseOthers ? PollTimeout(timeoutMs) : UntilRefusing(now, timeoutMs)) < 0) {
                if (errno == EINTR)
                    continue;
                return -1;
            }
            if (fds[1].revents != 0) {
                DrainWakes();
                if (m_stopping)
                    return -1;
            }
            if (fds[2].revents != 0)
                RefuseWaitingConnections(m_setting.m_listenSocket);
            if ((fds[0].revents & POLLOUT) != 0 && !Write(waiting))
                return -1;
            if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                const ssize_t count = ::recv(m_setting.m_socket, buffer.data(), buffer.size(), 0);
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
            const ssize_t sent = ::send(m_setting.m_socket, waiting.data(), waiting.size(), MSG_NOSIGNAL);
            if (sent <= 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return;
            m_queue.Consume(static_cast<std::size_t>(sent));
        }
    }

private:
    // While bytes wait the clock is looked at ten times per bound, so that
    // the peer's last progress is seen late by a tenth of the bound at most.
    [[nodiscard]] int PollTimeout(std::optional<int> msUntilStalled) const
    {
        if (!msUntilStalled)
            return -1;
        const auto step = std::max<std::chrono::milliseconds::rep>(m_stallBound.count() / 10, 1);
        return static_cast<int>(std::min<std::chrono::milliseconds::rep>(*msUntilStalled, step));
    }

    // Until others are refused the wait also ends when they start to be, so
    // that one that came meanwhile is reset then, not at the next message.
    [[nodiscard]] int UntilRefusing(std::chrono::steady_clock::time_point now, std::optional<int> msUntilStalled) const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_setting.m_refuseOthersFrom - now).count();
        const int timeout = PollTimeout(msUntilStalled);
        const auto bound = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left, 1));
        return timeout < 0 ? bound : std::min(timeout, bound);
    }

    // Nothing while nothing waits; the clock restarts whenever the peer takes some.
    std::optional<int> MsUntilStalled(bool dataWaits, std::size_t backlog)
    {
        using namespace std::chrono;
        const std::uint64_t taken = m_written - backlog;
        const steady_clock::time_point now = steady_clock::now();
        if (!dataWaits) {
            m_takenAtLastProgress = taken;
            m_lastProgress.reset();
            return std::nullopt;
        }
        if (!m_lastProgress || taken != m_takenAtLastProgress) {
            m_takenAtLastProgress = taken;
            m_lastProgress = now;
        }
        const auto left = ceil<milliseconds>(*m_lastProgress + m_stallBound - now);
        return static_cast<int>(std::max<milliseconds::rep>(left.count(), 0));
    }

    // False when the connection has failed.
    bool Write(std::span<const unsigned char> waiting)
    {
        const ssize_t sent = ::send(m_setting.m_socket, waiting.data(), waiting.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            m_queue.Consume(static_cast<std::size_t>(sent));
            m_written += static_cast<std::uint64_t>(sent);
            return true;
        }
        return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }

    // The peer is treated as gone; it reads an end rather than stale bytes
    // should it ever start reading again.
    std::ptrdiff_t Abandon()
    {
        m_abandoned = true;
        ::shutdown(m_setting.m_socket, SHUT_RDWR);
        return -1;
    }

    void DrainWakes() const
    {
        char bytes[64];
        while (::read(m_setting.m_wakeFd, bytes, sizeof bytes) > 0) {
        }
    }

    const Setting m_setting;
    const std::atomic<bool>& m_stopping;
    SendQueue& m_queue;
    const std::chrono::milliseconds m_stallBound;
    std::uint64_t m_written = 0; // every byte handed to the kernel
    std::uint64_t m_takenAtLastProgress = 0;
    std::optional<std::chrono::steady_clock::time_point> m_lastProgress;
    bool m_abandoned = false;
};

} // namespace

std::string ConnectingText(std::string_view serverAddress, int port)
{
    return "*** Connexion à " + std::string(serverAddress) + " (port " + std::to_string(port) + ") en cours...\n";
}

std::unique_ptr<CNetworkLink> CNetworkLink::Open(NetworkRole role, std::string serverAddress, int port,
                                                 ChatTranscript& transcript, INetworkListener& listener,
                                                 LinkLimits limits)
{
    std::unique_ptr<CNetworkLink> link(
        new CNetworkLink(role, std::move(serverAddress), port, transcript, listener, limits));
    // Neither end ever blocks: a wake that finds the pipe full is one already due.
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    link->m_wakeRead.Reset(wake[0]);
    link->m_wakeWrite.Reset(wake[1]);
    if (role == NetworkRole::Server) {
        if (!link->Listen())
            return nullptr;
        link->m_hThread = std::thread(&CNetworkLink::ServerReceiveThread, link.get());
    } else {
        // Shown before the thread starts, so it comes before anything the connection writes.
        transcript.Append(ConnectingText(link->m_serverAddress, port));
        link->m_hThread = std::thread(&CNetworkLink::ClientReceiveThread, link.get());
    }
    return link;
}

CNetworkLink::CNetworkLink(NetworkRole role, std::string serverAddress, int port, ChatTranscript& transcript,
                           INetworkListener& listener, LinkLimits limits)
    : m_role(role), m_port(port), m_serverAddress(std::move(serverAddress)), m_transcript(transcript),
      m_listener(listener), m_limits(limits), m_sendQueue(limits.m_maxQueuedBytes)
{
}

CNetworkLink::~CNetworkLink()
{
    m_stopping = true;
    Wake();
    if (m_hThread.joinable())
        m_hThread.join();
}

bool CNetworkLink::HasSocket() const { return m_accepted.load(); }

void CNetworkLink::SendMove(const CMove& move)
{
    if (const std::optional<MoveMessageBytes> message = EncodeMoveMessage(move)) {
        if (m_accepted)
            m_moveMade = true;
        Queue(*message);
    }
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
    const std::lock_guard lock(m_inboundMutex);
    DeliverFrontTexts();
    if (m_inbound.empty())
        return std::nullopt;
    const MoveMessageBytes message = std::get<MoveMessageBytes>(m_inbound.front());
    m_inbound.pop_front();
    m_judging = true;
    return message;
}

bool CNetworkLink::DeliverArrivedTexts()
{
    const std::lock_guard lock(m_inboundMutex);
    DeliverFrontTexts();
    return !m_inbound.empty();
}

void CNetworkLink::DeliverFrontTexts()
{
    m_judging = false;
    bool delivered = false;
    while (!m_inbound.empty() && std::holds_alternative<std::string>(m_inbound.front())) {
        m_transcript.Append(std::get<std::string>(m_inbound.front()));
        m_inbound.pop_front();
        delivered = true;
    }
    if (delivered)
        m_listener.OnTranscriptChanged();
}

void CNetworkLink::ReceiveText(std::string text)
{
    {
        const std::lock_guard lock(m_inboundMutex);
        if (m_judging || !m_inbound.empty()) {
            m_inbound.emplace_back(std::move(text));
            return;
        }
        m_transcript.Append(text);
    }
    m_listener.OnTranscriptChanged();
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
    for (;;) {
        m_connection = AcceptClient();
        if (!m_connection.IsValid())
            return;
        m_transcript.Replace(kClientConnectedText);
        m_listener.OnTranscriptChanged();
        // The greeting opens the queue, so no send of the window thread can come
        // first or interleave with it.
        m_sendQueue.Open(BuildTextMessage(Utf8ToCp1252(kGreetingText)));
        m_accepted = true;
        m_listener.OnClientAccepted();
        if (ReceiveLoop(m_connection.Get()) != Ending::Stray)
            break;
        m_sendQueue.Close();
        m_connection.Reset();
        m_accepted = false;
        ReceiveText(std::string(kStrayConnectionText));
        m_listener.OnClientAccepted();
    }
    EndConnection(kServerLossText);
}

void CNetworkLink::ClientReceiveThread()
{
    m_connection = ConnectToServer();
    if (m_connection.IsValid()) {
        m_sendQueue.Open({});
        m_accepted = true;
        ReceiveLoop(m_connection.Get());
    }
    EndConnection(kClientLossText);
}

UniqueFd CNetworkLink::AcceptClient() const
{
    for (;;) {
        if (WaitFor(m_listenSocket.Get(), POLLIN, m_wakeRead.Get()) == WaitResult::Woken)
            return UniqueFd();
        UniqueFd client(::accept4(m_listenSocket.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (client.IsValid()) {
            SendEachMessageAtOnce(client.Get());
            UseKeepAlive(client.Get());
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
    // unreachable server keeps the connection pending, and bounds the wait
    // far below the kernel's two minutes of retries.
    const sockaddr_in address = AddressOf(host.s_addr, m_port);
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS)
            return UniqueFd();
        const auto timeoutMs = static_cast<int>(m_limits.m_connectTimeout.count());
        if (WaitFor(socket.Get(), POLLOUT, m_wakeRead.Get(), timeoutMs) != WaitResult::Ready)
            return UniqueFd();
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return UniqueFd();
    }
    SendEachMessageAtOnce(socket.Get());
    UseKeepAlive(socket.Get());
    return socket;
}

void CNetworkLink::UseKeepAlive(int socket) const
{
    ::UseKeepAlive(socket, m_limits.m_keepAliveIdle, m_limits.m_keepAliveInterval, m_limits.m_keepAliveProbes);
}

CNetworkLink::Ending CNetworkLink::ReceiveLoop(int socket)
{
    using std::chrono::steady_clock;
    const steady_clock::time_point connected = steady_clock::now();
    // A server's further connections wait in the backlog while this one may
    // still turn out a stray; then they are refused.
    const Connection::Setting setting{socket, m_wakeRead.Get(), m_listenSocket.IsValid() ? m_listenSocket.Get() : -1,
                                      connected + m_limits.m_strayBound};
    Connection source(setting, m_stopping, m_sendQueue, m_limits.m_stallBound);
    bool heard = false;
    while (const std::optional<WireMessage> message = ReadWireMessage(source)) {
        heard = true;
        if (const auto* move = std::get_if<MoveMessageBytes>(&*message)) {
            m_moveMade = true;
            {
                const std::lock_guard lock(m_inboundMutex);
                m_inbound.emplace_back(*move);
            }
            m_listener.OnMoveArrived();
        } else {
            ReceiveText(Cp1252ToUtf8(TextOfMessage(std::get<TextMessageBytes>(*message))) + "\n");
        }
    }
    source.FlushWhatFits();
    if (m_stopping)
        return Ending::Stopped;
    // However long it stayed, a connection that said nothing was no client:
    // the waiting game is not its to end.
    const bool strays = m_limits.m_strayBound > std::chrono::milliseconds(0);
    return m_role == NetworkRole::Server && strays && !heard && !m_moveMade && !source.WasAbandoned() ? Ending::Stray
                                                                                                      : Ending::Lost;
}

void CNetworkLink::EndConnection(std::string_view lossText)
{
    m_sendQueue.Close();
    if (m_stopping)
        return;
    m_ended = true;
    ReceiveText(std::string(lossText));
    m_listener.OnConnectionEnded();
}
