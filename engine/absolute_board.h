#pragma once

// A position in absolute colours, as draughts players' diagrams show it:
// White at the bottom, its men going up towards squares 1-5, where they are
// crowned; Black's men going down towards 46-50. The strong engine, its
// evaluation and the endgame tables all read positions this way, and so
// does the game's Position, whoever sits at the bottom of the window: no
// caller of theirs turns a board.

#include "fast_board.h"
#include "rules/position.h"

#include <optional>
#include <string>

namespace fast {

struct AbsoluteBoard {
    State pieces; // men[kWhite], kings[kBlack], ...
    Colour sideToMove = Colour::White;
    friend bool operator==(const AbsoluteBoard&, const AbsoluteBoard&) = default;
};

// White's men move towards row 0: the game's orientation when White is the local player.
inline constexpr Orientation kAbsolute{Colour::White};

constexpr int SideIndex(Colour colour) { return ColourIndex(colour); }

// Square numbers 1-50 and bits: square n is bit (n - 1) + (n - 1) / 10.
constexpr int BitOfSquareNumber(int number) { return (number - 1) + (number - 1) / 10; }
constexpr int SquareNumberOfBit(int bit) { return bit - bit / 11 + 1; }

inline AbsoluteBoard BoardOf(const Position& position) { return {StateOf(position.Squares()), position.SideToMove()}; }

inline AbsoluteBoard StartBoard()
{
    AbsoluteBoard b;
    for (int n = 1; n <= 20; ++n)
        b.pieces.men[kBlack] |= BitAt(BitOfSquareNumber(n));
    for (int n = 31; n <= 50; ++n)
        b.pieces.men[kWhite] |= BitAt(BitOfSquareNumber(n));
    return b;
}

// "32-28", or "19x30" for a capture (its ends only).
inline std::string MoveText(const Move& m)
{
    return std::to_string(SquareNumberOfBit(m.from)) + (m.captured != 0 ? "x" : "-")
           + std::to_string(SquareNumberOfBit(m.to));
}

// The position after `m`, the other side to move.
inline AbsoluteBoard Play(const AbsoluteBoard& b, const Move& m)
{
    return {Apply(b.pieces, m, SideIndex(b.sideToMove), kAbsolute), Opposite(b.sideToMove)};
}

// Bit b of the board turned half a turn is bit 53 - b (square n becomes
// 51 - n, ghost bits included): the 64 bits reversed, then moved down by
// 10, without a loop, as the evaluation and the tables' probe do it at
// every position they read for Black.
constexpr Bits TurnedBits(Bits b)
{
    b = __builtin_bswap64(b);
    b = ((b >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((b & 0x0F0F0F0F0F0F0F0FULL) << 4);
    b = ((b >> 2) & 0x3333333333333333ULL) | ((b & 0x3333333333333333ULL) << 2);
    b = ((b >> 1) & 0x5555555555555555ULL) | ((b & 0x5555555555555555ULL) << 1);
    return b >> 10;
}

// The pieces turned half a turn with the colours swapped: the same game
// with the other side's men going up the board.
constexpr State ColoursSwapped(const State& s)
{
    State t;
    t.men[kWhite] = TurnedBits(s.men[kBlack]);
    t.men[kBlack] = TurnedBits(s.men[kWhite]);
    t.kings[kWhite] = TurnedBits(s.kings[kBlack]);
    t.kings[kBlack] = TurnedBits(s.kings[kWhite]);
    return t;
}

inline AbsoluteBoard ColoursSwapped(const AbsoluteBoard& b)
{
    return {ColoursSwapped(b.pieces), Opposite(b.sideToMove)};
}

// The compact move of the game's `move` in `position`: GameMoveOf's way back.
inline std::optional<Move> CompactMoveOf(const Position& position, const CMove& move)
{
    const auto bitOf = [&](const CSquare& s) {
        return static_cast<int>(kTables.bitOf[static_cast<std::size_t>(s.Index())]);
    };
    Bits captured = 0;
    for (const CSquare& s : move.m_captured)
        captured |= BitAt(bitOf(s));
    const AbsoluteBoard board = BoardOf(position);
    MoveStack moves;
    const std::size_t count = GenerateMoves(board.pieces, SideIndex(board.sideToMove), kAbsolute, moves);
    for (std::size_t i = 0; i < count; ++i)
        if (moves[i].from == bitOf(move.From()) && moves[i].to == bitOf(move.To()) && moves[i].captured == captured)
            return moves[i];
    return std::nullopt;
}

// The game's legal move that `m` names (same first and last squares, same
// captured pieces; of two routes taking the same pieces, the first listed),
// none when it names no legal move of `position`.
inline std::optional<CMove> GameMoveOf(const Position& position, const Move& m)
{
    const auto bitOf = [&](const CSquare& s) {
        return static_cast<int>(kTables.bitOf[static_cast<std::size_t>(s.Index())]);
    };
    for (const CMove& legal : ComputeLegalMoves(position)) {
        if (bitOf(legal.From()) != m.from || bitOf(legal.To()) != m.to)
            continue;
        Bits captured = 0;
        for (const CSquare& s : legal.m_captured)
            captured |= BitAt(bitOf(s));
        if (captured == m.captured)
            return legal;
    }
    return std::nullopt;
}

} // namespace fast
