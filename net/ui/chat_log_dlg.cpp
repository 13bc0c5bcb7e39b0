#include "chat_log_dlg.h"

#include "chat_window_frame.h"

#include "resources/translated_text.h"
#include "resources/utf8.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// The clocks are read at a glance while the game goes on.
constexpr int kHeadingPointSize = 11;

} // namespace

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
    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("heading"));
    QFont headingFont = font();
    headingFont.setPointSize(kHeadingPointSize);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->hide();
    QVBoxLayout* layout = ChatWindowLayout(this, kChatLogTitle);
    layout->addWidget(m_heading);
    layout->addWidget(m_text);
}

void CChatLogDlg::SetHeading(const QString& text)
{
    m_heading->setText(text);
    m_heading->setVisible(!text.isEmpty());
}

QString CChatLogDlg::Heading() const { return m_heading->text(); }

namespace {

// The transcript holds the programs' own lines in French beside what the
// players wrote ("NAME>> ..."); the first are shown in the window's
// language, line by line, the others as written.
QString ShownTranscript(const std::string& text)
{
    QStringList lines = FromUtf8(text).split(u'\n');
    for (QString& line : lines)
        if (!line.isEmpty() && !line.contains(QStringLiteral(">> ")))
            line = Translated(kGameTextContext, line.toStdString());
    return lines.join(u'\n');
}

} // namespace

void CChatLogDlg::Refresh()
{
    const ChatTranscript::Change change = m_transcript.ChangeSince(m_shown);
    if (change.m_replaced) {
        m_text->setPlainText(ShownTranscript(change.m_text));
    } else if (!change.m_text.empty()) {
        QTextCursor end(m_text->document());
        end.movePosition(QTextCursor::End);
        end.insertText(ShownTranscript(change.m_text));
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

void CChatLogDlg::closeEvent(QCloseEvent* event) { event->setAccepted(!event->spontaneous()); }
