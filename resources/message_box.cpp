/*
 * Builds a warning box and blocks in its event loop until dismissed.
 */
#include "resources/message_box.h"

#include <QMessageBox>

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
    box.exec();
}
