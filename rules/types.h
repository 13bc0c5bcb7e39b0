#pragma once

#include "fixed_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Colours and square codes are plain characters, compared as such:
//   'B' white, 'N' black;  '_' light square, 'X' empty dark square,
//   'B'/'N' white/black man, 'D'/'M' white/black king.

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
    char m_kind = '_'; // 'p' man, 'd' king
    std::int8_t m_row = 0;
    std::int8_t m_col = 0;

    constexpr CPiece() = default;
    constexpr CPiece(char kind, int row, int col)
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

using Board = std::array<char, kSquareCount>;
using PieceList = FixedList<CPiece, kMaxPieces>;
using MoveList = std::vector<CMove>;
using Tray = std::string; // captured codes in capture order

constexpr char OtherColour(char colour) { return colour == 'N' ? 'B' : 'N'; }
constexpr char KingCode(char colour) { return colour == 'N' ? 'M' : 'D'; }
constexpr bool IsDarkSquare(int row, int col) { return ((row + col) & 1) != 0; }
constexpr bool IsPieceCode(char code) { return code == 'B' || code == 'N' || code == 'D' || code == 'M'; }
constexpr char ColourOfCode(char code)
{
    return (code == 'B' || code == 'D') ? 'B' : (code == 'N' || code == 'M') ? 'N' : '\0';
}
