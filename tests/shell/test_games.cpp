/*
 * Builds one fixed saved game by writing a table of pieces over an empty board.
 */
#include "test_games.h"

#include "rules/position.h"

namespace {

struct Placed {
    int m_row;
    int m_col;
    char m_code;
};

// Row plus column is odd in every entry, and no square appears twice.
constexpr Placed kScattered[]{
    {0, 1, 'N'}, {0, 5, 'N'}, {1, 2, 'N'}, {2, 7, 'N'}, {3, 0, 'N'}, {1, 8, 'M'}, {4, 5, 'M'},
    {6, 1, 'B'}, {6, 3, 'B'}, {7, 8, 'B'}, {9, 0, 'B'}, {8, 5, 'B'}, {5, 2, 'D'}, {3, 4, 'D'},
};

} // namespace

SavedGame ScatteredGame()
{
    SavedGame game;
    game.m_board = EmptyPatternBoard();
    // Squares are indexed row by row; one listed twice would keep only its last code.
    for (const Placed& piece : kScattered)
        game.m_board[piece.m_row * kBoardSize + piece.m_col] = piece.m_code;
    game.m_humanColour = Colour::White;
    game.m_level = 5;
    game.m_aggressive = 'a';
    game.m_defensive = 'n';
    game.m_topTray = "BB";
    game.m_bottomTray = "NNNM";
    return game;
}
