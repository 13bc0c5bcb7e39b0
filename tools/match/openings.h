#pragma once

// The positions a match starts its games from: a few moves into the game,
// none lost for either side by the exact search, no two alike.

#include "engine/absolute_board.h"
#include "record/parsed.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace match {

// One FEN a line; blank lines and lines starting with # are passed over. A
// bad line is named by its number.
Parsed<std::vector<fast::AbsoluteBoard>> ReadOpenings(std::string_view text);

// The openings velmor-cli ships (tools/match/openings.txt).
std::string DefaultOpeningsText();
std::vector<fast::AbsoluteBoard> DefaultOpenings();

// "W:W31,...:B1,...".
std::string FenOf(const fast::AbsoluteBoard& board);

struct OpeningSearch {
    int count = 200;
    int plies = 6;
    std::uint64_t seed = 1;
    int level = 12; // the exact search's, options off: its score must be 0
};

// Random games of `plies` plies from the start, kept when material is even,
// no capture is pending, the exact search at `level` scores them 0 for the
// side to move (no material lost within its sight) and no earlier one is the
// same position. `onFound` hears
// how many are kept so far.
std::vector<fast::AbsoluteBoard> GenerateOpenings(const OpeningSearch& search,
                                                  const std::function<void(int)>& onFound = {});

// The openings in an order drawn from `seed`; 0 keeps theirs.
std::vector<fast::AbsoluteBoard> Shuffled(std::vector<fast::AbsoluteBoard> openings, std::uint64_t seed);

} // namespace match
