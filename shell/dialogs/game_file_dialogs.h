#pragma once

#include <QString>

#include <optional>

class QWidget;

// The platform's file dialogs for .vlm files; none when the user cancels.
// Given `lastFolder`, a dialog opens there and leaves there the folder of
// the file chosen.
std::optional<QString> ChooseGameToLoad(QWidget* parent, QString* lastFolder = nullptr);
// Adds the .vlm extension to a name typed without one, and asks before
// replacing an existing file.
std::optional<QString> ChooseGameToSave(QWidget* parent, QString* lastFolder = nullptr);

// The same for games in PDN, the draughts players' exchange format.
std::optional<QString> ChoosePdnToExport(QWidget* parent, QString* lastFolder = nullptr);
std::optional<QString> ChoosePdnToImport(QWidget* parent, QString* lastFolder = nullptr);
// A file of many games, for the collection window.
std::optional<QString> ChoosePdnCollection(QWidget* parent, QString* lastFolder = nullptr);
