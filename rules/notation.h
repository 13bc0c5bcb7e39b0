#pragma once

#include "types.h"

#include <optional>
#include <string>
#include <string_view>

// Squares are two digits, row then column ("63"); a move is its path joined
// by '-', then for a capture " x" and each jumped square: "63-45-23 x 54 34".
std::string FormatSquare(const CSquare& square);
std::string FormatMove(const CMove& move);
std::optional<CSquare> ParseSquare(std::string_view text);
