#include "resources/message_box.h"

#include "title_width.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

QString ApplicationTitle() { return QCoreApplication::translate("Application", kApplicationTitle); }

QString InvalidGameFileMessage() { return QCoreApplication::translate("Application", kInvalidGameFileMessage); }

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, parent);
    // The box sizes itself to its text at each show, over any minimum width;
    // a row of its own grid as wide as the title bar needs keeps a short
    // message from cutting the title ("Jeu d...ames").
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = TitleBarWidth(box) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}
