/*
 * Shows the game's moves as plain text, one text block per move line, with an optional score graph
 * and a judgement label below. The frame pushes content in through the setters; clicks travel back
 * out as signals, and nothing here changes the game. Clicking, marking and test coordinates all
 * rest on the same two facts: a block's number is the line's index, and BlackMoveColumn splits
 * that line between the colours.
 */
#include "move_list_dlg.h"

#include "beside_board.h"
#include "game/layout.h"
#include "resources/title_width.h"
#include "resources/translated_text.h"
#include "resources/utf8.h"
#include "score_graph.h"
#include "strong/strong_engine.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// Both the opening size and the base height that SetScores adds the graph to, so a change here
// moves both.
constexpr QSize kListSize(250, 360);

// From White's side, in men as the hint writes them: "+1,14", "-0,40";
// "les blancs gagnent en 7" near a won game.
QString WhiteScoreText(int score)
{
    // The distance to kWin is counted in single moves by either side; halving it rounded up gives
    // the winner's own moves. A distance of 13 gives (13 + 1) / 2 = 7.
    if (std::abs(score) > strong::kWonGameBound) {
        const int moves = (strong::kWin - std::abs(score) + 1) / 2;
        return score > 0 ? CMoveListDlg::tr("les blancs gagnent en %1").arg(moves)
                         : CMoveListDlg::tr("les noirs gagnent en %1").arg(moves);
    }
    // The sign is written separately because -40 / 100 is 0 and would lose it: -40 becomes "-", 0
    // and "40", thus "-0,40". The padding to two digits turns 105 into "+1,05", and a level score
    // reads "+0,00".
    const int hundredths = std::abs(score);
    return QStringLiteral("%1%2,%3")
        .arg(score < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(hundredths / 100)
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// The number, then White's move or "...", then Black's: three words.
QStringList MoveWords(const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace

// With three words the answer is just after the last space, 17 for "  1. 32-28       19-23", so a
// line must not end in a space. Without a Black move it is one past the end: "  1. 32-28" has 10
// characters and gives 11, which no click column reaches, so each click there counts as White's.
int BlackMoveColumn(const QString& line)
{
    if (MoveWords(line).size() < 3)
        return static_cast<int>(line.size()) + 1;
    return static_cast<int>(line.lastIndexOf(QLatin1Char(' '))) + 1;
}

// Widgets are created without a parent; the layouts hand them to the dialog. Neither the text nor
// the buttons take keyboard focus, and showing the window doesn't activate it, so the keys stay
// with the main window.
CMoveListDlg::CMoveListDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Liste des coups"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pText = new QPlainTextEdit;
    m_pText->setReadOnly(true);
    m_pText->setFocusPolicy(Qt::NoFocus);
    // A fixed-width font keeps Black's moves in one straight column, since the lines are aligned
    // with spaces.
    m_pText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Mouse events of a scrolling text widget arrive at its viewport, not at the widget itself, so
    // the filter has to sit there.
    m_pText->viewport()->installEventFilter(this);
    m_pText->viewport()->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_pText);
    m_pGraph = new CScoreGraph;
    m_pGraph->hide();
    layout->addWidget(m_pGraph);
    connect(m_pGraph, &CScoreGraph::PlyClicked, this, &CMoveListDlg::PlyClicked);
    m_pJudgement = new QLabel;
    m_pJudgement->setWordWrap(true);
    m_pJudgement->hide();
    layout->addWidget(m_pJudgement);
    auto* buttons = new QHBoxLayout;
    m_pResume = new QPushButton(tr("Reprendre ici"));
    m_pReturn = new QPushButton(tr("Retour à la partie"));
    for (QPushButton* button : {m_pResume, m_pReturn}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(m_pResume, &QPushButton::clicked, this, &CMoveListDlg::ResumeClicked);
    connect(m_pReturn, &QPushButton::clicked, this, &CMoveListDlg::ReturnClicked);
    SetBrowsing(false, false);
    FitTitle(*this);
    // The buttons' whole texts, in whichever language, however narrow the list is made.
    const QMargins margins = layout->contentsMargins();
    // Taken after the buttons are in their layout, as the hint depends on them; the maximum keeps
    // any wider minimum already set.
    setMinimumWidth(std::max(minimumWidth(), buttons->sizeHint().width() + margins.left() + margins.right()));
    resize(kListSize);
}

// Replaces the whole text. Entries must be non-empty and without line breaks, or block numbers
// would no longer match the indexes that MoveClicked, MarkShownMove and MovePoint use.
void CMoveListDlg::SetLines(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += Translated(kGameTextContext, line);
    }
    m_pText->setPlainText(text);
    // The last move is the one the player wants to see.
    m_pText->verticalScrollBar()->setValue(m_pText->verticalScrollBar()->maximum());
}

// Marks characters 5 to 10 for White or 17 to 22 for Black in "  1. 32-28       19-23". No line,
// or one beyond the text, leaves the block invalid, and the empty list set at the end then removes
// the former mark.
void CMoveListDlg::MarkShownMove(std::optional<std::size_t> line, Colour colour)
{
    QList<QTextEdit::ExtraSelection> marks;
    const QTextBlock block = line ? m_pText->document()->findBlockByNumber(static_cast<int>(*line)) : QTextBlock();
    if (block.isValid()) {
        const QString text = block.text();
        const int black = BlackMoveColumn(text);
        const QStringList words = MoveWords(text);
        // White's move is the second word, after the number. In a line that opens with Black's
        // move that word is "...", and it is what White's mark would cover.
        int start = colour == Colour::Black ? black : static_cast<int>(text.indexOf(words.value(1)));
        int end =
            colour == Colour::Black ? static_cast<int>(text.size()) : start + static_cast<int>(words.value(1).size());
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.cursor.setPosition(block.position() + start);
        mark.cursor.setPosition(block.position() + std::max(start, end), QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(255, 210, 60));
        marks.append(mark);
    }
    // The text cursor only scrolls the mark into view: a selection of its
    // own would stay painted once nothing is marked.
    QTextCursor at = marks.isEmpty() ? m_pText->textCursor() : marks.front().cursor;
    at.clearSelection();
    m_pText->setTextCursor(at);
    if (!marks.isEmpty())
        m_pText->ensureCursorVisible();
    m_pText->setExtraSelections(marks);
}

void CMoveListDlg::SetBrowsing(bool browsing, bool canResume)
{
    m_pResume->setEnabled(canResume);
    m_pReturn->setEnabled(browsing);
}

bool CMoveListDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pText->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const QTextCursor at = m_pText->cursorForPosition(click->position().toPoint());
        const QTextBlock block = at.block();
        const int column = at.positionInBlock();
        const Colour colour = column >= BlackMoveColumn(block.text()) ? Colour::Black : Colour::White;
        emit MoveClicked(static_cast<std::size_t>(block.blockNumber()), colour);
        // Swallowing the press keeps the text widget from starting a selection of its own.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Aims one character inside the move, so that a click on the point resolves to the same colour in
// eventFilter rather than falling on the edge of the column.
QPoint CMoveListDlg::MovePoint(std::size_t line, Colour colour) const
{
    const QTextBlock block = m_pText->document()->findBlockByNumber(static_cast<int>(line));
    const QString text = block.text();
    const int column = colour == Colour::Black ? BlackMoveColumn(text) + 1
                                               : static_cast<int>(text.indexOf(MoveWords(text).value(1))) + 1;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + column);
    const QRect r = m_pText->cursorRect(cursor);
    return m_pText->viewport()->mapTo(this, r.center());
}

void CMoveListDlg::PlaceBeside(const QWidget& window, const QWidget& board)
{
    PlaceBesideBoard(*this, kListSize, window, board);
}

// The graph gets its scores first, because whether it is shown depends on them. The window grows
// only as the graph appears and only if too low: a graph 90 high asks for 360 + 90 = 450. It isn't
// shrunk again when the graph goes.
void CMoveListDlg::SetScores(const std::vector<std::optional<int>>& whiteScores, const std::vector<std::string>& marks)
{
    m_pGraph->SetScores(whiteScores, marks);
    const bool shown = m_pGraph->HasScores();
    if (shown && !m_pGraph->isVisible() && height() < kListSize.height() + m_pGraph->sizeHint().height()) {
        resize(width(), kListSize.height() + m_pGraph->sizeHint().height());
        KeepOnScreen();
    }
    m_pGraph->setVisible(shown);
}

// Grown for the graph, the list must not run off the screen's bottom.
void CMoveListDlg::KeepOnScreen()
{
    const QScreen* display = screen();
    if (display == nullptr)
        return;
    // With the frame ending at 1100 and the usable area at 1040, the window moves up 60. The upper
    // limit wins for a window taller than the screen, so its title bar stays in reach.
    const QRect available = display->availableGeometry();
    const int below = frameGeometry().bottom() - available.bottom();
    if (below > 0)
        move(x(), std::max(available.top(), y() - below));
}

void CMoveListDlg::MarkShownPly(std::optional<std::size_t> plies) { m_pGraph->SetShownPly(plies); }

void CMoveListDlg::ShowJudgement(const std::string& move, const std::optional<analysis::MoveJudgement>& judgement)
{
    if (!judgement) {
        // Cleared as well as hidden, since JudgementText reads the label whether or not it is
        // visible.
        m_pJudgement->clear();
        m_pJudgement->hide();
        return;
    }
    QString text = tr("%1 : %2").arg(FromUtf8(move), WhiteScoreText(judgement->whiteScore));
    if (!judgement->best.empty())
        text += tr(" ; meilleur : %1").arg(FromUtf8(judgement->best));
    if (!judgement->line.empty()) {
        // The first moves of the line are the ones that tell: the rest would crowd the list out.
        constexpr std::size_t kShownPlies = 8;
        QStringList line;
        for (std::size_t i = 0; i < std::min(kShownPlies, judgement->line.size()); ++i)
            line.append(FromUtf8(judgement->line[i]));
        // The dots mean that something was cut: eight moves are shown without them, nine as eight
        // and the dots.
        if (judgement->line.size() > kShownPlies)
            line.append(QStringLiteral("..."));
        text += tr(" ; suite : %1").arg(line.join(QLatin1Char(' ')));
    }
    m_pJudgement->setText(text);
    m_pJudgement->show();
}

QString CMoveListDlg::JudgementText() const { return m_pJudgement->text(); }

QString CMoveListDlg::Text() const { return m_pText->toPlainText(); }
