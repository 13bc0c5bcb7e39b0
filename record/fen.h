#pragma once

#include "parsed.h"
#include "rules/position.h"

#include <string>
#include <string_view>

// The position in the FEN tag of draughts PDN: the side to move, then each
// colour's squares in standard numbers, a king's with K before it:
// "W:W31,32,K40:B1,2". The trays are not part of it.
std::string WriteFen(const Position& position);

// The position a FEN text describes, laid out with `humanColour` at the
// bottom; empty trays. Ranges of squares ("31-50") are read too, and the
// move-count sections some programs add (":H0:F1") are passed over.
Parsed<Position> ParseFen(std::string_view text, Colour humanColour);
