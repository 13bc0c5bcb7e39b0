#include "pdn_commands.h"

#include "resources/message_box.h"
#include "resources/utf8.h"
#include "shell/dialogs/game_file_dialogs.h"
#include "view/velmor1_view.h"

#include <QDate>
#include <QFile>

PdnTags WindowGameTags(const GameCore& game, const QDate& date)
{
    PdnTags tags;
    tags.m_event = "Partie Velmor";
    tags.m_date = date.toString(QStringLiteral("yyyy.MM.dd")).toStdString();
    tags.m_round = "-";
    const std::string local = "Joueur";
    const std::string other = game.m_gameMode == 2 ? "Adversaire" : "Ordinateur";
    const bool localIsWhite = game.Record().StartPosition().m_humanColour == 'B';
    tags.m_white = localIsWhite ? local : other;
    tags.m_black = localIsWhite ? other : local;
    return tags;
}

void OnExportPdn(QWidget* parent, const CVelmor1View& view)
{
    const auto path = ChoosePdnToExport(parent);
    if (!path)
        return;
    const std::string text = WritePdn(view.Core().Record(), WindowGameTags(view.Core(), QDate::currentDate()));
    QFile file(*path);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
        && file.flush();
    if (!written)
        ShowMessage(parent, QStringLiteral("Impossible d'écrire le fichier PDN: ") + file.errorString());
}

void OnImportPdn(QWidget* parent, CVelmor1View& view)
{
    const auto path = ChoosePdnToImport(parent);
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(parent, QStringLiteral("Impossible de lire le fichier PDN: ") + file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    const Parsed<GameRecord> game =
        ReadPdn(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), 'B');
    if (!game) {
        ShowMessage(parent, FromUtf8(game.m_error));
        return;
    }
    view.InstallGameRecord(*game.m_value);
}
