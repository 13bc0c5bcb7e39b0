#pragma once

// What a position's moves lead to, the one rule that both building and
// checking the tables follow: won in n if some move leaves the opponent
// lost in n - 1 (the quickest such), lost in n if every move leaves the
// opponent won (the slowest in n - 1), lost in 0 with no move at all.

#include "egtb/index.h"
#include "egtb/layout.h"

#include <algorithm>
#include <cstdint>

namespace egtb::children {

struct Summary {
    bool anyMove = false;
    int quickestLoss = layout::kMaxPlies + 1; // of the opponent, after some move
    int slowestWin = -1;                      // of the opponent, after some move
    bool open = false;                        // some move leads to a draw, or to no value yet
};

// `byteOf(state, counts)` gives the byte of a White-to-move position.
// The moves of White in `s` lead to Black-to-move positions, looked up as
// their colour-swapped twins.
template <class ByteOf>
Summary Summarise(const fast::State& s, fast::MoveStack& stack, ByteOf&& byteOf)
{
    Summary summary;
    const std::size_t base = stack.Size();
    const std::size_t count = fast::GenerateMoves(s, fast::kWhite, fast::kAbsolute, stack);
    summary.anyMove = count != 0;
    for (std::size_t i = base; i < base + count; ++i) {
        const fast::State child = fast::ColoursSwapped(fast::Apply(s, stack[i], fast::kWhite, fast::kAbsolute));
        const std::uint8_t b = byteOf(child, index::CountsOf(child));
        if (layout::IsLoss(b))
            summary.quickestLoss = std::min(summary.quickestLoss, static_cast<int>(b));
        else if (layout::IsWin(b))
            summary.slowestWin = std::max(summary.slowestWin, static_cast<int>(b));
        else
            summary.open = true;
    }
    stack.Resize(base);
    return summary;
}

// The byte the summary settles, kDraw when the moves lead to no loss and not all to wins.
inline std::uint8_t FinalByte(const Summary& s)
{
    if (!s.anyMove)
        return 0;
    if (s.quickestLoss <= layout::kMaxPlies)
        return static_cast<std::uint8_t>(std::min(s.quickestLoss + 1, static_cast<int>(layout::kUnsolved)));
    if (!s.open)
        return static_cast<std::uint8_t>(std::min(s.slowestWin + 1, static_cast<int>(layout::kUnsolved)));
    return layout::kDraw;
}

} // namespace egtb::children
