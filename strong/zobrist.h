#pragma once

// Zobrist keys of positions: one random number per piece kind and square,
// one for the side to move, xored together. The numbers come from a fixed
// generator at compile time, so every run and every thread agrees on them.

#include "engine/absolute_board.h"

#include <array>
#include <bit>
#include <cstdint>

namespace strong {

using Key = std::uint64_t;

namespace zobrist {

// Piece kinds: a colour's men, then its kings.
constexpr int Kind(int side, bool king) { return side * 2 + (king ? 1 : 0); }

struct KeyTables {
    std::array<std::array<Key, 64>, 4> piece{};
    Key blackToMove = 0;
};

constexpr Key SplitMix(Key& state)
{
    state += 0x9E3779B97F4A7C15ULL;
    Key z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr KeyTables MakeKeyTables()
{
    KeyTables t{};
    Key state = 0x5EED0F5EA7C4E55ULL;
    for (auto& kind : t.piece)
        for (Key& k : kind)
            k = SplitMix(state);
    t.blackToMove = SplitMix(state);
    return t;
}

inline constexpr KeyTables kKeys = MakeKeyTables();

constexpr Key PieceKey(int kind, int bit)
{
    return kKeys.piece[static_cast<std::size_t>(kind)][static_cast<std::size_t>(bit)];
}

constexpr Key SetKey(fast::Bits squares, int kind)
{
    Key k = 0;
    for (; squares != 0; squares &= squares - 1)
        k ^= PieceKey(kind, std::countr_zero(squares));
    return k;
}

} // namespace zobrist

constexpr Key KeyOf(const fast::State& s, int side)
{
    Key k = side == fast::kBlack ? zobrist::kKeys.blackToMove : 0;
    for (int c = 0; c < 2; ++c)
        k ^= zobrist::SetKey(s.men[c], zobrist::Kind(c, false)) ^ zobrist::SetKey(s.kings[c], zobrist::Kind(c, true));
    return k;
}

// The key after `m` of `side` on `s` (the position before it), without
// hashing the whole board again: the mover leaves its square, lands (a
// king when it was one or reaches its promotion row), and each taken piece
// goes.
constexpr Key KeyAfter(Key key, const fast::State& s, const fast::State& child, const fast::Move& m, int side)
{
    const bool wasKing = (s.kings[side] & fast::BitAt(m.from)) != 0;
    const bool isKing = (child.kings[side] & fast::BitAt(m.to)) != 0;
    key ^= zobrist::kKeys.blackToMove;
    key ^=
        zobrist::PieceKey(zobrist::Kind(side, wasKing), m.from) ^ zobrist::PieceKey(zobrist::Kind(side, isKing), m.to);
    const int enemy = side ^ 1;
    return key ^ zobrist::SetKey(m.captured & s.men[enemy], zobrist::Kind(enemy, false))
           ^ zobrist::SetKey(m.captured & s.kings[enemy], zobrist::Kind(enemy, true));
}

} // namespace strong
