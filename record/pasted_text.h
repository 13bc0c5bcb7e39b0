#pragma once

#include "game_record.h"
#include "parsed.h"
#include "position_setup.h"

#include <string_view>
#include <variant>

// What "Coller" reads from the clipboard: a position (FEN), for the editor,
// or a game (PDN), for the import; whichever it is, its reader's result.
using PastedText = std::variant<Parsed<PositionSetup>, Parsed<GameRecord>>;

// The text without a UTF-8 byte order mark and white space around it.
std::string_view TrimmedPaste(std::string_view text);

// A FEN is the side to move, W or B, then a colon, possibly in the double
// quotes it has in a PDN tag; anything else is read as PDN, a game's record
// being the more common thing to paste. The game is laid out with
// `humanColour` at the bottom.
PastedText ReadPastedText(std::string_view text, Colour humanColour);
