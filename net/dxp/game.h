#pragma once

#include "record/game_record.h"
#include "rules/position.h"

#include <cstddef>

namespace dxp {

// The game a dialogue plays on, kept by its owner: the tool's own game, or
// the board of the window. The dialogue keeps none of it: it reads the
// position and the record here, resolves the peer's moves against them and
// hands every move over, once.
class IGame {
public:
    virtual ~IGame() = default;

    // The local side at the bottom, as Velmor shows it.
    [[nodiscard]] virtual const Position& CurrentPosition() const = 0;
    // Every move played since the game's start.
    [[nodiscard]] virtual const GameRecord& Record() const = 0;

    // A game begins from `start`.
    virtual void Begin(const Position& start) = 0;
    // The local side's legal move, just sent to the peer. A board that
    // chose it plays it itself.
    virtual void PlayLocalMove(const CMove& move) = 0;
    // The peer's move, a legal move of CurrentPosition().
    virtual void PlayPeerMove(const CMove& move) = 0;
    // Both sides agreed: back to the position after `plies` moves.
    virtual void TakeBackTo(std::size_t plies) = 0;
};

} // namespace dxp
