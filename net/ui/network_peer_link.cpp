#include "network_peer_link.h"

#include "chat_log_dlg.h"

CNetworkPeerLink::CNetworkPeerLink(CChatLogDlg& chatLog, PeerLinkCallbacks callbacks)
    : m_chatLog(chatLog), m_callbacks(std::move(callbacks))
{
}

CNetworkPeerLink::~CNetworkPeerLink() = default;

void CNetworkPeerLink::WakeTurn()
{
    if (m_wakeTurn)
        m_wakeTurn();
}

bool CNetworkPeerLink::Open(NetworkRole role, const std::string& serverAddress, int port, LinkLimits limits)
{
    m_link = CNetworkLink::Open(role, serverAddress, port, m_chatLog.Transcript(), *this, limits);
    return m_link != nullptr;
}

bool CNetworkPeerLink::IsConnected() const { return m_link != nullptr && m_link->HasSocket(); }

bool CNetworkPeerLink::HasEnded() const { return m_link == nullptr || m_link->HasEnded(); }

void CNetworkPeerLink::SendMove(const CMove& move)
{
    if (m_link)
        m_link->SendMove(move);
}

std::optional<MoveMessageBytes> CNetworkPeerLink::TakeReceivedMove()
{
    if (!m_link)
        return std::nullopt;
    std::optional<MoveMessageBytes> message = m_link->TakeReceivedMove();
    if (message)
        PostOnce(m_deliveryPosted, [this] { DeliverArrivedTexts(); });
    return message;
}

void CNetworkPeerLink::DeliverArrivedTexts()
{
    if (m_link && m_link->DeliverArrivedTexts())
        WakeTurn();
}

void CNetworkPeerLink::AppendTranscript(const std::string& text)
{
    m_chatLog.Transcript().Append(text);
    m_chatLog.ScheduleRefresh();
}

void CNetworkPeerLink::SendText(const std::string& utf8Text)
{
    if (m_link)
        m_link->SendText(utf8Text);
}

// Posting with this object as the context runs the work on the window
// thread, and drops it if this object has gone by then. The flag is cleared
// before the work runs, so a report that comes meanwhile posts again.
void CNetworkPeerLink::PostOnce(std::atomic<bool>& posted, std::function<void()> work)
{
    if (posted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [&posted, work = std::move(work)] {
            posted = false;
            work();
        },
        Qt::QueuedConnection);
}

// The four below run on the receive thread, or for texts delivered behind a
// move on the window thread.

void CNetworkPeerLink::OnClientAccepted()
{
    QMetaObject::invokeMethod(
        this, [this] { m_callbacks.m_clientAccepted(); }, Qt::QueuedConnection);
}

void CNetworkPeerLink::OnMoveArrived()
{
    PostOnce(m_wakePosted, [this] { WakeTurn(); });
}

void CNetworkPeerLink::OnTranscriptChanged()
{
    PostOnce(m_refreshPosted, [this] { m_chatLog.Refresh(); });
}

void CNetworkPeerLink::OnConnectionEnded()
{
    QMetaObject::invokeMethod(
        this, [this] { m_callbacks.m_connectionEnded(); }, Qt::QueuedConnection);
}
