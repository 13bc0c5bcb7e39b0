#pragma once

#include "net/link/unique_fd.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dxp {

// The bounds of the own protocol's connection: a peer that takes none of
// what waits for it for 30 seconds, or lets more than 1 MiB pile up, is gone.
struct LinkLimits {
    std::chrono::milliseconds m_stallBound = std::chrono::seconds(30);
    std::size_t m_maxQueuedBytes = std::size_t{1} << 20;
    // A client tries again this long while nothing listens yet, so two
    // programs can be started together.
    std::chrono::milliseconds m_connectPatience = std::chrono::seconds(5);
    // As the own protocol's: a peer whose host vanished is noticed.
    std::chrono::seconds m_keepAliveIdle = std::chrono::seconds(15);
    std::chrono::seconds m_keepAliveInterval = std::chrono::seconds(5);
    int m_keepAliveProbes = 4;
};

// Why no connection was made: the step that failed, where, and the system's
// error number (0 when the system gave none).
struct ConnectFailure {
    enum class Step { Listen, Accept, Resolve, Connect, GivenUp };
    Step m_step = Step::Connect;
    std::string m_host; // Resolve, Connect
    int m_port = 0;
    int m_error = 0;
};

// The failure in a line of English, for the headless tool.
std::string EnglishText(const ConnectFailure& failure);

// One TCP connection on a non-blocking socket, driven by its owner's thread:
// each Pump writes what waits as fast as the peer takes it and returns as
// soon as bytes arrive, so nothing read piles up either.
class SocketLink {
public:
    enum class State { Open, PeerClosed, Stalled, Overflowed, Failed };

    // The first client that connects to the port, on any local address.
    // Nothing, with the reason in `failure`, when the port cannot be listened on.
    // `stop`, when given, is looked at a few times a second: set, it gives up.
    static std::unique_ptr<SocketLink> Accept(int port, ConnectFailure& failure, LinkLimits limits = {},
                                              const std::atomic<bool>* stop = nullptr);
    // Tries again while nothing listens yet, for up to the limits' patience.
    static std::unique_ptr<SocketLink> Connect(const std::string& host, int port, ConnectFailure& failure,
                                               LinkLimits limits = {});

    // A socket already connected (one end of a socket pair, in tests).
    static std::unique_ptr<SocketLink> Adopt(UniqueFd connected, LinkLimits limits = {});

    void Send(std::string_view bytes);
    // Up to `wait`; what arrived is appended to `received`. Returns early
    // too when `wake` (a descriptor, -1 for none) becomes readable: the
    // owner has more to send.
    State Pump(std::chrono::milliseconds wait, std::string& received, int wake = -1);
    // What waits, for up to `wait`, before the connection goes.
    void Flush(std::chrono::milliseconds wait);

    [[nodiscard]] State GetState() const { return m_state; }
    // Why the connection is over, as a line for the chat window.
    [[nodiscard]] std::string StateText() const;

private:
    SocketLink(UniqueFd socket, LinkLimits limits);
    State Lose(State why);

    UniqueFd m_socket;
    const LinkLimits m_limits;
    std::string m_out;
    std::size_t m_written = 0;
    // Since when the bytes in m_out have waited without the peer taking any.
    std::chrono::steady_clock::time_point m_waitingSince;
    State m_state = State::Open;
};

} // namespace dxp
