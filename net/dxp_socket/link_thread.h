#pragma once

#include "socket_link.h"

#include "net/link/unique_fd.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace dxp {

// Where the connection comes from: a port to listen on, or a host to reach.
struct Endpoint {
    std::optional<int> m_listenPort;
    std::string m_host;
    int m_port = 0;
};

// A SocketLink on a thread of its own, for an owner whose thread must never
// wait on the network (the game window): the thread accepts or connects,
// then writes what the owner queued and keeps what arrived until the owner
// takes it. `changed` is called on the network thread whenever bytes
// arrived or the state moved on; the owner then takes them on its own
// thread.
class LinkThread {
public:
    enum class State { Connecting, Open, Ended };

    LinkThread(Endpoint endpoint, std::function<void()> changed, LinkLimits limits = {});
    // What was queued is written for up to a second, then the connection goes.
    ~LinkThread();
    LinkThread(const LinkThread&) = delete;
    LinkThread& operator=(const LinkThread&) = delete;

    void Send(std::string_view bytes);
    [[nodiscard]] std::string TakeReceived();
    [[nodiscard]] State GetState() const;
    // Why it ended, as a line for the chat window.
    [[nodiscard]] std::string EndText() const;
    // Ended before any connection was made: why.
    [[nodiscard]] std::optional<ConnectFailure> Failure() const;

private:
    void Run(Endpoint endpoint, LinkLimits limits);
    void Pump(SocketLink& link, std::size_t maxUnread);
    void End(std::string why);

    const std::function<void()> m_changed;
    std::atomic<bool> m_stop{false};
    // Readable while the owner has queued bytes the thread has not taken:
    // they go out at once, not at the thread's next look.
    const UniqueFd m_wake;
    mutable std::mutex m_mutex;
    std::string m_toSend;
    std::string m_received;
    State m_state = State::Connecting;
    std::string m_endText;
    std::optional<ConnectFailure> m_failure;
    std::thread m_thread;
};

} // namespace dxp
