#pragma once

// How the tables of each piece count sit in memory and on disk: one byte
// per slot, the signatures of a piece count one after another in the order
// of index::ForEachSignature.

#include "egtb/index.h"

#include <array>
#include <cstdint>

namespace egtb::layout {

// A slot's byte: the plies to the end, odd for a won position and even for
// a lost one (the side to move loses at the end of an even count), or one
// of the marks above the longest distance stored.
constexpr std::uint8_t kDraw = 255;
constexpr std::uint8_t kNoPosition = 254; // the kinds of the slot share a square
constexpr std::uint8_t kUnsolved = 253;   // only while building
constexpr int kMaxPlies = 252;

constexpr bool IsDistance(std::uint8_t b) { return b <= kMaxPlies; }
constexpr bool IsWin(std::uint8_t b) { return IsDistance(b) && b % 2 == 1; }
constexpr bool IsLoss(std::uint8_t b) { return IsDistance(b) && b % 2 == 0; }

struct Signature {
    index::Counts counts{};
    int pieces = -1; // -1: more pieces than the index holds
    std::uint64_t offset = 0;
    std::uint64_t slots = 0;
};

struct Layout {
    std::array<Signature, index::kSignatureIds> signatures{};
    std::array<std::uint64_t, index::kMaxPieces + 1> bytes{}; // of each piece count
};

inline Layout MakeLayout()
{
    Layout layout;
    for (int pieces = 0; pieces <= index::kMaxPieces; ++pieces) {
        std::uint64_t offset = 0;
        index::ForEachSignature(pieces, [&](const index::Counts& c) {
            const std::uint64_t slots = index::SignatureSlots(c);
            layout.signatures[static_cast<std::size_t>(index::SignatureId(c))] = {c, pieces, offset, slots};
            offset += slots;
        });
        layout.bytes[static_cast<std::size_t>(pieces)] = offset;
    }
    return layout;
}

inline const Layout& TheLayout()
{
    static const Layout layout = MakeLayout();
    return layout;
}

inline const Signature& SignatureOf(const index::Counts& c)
{
    return TheLayout().signatures[static_cast<std::size_t>(index::SignatureId(c))];
}

} // namespace egtb::layout
