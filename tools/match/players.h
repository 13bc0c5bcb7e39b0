#pragma once

// The engines a match sets against each other, behind one interface.

#include "engine/absolute_board.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace egtb {
class Tables;
}

namespace match {

// What one move may take: a fixed time, or a share of the clock.
struct TurnTime {
    std::optional<std::chrono::milliseconds> moveTime;
    std::optional<std::chrono::milliseconds> clockLeft;
    std::optional<int> movesLeft; // this one included; none: no move limit
};

class Player {
public:
    virtual ~Player() = default;
    // A legal move of the side to move, which has one.
    virtual fast::Move Choose(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                              const TurnTime& time) = 0;
};

enum class EngineKind {
    Strong,       // strong::Engine
    Exact,        // the exact levels on a thinking time, options off
    ExactOptions, // the same with both evaluation options on
    Level,        // the game's computer at one level
};

struct EngineChoice {
    EngineKind kind = EngineKind::Strong;
    int level = 0;                      // Level
    std::optional<int> depth;           // Strong: a fixed depth instead of a time
    std::optional<std::uint64_t> nodes; // Strong: a node budget instead of a time
    std::optional<int> threads;         // Strong: its own thread count, over the match's
    friend bool operator==(const EngineChoice&, const EngineChoice&) = default;
};

// "strong", "strong:depth:D", "strong:nodes:N", "strong:threads:T",
// "exact", "exact-options", "level:L"; none for anything else.
std::optional<EngineChoice> ParseEngine(std::string_view text);
// As ParseEngine reads it.
std::string EngineName(const EngineChoice& choice);
// True when the engine needs a time control (it is not bounded by a level, a depth or nodes).
bool NeedsTime(const EngineChoice& choice);

struct PlayerConfig {
    int threads = 1;
    int hashMegabytes = 32;
    const egtb::Tables* tables = nullptr;
};

std::unique_ptr<Player> MakePlayer(const EngineChoice& choice, const PlayerConfig& config);

} // namespace match
