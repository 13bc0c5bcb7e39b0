#include "network_session.h"

#include "chat_input_dlg.h"
#include "chat_log_dlg.h"
#include "network_peer_link.h"

#include "game/layout.h"
#include "net/link/network_link.h"
#include "resources/message_box.h"

namespace {

constexpr int kNetworkGameMode = 2;
constexpr char kInitialMessage[] = " ";

// Window positions in the view's logical space, sizes in pixels.
constexpr QPoint kChatLogAt(530, 90);
constexpr QSize kChatLogSize(245, 285);
constexpr QPoint kChatInputAt(540, 370);
constexpr QSize kChatInputSize(225, 135);

QRect PlacedOver(QSize view, QPoint logical, QSize size)
{
    return QRect(view.width() * logical.x() / kLogicalWidth, view.height() * logical.y() / kLogicalHeight, size.width(),
                 size.height());
}

} // namespace

CNetworkSession::CNetworkSession(INetworkGameHost& host) : m_host(host) {}

CNetworkSession::~CNetworkSession() = default;

void CNetworkSession::OnStartNetworkGame()
{
    if (m_networkStarted)
        return;
    CNetworkSetupDlg dialog(NetworkSetupFields{}, m_host.OwnerWindow());
    if (dialog.exec() == QDialog::Accepted)
        StartNetworkGame(dialog.Fields());
}

bool CNetworkSession::StartNetworkGame(const NetworkSetupFields& fields)
{
    if (m_networkStarted)
        return false;
    const bool server = fields.m_mode == 's';
    if (server)
        m_transcript.Replace(kWaitingForClientText);
    m_chatLog = std::make_unique<CChatLogDlg>(m_transcript, m_host.OwnerWindow());

    auto peerLink = std::make_unique<CNetworkPeerLink>(
        *m_chatLog, [this] { m_host.RequestRepaint(); }, [this] { m_host.ClientConnected(); });
    if (!peerLink->Open(fields.m_mode, fields.m_serverAddress.toStdString(), static_cast<int>(fields.m_port))) {
        peerLink.reset();
        m_chatLog.reset();
        ShowMessage(m_host.OwnerWindow(), QString::fromUtf8(kPortUnavailableMessage));
        return false;
    }
    m_networkStarted = true;
    m_peerLink = std::move(peerLink);

    m_chatInput = std::make_unique<CChatInputDlg>(m_host.OwnerWindow());
    m_chatInput->SetUp(*m_chatLog, fields.m_playerName + QStringLiteral(">> "), QString::fromUtf8(kInitialMessage));
    m_chatInput->AttachPeerLink(m_peerLink.get());
    m_chatLog->Refresh();
    PlaceChatWindows();

    BeginGame(server ? 'B' : 'N');
    return true;
}

void CNetworkSession::PlaceChatWindows()
{
    const QSize view = m_host.ViewSize();
    m_chatLog->setGeometry(PlacedOver(view, kChatLogAt, kChatLogSize));
    m_chatInput->setGeometry(PlacedOver(view, kChatInputAt, kChatInputSize));
    m_chatLog->show();
    m_chatInput->show();
}

void CNetworkSession::BeginGame(char humanColour)
{
    m_host.AttachPeerLink(m_peerLink.get());
    m_host.SetHumanColour(humanColour);
    m_host.SetUpNewGame(kNetworkGameMode);
    m_host.RequestRepaint();
}
