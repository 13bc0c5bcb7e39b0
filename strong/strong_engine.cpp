#include "strong_engine.h"

#include "pattern/evaluate.h"

namespace strong {

// A placeholder until the search lands: the first legal move.
struct Engine::Impl {
    Config config;
};

Engine::Engine(const Config& config) : m_impl(std::make_unique<Impl>(Impl{config})) {}
Engine::~Engine() = default;

void Engine::NewGame() {}

Thought Engine::Think(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard>, const Limits&,
                      const std::atomic<bool>*, const std::function<void(const DepthReport&)>&)
{
    fast::MoveStack moves;
    Thought thought;
    if (fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves) > 0) {
        thought.best = moves[0];
        thought.pv = {moves[0]};
        thought.depth = 1;
    }
    return thought;
}

} // namespace strong
