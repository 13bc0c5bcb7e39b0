#pragma once

class QDialog;
class QWidget;

// How wide a window must be for a title bar to show its whole title: the
// title in the bold face of the desktop's font that most window managers
// use, and room for the icon and the buttons beside it.
int TitleBarWidth(const QWidget& window);

// Keeps the dialog at least that wide, whatever its layout makes of it.
void FitTitle(QDialog& dialog);
