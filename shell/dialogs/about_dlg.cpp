/*
 * Shows the window icon beside the version text over an OK button; it is all built in the
 * constructor, and closing is left to the button.
 */
#include "about_dlg.h"

#include "dialog_buttons.h"
#include "resources/title_width.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("A propos de VELMOR"));

    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Velmor version 1.1")));
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(OkButton(this));
    // The layout dictates the size, so the user cannot resize the box.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitTitle(*this);
}
