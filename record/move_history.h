#pragma once

#include "rules/position.h"

#include <optional>
#include <vector>

// One entry of the undo stack: the position before one of the player's moves,
// and how many moves the game record held then. Side to move, game-over state
// and move count are deliberately not kept.
struct MoveSnapshot {
    Board m_boardCopy{};
    Tray m_takenByWhite;
    Tray m_takenByBlack;
    PieceList m_whitePieces;
    PieceList m_blackPieces;
    std::size_t m_recordedPlies = 0;
};

class MoveHistory {
public:
    void PushSnapshot(const Position& position, std::size_t recordedPlies);
    // Restores board, trays and lists exactly as stored and gives the number
    // of moves the record held then; nothing when empty.
    std::optional<std::size_t> PopInto(Position& position);
    void ClearHistory() { m_history.clear(); }
    [[nodiscard]] bool IsEmpty() const { return m_history.empty(); }
    [[nodiscard]] std::size_t Size() const { return m_history.size(); }
    // Oldest first.
    [[nodiscard]] const std::vector<MoveSnapshot>& Snapshots() const { return m_history; }

private:
    std::vector<MoveSnapshot> m_history;
};
