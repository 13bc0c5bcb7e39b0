#pragma once

#include "game.h"

namespace dxp {

// The game of a program without a board of its own: a position and the
// record of its moves, each move played at once.
class OwnGame : public IGame {
public:
    [[nodiscard]] const Position& CurrentPosition() const override { return m_position; }
    [[nodiscard]] const GameRecord& Record() const override { return m_record; }
    void Begin(const Position& start) override;
    void PlayLocalMove(const CMove& move) override { Play(move); }
    void PlayPeerMove(const CMove& move) override { Play(move); }
    void TakeBackTo(std::size_t plies) override;

private:
    void Play(const CMove& move);

    Position m_position;
    GameRecord m_record;
};

} // namespace dxp
