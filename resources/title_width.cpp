#include "title_width.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>

namespace {

// The window icon and the close, maximise and minimise buttons, with the
// margins between them, as the common window managers draw them.
constexpr int kTitleBarDecorations = 120;
// Title fonts are often a little larger than the text of the window.
constexpr double kTitleFontScale = 1.15;

} // namespace

int TitleBarWidth(const QWidget& window)
{
    // The window manager draws the title in the desktop's font, not in the
    // window's own, which may be a small one chosen for its contents.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * kTitleFontScale);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarDecorations;
}

void FitTitle(QDialog& dialog)
{
    const int width = TitleBarWidth(dialog);
    // A layout that fixes the size ignores the dialog's own minimum; a strut
    // widens the layout itself.
    if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout());
        box != nullptr && box->direction() >= QBoxLayout::TopToBottom)
        box->addStrut(width);
    else
        dialog.setMinimumWidth(width);
}
