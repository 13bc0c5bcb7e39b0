#include "network_link.h"

#include "cp1252.h"
#include "message_reader.h"
#include "text_message.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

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

// The whole block or nothing more: a send that fails is dropped without a
// word, and a peer that has gone must not raise SIGPIPE.
void SendWhole(int socket, std::span<const unsigned char> block)
{
    while (socket >= 0 && !block.empty()) {
        const ssize_t sent = ::send(socket, block.data(), block.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return;
        block = block.subspan(static_cast<std::size_t>(sent));
    }
}

bool SetBlocking(int fd, bool blocking)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return false;
    return ::fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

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

// Reads a connected socket, giving up as soon as the link is being destroyed.
class SocketSource : public IByteSource {
public:
    SocketSource(int socket, int wakeFd) : m_socket(socket), m_wakeFd(wakeFd) {}

    std::ptrdiff_t ReadSome(std::span<unsigned char> buffer) override
    {
        for (;;) {
            if (WaitFor(m_socket, POLLIN, m_wakeFd) == WaitResult::Woken)
                return -1;
            const ssize_t count = ::recv(m_socket, buffer.data(), buffer.size(), 0);
            if (count >= 0 || errno != EINTR)
                return count;
        }
    }

private:
    int m_socket;
    int m_wakeFd;
};

} // namespace

std::unique_ptr<CNetworkLink> CNetworkLink::Open(char mode, std::string serverAddress, int port,
                                                 ChatTranscript& transcript,
                                                 INetworkListener& listener)
{
    std::unique_ptr<CNetworkLink> link(
        new CNetworkLink(mode, std::move(serverAddress), port, transcript, listener));
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0)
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

CNetworkLink::CNetworkLink(char mode, std::string serverAddress, int port,
                           ChatTranscript& transcript, INetworkListener& listener)
    : m_mode(mode),
      m_port(port),
      m_serverAddress(std::move(serverAddress)),
      m_transcript(transcript),
      m_listener(listener)
{
}

CNetworkLink::~CNetworkLink()
{
    m_stopping = true;
    if (m_wakeWrite.IsValid()) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite.Get(), &wake, 1);
    }
    if (m_hThread.joinable())
        m_hThread.join();
}

bool CNetworkLink::HasSocket() const { return m_mode != 's' || m_socket.load() >= 0; }

void CNetworkLink::SendMove(const CMove& move) const
{
    if (const std::optional<MoveMessageBytes> message = EncodeMoveMessage(move))
        SendBlock(*message);
}

void CNetworkLink::SendText(std::string_view utf8Text) const
{
    SendBlock(BuildTextMessage(Utf8ToCp1252(utf8Text)));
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
    return ::bind(m_listenSocket.Get(), reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) == 0
           && ::listen(m_listenSocket.Get(), kListenBacklog) == 0;
}

void CNetworkLink::ServerReceiveThread()
{
    m_connection = AcceptClient();
    if (!m_connection.IsValid())
        return;
    m_transcript.Replace(kClientConnectedText);
    m_listener.OnTranscriptChanged(false);
    // Greeted before the socket is handed over, so no send of the window
    // thread can come first or interleave with it.
    SendWhole(m_connection.Get(), BuildTextMessage(Utf8ToCp1252(kGreetingText)));
    m_socket = m_connection.Get();
    m_listener.OnClientAccepted();
    ReceiveLoop(m_connection.Get(), kServerLossText);
}

void CNetworkLink::ClientReceiveThread()
{
    m_connection = ConnectToServer();
    if (m_connection.IsValid())
        m_socket = m_connection.Get();
    ReceiveLoop(m_connection.Get(), kClientLossText);
}

UniqueFd CNetworkLink::AcceptClient() const
{
    for (;;) {
        if (WaitFor(m_listenSocket.Get(), POLLIN, m_wakeRead.Get()) == WaitResult::Woken)
            return UniqueFd();
        UniqueFd client(::accept4(m_listenSocket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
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
    if (!SetBlocking(socket.Get(), true))
        return UniqueFd();
    SendEachMessageAtOnce(socket.Get());
    return socket;
}

void CNetworkLink::ReceiveLoop(int socket, std::string_view lossText)
{
    if (socket >= 0) {
        SocketSource source(socket, m_wakeRead.Get());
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
    }
    if (m_stopping)
        return;
    m_transcript.Append(lossText);
    m_listener.OnTranscriptChanged(false);
}

void CNetworkLink::SendBlock(std::span<const unsigned char> block) const
{
    SendWhole(m_socket.load(), block);
}
