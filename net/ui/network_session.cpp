/*
 * Starts and ends network games for the game window and keeps the chat windows that go with them.
 * StartNetworkGame closes the earlier connection, opens a new link, seats the peer game over it
 * and only then lets the earlier link go. The transcript and, once a game has started, both chat
 * windows carry over from one link to the next. An end reported by the link and one made here both
 * pass through OnConnectionEnded.
 */
#include "network_session.h"

#include "chat_input_dlg.h"
#include "chat_log_dlg.h"
#include "chat_window_frame.h"
#include "chat_window_place.h"
#include "network_peer_link.h"

#include "resources/message_box.h"
#include "resources/title_width.h"

#include <QCoreApplication>
#include <QScreen>

namespace {

constexpr char kInitialMessage[] = " ";

constexpr QSize kChatLogSize(245, 285);
constexpr QSize kChatInputSize(225, 135);
// A few lines of the conversation, where the windows must share a corner.
constexpr int kMinChatLogHeight = 150;

// The player's name makes a title longer than the designed width shows
// whole; the window widens to it, and never shrinks below it.
void SetChatWindowTitle(QWidget& window, const char* title, const QString& playerName)
{
    window.setWindowTitle(ChatWindowTitle(title, playerName));
    window.setMinimumWidth(TitleBarWidth(window));
}

} // namespace

CNetworkSession::CNetworkSession(INetworkGameHost& host, LinkLimits limits) : m_host(host), m_limits(limits) {}

CNetworkSession::~CNetworkSession() = default;

void CNetworkSession::OnStartNetworkGame()
{
    // Neither connected nor ended means still waiting for the other side. The wait is given up
    // even if the dialog is then cancelled, and as the link afterwards counts as ended, the text
    // is not added twice.
    if (m_peerLink && !m_peerLink->IsConnected() && !m_peerLink->HasEnded()) {
        CloseConnection();
        m_transcript.Append(kConnectionGivenUpText);
        m_chatLog->Refresh();
    }
    CNetworkSetupDlg dialog(NetworkSetupFields{}, m_host.OwnerWindow());
    if (dialog.exec() == QDialog::Accepted)
        StartNetworkGame(dialog.Fields());
}

bool CNetworkSession::StartNetworkGame(const NetworkSetupFields& fields)
{
    // The earlier connection may hold the very port the server wants.
    if (m_peerLink)
        CloseConnection();
    // A first attempt that fails destroys the windows again, so the next one counts as first too.
    const bool firstGame = m_chatLog == nullptr;
    if (firstGame)
        CreateChatWindows();
    const bool server = fields.m_role == NetworkRole::Server;
    // Kept so that a failed Open can restore the conversation. The waiting text goes in before
    // Open, because the link writes to the transcript from then on.
    const std::string before = m_transcript.Text();
    if (server)
        m_transcript.Replace(kWaitingForClientText);

    auto peerLink = std::make_unique<CNetworkPeerLink>(
        *m_chatLog, PeerLinkCallbacks{[this] { m_host.ClientConnected(); }, [this] { OnConnectionEnded(); }});
    if (!peerLink->Open(fields.m_role, fields.m_serverAddress.toStdString(), static_cast<int>(fields.m_port),
                        m_limits)) {
        m_transcript.Replace(before);
        if (firstGame) {
            m_chatInput.reset();
            m_chatLog.reset();
        } else {
            m_chatLog->Refresh();
        }
        ShowMessage(m_host.OwnerWindow(), QCoreApplication::translate("NetworkSession", kPortUnavailableMessage));
        return false;
    }
    // Seated before the earlier link goes, so that no player is left over a link that has gone.
    m_host.StartPeerGame(*peerLink, server ? Colour::White : Colour::Black);
    m_peerLink = std::move(peerLink);

    // The titles set the minimum widths that PlaceChatWindows reads, so they come first: a minimum
    // of 300 gives a log 300 wide instead of 245.
    SetChatWindowTitle(*m_chatLog, kChatLogTitle, fields.m_playerName);
    SetChatWindowTitle(*m_chatInput, kChatInputTitle, fields.m_playerName);
    m_chatInput->SetUp(*m_chatLog, fields.m_playerName + QStringLiteral(">> "), QString::fromUtf8(kInitialMessage));
    // Needed after each change of m_peerLink, as the input window is handed a plain pointer to it.
    m_chatInput->AttachPeerLink(m_peerLink.get());
    m_chatLog->Refresh();
    // Later games leave the windows where the player has moved them.
    if (firstGame)
        PlaceChatWindows();
    m_chatLog->show();
    m_chatInput->show();

    m_host.RequestRepaint();
    return true;
}

void CNetworkSession::OnGameReplaced()
{
    // A link that has already ended is left alone, so the host is not told a second time.
    if (m_peerLink && !m_peerLink->HasEnded())
        CloseConnection();
}

void CNetworkSession::CreateChatWindows()
{
    m_chatLog = std::make_unique<CChatLogDlg>(m_transcript, m_host.OwnerWindow());
    m_chatInput = std::make_unique<CChatInputDlg>(m_host.OwnerWindow());
}

void CNetworkSession::PlaceChatWindows()
{
    ChatColumn column;
    column.m_logSize = kChatLogSize.expandedTo(m_chatLog->minimumSize());
    column.m_inputSize = kChatInputSize.expandedTo(m_chatInput->minimumSize());
    column.m_minLogHeight = kMinChatLogHeight;
    column.m_freeCorner = m_host.FreeCornerOnScreen();
    PlaceChatColumn(*m_chatLog, *m_chatInput, *m_host.OwnerWindow()->window(), column);
}

void CNetworkSession::CloseConnection()
{
    // Callers make sure there is a link. Only its connection goes: the object stays, since a
    // player may still be seated over it.
    m_peerLink->Close();
    OnConnectionEnded();
}

void CNetworkSession::OnConnectionEnded()
{
    // The input window exists here because m_peerLink is set only after both windows have been
    // made and kept.
    m_chatInput->ShowPeerGone();
    m_host.PeerGone();
}
