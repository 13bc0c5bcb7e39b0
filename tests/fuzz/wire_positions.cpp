/*
 * Builds the fixed boards on which received moves are tried, from a table of rows and the
 * receiver's colour. The boards are made once, on first use, and callers share them in table
 * order, so results computed per board can be kept by index.
 */
#include "tests/fuzz/wire_positions.h"

#include <array>
#include <string_view>

namespace {

using Rows = std::array<std::string_view, kBoardSize>;

struct WirePosition {
    Rows rows; // empty: the opening position
    Colour humanColour;
};

constexpr WirePosition kPositions[] = {
    {{}, Colour::White},
    {{}, Colour::Black},
    {{"_N_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_N_X_X_", "_X_X_B_X_X", "X_X_X_X_X_", "_X_X_X_B_X", "X_X_X_X_X_",
      "_X_X_X_X_X", "B_X_X_X_X_"},
     Colour::White},
    {{"_X_X_X_X_X", "X_X_X_B_X_", "_B_B_B_X_X", "X_X_B_M_B_", "_B_B_B_B_X", "B_X_X_X_X_", "_B_B_B_B_X", "X_X_B_X_B_",
      "_B_B_B_X_X", "X_X_X_X_X_"},
     Colour::White},
    {{"_X_X_B_B_X", "X_X_X_X_B_", "_X_D_X_X_X", "X_X_X_X_X_", "_X_X_X_M_X", "X_X_N_X_X_", "_N_X_X_X_X", "X_X_N_X_N_",
      "_X_X_X_N_N", "M_X_X_X_X_"},
     Colour::Black},
    {{"_X_X_X_N_N", "X_X_X_N_N_", "_X_X_N_X_N", "X_N_N_X_X_", "_X_X_M_X_X", "B_X_X_X_X_", "_X_X_X_B_X", "X_D_X_B_X_",
      "_X_B_B_X_X", "B_B_X_X_X_"},
     Colour::White},
};

Position Build(const WirePosition& wire)
{
    // The opening serves as the starting board; a row set whose first row is empty keeps it, and
    // any other overwrites all the squares, so it needs ten full rows.
    Board board = Position::Initial(wire.humanColour).Squares();
    if (!wire.rows[0].empty())
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                board[r * kBoardSize + c] = wire.rows[r][c];
    // The peer is to move, hence the opposite of the receiver's colour.
    return Position::FromBoard(board, Opposite(wire.humanColour), wire.humanColour);
}

} // namespace

const std::vector<Position>& WirePositions()
{
    static const std::vector<Position> positions = [] {
        std::vector<Position> built;
        for (const WirePosition& wire : kPositions)
            built.push_back(Build(wire));
        return built;
    }();
    return positions;
}
