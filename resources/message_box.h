#pragma once

#include <QString>

class QWidget;

// The application title: the caption of every message box of the program.
inline constexpr char kApplicationTitle[] = "Jeu de Dames";

// A modal message with an OK button, captioned with the application title.
void ShowMessage(QWidget* parent, const QString& text);

// Shown for a saved-game file that cannot be read or is not one.
inline constexpr char kInvalidGameFileMessage[] = "Fichier Velmor invalide: démarrer Velmor.exe";
