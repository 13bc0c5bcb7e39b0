#pragma once

// A match's game as the program's own record, and so as PDN.

#include "game.h"
#include "record/game_record.h"

#include <string>

namespace match {

// White at the bottom, the opening as its start, each move as the game's
// CMove, and a last comment naming the rule that ended it.
GameRecord RecordOf(const PlayedGame& game);

// "2-0", "0-2" or "1-1".
std::string ResultText(const GameEnd& end);

struct GameNames {
    std::string event = "velmor-cli match";
    std::string white;
    std::string black;
    int round = 1;
};

// Tags Event, Round, White, Black, Result and the opening's FEN, the moves,
// then the ending's comment.
std::string PdnOf(const PlayedGame& game, const GameNames& names);

} // namespace match
