#pragma once

#include "fixed_list.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The two sides. Each is worth the letter its men carry on the board, which
// is also how saved files and the wire write it.
enum class Colour : char { White = 'B', Black = 'N' };

constexpr Colour Opposite(Colour colour) { return colour == Colour::White ? Colour::Black : Colour::White; }
constexpr char LetterOf(Colour colour) { return static_cast<char>(colour); }
constexpr std::optional<Colour> ColourOfLetter(char letter)
{
    if (letter == 'B')
        return Colour::White;
    if (letter == 'N')
        return Colour::Black;
    return std::nullopt;
}

enum class PieceKind : char { Man, King };

// The board's cells are square codes, characters as saved files write them:
//   '_' light square, 'X' empty dark square,
//   'B'/'N' white/black man, 'D'/'M' white/black king.
using SquareCode = char;

constexpr int kBoardSize = 10;
constexpr int kSquareCount = kBoardSize * kBoardSize;

// A jumped piece never stands on an edge square, and only 32 dark squares
// are off the edges, so no capture sequence can take more than 32 pieces,
// whatever a loaded file puts on the board.
constexpr std::size_t kMaxCaptures = 32;
constexpr std::size_t kMaxPathSquares = kMaxCaptures + 1;
constexpr std::size_t kMaxPieces = 50; // one per dark square

struct CSquare {
    std::int8_t m_row = 0;
    std::int8_t m_col = 0;

    constexpr CSquare() = default;
    constexpr CSquare(int row, int col) : m_row(static_cast<std::int8_t>(row)), m_col(static_cast<std::int8_t>(col)) {}
    [[nodiscard]] constexpr int Index() const { return m_row * kBoardSize + m_col; }
    [[nodiscard]] constexpr bool IsOnBoard() const
    {
        return m_row >= 0 && m_row < kBoardSize && m_col >= 0 && m_col < kBoardSize;
    }
    friend constexpr bool operator==(const CSquare&, const CSquare&) = default;
};

struct CPiece {
    PieceKind m_kind = PieceKind::Man;
    std::int8_t m_row = 0;
    std::int8_t m_col = 0;

    constexpr CPiece() = default;
    constexpr CPiece(PieceKind kind, int row, int col)
        : m_kind(kind), m_row(static_cast<std::int8_t>(row)), m_col(static_cast<std::int8_t>(col))
    {
    }
    friend constexpr bool operator==(const CPiece&, const CPiece&) = default;
};

using SquarePath = FixedList<CSquare, kMaxPathSquares>;
using CapturedSquares = FixedList<CSquare, kMaxCaptures>;

struct CMove {
    int m_score = 0;            // captured count as generated; the search reuses it at the root
    SquarePath m_path;          // start square, then every landing square
    CapturedSquares m_captured; // jumped squares, in the order they are jumped

    [[nodiscard]] const CSquare& From() const { return m_path.front(); }
    [[nodiscard]] const CSquare& To() const { return m_path.back(); }
    [[nodiscard]] bool IsCapture() const { return !m_captured.empty(); }
};

using Board = std::array<SquareCode, kSquareCount>;
using PieceList = FixedList<CPiece, kMaxPieces>;
using MoveList = std::vector<CMove>;
using Tray = std::string; // captured codes in capture order

constexpr SquareCode ManCode(Colour colour) { return LetterOf(colour); }
constexpr SquareCode KingCode(Colour colour) { return colour == Colour::Black ? 'M' : 'D'; }
constexpr SquareCode CodeOf(Colour colour, PieceKind kind)
{
    return kind == PieceKind::King ? KingCode(colour) : ManCode(colour);
}
constexpr bool IsDarkSquare(int row, int col) { return ((row + col) & 1) != 0; }
constexpr bool IsPieceCode(SquareCode code) { return code == 'B' || code == 'N' || code == 'D' || code == 'M'; }
constexpr bool IsKingCode(SquareCode code) { return code == 'D' || code == 'M'; }
// None for an empty square.
constexpr std::optional<Colour> ColourOfCode(SquareCode code)
{
    if (code == 'B' || code == 'D')
        return Colour::White;
    if (code == 'N' || code == 'M')
        return Colour::Black;
    return std::nullopt;
}
// A man of either colour becomes its king; a king stays one.
constexpr SquareCode CrownedCode(SquareCode code) { return code == 'N' ? 'M' : code == 'B' ? 'D' : code; }
