/*
 * Lets tests name positions and moves as text: a FEN becomes a board, and a move is found by
 * comparing its text with the generated legal moves. Bad text throws, so a mistyped test cannot
 * pass unnoticed.
 */
#pragma once

#include "engine/absolute_board.h"
#include "record/fen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace match::test {

inline fast::AbsoluteBoard BoardOfFen(const std::string& fen)
{
    const auto position = ParseFen(fen, Colour::White);
    if (!position)
        throw std::invalid_argument(fen + ": " + position.m_error);
    return fast::BoardOf(*position.m_value);
}

// The legal move written "46-41" or "19x30".
inline fast::Move MoveOfText(const fast::AbsoluteBoard& board, const std::string& text)
{
    fast::MoveStack moves;
    const std::size_t count =
        fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves);
    // Only the first `count` entries were filled by the generator.
    for (std::size_t i = 0; i < count; ++i)
        if (fast::MoveText(moves[i]) == text)
            return moves[i];
    throw std::invalid_argument(text + " is not a legal move");
}

} // namespace match::test
