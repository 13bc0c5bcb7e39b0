#include "move_list_dlg.h"

#include "game/layout.h"
#include "resources/title_width.h"
#include "resources/utf8.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize kListSize(250, 360);
constexpr int kGap = 4;
// The top left of the picture's corner that holds neither the board (its
// frame ends before 505) nor the message panel (its fifteen lines end at 315).
constexpr int kFreeCornerLeft = 505;
constexpr int kFreeCornerTop = 325;

// The number, then White's move or "...", then Black's: three words.
QStringList MoveWords(const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace

int BlackMoveColumn(const QString& line)
{
    if (MoveWords(line).size() < 3)
        return static_cast<int>(line.size()) + 1;
    return static_cast<int>(line.lastIndexOf(QLatin1Char(' '))) + 1;
}

CMoveListDlg::CMoveListDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Liste des coups"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pText = new QPlainTextEdit;
    m_pText->setReadOnly(true);
    m_pText->setFocusPolicy(Qt::NoFocus);
    m_pText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pText->viewport()->installEventFilter(this);
    m_pText->viewport()->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_pText);
    auto* buttons = new QHBoxLayout;
    m_pResume = new QPushButton(QStringLiteral("Reprendre ici"));
    m_pReturn = new QPushButton(QStringLiteral("Retour à la partie"));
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
    resize(kListSize);
}

void CMoveListDlg::SetLines(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += FromUtf8(line);
    }
    m_pText->setPlainText(text);
    // The last move is the one the player wants to see.
    m_pText->verticalScrollBar()->setValue(m_pText->verticalScrollBar()->maximum());
}

void CMoveListDlg::MarkShownMove(std::optional<std::size_t> line, char colour)
{
    QList<QTextEdit::ExtraSelection> marks;
    const QTextBlock block = line ? m_pText->document()->findBlockByNumber(static_cast<int>(*line)) : QTextBlock();
    if (block.isValid()) {
        const QString text = block.text();
        const int black = BlackMoveColumn(text);
        const QStringList words = MoveWords(text);
        int start = colour == 'N' ? black : static_cast<int>(text.indexOf(words.value(1)));
        int end = colour == 'N' ? static_cast<int>(text.size()) : start + static_cast<int>(words.value(1).size());
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.cursor.setPosition(block.position() + start);
        mark.cursor.setPosition(block.position() + std::max(start, end), QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(255, 210, 60));
        marks.append(mark);
        m_pText->setTextCursor(mark.cursor);
        m_pText->ensureCursorVisible();
    }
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
        const char colour = column >= BlackMoveColumn(block.text()) ? 'N' : 'B';
        emit MoveClicked(static_cast<std::size_t>(block.blockNumber()), colour);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QPoint CMoveListDlg::MovePoint(std::size_t line, char colour) const
{
    const QTextBlock block = m_pText->document()->findBlockByNumber(static_cast<int>(line));
    const QString text = block.text();
    const int column =
        colour == 'N' ? BlackMoveColumn(text) + 1 : static_cast<int>(text.indexOf(MoveWords(text).value(1))) + 1;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + column);
    const QRect r = m_pText->cursorRect(cursor);
    return m_pText->viewport()->mapTo(this, r.center());
}

void CMoveListDlg::PlaceBeside(const QWidget& window, const QWidget& board)
{
    const QRect outer = window.frameGeometry();
    QRect room(QPoint(0, 0), QSize(10000, 10000));
    if (const QScreen* display = window.screen())
        room = display->availableGeometry();
    resize(kListSize);
    const QSize size = frameGeometry().size();
    const int top = std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    const int rightOf = outer.right() + 1 + kGap;
    const int leftOf = outer.left() - kGap - size.width();
    if (rightOf + size.width() <= room.right() + 1) {
        move(rightOf, top);
        return;
    }
    if (leftOf >= room.left()) {
        move(leftOf, top);
        return;
    }
    // No room outside: below the message panel, right of the board, where
    // the game never writes. The list gets shorter to fit there.
    const auto onBoard = [&board](int x, int y) {
        return board.mapToGlobal(QPoint(x * board.width() / kLogicalWidth, y * board.height() / kLogicalHeight));
    };
    const QRect corner(onBoard(kFreeCornerLeft, kFreeCornerTop), onBoard(kLogicalWidth, kLogicalHeight) - QPoint(1, 1));
    const QSize frameExtra = size - kListSize;
    resize(kListSize.width(), std::min(kListSize.height(), corner.height() - frameExtra.height()));
    move(corner.right() + 1 - frameGeometry().width(), corner.top());
}

QString CMoveListDlg::Text() const { return m_pText->toPlainText(); }
