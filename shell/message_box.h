#pragma once

#include <QString>

class QWidget;

// The application title: the caption of every message box of the program.
inline constexpr char kApplicationTitle[] = "Jeu de Dames";

// A modal message with an OK button, captioned with the application title.
void ShowMessage(QWidget* parent, const QString& text);
