#pragma once

#include <QString>

class QWidget;

// The application title: the caption of every message box of the program.
inline constexpr char kApplicationTitle[] = QT_TRANSLATE_NOOP("Application", "Jeu de Dames");

// The title as the window shows it, in its language; the settings keep
// kApplicationTitle itself.
QString ApplicationTitle();

// A modal message with an OK button, captioned with the application title.
void ShowMessage(QWidget* parent, const QString& text);

// Shown for a saved-game file that cannot be read or is not one.
inline constexpr char kInvalidGameFileMessage[] =
    QT_TRANSLATE_NOOP("Application", "Fichier Velmor invalide: démarrer Velmor.exe");
QString InvalidGameFileMessage();
