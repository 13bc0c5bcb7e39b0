#include "net/chat_transcript.h"
#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "message_box_watch.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QPlainTextEdit* TextControl(const QWidget& window, const char* name)
{
    return window.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
}

int FirstVisibleBlock(QPlainTextEdit* text)
{
    return text->cursorForPosition(QPoint(2, 2)).blockNumber();
}

int LastVisibleBlock(QPlainTextEdit* text)
{
    return text->cursorForPosition(QPoint(2, text->viewport()->height() - 2)).blockNumber();
}

class ChatLog : public testing::Test {
protected:
    ChatLog()
    {
        m_log.resize(245, 285);
        m_log.show();
    }

    void AppendNumberedLines(int count)
    {
        for (int i = 0; i < count; ++i)
            m_transcript.Append("ligne " + std::to_string(i) + "\n");
    }

    ChatTranscript m_transcript;
    CChatLogDlg m_log{m_transcript, nullptr};
};

TEST_F(ChatLog, IsFramelessAndStaysOpenOnEscape)
{
    EXPECT_TRUE(m_log.windowFlags().testFlag(Qt::FramelessWindowHint));
    QTest::keyClick(&m_log, Qt::Key_Escape);
    EXPECT_TRUE(m_log.isVisible());
}

TEST_F(ChatLog, ShowsThePeersTextAsPlainText)
{
    const std::string sent = "<b>gras</b> &amp; <img src=x> <a href='y'>lien</a>\n";
    m_transcript.Append(sent);
    m_log.Refresh();
    QPlainTextEdit* text = TextControl(m_log, "transcript");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText().toStdString(), sent);
}

TEST_F(ChatLog, RefreshShowsTheStartScrollingShowsTheNewestLines)
{
    AppendNumberedLines(60);
    m_log.Refresh();
    QPlainTextEdit* text = TextControl(m_log, "transcript");
    QTest::qWait(0);
    EXPECT_EQ(FirstVisibleBlock(text), 0);

    m_log.ScrollToNewestLines(kLinesBackAfterReceivedText);
    QTest::qWait(0);
    EXPECT_GE(LastVisibleBlock(text), 59);
    EXPECT_GE(FirstVisibleBlock(text), 60 - 16);

    m_log.Refresh();
    QTest::qWait(0);
    EXPECT_EQ(FirstVisibleBlock(text), 0);
}

TEST_F(ChatLog, ScrollingBackMoreLinesThanTheWindowHoldsLeavesTheNewestBelow)
{
    AppendNumberedLines(60);
    m_log.Refresh();
    m_log.ScrollToNewestLines(40);
    QPlainTextEdit* text = TextControl(m_log, "transcript");
    QTest::qWait(0);
    EXPECT_EQ(FirstVisibleBlock(text), 20);
}

class ChatInput : public testing::Test {
protected:
    ChatInput()
    {
        m_input.SetUp(m_log, QStringLiteral("BLANCS>> "), QStringLiteral(" "));
        m_input.show();
    }

    QPlainTextEdit* MessageEdit() const { return TextControl(m_input, "message"); }
    QPushButton* SendButton() const { return m_input.findChild<QPushButton*>(); }

    ChatTranscript m_transcript;
    CChatLogDlg m_log{m_transcript, nullptr};
    CChatInputDlg m_input{nullptr};
};

TEST_F(ChatInput, IsFramelessWithItsButton)
{
    EXPECT_TRUE(m_input.windowFlags().testFlag(Qt::FramelessWindowHint));
    ASSERT_TRUE(SendButton());
    EXPECT_EQ(SendButton()->text(), QStringLiteral("Envoyer Message"));
    EXPECT_EQ(MessageEdit()->toPlainText(), QStringLiteral(" "));
}

TEST_F(ChatInput, EnterInsertsALineBreakAndSendsNothing)
{
    MessageEdit()->setFocus();
    MessageEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(MessageEdit(), QStringLiteral("un"));
    QTest::keyClick(MessageEdit(), Qt::Key_Return);
    QTest::keyClicks(MessageEdit(), QStringLiteral("deux"));
    EXPECT_EQ(MessageEdit()->toPlainText(), QStringLiteral(" un\ndeux"));
    EXPECT_EQ(m_transcript.Text(), "");
}

TEST_F(ChatInput, WithoutAConnectionTheLineIsShownThenTheProblemIsTold)
{
    MessageEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(MessageEdit(), QStringLiteral("salut"));
    std::string transcriptWhenTold;
    QTimer whenTold;
    QObject::connect(&whenTold, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr && transcriptWhenTold.empty())
            transcriptWhenTold = m_transcript.Text();
    });
    whenTold.start(1);
    std::vector<SeenBox> seen;
    {
        const MessageBoxWatch watch;
        QTest::mouseClick(SendButton(), Qt::LeftButton);
        seen = watch.Seen();
    }
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].m_caption, QStringLiteral("Jeu de Dames"));
    EXPECT_EQ(seen[0].m_text, QString::fromUtf8("*** Problème: autre joueur déconnecté ***"));
    EXPECT_EQ(transcriptWhenTold, "BLANCS>>  salut\n");
    EXPECT_EQ(TextControl(m_log, "transcript")->toPlainText(), QStringLiteral("BLANCS>>  salut\n"));
    EXPECT_EQ(MessageEdit()->toPlainText(), QStringLiteral(" "));
}

TEST_F(ChatInput, AnEmptiedInputShowsThePrefixAloneOnALine)
{
    MessageEdit()->clear();
    const MessageBoxWatch watch;
    QTest::mouseClick(SendButton(), Qt::LeftButton);
    EXPECT_EQ(m_transcript.Text(), "BLANCS>> \n");
    EXPECT_EQ(watch.Seen().size(), 1U);
}

} // namespace
