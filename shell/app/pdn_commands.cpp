/*
 * Moves games between the window and PDN files. Export turns the view's record and its tags into
 * text and writes it; import reads a file, parses it and installs the result in the view. Either
 * command stops quietly when no path is chosen and reports a failure in a message box.
 */
#include "pdn_commands.h"

#include "file_failure.h"
#include "record/whole_file.h"
#include "resources/message_box.h"
#include "resources/translated_text.h"
#include "resources/utf8.h"
#include "shell/dialogs/game_file_dialogs.h"
#include "view/velmor1_view.h"

#include <QDate>
#include <QFile>

// The names are stored as local player and opponent, so the colour held at the start position
// decides which goes where: a human with Black puts the opponent's name in the White tag.
PdnTags WindowGameTags(const GameCore& game, const QDate& date)
{
    PdnTags tags;
    tags.m_event = "Partie Velmor";
    tags.m_date = date.toString(QStringLiteral("yyyy.MM.dd")).toStdString();
    tags.m_round = "-";
    const std::string local(game.LocalPlayer().Name());
    const std::string other(game.Opponent().Name());
    const bool localIsWhite = game.Record().StartPosition().HumanColour() == Colour::White;
    tags.m_white = localIsWhite ? local : other;
    tags.m_black = localIsWhite ? other : local;
    return TagsOf(game.Record(), tags);
}

void OnExportPdn(QWidget* parent, const CVelmor1View& view, QString& lastFolder)
{
    const auto path = ChoosePdnToExport(parent, &lastFolder);
    if (!path)
        return;
    // The date tag is the day of the export.
    const std::string text = WritePdn(view.Core().Record(), WindowGameTags(view.Core(), QDate::currentDate()));
    // The file functions take the name as bytes in the platform's encoding; the message keeps the
    // readable path.
    const FileOutcome written = WriteWholeFile(QFile::encodeName(*path).toStdString(), text);
    if (!written)
        ShowMessage(parent, FileFailureMessage(QT_TRANSLATE_NOOP("FileFailure", "Impossible d'écrire le fichier PDN"),
                                               *path, written.m_error));
}

void OnImportPdn(QWidget* parent, CVelmor1View& view, QString& lastFolder)
{
    const auto path = ChoosePdnToImport(parent, &lastFolder);
    if (!path)
        return;
    // Reading and parsing can each fail, and both return before the view is touched, so the game
    // in progress survives a bad file.
    const Parsed<std::string> bytes = ReadWholeFile(QFile::encodeName(*path).toStdString());
    if (!bytes) {
        ShowMessage(parent, FileFailureMessage(QT_TRANSLATE_NOOP("FileFailure", "Impossible de lire le fichier PDN"),
                                               *path, bytes.m_error));
        return;
    }
    const Parsed<GameRecord> game = ReadPdn(*bytes.m_value, Colour::White);
    if (!game) {
        ShowMessage(parent, Translated(kGameTextContext, game.m_error));
        return;
    }
    view.InstallGameRecord(*game.m_value);
}
