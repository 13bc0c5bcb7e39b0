#pragma once

#include "record/pdn.h"

#include <QString>

class CVelmor1View;
class GameCore;
class QDate;
class QWidget;

// The tags of the window's game: those the file it was imported from gave,
// whatever was played since; the others today's date, the local player and
// the computer (or the peer) on their colours.
PdnTags WindowGameTags(const GameCore& game, const QDate& date);

// "Exporter la partie (PDN)...": the game so far into a file the user names.
void OnExportPdn(QWidget* parent, const CVelmor1View& view, QString& lastFolder);

// "Importer une partie (PDN)...": a PDN file's first game replayed and gone
// on with against the computer. A file that is not a sound game only shows
// what is wrong with it; the game in progress stays as it was.
void OnImportPdn(QWidget* parent, CVelmor1View& view, QString& lastFolder);
