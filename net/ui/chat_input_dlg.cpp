#include "chat_input_dlg.h"

#include "chat_log_dlg.h"
#include "chat_window_frame.h"
#include "network_peer_link.h"

#include "net/link/chat_transcript.h"
#include "net/wire/text_message.h"
#include "resources/message_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr char kEmptyMessage[] = " ";

} // namespace

CChatInputDlg::CChatInputDlg(QWidget* owner) : QDialog(owner)
{
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_messageEdit = new QPlainTextEdit;
    m_messageEdit->setObjectName(QStringLiteral("message"));
    m_sendButton = new QPushButton(tr("Envoyer Message"));
    m_sendButton->setDefault(true);
    connect(m_sendButton, &QPushButton::clicked, this, &CChatInputDlg::OnSendMessage);

    QVBoxLayout* layout = ChatWindowLayout(this, kChatInputTitle);
    layout->addWidget(m_messageEdit);
    layout->addWidget(m_sendButton);
}

void CChatInputDlg::SetUp(CChatLogDlg& chatLog, const QString& prefix, const QString& message)
{
    m_pChatLog = &chatLog;
    m_prefix = prefix;
    m_message = message;
    m_messageEdit->setReadOnly(false);
    m_sendButton->setEnabled(true);
    m_messageEdit->setPlainText(m_message);
}

void CChatInputDlg::ShowPeerGone()
{
    m_messageEdit->setPlainText(QCoreApplication::translate("ChatWindow", kNoPeerForChatMessage));
    m_messageEdit->setReadOnly(true);
    m_sendButton->setEnabled(false);
}

// The text as typed: the plain-text getter would turn no-break spaces into
// spaces, which Windows-1252 need not do.
QString CChatInputDlg::TypedText() const
{
    QString text = m_messageEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void CChatInputDlg::OnSendMessage()
{
    m_message = TypedText();
    // As the peer will read it, and shown before the send, so the player sees
    // the line even when it fails.
    const std::string line = ChatTextAsReceived((m_prefix + m_message).toStdString());
    if (m_pChatLog != nullptr) {
        m_pChatLog->Transcript().Append(line + "\n");
        m_pChatLog->Refresh();
    }
    // The connection may have ended on the network thread before the window
    // has been told: the line would go nowhere.
    if (m_pPeerLink != nullptr && m_pPeerLink->CanSendChat())
        m_pPeerLink->SendChat(line);
    else
        ShowMessage(this, QCoreApplication::translate("ChatWindow", kNoPeerForChatMessage));
    m_message = QString::fromUtf8(kEmptyMessage);
    m_messageEdit->setPlainText(m_message);
}

void CChatInputDlg::closeEvent(QCloseEvent* event) { event->setAccepted(!event->spontaneous()); }
