/*
 * Asks for the file to load, save, export or import through a modal QFileDialog. Each function
 * sets the title, mode and suffix, then RunFileDialog() applies the name filter, shows the dialog
 * and returns one path, or none if the user cancels. No file is opened or written here.
 */
#include "game_file_dialogs.h"

#include <QFileDialog>

namespace {

// The filter defaults to game files; the PDN functions pass their own.
std::optional<QString> RunFileDialog(QFileDialog& dialog, const QString& filter = QStringLiteral("Fichiers Velmor (*.vlm)"))
{
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> ChooseGameToLoad(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("VELMOR: Charger une partie"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only the name of a file that exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<QString> ChooseGameToSave(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("VELMOR: Enregistrer la partie en cours"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Allows a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one: "partie" becomes "partie.vlm".
    dialog.setDefaultSuffix(QStringLiteral("vlm"));
    return RunFileDialog(dialog);
}

std::optional<QString> ChoosePdnToExport(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("VELMOR: Exporter la partie (PDN)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdn"));
    return RunFileDialog(dialog, QStringLiteral("Parties PDN (*.pdn)"));
}

std::optional<QString> ChoosePdnToImport(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("VELMOR: Importer une partie (PDN)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, QStringLiteral("Parties PDN (*.pdn)"));
}
