#include "chat_log_dlg.h"

#include "chat_window_frame.h"

#include "resources/utf8.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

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
    // Nobody undoes a transcript; the undo stack would keep a copy of every line.
    m_text->setUndoRedoEnabled(false);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ChatWindowLayout(this, kChatLogTitle)->addWidget(m_text);
}

void CChatLogDlg::Refresh()
{
    const ChatTranscript::Change change = m_transcript.ChangeSince(m_shown);
    if (change.m_replaced) {
        m_text->setPlainText(FromUtf8(change.m_text));
    } else if (!change.m_text.empty()) {
        QTextCursor end(m_text->document());
        end.movePosition(QTextCursor::End);
        end.insertText(FromUtf8(change.m_text));
    }
    ScrollToNewestLine();
}

void CChatLogDlg::ScheduleRefresh()
{
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshScheduled = false;
            Refresh();
        },
        Qt::QueuedConnection);
}

// A fixed count of lines back from the end would hide the newest line in a
// font taller than the designed one; the control's end, the newest line at
// the bottom, is the same picture in any font.
void CChatLogDlg::ScrollToNewestLine()
{
    QScrollBar* bar = m_text->verticalScrollBar();
    bar->setValue(bar->maximum());
}
