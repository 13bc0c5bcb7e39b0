/*
 * Runs one SocketLink on a thread of its own and trades bytes with the owner through two strings
 * behind one mutex. Run makes the connection, then Pump alternates between handing over m_toSend
 * and waiting for arrivals, until the link is lost or m_stop is set. m_changed is called with the
 * mutex released, so the callback may itself call TakeReceived or GetState.
 */
#include "link_thread.h"

namespace dxp {

namespace {

// How long bytes queued by the owner may wait before the thread looks: the
// socket cannot wake the wait for them, and a move a twentieth of a second
// late is not seen.
constexpr std::chrono::milliseconds kPumpWait{50};
constexpr std::chrono::milliseconds kFinalFlush{std::chrono::seconds(1)};

} // namespace

// m_thread is the last member declared, so the thread starts when the mutex, strings and state it
// uses already exist.
LinkThread::LinkThread(Endpoint endpoint, std::function<void()> changed, LinkLimits limits)
    : m_changed(std::move(changed)), m_thread([this, endpoint, limits] { Run(endpoint, limits); })
{
}

LinkThread::~LinkThread()
{
    // The join covers the final flush. It must not be reached from m_changed, which runs on the
    // thread being joined.
    m_stop = true;
    m_thread.join();
}

void LinkThread::Send(std::string_view bytes)
{
    const std::lock_guard lock(m_mutex);
    m_toSend.append(bytes);
}

std::string LinkThread::TakeReceived()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_received, {});
}

LinkThread::State LinkThread::GetState() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

std::string LinkThread::EndText() const
{
    const std::lock_guard lock(m_mutex);
    return m_endText;
}

std::optional<ConnectFailure> LinkThread::Failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

void LinkThread::Run(Endpoint endpoint, LinkLimits limits)
{
    ConnectFailure failure;
    std::unique_ptr<SocketLink> link = endpoint.m_listenPort
                                           ? SocketLink::Accept(*endpoint.m_listenPort, failure, limits, &m_stop)
                                           : SocketLink::Connect(endpoint.m_host, endpoint.m_port, failure, limits);
    if (!link) {
        {
            // Stored before End sets Ended, so an owner that sees Ended finds the failure too.
            const std::lock_guard lock(m_mutex);
            m_failure = failure;
        }
        End("DXP: pas de connexion.");
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_state = State::Open;
    }
    m_changed();
    Pump(*link);
}

void LinkThread::Pump(SocketLink& link)
{
    while (!m_stop) {
        {
            // The link's Send only queues, so the lock is not held during a network wait.
            const std::lock_guard lock(m_mutex);
            link.Send(std::exchange(m_toSend, {}));
        }
        std::string bytes;
        const SocketLink::State state = link.Pump(kPumpWait, bytes);
        if (!bytes.empty()) {
            {
                const std::lock_guard lock(m_mutex);
                m_received += bytes;
            }
            m_changed();
        }
        if (state != SocketLink::State::Open) {
            End(link.StateText());
            return;
        }
    }
    {
        // Picks up what the owner queued since the last pass.
        const std::lock_guard lock(m_mutex);
        link.Send(std::exchange(m_toSend, {}));
    }
    link.Flush(kFinalFlush);
}

void LinkThread::End(std::string why)
{
    {
        const std::lock_guard lock(m_mutex);
        m_state = State::Ended;
        m_endText = std::move(why);
    }
    m_changed();
}

} // namespace dxp
