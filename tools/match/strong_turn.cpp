/*
 * Lets the strong engine, which thinks on absolute boards, move in a game's Position: the position
 * and its history are converted going in, the chosen move coming out.
 */
#include "strong_turn.h"

#include <stdexcept>
#include <vector>

namespace match {

std::optional<CMove> StrongGameMove(strong::Engine& engine, const Position& position, std::span<const Position> earlier,
                                    const strong::Limits& limits)
{
    std::vector<fast::AbsoluteBoard> boards;
    boards.reserve(earlier.size());
    for (const Position& before : earlier)
        boards.push_back(fast::BoardOf(before));
    const strong::Thought thought = engine.Think(fast::BoardOf(position), boards, limits);
    if (!thought.best)
        return std::nullopt;
    const auto move = fast::GameMoveOf(position, *thought.best);
    // A move without a counterpart throws, so it is not mistaken for a side that has no move.
    if (!move)
        throw std::logic_error("the strong engine's move " + fast::MoveText(*thought.best)
                               + " is not a legal move of the game");
    return move;
}

} // namespace match
