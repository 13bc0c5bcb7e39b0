#include "chat_input_dlg.h"

#include "chat_log_dlg.h"
#include "chat_window_frame.h"
#include "network_peer_link.h"

#include "net/link/chat_transcript.h"
#include "net/wire/text_message.h"
#include "resources/message_box.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr char kEmptyMessage[] = " ";

} // namespace

CChatInputDlg::CChatInputDlg(QWidget* owner) : QDialog(owner)
{
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_messageEdit = new QPlainTextEdit;
    m_messageEdit->setObjectName(QStringLiteral("message"));
    auto* sendButton = new QPushButton(QString::fromUtf8("Envoyer Message"));
    sendButton->setDefault(true);
    connect(sendButton, &QPushButton::clicked, this, &CChatInputDlg::OnSendMessage);

    QVBoxLayout* layout = FramelessChatWindowLayout(this);
    layout->addWidget(m_messageEdit);
    layout->addWidget(sendButton);
}

void CChatInputDlg::SetUp(CChatLogDlg& chatLog, const QString& prefix, const QString& message)
{
    m_pChatLog = &chatLog;
    m_prefix = prefix;
    m_message = message;
    m_messageEdit->setPlainText(m_message);
}

void CChatInputDlg::OnSendMessage()
{
    m_message = m_messageEdit->toPlainText();
    // As the peer will read it, and shown before the send, so the player sees
    // the line even when it fails.
    const std::string line = ChatTextAsReceived((m_prefix + m_message).toStdString());
    if (m_pChatLog != nullptr) {
        m_pChatLog->Transcript().Append(line + "\n");
        m_pChatLog->Refresh();
        m_pChatLog->ScrollToNewestLines();
    }
    if (m_pPeerLink != nullptr && m_pPeerLink->IsConnected())
        m_pPeerLink->SendText(line);
    else
        ShowMessage(this, QString::fromUtf8(kNoPeerForChatMessage));
    m_message = QString::fromUtf8(kEmptyMessage);
    m_messageEdit->setPlainText(m_message);
}
