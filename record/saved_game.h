#pragma once

#include "rules/position.h"
#include "whole_file.h"

#include <optional>
#include <string>
#include <string_view>

// What a .vlm file holds: the position as displayed, the local player's
// colour, the search level and options, and the two trays.
struct SavedGame {
    Board m_board{};
    Colour m_humanColour = Colour::White;
    int m_level = 3;
    char m_aggressive = 'n';
    char m_defensive = 'n';
    Tray m_topTray;
    Tray m_bottomTray;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// What saving a position keeps: the position as displayed, the trays, the
// local player's colour, and the search level and options to go on with.
SavedGame SavedGameOf(const Position& position, int level, char aggressive, char defensive);
// The same, as the program whose local player has `localColour` saves it.
SavedGame SavedGameOf(const Position& position, Colour localColour, int level, char aggressive, char defensive);

// The position a saved game goes on from: always the local player to move.
Position PositionOf(const SavedGame& game);
// A move of a position in the squares of the file's board, where the local
// player of `localColour` is at the bottom.
CMove MoveOnFileBoard(const CMove& move, Colour localColour);

// Sixteen lines, CR LF after each but the last.
std::string WriteGameFile(const SavedGame& game);

// Parses the bytes of a file into a separate result, never half-installing a
// game: nullopt for anything that is not a well-formed saved game, and for
// a game no play could reach: a tray holding the other colour's pieces, or
// more than 20 pieces of a colour on the board and in its tray together.
std::optional<SavedGame> ParseGameFile(std::string_view bytes);

// Reads and parses a file; nullopt when it cannot be opened or is invalid.
std::optional<SavedGame> ReadGameFile(const std::string& path);

// Writes the file; says why when it cannot be created or written.
FileOutcome SaveGameFile(const std::string& path, const SavedGame& game);
