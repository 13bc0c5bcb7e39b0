#include "chat_log_dlg.h"

#include "chat_window_frame.h"

#include "net/chat_transcript.h"
#include "resources/utf8.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

CChatLogDlg::CChatLogDlg(ChatTranscript& transcript, QWidget* owner)
    : QDialog(owner), m_transcript(transcript)
{
    setFont(QFont(QStringLiteral("Comic Sans MS"), 8));
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("transcript"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FramelessChatWindowLayout(this)->addWidget(m_text);
}

void CChatLogDlg::Refresh() { m_text->setPlainText(FromUtf8(m_transcript.Text())); }

void CChatLogDlg::ScrollToNewestLines(int linesBack)
{
    // Forward as far as it goes leaves the last line at the top; the steps
    // back then bring the lines before it into view.
    QScrollBar* bar = m_text->verticalScrollBar();
    const int lastLine = m_text->document()->lineCount() - 1;
    bar->setValue(std::clamp(lastLine - linesBack, 0, bar->maximum()));
}
