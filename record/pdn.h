#pragma once

#include "game_record.h"
#include "parsed.h"

#include <string>
#include <string_view>
#include <vector>

// The six tags of a PDN game's seven that name it; the seventh, Result, is
// the game's own. The defaults are PDN's words for "not known".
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

    bool operator==(const PdnTags&) const = default;
};

// The tags the record's file gave, the others as in `fallback`.
PdnTags TagsOf(const GameRecord& record, PdnTags fallback);

// "2-0" when White has won, "0-2" when Black has: the side to move has no
// move. Otherwise the result the record's file gave, when it gave one and no
// move was added or taken back since (another program's resignation or
// agreed draw), else "*".
std::string ResultOf(const GameRecord& record);

// What a result other than "*" means, as a sentence's end: "les blancs ont
// gagné"; empty for anything else.
std::string_view ResultInWords(std::string_view result);

// The game as PDN: the seven tags, GameType "20" (international draughts),
// FEN when it did not start from the initial position, the moves numbered
// in standard notation, each with its mark, with the record's comments where
// they were, then the result. LF line ends.
std::string WritePdn(const GameRecord& record, const PdnTags& tags);

// The moves as a move list shows them, each with its mark, one line per move number: "  1. 32-28       19-23?",
// with "..." in White's place when Black moved first; once the game is over,
// a last line "Résultat: 2-0".
std::vector<std::string> NumberedMoveLines(const GameRecord& record);

// A word of PDN move text split: the move without its number ("12." or
// "12...") and the mark after it ("!", "?!", ...). A numeric annotation
// glyph ("$4") is a mark without a move: $1 to $6 are "!", "?", "!!",
// "??", "!?", "?!"; the others have no mark.
struct PdnMoveWord {
    std::string m_move;
    std::string m_mark;
};
PdnMoveWord SplitMoveWord(std::string_view word);

// "2-0", "1-1", "*" and the other words that end a game's moves.
bool IsPdnResult(std::string_view word);

// The first game of a PDN text, every move checked against the rules as it
// is replayed. The record keeps the six tags that name the game, the
// result it states, its comments {...}, each after the move it follows,
// its white space made single spaces, and its moves' marks ("33-28?",
// "33-28 $2"); variations (...), line comments and move numbers are passed over. The record is
// laid out with `humanColour` at the bottom. A bad move is named by its
// number and its text.
Parsed<GameRecord> ReadPdn(std::string_view text, Colour humanColour);
