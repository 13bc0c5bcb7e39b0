#pragma once

// Endgame tables: the value of every position with few pieces, with best
// play on both sides, as won, drawn or lost for the side to move and in how
// many plies the game ends (a won game as fast as it can, a lost one as
// slowly). Positions are in absolute colours (engine/absolute_board.h).

#include "engine/absolute_board.h"

#include <cstdint>
#include <filesystem>
#include <functional>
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

    // Whatever tables `dir` holds (none is not an error: the engine plays
    // without them): the files of 1 piece up, mapped read-only, up to the
    // first one missing or refused (truncated, damaged or of another format).
    static Tables Open(const std::filesystem::path& dir);

    // The most pieces of a position the tables answer for (0: none loaded).
    [[nodiscard]] int MaxPieces() const;

    // The position's value, none when it is not in the tables (too many
    // pieces, a capture pending is fine: the tables answer for it too).
    // No allocation and no lock: threads may probe the same tables at once.
    [[nodiscard]] std::optional<Value> Probe(const fast::AbsoluteBoard& board) const;

    // Every table of up to `maxPieces` pieces (1 to 5; on 12 threads 4
    // take seconds, 5 about 10 minutes and 2.2 GB), solved in memory on
    // `threads` threads; `solved(pieces)` is called as each piece count is
    // complete. Throws std::runtime_error if a distance exceeds what a table stores.
    static Tables Build(int maxPieces, int threads, const std::function<void(int pieces)>& solved = {});

    // Writes one file per piece count into `dir` (created if need be); false when one could not be written.
    [[nodiscard]] bool Save(const std::filesystem::path& dir) const;

    // The positions (of `pieces` pieces, or of all) whose stored value is
    // not the best of what their moves lead to, by the tables themselves: 0
    // for sound tables.
    [[nodiscard]] std::uint64_t Verify(int threads, std::optional<int> pieces = std::nullopt) const;

    // The positions of exactly `pieces` pieces in the tables, either side to move.
    struct Census {
        std::uint64_t wins = 0;
        std::uint64_t draws = 0;
        std::uint64_t losses = 0;
        int longest = 0; // plies of the longest won or lost one
        [[nodiscard]] std::uint64_t Positions() const { return wins + draws + losses; }
    };
    [[nodiscard]] Census CensusOf(int pieces) const;

    // The file that holds the tables of `pieces` pieces in `dir`.
    static std::filesystem::path FileOf(const std::filesystem::path& dir, int pieces);

    // Where the program keeps its tables: $XDG_DATA_HOME/velmor/egtb, else ~/.local/share/velmor/egtb.
    static std::filesystem::path DefaultDirectory();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace egtb
