#include "move_list_dlg.h"

#include "game/layout.h"
#include "resources/title_width.h"
#include "resources/utf8.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize kListSize(210, 360);
constexpr int kGap = 4;
// The top left of the picture's corner that holds neither the board (its
// frame ends before 505) nor the message panel (its fifteen lines end at 315).
constexpr int kFreeCornerLeft = 505;
constexpr int kFreeCornerTop = 325;

} // namespace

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
    layout->addWidget(m_pText);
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
