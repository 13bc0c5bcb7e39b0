/*
 * Writes squares and moves as text and reads single squares back, with one digit each for row and
 * column.
 */
#include "notation.h"

std::string FormatSquare(const CSquare& square)
{
    // The braces list two characters; row 6, column 3 gives "63".
    return {static_cast<char>('0' + square.m_row), static_cast<char>('0' + square.m_col)};
}

std::string FormatMove(const CMove& move)
{
    std::string text;
    for (std::size_t i = 0; i < move.m_path.size(); ++i) {
        if (i > 0)
            text += '-';
        text += FormatSquare(move.m_path[i]);
    }
    if (!move.m_captured.empty()) {
        text += " x";
        for (const CSquare& s : move.m_captured) {
            text += ' ';
            text += FormatSquare(s);
        }
    }
    return text;
}

// Checks only the form, so a light square is accepted too.
std::optional<CSquare> ParseSquare(std::string_view text)
{
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    return CSquare(text[0] - '0', text[1] - '0');
}
