/*
 * Makes one TCP connection over IPv4, by accepting or by connecting, and moves bytes over it
 * without blocking in a send or receive. Send just adds to a buffer; Pump polls, writes from that
 * buffer, reads at most one chunk and watches the time since the peer last took something. A fatal
 * outcome goes through Lose, which fixes the state, after which Send and Pump do nothing;
 * StateText turns that state into a line to show.
 */
#include "socket_link.h"

#include "net/link/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>

namespace dxp {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kReadChunk = 4096;
constexpr milliseconds kConnectRetryPause{100};
// Bounds how late Accept notices its stop flag.
constexpr milliseconds kStopLookPause{100};
constexpr milliseconds kConnectAttemptBound{std::chrono::seconds(10)};

// The events that came, 0 when the time ran out, or negative when poll failed.
int PollOnce(int fd, short events, milliseconds wait)
{
    pollfd entry{fd, events, 0};
    // A negative timeout would make poll wait without end, so it is raised to 0.
    const int count = ::poll(&entry, 1, static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0)));
    return count > 0 ? entry.revents : count;
}

bool ResolveIPv4(const std::string& host, in_addr& address)
{
    // A dotted address is taken as it stands, without asking the resolver.
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    // The first result is used, copied out before the list that holds it is freed.
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}

// One attempt; `error` says why it failed (ECONNREFUSED: nothing listens
// there yet).
UniqueFd ConnectOnce(const in_addr& host, int port, int& error)
{
    error = 0;
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.IsValid()) {
        error = errno;
        return UniqueFd();
    }
    const sockaddr_in address = AddressOf(host.s_addr, port);
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socket;
    if (errno != EINPROGRESS) {
        error = errno;
        return UniqueFd();
    }
    // The socket turns writable when the attempt is over, whether it succeeded or not; SO_ERROR
    // below tells which.
    if (PollOnce(socket.Get(), POLLOUT, kConnectAttemptBound) == 0) {
        error = ETIMEDOUT;
        return UniqueFd();
    }
    socklen_t length = sizeof error;
    if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    return error == 0 ? std::move(socket) : UniqueFd();
}

} // namespace

std::string EnglishText(const ConnectFailure& failure)
{
    const std::string reason = failure.m_error != 0 ? std::string(": ") + std::strerror(failure.m_error) : "";
    const std::string where = failure.m_host + ":" + std::to_string(failure.m_port);
    switch (failure.m_step) {
    case ConnectFailure::Step::Listen: return "cannot listen on port " + std::to_string(failure.m_port) + reason;
    case ConnectFailure::Step::Accept: return "cannot accept a connection" + reason;
    case ConnectFailure::Step::Resolve: return "unknown host " + failure.m_host;
    case ConnectFailure::Step::Connect: return "cannot connect to " + where + reason;
    case ConnectFailure::Step::GivenUp: return "no connection: given up";
    }
    return {};
}

SocketLink::SocketLink(UniqueFd socket, LinkLimits limits) : m_socket(std::move(socket)), m_limits(limits)
{
    SendEachMessageAtOnce(m_socket.Get());
    // Covers the idle connection: with nothing waiting in m_out the stall clock does not run, so a
    // vanished host would otherwise go unnoticed.
    UseKeepAlive(m_socket.Get(), m_limits.m_keepAliveIdle, m_limits.m_keepAliveInterval, m_limits.m_keepAliveProbes);
}

std::unique_ptr<SocketLink> SocketLink::Adopt(UniqueFd connected, LinkLimits limits)
{
    ::fcntl(connected.Get(), F_SETFL, ::fcntl(connected.Get(), F_GETFL) | O_NONBLOCK);
    // Pump relies on the non-blocking mode set above, or a send larger than the socket's free
    // space would hold the thread.
    return std::unique_ptr<SocketLink>(new SocketLink(std::move(connected), limits));
}

std::unique_ptr<SocketLink> SocketLink::Accept(int port, ConnectFailure& failure, LinkLimits limits,
                                               const std::atomic<bool>* stop)
{
    failure = {ConnectFailure::Step::Listen, {}, port, 0};
    UniqueFd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // A match started again soon after the last one must find its port free.
    const int reuse = 1;
    ::setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const sockaddr_in address = AddressOf(htonl(INADDR_ANY), port);
    if (!listener.IsValid() || ::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener.Get(), 1) != 0) {
        failure.m_error = errno;
        return nullptr;
    }
    for (;;) {
        // With a stop flag the wait is cut into 100 ms polls; without one, accept4 itself blocks
        // until a client comes.
        if (stop != nullptr) {
            if (*stop) {
                failure.m_step = ConnectFailure::Step::GivenUp;
                return nullptr;
            }
            if (PollOnce(listener.Get(), POLLIN, kStopLookPause) == 0)
                continue;
        }
        UniqueFd client(::accept4(listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (client.IsValid())
            return std::unique_ptr<SocketLink>(new SocketLink(std::move(client), limits));
        // An interrupted call or a client that left before being accepted says nothing about the
        // listener, so the wait goes on.
        if (errno != EINTR && errno != ECONNABORTED) {
            failure = {ConnectFailure::Step::Accept, {}, port, errno};
            return nullptr;
        }
    }
}

std::unique_ptr<SocketLink> SocketLink::Connect(const std::string& host, int port, ConnectFailure& failure,
                                                LinkLimits limits)
{
    failure = {ConnectFailure::Step::Resolve, host, port, 0};
    in_addr address{};
    if (!ResolveIPv4(host, address))
        return nullptr;
    failure.m_step = ConnectFailure::Step::Connect;
    const Clock::time_point giveUp = Clock::now() + limits.m_connectPatience;
    for (;;) {
        if (UniqueFd socket = ConnectOnce(address, port, failure.m_error); socket.IsValid())
            return std::unique_ptr<SocketLink>(new SocketLink(std::move(socket), limits));
        // A refusal is worth another try, as the server may still be starting; other errors end it
        // at once. The deadline is checked after the attempt, so one is made even with a patience
        // of 0.
        if (failure.m_error != ECONNREFUSED || Clock::now() >= giveUp)
            return nullptr;
        std::this_thread::sleep_for(kConnectRetryPause);
    }
}

void SocketLink::Send(std::string_view bytes)
{
    if (m_state != State::Open || bytes.empty())
        return;
    // Everything earlier is written, so the buffer starts afresh and so does the stall clock;
    // otherwise the idle time before this call would count against the peer. While bytes still
    // wait, the clock is left running.
    if (m_written == m_out.size()) {
        m_out.clear();
        m_written = 0;
        m_waitingSince = Clock::now();
    }
    m_out += bytes;
    // Counts unwritten bytes: with 1,000,000 in m_out and 600,000 written, 400,000 count against
    // the limit.
    if (m_out.size() - m_written > m_limits.m_maxQueuedBytes)
        Lose(State::Overflowed);
}

// Called from Send and Pump while the state is Open, so the first reason stays. The queue is
// dropped, which also ends Flush's loop.
SocketLink::State SocketLink::Lose(State why)
{
    m_state = why;
    m_out = {};
    m_written = 0;
    ::shutdown(m_socket.Get(), SHUT_RDWR);
    return m_state;
}

SocketLink::State SocketLink::Pump(milliseconds wait, std::string& received, int wake)
{
    const Clock::time_point end = Clock::now() + wait;
    while (m_state == State::Open) {
        const Clock::time_point now = Clock::now();
        const bool waiting = m_written < m_out.size();
        Clock::time_point until = end;
        if (waiting) {
            const Clock::time_point stalled = m_waitingSince + m_limits.m_stallBound;
            if (now >= stalled)
                return Lose(State::Stalled);
            // The wait ends at the stall bound if that comes first: with 50 ms asked for and 29.98
            // s of the 30 s used up, poll gets about 20 ms and the next round reports Stalled.
            until = std::min(until, stalled);
        }
        pollfd entries[]{{m_socket.Get(), static_cast<short>(POLLIN | (waiting ? POLLOUT : 0)), 0}, {wake, POLLIN, 0}};
        // Rounded up, since a last fraction of a millisecond cut to 0 would make the loop spin
        // until it had passed.
        const milliseconds left = std::chrono::ceil<milliseconds>(until - now);
        const int count =
            ::poll(entries, wake >= 0 ? 2 : 1, static_cast<int>(std::max<milliseconds::rep>(left.count(), 0)));
        if (count < 0 && errno != EINTR)
            return Lose(State::Failed);
        const int events = count > 0 ? entries[0].revents : count;
        if (events > 0 && (events & POLLOUT) != 0) {
            const ssize_t sent =
                ::send(m_socket.Get(), m_out.data() + m_written, m_out.size() - m_written, MSG_NOSIGNAL);
            if (sent > 0) {
                // A partial write is progress too: the rest stays in m_out from m_written on, and
                // the clock restarts.
                m_written += static_cast<std::size_t>(sent);
                m_waitingSince = Clock::now();
            } else if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                return Lose(State::Failed);
            }
        }
        // Hang-ups and errors go through recv as well: it still hands over bytes that arrived
        // earlier, then tells how the connection ended.
        if (events > 0 && (events & (POLLIN | POLLHUP | POLLERR)) != 0) {
            char buffer[kReadChunk];
            const ssize_t count = ::recv(m_socket.Get(), buffer, sizeof buffer, 0);
            if (count == 0)
                return Lose(State::PeerClosed);
            if (count > 0) {
                received.append(buffer, static_cast<std::size_t>(count));
                return m_state;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return Lose(errno == ECONNRESET ? State::PeerClosed : State::Failed);
        }
        // The wake descriptor is not read here; the caller must clear it, or each later call would
        // return at once.
        if (count > 0 && (entries[1].revents & POLLIN) != 0)
            return m_state;
        if (Clock::now() >= end)
            break;
    }
    return m_state;
}

void SocketLink::Flush(milliseconds wait)
{
    const Clock::time_point end = Clock::now() + wait;
    while (m_state == State::Open && m_written < m_out.size()) {
        const Clock::time_point now = Clock::now();
        if (now >= end)
            return;
        // Pump returns as soon as bytes arrive, so the loop calls it again with the time left;
        // what came in is thrown away.
        std::string ignored;
        Pump(std::chrono::ceil<milliseconds>(end - now), ignored);
    }
}

std::string SocketLink::StateText() const
{
    switch (m_state) {
    case State::Open: return {};
    case State::PeerClosed: return "DXP: l'autre programme a fermé la connexion";
    case State::Stalled:
        // Whole seconds: 30000 ms gives 30, and a remainder is dropped.
        return "DXP: l'autre programme ne lit plus rien depuis " + std::to_string(m_limits.m_stallBound.count() / 1000)
               + " secondes, connexion coupée";
    case State::Overflowed:
        return "DXP: l'autre programme ne lit pas ce qui lui est envoyé (plus de "
               + std::to_string(m_limits.m_maxQueuedBytes) + " octets en attente), connexion coupée";
    case State::Failed: return "DXP: la connexion a échoué";
    }
    return {};
}

} // namespace dxp
