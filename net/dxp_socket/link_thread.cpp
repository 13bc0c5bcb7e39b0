/*
 * Runs one SocketLink on a background thread and passes bytes between it and the owner through two
 * strings under one mutex. Run makes the connection, then Pump alternates between handing queued
 * bytes to the link and storing what came in; End records the final state and its text. The
 * owner's calls touch those shared fields and the event descriptor, while the link itself stays
 * with its thread.
 */
#include "link_thread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace dxp {

namespace {

// How often the thread looks at its stop flag when nothing happens.
constexpr std::chrono::milliseconds kPumpWait{50};
constexpr std::chrono::milliseconds kFinalFlush{std::chrono::seconds(1)};

} // namespace

LinkThread::LinkThread(Endpoint endpoint, std::function<void()> changed, LinkLimits limits)
    : m_changed(std::move(changed)), m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_thread([this, endpoint, limits] { Run(endpoint, limits); })
{
}

LinkThread::~LinkThread()
{
    // The pumping thread sees the flag once its current wait ends, then writes what is still
    // queued; join keeps the members alive until it is done with them.
    m_stop = true;
    m_thread.join();
}

void LinkThread::Send(std::string_view bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_toSend.append(bytes);
    }
    const std::uint64_t one = 1;
    (void)!::write(m_wake.Get(), &one, sizeof one);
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
            // Stored before End, so an owner that sees Ended finds the reason already there.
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
    // Called with the lock released: the callback may use the getters, which take the same
    // non-recursive mutex.
    m_changed();
    Pump(*link, limits.m_maxQueuedBytes);
}

void LinkThread::Pump(SocketLink& link, std::size_t maxUnread)
{
    while (!m_stop) {
        // Cleared before the queue is taken: a Send that comes after the exchange leaves the
        // descriptor readable and ends the next wait at once. The other way round, this read could
        // swallow its wake and the bytes would sit for up to 50 ms.
        std::uint64_t woken = 0;
        (void)!::read(m_wake.Get(), &woken, sizeof woken);
        {
            const std::lock_guard lock(m_mutex);
            link.Send(std::exchange(m_toSend, {}));
        }
        std::string bytes;
        const SocketLink::State state = link.Pump(kPumpWait, bytes, m_wake.Get());
        if (!bytes.empty()) {
            bool flooded = false;
            {
                const std::lock_guard lock(m_mutex);
                m_received += bytes;
                flooded = m_received.size() > maxUnread;
            }
            m_changed();
            // The window reads as it comes; a peer that outruns it by this
            // much is a flood, and what it sent must not pile up.
            if (flooded) {
                End("DXP: l'autre programme envoie plus que la fenêtre ne peut lire (plus de "
                    + std::to_string(maxUnread) + " octets en attente), connexion coupée");
                return;
            }
        }
        if (state != SocketLink::State::Open) {
            End(link.StateText());
            return;
        }
    }
    {
        // Takes what was queued after the last round, before the stop flag was seen.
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
