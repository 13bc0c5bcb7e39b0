#pragma once

// The strong engine: a selective search for playing well, beside the exact
// levels (engine/search.h), with its own evaluation (pattern/), its own
// pruning and its own use of time; only the rules are shared. It answers
// "the move of the side to move in this position", positions in absolute
// colours (engine/absolute_board.h).

#include "engine/absolute_board.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace egtb {
class Tables;
}
namespace pattern {
class Weights;
}

namespace strong {

// Scores are from the side to move, in hundredths of a man; a won game
// scores kWin less the plies to its end.
constexpr int kWin = 30000;
constexpr int kWonGameBound = kWin - 1000; // above it, a score is a win

// What bounds one search. With several, the first reached ends it. A clock
// (time left for the side to move, the moves to play under it when the
// game has a limit) is shared out by the engine; depth and nodes make one
// thread's search deterministic.
struct Limits {
    std::optional<std::chrono::milliseconds> moveTime;
    std::optional<std::chrono::milliseconds> clockLeft;
    std::optional<int> movesLeft;
    std::optional<int> depth;
    std::optional<std::uint64_t> nodes;
};

struct DepthReport {
    int depth = 0;
    int score = 0;
    std::uint64_t nodes = 0;
    std::chrono::milliseconds time{0};
    std::vector<fast::Move> pv; // from the searched position
};

struct Thought {
    std::optional<fast::Move> best; // none: the side to move has no move
    int score = 0;
    int depth = 0; // the last depth completed
    std::uint64_t nodes = 0;
    std::chrono::milliseconds time{0};
    std::vector<fast::Move> pv;
    bool stopped = false; // the caller's stop flag ended it
};

struct Config {
    int threads = 1;
    int hashMegabytes = 64;
    const egtb::Tables* tables = nullptr;      // none: no endgame tables
    const pattern::Weights* weights = nullptr; // none: the shipped weights
};

class Engine {
public:
    explicit Engine(const Config& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Forgets what earlier searches learnt (a new game).
    void NewGame();

    // The move of the side to move. `earlier` holds the game's positions
    // before this one, oldest first, for the repetitions; `stop`, when
    // given, ends the search promptly with the deepest result so far (a
    // move whenever there is one); `onDepth` hears each completed depth.
    Thought Think(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier, const Limits& limits,
                  const std::atomic<bool>* stop = nullptr, const std::function<void(const DepthReport&)>& onDepth = {});

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace strong
