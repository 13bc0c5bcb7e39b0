#include "chat_log_dlg.h"

#include "chat_window_frame.h"

#include "net/link/chat_transcript.h"
#include "resources/utf8.h"

#include <QPlainTextEdit>
#include <QScrollBar>

void InstallChatLogFontSubstitute()
{
    QFont::insertSubstitution(QString::fromLatin1(kChatLogFontFamily), QStringLiteral("Comic Neue"));
}

CChatLogDlg::CChatLogDlg(ChatTranscript& transcript, QWidget* owner) : QDialog(owner), m_transcript(transcript)
{
    setFont(QFont(QString::fromLatin1(kChatLogFontFamily), 8));
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("transcript"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FramelessChatWindowLayout(this)->addWidget(m_text);
}

void CChatLogDlg::Refresh() { m_text->setPlainText(FromUtf8(m_transcript.Text())); }

// A fixed count of lines back from the end would hide the newest line in a
// font taller than the designed one; the control's end, the newest line at
// the bottom, is the same picture in any font.
void CChatLogDlg::ScrollToNewestLines()
{
    QScrollBar* bar = m_text->verticalScrollBar();
    bar->setValue(bar->maximum());
}
