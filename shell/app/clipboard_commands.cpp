/*
 * Copies the position or the game to the clipboard as text, and pastes either one back. A paste is
 * first read as a setup or a game record, and text that fails to parse only shows its error. A
 * playable setup or a game then replaces the current game once MayReplaceGame agrees, while a
 * setup that cannot be played opens in the position editor.
 */
#include "clipboard_commands.h"

#include "pdn_commands.h"
#include "position_editor_dlg.h"
#include "resources/message_box.h"
#include "resources/translated_text.h"
#include "resources/utf8.h"

#include "record/fen.h"
#include "record/pasted_text.h"
#include "view/velmor1_view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void ToClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

// A paste replaces the game at once and cannot be taken back: a game still
// being played is replaced only when the player says so.
bool MayReplaceGame(QWidget* parent, const CVelmor1View& view, const char* what)
{
    // Nothing is lost when no move has been played or the game has ended, so no question is asked.
    if (view.Core().Record().Size() == 0 || view.Core().IsOver())
        return true;
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QCoreApplication::translate("Clipboard", "Remplacer la partie en cours par %1 ?")
                        .arg(QCoreApplication::translate("Clipboard", what)),
                    QMessageBox::NoButton, parent);
    QPushButton* replace =
        box.addButton(QCoreApplication::translate("Clipboard", "Remplacer"), QMessageBox::AcceptRole);
    // Cancelling is the default, so a stray Enter keeps the game.
    box.setDefaultButton(box.addButton(QCoreApplication::translate("Clipboard", "Annuler"), QMessageBox::RejectRole));
    box.exec();
    // Any way out other than the replace button counts as a refusal.
    return box.clickedButton() == replace;
}

} // namespace

void OnCopyPosition(const CVelmor1View& view)
{
    // The order matters: a board being edited wins over a browsed position, and that over the
    // game's current one. The editor's setup has its own writer because it need not be a playable
    // position.
    if (view.IsEditingPosition())
        ToClipboard(SetupFen(view.Editor()->Setup()));
    else if (view.Study().IsBrowsing())
        ToClipboard(WriteFen(view.Study().ShownPosition()));
    else
        ToClipboard(WriteFen(view.Core().CurrentPosition()));
}

void OnCopyGame(const CVelmor1View& view)
{
    ToClipboard(WritePdn(view.Core().Record(), WindowGameTags(view.Core(), QDate::currentDate())));
}

void OnPaste(QWidget* parent, CVelmor1View& view, CPositionEditorDlg& editor)
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const PastedText pasted = ReadPastedText(text, view.Core().CurrentPosition().HumanColour());
    if (const auto* setup = std::get_if<Parsed<PositionSetup>>(&pasted)) {
        if (!*setup) {
            ShowMessage(parent, Translated(kGameTextContext, setup->m_error));
            return;
        }
        // A setup can parse and still be refused here; the error is kept and shown once the editor
        // is open, where the user can correct the board.
        const Parsed<Position> position = PositionToPlay(*setup->m_value, setup->m_value->m_sideToMove);
        if (position) {
            if (MayReplaceGame(parent, view, QT_TRANSLATE_NOOP("Clipboard", "la position collée")))
                view.PlayPosition(*position.m_value);
            return;
        }
        // An editor already on screen stays where it is and only receives the new setup.
        if (!editor.isVisible()) {
            editor.Start();
            editor.PlaceBeside(*parent, view);
        }
        view.Editor()->SetSetup(*setup->m_value);
        // Called after SetSetup so that the dialog shows the pasted side to move.
        editor.ShowSideToMove();
        editor.show();
        ShowMessage(&editor, Translated(kGameTextContext, position.m_error));
        return;
    }
    // Every path of the setup branch has returned, so the variant holds a game here.
    const auto& game = std::get<Parsed<GameRecord>>(pasted);
    if (!game) {
        ShowMessage(parent, Translated(kGameTextContext, game.m_error));
        return;
    }
    if (MayReplaceGame(parent, view, QT_TRANSLATE_NOOP("Clipboard", "la partie collée")))
        view.InstallGameRecord(*game.m_value);
}
