#include "move_list_dlg.h"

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
    QPoint at(outer.right() + kGap, outer.top());
    if (at.x() + frameGeometry().width() > room.right())
        at = board.mapToGlobal(QPoint(board.width() - frameGeometry().width() - kGap, kGap));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - frameGeometry().height())));
    move(at);
}

QString CMoveListDlg::Text() const { return m_pText->toPlainText(); }
