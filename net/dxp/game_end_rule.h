#pragma once

// What the end of a DamExchange game means, by one rule whichever side sent
// the first GAMEEND: the board and the clocks decide, then the endgame
// tables, and a claim they do not bear out is kept as the sender's claim,
// never taken as the result.

#include "dialogue.h"

#include <optional>
#include <string>

namespace egtb {
class Tables;
}

namespace dxp {

enum class EndBasis {
    NoMove,         // the side to move has no move and loses
    GaveUp,         // the sender gave up
    TimeOut,        // a claim of the win, borne out by the other side's clock
    TablesAtLimit,  // the move limit reached, the position in the endgame tables
    Tables,         // a claim the endgame tables bear out
    DrawClaimed,    // a draw claimed, which nothing on the board contradicts
    UndecidedLimit, // the move limit reached, nothing decides it: scored as a draw
    Unfinished,     // ended without a result, before the limit
    ClaimRefuted,   // a claim of the win the board does not bear out: kept as a claim only
};

struct EndVerdict {
    EndBasis basis = EndBasis::Unfinished;
    std::optional<Colour> winner; // none: drawn or undecided
    Colour sender = Colour::White;
    bool scoredAsDraw = false; // a draw, or undecided at the move limit
    int whiteMaterial = 0;     // a man 1, a king 3
    int blackMaterial = 0;

    // As PDN writes it: "2-0", "0-2", "1-1", "*" when undecided.
    [[nodiscard]] std::string Result() const;
};

// The end of the game now on `dialogue`'s board. `tables` may be none.
EndVerdict JudgeEnd(const Dialogue& dialogue, const GameEnded& end, const egtb::Tables* tables, Millis now);

// What this side sends when its move would pass the move limit: the tables'
// result where they know the position, otherwise no result at all.
EndReason ReasonAtMoveLimit(const Dialogue& dialogue, const egtb::Tables* tables);

} // namespace dxp
