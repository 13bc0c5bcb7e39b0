#include "network_peer_link.h"

#include "chat_log_dlg.h"

CNetworkPeerLink::CNetworkPeerLink(CChatLogDlg& chatLog, std::function<void()> requestRepaint,
                                   std::function<void()> clientAccepted)
    : m_chatLog(chatLog), m_requestRepaint(std::move(requestRepaint)), m_clientAccepted(std::move(clientAccepted))
{
}

CNetworkPeerLink::~CNetworkPeerLink() = default;

bool CNetworkPeerLink::Open(char mode, const std::string& serverAddress, int port)
{
    m_link = CNetworkLink::Open(mode, serverAddress, port, m_chatLog.Transcript(), *this);
    return m_link != nullptr;
}

bool CNetworkPeerLink::IsConnected() const { return m_link != nullptr && m_link->HasSocket(); }

void CNetworkPeerLink::SendMove(const CMove& move)
{
    if (m_link)
        m_link->SendMove(move);
}

std::optional<MoveMessageBytes> CNetworkPeerLink::TakeReceivedMove()
{
    return m_link ? m_link->TakeReceivedMove() : std::nullopt;
}

void CNetworkPeerLink::AppendTranscript(const std::string& text)
{
    m_chatLog.Transcript().Append(text);
    m_chatLog.Refresh();
}

void CNetworkPeerLink::SendText(const std::string& utf8Text)
{
    if (m_link)
        m_link->SendText(utf8Text);
}

// The three below run on the receive thread. Posting with this object as
// the context runs the work on the window thread, and drops it if this
// object has gone by then.

void CNetworkPeerLink::OnClientAccepted()
{
    QMetaObject::invokeMethod(
        this, [this] { m_clientAccepted(); }, Qt::QueuedConnection);
}

void CNetworkPeerLink::OnMoveArrived()
{
    QMetaObject::invokeMethod(
        this, [this] { m_requestRepaint(); }, Qt::QueuedConnection);
}

void CNetworkPeerLink::OnTranscriptChanged(bool scrollToNewest)
{
    QMetaObject::invokeMethod(
        this,
        [this, scrollToNewest] {
            m_chatLog.Refresh();
            if (scrollToNewest)
                m_chatLog.ScrollToNewestLines();
        },
        Qt::QueuedConnection);
}
