#pragma once

#include "rules/position.h"

#include <vector>

// One entry of the undo stack: the position before one of the player's moves.
// Side to move, game-over state and move count are deliberately not kept.
struct MoveSnapshot {
    Board m_boardCopy{};
    Tray m_topTray;
    Tray m_bottomTray;
    PieceList m_whitePieces;
    PieceList m_blackPieces;
};

class MoveHistory {
public:
    void PushSnapshot(const Position& position);
    // Restores board, trays and lists exactly as stored; false when empty.
    bool PopInto(Position& position);
    void ClearHistory() { m_history.clear(); }
    [[nodiscard]] bool IsEmpty() const { return m_history.empty(); }
    [[nodiscard]] std::size_t Size() const { return m_history.size(); }

private:
    std::vector<MoveSnapshot> m_history;
};
