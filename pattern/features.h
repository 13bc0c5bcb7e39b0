#pragma once

// What the evaluation reads of a position, shared by the engine (integer
// weights) and the trainer (float weights): the board seen from the side to
// move, its men going up, then cut into 16 overlapping 4x4 areas at row and
// column offsets 0, 2, 4 and 6, each holding 8 dark squares (2 per row), and
// a few whole-board counts. Kings are left out of the areas (their squares
// read as empty) and counted on the whole board, where their value hardly
// depends on where they stand.

#include "engine/absolute_board.h"

#include <array>
#include <bit>
#include <cstdint>

namespace pattern {

constexpr int kAreaCount = 16;
constexpr int kAreaConfigs = 6561; // 3^8: each of the 8 squares empty, own man or opposing man
constexpr int kPhaseCount = 2;     // 0: a full board, 1: a bare one
constexpr int kFullBoardPieces = 40;

// The whole-board counts, from the side to move ("own") and its opponent.
enum Global : int {
    kOwnMen,
    kOpponentMen,
    kOwnKings,
    kOpponentKings,
    kOwnHasKing,
    kOpponentHasKing,
    kOwnExtraKings, // kings beyond the first: a second king matters less
    kOpponentExtraKings,
    kOwnTempo, // the rows the men have climbed, summed
    kOpponentTempo,
    kOwnImbalance, // |men on the left half - men on the right half|
    kOpponentImbalance,
    kToMove, // always 1: what having the move is worth
    kGlobalCount
};

// The position as its side to move sees it: its pieces first, its men going
// up towards row 0 (White's way in absolute colours).
struct OwnView {
    fast::Bits ownMen, opponentMen, ownKings, opponentKings;
};

constexpr OwnView ViewOf(const fast::AbsoluteBoard& board)
{
    const fast::State& s = board.pieces;
    if (board.sideToMove == Colour::White)
        return {s.men[fast::kWhite], s.men[fast::kBlack], s.kings[fast::kWhite], s.kings[fast::kBlack]};
    return {fast::TurnedBits(s.men[fast::kBlack]), fast::TurnedBits(s.men[fast::kWhite]),
            fast::TurnedBits(s.kings[fast::kBlack]), fast::TurnedBits(s.kings[fast::kWhite])};
}

// The lowest bit of each of an area's four rows: its two squares are that
// bit and the next (a row's squares never straddle a ghost bit).
struct AreaRows {
    std::array<std::array<std::uint8_t, 4>, kAreaCount> firstBit{};
};

constexpr AreaRows MakeAreaRows()
{
    AreaRows rows;
    for (int area = 0; area < kAreaCount; ++area) {
        const int top = 2 * (area / 4);
        const int halfColumn = area % 4; // the area's columns are 2*halfColumn .. 2*halfColumn + 3
        for (int r = 0; r < 4; ++r) {
            const int s = (top + r) * 5 + halfColumn;
            rows.firstBit[static_cast<std::size_t>(area)][static_cast<std::size_t>(r)] =
                static_cast<std::uint8_t>(s + s / 10);
        }
    }
    return rows;
}

inline constexpr AreaRows kAreaRows = MakeAreaRows();

// An 8-bit set read as base-3 digits 0/1: the own men's share of an index.
constexpr std::array<std::uint16_t, 256> MakeTernary()
{
    std::array<std::uint16_t, 256> t{};
    for (int bits = 0; bits < 256; ++bits) {
        int value = 0;
        for (int i = 7; i >= 0; --i)
            value = 3 * value + ((bits >> i) & 1);
        t[static_cast<std::size_t>(bits)] = static_cast<std::uint16_t>(value);
    }
    return t;
}

inline constexpr std::array<std::uint16_t, 256> kTernary = MakeTernary();

// The area's 8 squares of `b`, row by row, two bits a row.
constexpr unsigned AreaBits(fast::Bits b, int area)
{
    const auto& first = kAreaRows.firstBit[static_cast<std::size_t>(area)];
    return static_cast<unsigned>(((b >> first[0]) & 3) | (((b >> first[1]) & 3) << 2) | (((b >> first[2]) & 3) << 4)
                                 | (((b >> first[3]) & 3) << 6));
}

// 0 .. 6560: digit i is 0 (empty or a king), 1 (own man) or 2 (opposing man).
constexpr int AreaIndex(const OwnView& view, int area)
{
    return kTernary[AreaBits(view.ownMen, area)] + 2 * kTernary[AreaBits(view.opponentMen, area)];
}

// Rows climbed by the men going up (row 9 is their start row, 0 their crowning row).
constexpr int Tempo(fast::Bits upMen)
{
    int tempo = 0;
    for (int row = 0; row < 10; ++row)
        tempo += (9 - row) * std::popcount(upMen & fast::kTables.rowMask[static_cast<std::size_t>(row)]);
    return tempo;
}

// The left half of the board, columns 0-4.
constexpr fast::Bits MakeLeftHalf()
{
    fast::Bits left = 0;
    for (int bit = 0; bit < 64; ++bit)
        if (fast::kTables.colOf[static_cast<std::size_t>(bit)] >= 0
            && fast::kTables.colOf[static_cast<std::size_t>(bit)] < 5)
            left |= fast::BitAt(bit);
    return left;
}

inline constexpr fast::Bits kLeftHalf = MakeLeftHalf();

constexpr int Imbalance(fast::Bits men)
{
    const int left = std::popcount(men & kLeftHalf);
    const int right = std::popcount(men & ~kLeftHalf);
    return left > right ? left - right : right - left;
}

constexpr std::array<int, kGlobalCount> GlobalsOf(const OwnView& v)
{
    const int ownKings = std::popcount(v.ownKings);
    const int opponentKings = std::popcount(v.opponentKings);
    std::array<int, kGlobalCount> g{};
    g[kOwnMen] = std::popcount(v.ownMen);
    g[kOpponentMen] = std::popcount(v.opponentMen);
    g[kOwnKings] = ownKings;
    g[kOpponentKings] = opponentKings;
    g[kOwnHasKing] = ownKings > 0 ? 1 : 0;
    g[kOpponentHasKing] = opponentKings > 0 ? 1 : 0;
    g[kOwnExtraKings] = ownKings > 1 ? ownKings - 1 : 0;
    g[kOpponentExtraKings] = opponentKings > 1 ? opponentKings - 1 : 0;
    g[kOwnTempo] = Tempo(v.ownMen);
    // The opponent's men go down: the board turned, they go up.
    g[kOpponentTempo] = Tempo(fast::TurnedBits(v.opponentMen));
    g[kOwnImbalance] = Imbalance(v.ownMen);
    g[kOpponentImbalance] = Imbalance(v.opponentMen);
    g[kToMove] = 1;
    return g;
}

// How far the game is towards a bare board: pieces on the board, 0..40.
constexpr int PiecesOf(const OwnView& v)
{
    const int n = std::popcount(v.ownMen | v.opponentMen | v.ownKings | v.opponentKings);
    return n > kFullBoardPieces ? kFullBoardPieces : n;
}

} // namespace pattern
