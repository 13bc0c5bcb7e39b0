#pragma once

#include "game_record.h"
#include "parsed.h"

#include <string>
#include <string_view>
#include <vector>

// The seven tags every PDN game carries, as the writer fills them in.
struct PdnTags {
    std::string m_event = "?";
    std::string m_site = "?";
    std::string m_date = "????.??.??";
    std::string m_round = "?";
    std::string m_white = "?";
    std::string m_black = "?";
    // Empty: ResultOf the record. A game stopped before its end, by a move
    // limit or between programs, has the result they agreed on.
    std::string m_result;
};

// "2-0" when White has won, "0-2" when Black has, "*" while the side to move
// still has a move: there is no draw in this game.
std::string ResultOf(const GameRecord& record);

// The game as PDN: the seven tags, GameType "20" (international draughts),
// FEN when it did not start from the initial position, the moves numbered
// in standard notation, then the result. LF line ends.
std::string WritePdn(const GameRecord& record, const PdnTags& tags);

// The moves as a move list shows them, one line per move number: "  1. 32-28       19-23",
// with "..." in White's place when Black moved first.
std::vector<std::string> NumberedMoveLines(const GameRecord& record);

// The first game of a PDN text, every move checked against the rules as it
// is replayed; comments {...}, variations (...), move numbers and
// annotations are passed over. The record is laid out with `humanColour`
// at the bottom. A bad move is named by its number and its text.
Parsed<GameRecord> ReadPdn(std::string_view text, char humanColour);
