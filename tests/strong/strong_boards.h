/*
 * Builds boards from lists of square numbers and looks moves up on them. BoardWith fills the bit
 * sets, LegalMoves runs the generator, and IsLegal and MoveNamed search its result, so a test can
 * follow a written line of play by feeding each found move to fast::Play. The list is generated
 * anew on each call.
 */
#pragma once

// Positions for the strong engine's tests, written as draughts diagrams
// are: square numbers 1-50, White at the bottom moving up.

#include "engine/absolute_board.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace strong_test {

// The lists don't own their numbers, so brace them directly in the call to BoardWith.
struct Pieces {
    std::initializer_list<int> whiteMen;
    std::initializer_list<int> whiteKings;
    std::initializer_list<int> blackMen;
    std::initializer_list<int> blackKings;
};

inline fast::AbsoluteBoard BoardWith(const Pieces& p, Colour toMove)
{
    fast::AbsoluteBoard b;
    const auto put = [](fast::Bits& set, std::initializer_list<int> squares) {
        for (const int n : squares)
            set |= fast::BitAt(fast::BitOfSquareNumber(n));
    };
    put(b.pieces.men[fast::kWhite], p.whiteMen);
    put(b.pieces.kings[fast::kWhite], p.whiteKings);
    put(b.pieces.men[fast::kBlack], p.blackMen);
    put(b.pieces.kings[fast::kBlack], p.blackKings);
    b.sideToMove = toMove;
    return b;
}

inline std::vector<fast::Move> LegalMoves(const fast::AbsoluteBoard& b)
{
    fast::MoveStack stack;
    // Only the first n slots of the stack hold moves of this position.
    const std::size_t n = fast::GenerateMoves(b.pieces, fast::SideIndex(b.sideToMove), fast::kAbsolute, stack);
    std::vector<fast::Move> moves;
    for (std::size_t i = 0; i < n; ++i)
        moves.push_back(stack[i]);
    return moves;
}

inline bool IsLegal(const fast::AbsoluteBoard& b, const fast::Move& m)
{
    const std::vector<fast::Move> moves = LegalMoves(b);
    return std::find(moves.begin(), moves.end(), m) != moves.end();
}

// The move of `b` written "32-28" (or "23x32"), which must exist.
inline fast::Move MoveNamed(const fast::AbsoluteBoard& b, const std::string& text)
{
    for (const fast::Move& m : LegalMoves(b))
        if (fast::MoveText(m) == text)
            return m;
    // No match gives a default-constructed move and no report.
    return {};
}

} // namespace strong_test
