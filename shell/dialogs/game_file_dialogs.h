#pragma once

#include <QString>

#include <optional>

class QWidget;

// The platform's file dialogs for .vlm files; none when the user cancels.
std::optional<QString> ChooseGameToLoad(QWidget* parent);
// Adds the .vlm extension to a name typed without one, and asks before
// replacing an existing file.
std::optional<QString> ChooseGameToSave(QWidget* parent);

// The same for games in PDN, the draughts players' exchange format.
std::optional<QString> ChoosePdnToExport(QWidget* parent);
std::optional<QString> ChoosePdnToImport(QWidget* parent);
