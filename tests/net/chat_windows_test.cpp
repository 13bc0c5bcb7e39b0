/*
 * Drives the chat log, the chat input and the functions that place them, using real widgets with
 * simulated keys and clicks. Text takes one path: the input window appends the prefixed line to
 * the ChatTranscript, and the log window brings its text control up to date from there when
 * refreshed. Many checks read pixel geometry, so the log must be shown at its size before rows are
 * measured. Sending without a live peer opens a message box, so those sends are made while a
 * MessageBoxWatch is in scope. The placement tests need no windows and work on rectangles alone.
 */
#include "message_box_watch.h"
#include "tests/support/loopback.h"

#include "net/link/chat_transcript.h"
#include "net/ui/chat_input_dlg.h"
#include "net/ui/chat_log_dlg.h"
#include "net/ui/chat_window_frame.h"
#include "net/ui/network_peer_link.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QtMath>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Finds a control by its object name, so the names must match those set in the windows; null when
// there is none.
QPlainTextEdit* TextControl(const QWidget& window, const char* name)
{
    return window.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
}

int FirstVisibleBlock(QPlainTextEdit* text) { return text->cursorForPosition(QPoint(2, 2)).blockNumber(); }

// The cursor rectangle is relative to the viewport, so a negative top means the row is scrolled
// out above.
QRect RowOf(QPlainTextEdit* text, int position)
{
    QTextCursor cursor(text->document());
    cursor.setPosition(position);
    return text->cursorRect(cursor);
}

// The first pixel row below the end of the text, in viewport coordinates.
int BelowTheEnd(QPlainTextEdit* text)
{
    const QTextBlock end = text->document()->lastBlock();
    return RowOf(text, end.position() + end.length() - 1).bottom() + 1;
}

// Wholly in view, from its first character to the end of the text.
void ExpectTheNewestLineInView(QPlainTextEdit* text)
{
    const QTextBlock end = text->document()->lastBlock();
    const QTextBlock newest = end.text().isEmpty() ? end.previous() : end;
    EXPECT_GE(RowOf(text, newest.position()).top(), 0);
    EXPECT_LE(BelowTheEnd(text), text->viewport()->height());
}

// The newest line is at the bottom, and the lines above it are as many as
// the window holds: below the end there is no room for one more line in the
// window's own line height, the control keeping the document's margins, top
// and bottom, free when it counts what fits.
void ExpectNoRoomBelowTheEnd(QPlainTextEdit* text)
{
    const int lineHeight = RowOf(text, 0).height();
    const int margins = 2 * qCeil(text->document()->documentMargin());
    EXPECT_LE(text->viewport()->height() - BelowTheEnd(text), lineHeight + margins);
}

// As the game places it.
void ShowLikeTheGame(CChatLogDlg& log)
{
    log.resize(245, 285);
    log.show();
}

// Enough words to wrap over `rows` rows of the window in its font.
std::string WordsFilling(const QPlainTextEdit& text, int rows)
{
    // Rounded down to whole words, so the text fills about `rows` rows: with 8 words to a row, 3
    // rows take 24 words. The viewport must be wide enough for one word, or the result is empty.
    const int wordsPerRow = text.viewport()->width() / text.fontMetrics().horizontalAdvance(QStringLiteral("mot "));
    std::string words;
    for (int word = 0; word < rows * wordsPerRow; ++word)
        words += "mot ";
    return words;
}

void AppendNumberedLines(ChatTranscript& transcript, int count)
{
    for (int i = 0; i < count; ++i)
        transcript.Append("ligne " + std::to_string(i) + "\n");
}

class ChatLog : public testing::Test {
protected:
    // Layout and scrolling depend on the window's size, so it is shown before each test body runs.
    ChatLog() { ShowLikeTheGame(m_log); }

    QPlainTextEdit* Text() const { return TextControl(m_log, "transcript"); }

    // Declared before the log, which refers to it: members are destroyed in reverse order, so the
    // transcript outlives its window.
    ChatTranscript m_transcript;
    CChatLogDlg m_log{m_transcript, nullptr};
};

TEST_F(ChatLog, IsAnOrdinaryTitledWindowAndStaysOpenOnEscape)
{
    EXPECT_FALSE(m_log.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(m_log.windowType(), Qt::Dialog);
    EXPECT_EQ(m_log.windowTitle(), QStringLiteral("Conversation"));
    // QDialog closes on Escape by default, so staying visible depends on the window handling the
    // key differently.
    QTest::keyClick(&m_log, Qt::Key_Escape);
    EXPECT_TRUE(m_log.isVisible());
}

// The player cannot close either window, but the program's own quit
// (the frame's "Quitter", a probe's end) must not be held up by them.
TEST(ChatWindows, LetTheApplicationQuit)
{
    ChatTranscript transcript;
    CChatLogDlg log(transcript, nullptr);
    CChatInputDlg input(nullptr);
    log.show();
    input.show();
    bool heldUp = false;
    // Queued rather than called, because quit() does nothing until exec() is running.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QTimer::singleShot(2000, [&] {
        heldUp = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(heldUp);
}

TEST_F(ChatLog, TakesWhatWasAppendedAndStartsAfreshAfterAReplace)
{
    m_transcript.Append("un\n");
    m_log.Refresh();
    // The last word is cut in mid-line: its second part must join the first without a new
    // paragraph between them.
    m_transcript.Append("deux\ntr");
    m_log.Refresh();
    m_transcript.Append("ois\n");
    m_log.Refresh();
    EXPECT_EQ(Text()->toPlainText(), QStringLiteral("un\ndeux\ntrois\n"));
    // Replaced and appended to before a single refresh: the window must drop the old text, not add
    // the new text after it.
    m_transcript.Replace("*** Client Connecte ***\n\n");
    m_transcript.Append("salut\n");
    m_log.Refresh();
    EXPECT_EQ(Text()->toPlainText(), QStringLiteral("*** Client Connecte ***\n\nsalut\n"));
}

TEST_F(ChatLog, RefreshesRequestedInOneTurnOfTheEventLoopAreOne)
{
    int textChanges = 0;
    QObject::connect(Text(), &QPlainTextEdit::textChanged, [&] { ++textChanges; });
    for (int i = 0; i < 100; ++i) {
        m_transcript.Append("ligne " + std::to_string(i) + "\n");
        m_log.ScheduleRefresh();
    }
    // Nothing may change until control returns to the event loop; the 100 requests then make one
    // change.
    EXPECT_EQ(textChanges, 0);
    QTest::qWait(0);
    EXPECT_EQ(textChanges, 1);
    EXPECT_EQ(Text()->document()->blockCount(), 101);
    ExpectTheNewestLineInView(Text());
}

TEST_F(ChatLog, ShowsThePeersTextAsPlainText)
{
    const std::string sent = "<b>gras</b> &amp; <img src=x> <a href='y'>lien</a>\n";
    // Were the control to read this as rich text, the tags would vanish from toPlainText() and the
    // comparison would fail.
    m_transcript.Append(sent);
    m_log.Refresh();
    QPlainTextEdit* text = Text();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText().toStdString(), sent);
}

TEST_F(ChatLog, DrawsTheDesignedFontWhereItIsInstalled)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Comic Neue")))
        GTEST_SKIP() << "Comic Neue is not installed; the toolkit's fallback draws the transcript";
    // QFontInfo reports the font really used for drawing, whereas font().family() would just
    // repeat the request.
    EXPECT_EQ(QFontInfo(Text()->font()).family(), QStringLiteral("Comic Neue"));
}

struct ScrollCase {
    const char* m_what;
    int m_lines;
    int m_newestRows; // of a last line after the numbered ones, as wrapped in
                      // the window; 0 for none, -1 for one without its line feed
    bool m_fillsTheWindow;
};

constexpr ScrollCase kScrollCases[]{
    {"fewer lines than the window holds", 2, 0, false},
    {"many short lines", 60, 0, true},
    {"many lines, the newest wrapping over several rows", 60, 3, true},
    {"a transcript without its last line feed", 60, -1, true},
};

TEST_F(ChatLog, EveryRefreshShowsTheNewestLineAtTheBottom)
{
    for (const ScrollCase& c : kScrollCases) {
        SCOPED_TRACE(c.m_what);
        m_transcript.Replace("");
        AppendNumberedLines(m_transcript, c.m_lines);
        if (c.m_newestRows > 0)
            m_transcript.Append(WordsFilling(*Text(), c.m_newestRows) + "\n");
        if (c.m_newestRows < 0)
            m_transcript.Append("sans fin de ligne");
        m_log.Refresh();
        QTest::qWait(0);
        ExpectTheNewestLineInView(Text());
        // Two lines cannot fill the window, so in that case the first line has to stay at the top
        // instead.
        if (c.m_fillsTheWindow)
            ExpectNoRoomBelowTheEnd(Text());
        else
            EXPECT_EQ(FirstVisibleBlock(Text()), 0);

        // A line that is not a chat line, a result or a refusal, is shown as well.
        m_transcript.Append("***  tu as gagné, Bravo! ***\n");
        m_log.Refresh();
        QTest::qWait(0);
        ExpectTheNewestLineInView(Text());
    }
}

class ChatInput : public testing::Test {
protected:
    ChatInput()
    {
        // The third argument is the text the input starts with, and it is sent along with what is
        // typed: the prefix `BLANCS>> ` followed by ` salut` gives two spaces in a row.
        m_input.SetUp(m_log, QStringLiteral("BLANCS>> "), QStringLiteral(" "));
        m_input.show();
    }

    QPlainTextEdit* MessageEdit() const { return TextControl(m_input, "message"); }
    // Looked up by type alone, which is enough while the window has a single button.
    QPushButton* SendButton() const { return m_input.findChild<QPushButton*>(); }

    ChatTranscript m_transcript;
    CChatLogDlg m_log{m_transcript, nullptr};
    CChatInputDlg m_input{nullptr};
};

TEST_F(ChatInput, IsAnOrdinaryTitledWindowWithItsButton)
{
    EXPECT_FALSE(m_input.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(m_input.windowType(), Qt::Dialog);
    EXPECT_EQ(m_input.windowTitle(), QStringLiteral("Votre message"));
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
        // The box runs its own event loop inside the click, so this timer ticks while the box is
        // open. The first non-empty snapshot is kept, which shows that the line was already there
        // when the problem was told.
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
    // No Refresh() is called here: sending has to bring the log window up to date itself.
    EXPECT_EQ(TextControl(m_log, "transcript")->toPlainText(), QStringLiteral("BLANCS>>  salut\n"));
    EXPECT_EQ(MessageEdit()->toPlainText(), QStringLiteral(" "));
}

TEST_F(ChatInput, TheSentLineIsShownAtTheBottomOfALongTranscript)
{
    // This fixture does not show the log, and its rows are to be measured as laid out at the
    // game's size.
    ShowLikeTheGame(m_log);
    AppendNumberedLines(m_transcript, 60);
    m_log.Refresh();
    MessageEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(MessageEdit(), QStringLiteral("dernier"));
    {
        const MessageBoxWatch watch;
        QTest::mouseClick(SendButton(), Qt::LeftButton);
    }
    QTest::qWait(0);
    QPlainTextEdit* log = TextControl(m_log, "transcript");
    ExpectTheNewestLineInView(log);
    ExpectNoRoomBelowTheEnd(log);
}

TEST_F(ChatInput, NoBreakSpacesAreKept)
{
    MessageEdit()->moveCursor(QTextCursor::End);
    MessageEdit()->insertPlainText(QString::fromUtf8("5\u00A0€\u00A0!"));
    QTest::keyClick(MessageEdit(), Qt::Key_Return);
    QTest::keyClicks(MessageEdit(), QStringLiteral("fin"));
    {
        const MessageBoxWatch watch;
        QTest::mouseClick(SendButton(), Qt::LeftButton);
    }
    // QPlainTextEdit::toPlainText() turns no-break spaces into plain ones, and the raw document
    // text separates paragraphs with U+2029. The sent line must keep the former and still have
    // ordinary line feeds.
    EXPECT_EQ(m_transcript.Text(), "BLANCS>>  5\u00A0€\u00A0!\nfin\n");
}

TEST_F(ChatInput, OnceThePeerIsGoneItSaysSoAndTakesNoLine)
{
    m_input.ShowPeerGone();
    EXPECT_EQ(MessageEdit()->toPlainText(), QString::fromUtf8("*** Problème: autre joueur déconnecté ***"));
    EXPECT_TRUE(MessageEdit()->isReadOnly());
    EXPECT_FALSE(SendButton()->isEnabled());
    QTest::mouseClick(SendButton(), Qt::LeftButton);
    EXPECT_EQ(m_transcript.Text(), "");

    // Setting up again must undo all of it: the disabled button, the read-only state and the text.
    m_input.SetUp(m_log, QStringLiteral("BLANCS>> "), QStringLiteral(" "));
    EXPECT_TRUE(SendButton()->isEnabled());
    EXPECT_FALSE(MessageEdit()->isReadOnly());
    EXPECT_EQ(MessageEdit()->toPlainText(), QStringLiteral(" "));
}

// The connection can end on the network thread between two clicks, before
// the window has heard of it: the line then goes nowhere, and the player is
// told so rather than shown the line as if it had been sent.
TEST_F(ChatInput, ALineTypedAfterTheConnectionEndedUnheardIsToldAsNotSent)
{
    int port = 0;
    ReserveClosedPort(port);
    // The callbacks are empty, so the end of the connection is passed on to nobody and the input
    // window stays ready to send.
    CNetworkPeerLink peerLink(m_log, PeerLinkCallbacks{[] {}, [] {}});
    ASSERT_TRUE(peerLink.Open(NetworkRole::Server, "", port, WithoutStrays()));
    {
        // The client socket lives in this block alone; leaving it closes the connection, and the
        // second wait is for the server side to notice.
        const UniqueFd client = RawConnect(port);
        for (int wait = 0; wait < 1000 && !peerLink.IsConnected(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int wait = 0; wait < 1000 && !peerLink.HasEnded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(peerLink.HasEnded());
    m_input.AttachPeerLink(&peerLink);
    MessageEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(MessageEdit(), QStringLiteral("perdu"));
    std::vector<SeenBox> seen;
    {
        const MessageBoxWatch watch;
        m_input.OnSendMessage();
        seen = watch.Seen();
    }
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].m_text, QString::fromUtf8("*** Problème: autre joueur déconnecté ***"));
    // Detached before `peerLink` goes out of scope, since m_input belongs to the fixture and
    // outlives it.
    m_input.AttachPeerLink(nullptr);
}

TEST(ChatWindowPlaces, BesideTheMainWindowWhereTheScreenHasRoom)
{
    const QSize log(245, 285);
    const QSize input(225, 135);
    // Total thickness of the window frame: 10 across is 5 on each side, and 34 down is a title bar
    // of 29 plus 5 at the bottom.
    const QSize frame(10, 34);
    const QRect screen(0, 0, 1600, 1000);
    struct Case {
        const char* what;
        QRect main;
        int expectedLeft; // of the log's frame
    };
    // The log's frame is 245 + 10 = 255 wide. On the right it starts at the main window's edge,
    // 100 + 900 = 1000; on the left it ends at that window's edge, so it starts at 500 - 255 =
    // 245. With room on neither side it keeps to the screen's right edge.
    const Case cases[] = {
        {"room on the right", QRect(100, 50, 900, 600), 1000},
        {"room on the left only", QRect(500, 50, 1000, 600), 245},
        {"no room either side", QRect(0, 0, 1600, 1000), 1600 - 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChatWindowPlaces places = ChatWindowPlacesBeside(c.main, screen, log, input, frame);
        EXPECT_EQ(places.m_log.left() - frame.width() / 2, c.expectedLeft);
        EXPECT_EQ(places.m_log.size(), log);
        EXPECT_EQ(places.m_input.size(), input);
        EXPECT_GT(places.m_input.top(), places.m_log.bottom() + frame.height() / 2);
        EXPECT_TRUE(screen.contains(places.m_log));
        EXPECT_TRUE(screen.contains(places.m_input));
        // The last case has to overlap the main window, so only the other two must stay off it.
        if (c.expectedLeft != 1600 - 255) {
            EXPECT_FALSE(places.m_log.intersects(c.main));
            EXPECT_FALSE(places.m_input.intersects(c.main));
        }
    }
}

// Over a maximised main window, the column goes below the lines the board
// writes, the log shorter when the screen is short; where even that would
// not fit, or nothing is covered, it stays where it was.
TEST(ChatWindowPlaces, KeepClearOfTheBoardsMessages)
{
    const QSize log(420, 285);
    const QSize input(225, 135);
    const QSize frame(10, 34);
    const QRect messages(1120, 205, 480, 170);
    struct Case {
        const char* what;
        QRect screen;
        QRect clear;
        int logTop;    // of its frame
        int logHeight; // inside
    };
    // The messages end at 205 + 170 = 375, where the log's frame then begins, its inside at 375 +
    // 29 = 404. On a screen 800 high the input takes 34 + 135 + 5 below that, leaving the log 222,
    // above the minimum of 150. At 600 only 22 would be left, so the column is not moved.
    const Case cases[] = {
        {"room below the messages", QRect(0, 0, 1600, 1000), messages, 375, 285},
        {"a shorter screen", QRect(0, 0, 1600, 800), messages, 375, 800 - (375 + 29) - 34 - 135 - 5},
        {"too short for that", QRect(0, 0, 1600, 600), messages, 0, 285},
        {"nothing covered", QRect(0, 0, 1600, 1000), QRect(120, 205, 10, 10), 0, 285},
        {"nothing to keep clear", QRect(0, 0, 1600, 1000), QRect(), 0, 285},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChatWindowPlaces beside = ChatWindowPlacesBeside(c.screen, c.screen, log, input, frame);
        const ChatWindowPlaces places = KeptClearOf(beside, c.clear, c.screen, frame, 150);
        EXPECT_EQ(places.m_log.top() - (frame.height() - frame.width() / 2), c.logTop);
        EXPECT_EQ(places.m_log.height(), c.logHeight);
        EXPECT_EQ(places.m_log.left(), beside.m_log.left());
        // QRect::bottom() is top + height - 1, hence the + 1. The two frames touch: 5 of the log's
        // border, then 29 of the input's title bar.
        EXPECT_EQ(places.m_input.top(), places.m_log.bottom() + 1 + frame.height());
        EXPECT_TRUE(c.screen.contains(places.m_input.adjusted(0, 0, 0, frame.width() / 2)));
        if (c.logTop != 0) {
            EXPECT_GT(places.m_log.top() - (frame.height() - frame.width() / 2), c.clear.bottom());
        }
    }
}

TEST_F(ChatInput, AnEmptiedInputShowsThePrefixAloneOnALine)
{
    // Clearing removes the starting space as well, so the line is the prefix alone. It still
    // counts as a send, and the missing peer is reported once.
    MessageEdit()->clear();
    const MessageBoxWatch watch;
    QTest::mouseClick(SendButton(), Qt::LeftButton);
    EXPECT_EQ(m_transcript.Text(), "BLANCS>> \n");
    EXPECT_EQ(watch.Seen().size(), 1U);
}

} // namespace
