#pragma once

#include "rules/types.h"

#include <array>
#include <cstddef>
#include <optional>

// One move on the wire, 88 bytes: 'j', P (path squares), C (captured
// squares), the path then the captured squares as (row, column) byte pairs
// of the sender's board, and a zero in the last byte.
constexpr std::size_t kMoveMessageSize = 88;
constexpr unsigned char kMoveMessageKind = 'j';
constexpr std::size_t kMaxMessageSquares = 42; // P + C; 20 captures fill it

using MoveMessageBytes = std::array<unsigned char, kMoveMessageSize>;

// The move as the sender's board shows it, the sender's colour at the
// bottom: the squares the message carries.
CMove SentMove(const CMove& move, Colour sender);

// Nothing when the move would not fit or would not be well formed, so that
// such a move is never sent.
std::optional<MoveMessageBytes> EncodeMoveMessage(const CMove& move);

// Either C = 0 and P = 2, or C >= 1 and P = C + 1; P + C <= 42; every row and
// column 0 to 9. Only such a message can be played without walking off the
// board or the captured list.
bool IsWellFormedMoveMessage(const MoveMessageBytes& message);

// The move on the receiver's board: the peer sees the board turned half a
// turn, so (row, column) reads as (9 - row, 9 - column). Score 0. Nothing
// when the message is not well formed.
std::optional<CMove> DecodeMoveMessage(const MoveMessageBytes& message);
