#pragma once

// Where a position's value lives: its material signature (how many men and
// kings of each colour) picks a table, and the squares of each kind of piece
// pick a slot in it. Only White-to-move positions are stored: Black to move
// is the same position turned half a turn with the colours swapped.
//
// A slot is the rank of each kind's set of squares (combinatorial number
// system) over the squares that kind may stand on: men never stand on their
// own promotion row. Slots whose kinds share a square hold no position.

#include "engine/absolute_board.h"

#include <array>
#include <bit>
#include <cstdint>

namespace egtb::index {

using fast::Bits;

// The most pieces a signature can have in the index (the tables built may hold fewer).
constexpr int kMaxPieces = 5;

// The kinds in slot order: white men, white kings, black men, black kings.
constexpr int kKinds = 4;
constexpr int kWhiteMen = 0;
constexpr int kWhiteKings = 1;
constexpr int kBlackMen = 2;
constexpr int kBlackKings = 3;

// White men stand on 6-50, black men on 1-45, kings anywhere.
constexpr int kSquaresOf[kKinds] = {45, 50, 45, 50};

using Counts = std::array<int, kKinds>;

constexpr int kSignatureIds = (kMaxPieces + 1) * (kMaxPieces + 1) * (kMaxPieces + 1) * (kMaxPieces + 1);

constexpr int SignatureId(const Counts& c)
{
    return ((c[0] * (kMaxPieces + 1) + c[1]) * (kMaxPieces + 1) + c[2]) * (kMaxPieces + 1) + c[3];
}

constexpr int PieceCount(const Counts& c) { return c[0] + c[1] + c[2] + c[3]; }

// The same material with the colours swapped.
constexpr Counts Swapped(const Counts& c) { return {c[2], c[3], c[0], c[1]}; }

constexpr std::array<std::array<std::uint64_t, kMaxPieces + 1>, 51> MakeBinomials()
{
    std::array<std::array<std::uint64_t, kMaxPieces + 1>, 51> b{};
    for (std::size_t n = 0; n <= 50; ++n) {
        b[n][0] = 1;
        for (std::size_t k = 1; k <= kMaxPieces; ++k)
            b[n][k] = n == 0 ? 0 : b[n - 1][k - 1] + b[n - 1][k];
    }
    return b;
}

inline constexpr auto kBinomial = MakeBinomials();

constexpr std::uint64_t Binomial(int n, int k)
{
    return kBinomial[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// Each kind's squares as ranks 0..kSquaresOf-1 by bit, -1 where it may not stand.
constexpr std::array<std::array<std::int8_t, 64>, kKinds> MakeRankOfBit()
{
    std::array<std::array<std::int8_t, 64>, kKinds> r{};
    for (auto& kind : r)
        kind.fill(-1);
    for (int n = 1; n <= 50; ++n) {
        const auto bit = static_cast<std::size_t>(fast::BitOfSquareNumber(n));
        r[kWhiteKings][bit] = static_cast<std::int8_t>(n - 1);
        r[kBlackKings][bit] = static_cast<std::int8_t>(n - 1);
        if (n >= 6)
            r[kWhiteMen][bit] = static_cast<std::int8_t>(n - 6);
        if (n <= 45)
            r[kBlackMen][bit] = static_cast<std::int8_t>(n - 1);
    }
    return r;
}

inline constexpr auto kRankOfBit = MakeRankOfBit();

// The inverse: the bit of each kind's square rank.
constexpr int BitOfRank(int kind, int rank) { return fast::BitOfSquareNumber(kind == kWhiteMen ? rank + 6 : rank + 1); }

// The slots of one kind with `count` pieces.
constexpr std::uint64_t KindSlots(int kind, int count) { return Binomial(kSquaresOf[kind], count); }

constexpr std::uint64_t SignatureSlots(const Counts& c)
{
    std::uint64_t slots = 1;
    for (int kind = 0; kind < kKinds; ++kind)
        slots *= KindSlots(kind, c[static_cast<std::size_t>(kind)]);
    return slots;
}

// The rank of a kind's set of squares, or -1 when one stands where that kind may not.
inline std::int64_t RankOfSet(int kind, Bits squares)
{
    const auto& rankOf = kRankOfBit[static_cast<std::size_t>(kind)];
    std::uint64_t rank = 0;
    int i = 1;
    for (; squares != 0; squares &= squares - 1, ++i) {
        const int r = rankOf[static_cast<std::size_t>(std::countr_zero(squares))];
        if (r < 0)
            return -1;
        rank += Binomial(r, i);
    }
    return static_cast<std::int64_t>(rank);
}

// The squares of a kind's set from its rank (the largest square first).
inline Bits SetOfRank(int kind, int count, std::uint64_t rank)
{
    Bits squares = 0;
    int r = kSquaresOf[kind] - 1;
    for (int i = count; i >= 1; --i) {
        while (Binomial(r, i) > rank)
            --r;
        rank -= Binomial(r, i);
        squares |= fast::BitAt(BitOfRank(kind, r));
        --r;
    }
    return squares;
}

inline Counts CountsOf(const fast::State& s)
{
    return {std::popcount(s.men[fast::kWhite]), std::popcount(s.kings[fast::kWhite]),
            std::popcount(s.men[fast::kBlack]), std::popcount(s.kings[fast::kBlack])};
}

// The slot of a White-to-move position in its signature's table, or -1
// when a man stands on its promotion row.
inline std::int64_t SlotOf(const fast::State& s, const Counts& c)
{
    const Bits sets[kKinds] = {s.men[fast::kWhite], s.kings[fast::kWhite], s.men[fast::kBlack], s.kings[fast::kBlack]};
    std::int64_t slot = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::int64_t rank = RankOfSet(kind, sets[kind]);
        if (rank < 0)
            return -1;
        slot = slot * static_cast<std::int64_t>(KindSlots(kind, c[static_cast<std::size_t>(kind)])) + rank;
    }
    return slot;
}

// The position of a slot, White to move; false when its kinds share a square.
inline bool StateOfSlot(const Counts& c, std::uint64_t slot, fast::State& out)
{
    Bits sets[kKinds] = {0, 0, 0, 0};
    for (int kind = kKinds - 1; kind >= 0; --kind) {
        const std::uint64_t slots = KindSlots(kind, c[static_cast<std::size_t>(kind)]);
        sets[kind] = SetOfRank(kind, c[static_cast<std::size_t>(kind)], slot % slots);
        slot /= slots;
    }
    out.men[fast::kWhite] = sets[kWhiteMen];
    out.kings[fast::kWhite] = sets[kWhiteKings];
    out.men[fast::kBlack] = sets[kBlackMen];
    out.kings[fast::kBlack] = sets[kBlackKings];
    const int pieces = std::popcount(sets[0] | sets[1] | sets[2] | sets[3]);
    return pieces == PieceCount(c);
}

// The signatures of `pieces` pieces in file order (white men, white kings,
// black men, black kings, each counted up).
template <class Visit>
void ForEachSignature(int pieces, Visit&& visit)
{
    for (int wm = 0; wm <= pieces; ++wm)
        for (int wk = 0; wm + wk <= pieces; ++wk)
            for (int bm = 0; wm + wk + bm <= pieces; ++bm)
                visit(Counts{wm, wk, bm, pieces - wm - wk - bm});
}

} // namespace egtb::index
