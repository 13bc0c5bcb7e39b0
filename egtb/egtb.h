#pragma once

// Endgame tables: the value of every position with few pieces, with best
// play on both sides, as won, drawn or lost for the side to move and in how
// many plies the game ends (a won game as fast as it can, a lost one as
// slowly). Positions are in absolute colours (engine/absolute_board.h).

#include "engine/absolute_board.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace egtb {

enum class Wdl : std::int8_t { Loss = -1, Draw = 0, Win = 1 };

struct Value {
    Wdl wdl = Wdl::Draw;
    int plies = 0; // to the end of the game with best play; 0 for a draw
    friend bool operator==(const Value&, const Value&) = default;
};

class Tables {
public:
    Tables();
    ~Tables();
    Tables(Tables&&) noexcept;
    Tables& operator=(Tables&&) noexcept;

    // Whatever tables `dir` holds (none is not an error: the engine plays without them).
    static Tables Open(const std::filesystem::path& dir);

    // The most pieces of a position the tables answer for (0: none loaded).
    [[nodiscard]] int MaxPieces() const;

    // The position's value, none when it is not in the tables (too many
    // pieces, a capture pending is fine: the tables answer for it too).
    [[nodiscard]] std::optional<Value> Probe(const fast::AbsoluteBoard& board) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace egtb
