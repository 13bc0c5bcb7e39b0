#pragma once

#include "parsed.h"
#include "rules/types.h"

#include <string>
#include <string_view>

// The draughts players' numbering: squares 1 to 50 seen from White's side,
// 1 the first dark square of the row farthest from White, left to right and
// row by row towards White, in the positions' own frame.
constexpr int kFirstSquareNumber = 1;
constexpr int kLastSquareNumber = 50;

// 0 for a light square.
int StandardNumber(const CSquare& square);
CSquare SquareOfNumber(int number);

// "32-28" for a simple move, "19x30" for a capture, with as many landing
// squares between ("19x10x30") as it takes to tell it from the other legal
// moves of `legal` with the same first and last squares.
std::string StandardMoveText(const CMove& move, const MoveList& legal);

// The legal move a text names, or why none: not a move, no such legal move,
// or several legal moves that the text does not tell apart.
Parsed<CMove> ResolveStandardMove(std::string_view text, const MoveList& legal);
