#pragma once

#include "rules/position.h"

#include <string>
#include <vector>

// The game as played: the position it started from and every move since, the
// local player's, the computer's and the peer's alike, in the order they were
// played. Moves are held in the start position's board coordinates, so the
// record replays on its own.
class GameRecord {
public:
    // No game yet: the empty board, white to move.
    GameRecord();
    explicit GameRecord(const Position& start);

    void Append(const CMove& move) { m_moves.push_back(move); }
    // Keeps the first `plies` moves.
    void TakeBackTo(std::size_t plies);

    [[nodiscard]] const Position& StartPosition() const { return m_start; }
    [[nodiscard]] const std::vector<CMove>& Moves() const { return m_moves; }
    [[nodiscard]] std::size_t Size() const { return m_moves.size(); }

    // The position after the first `plies` moves, with the next side to move.
    [[nodiscard]] Position PositionAfter(std::size_t plies) const;
    [[nodiscard]] Position FinalPosition() const { return PositionAfter(m_moves.size()); }

    // Each move in standard notation, told apart from the other legal moves
    // of the position it was played in.
    [[nodiscard]] std::vector<std::string> MoveTexts() const;

    // The same game shown with `humanColour` at the bottom.
    [[nodiscard]] GameRecord SeenBy(char humanColour) const;

    // Same start (board, side to move, colours) and the same moves.
    [[nodiscard]] bool SameGame(const GameRecord& other) const;

private:
    Position m_start;
    std::vector<CMove> m_moves;
};

// Plays a move of the side to move onto a position and passes the turn.
void PlayRecordedMove(Position& position, const CMove& move);
