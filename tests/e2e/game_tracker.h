#pragma once

#include "rules/position.h"

#include <optional>

// Both programs of a network game play the same moves on the same board,
// each window showing it from its own side: White's (the server's) and
// Black's (the client's), turned half a turn from each other. Applying every
// move to the game tells what each window must show. Squares and moves are
// given as the mover's own window shows them.
class GameTracker {
public:
    GameTracker();
    [[nodiscard]] Colour SideToMove() const { return m_game.SideToMove(); }
    // The board as the window of `colour` shows it.
    [[nodiscard]] Position ViewOf(Colour colour) const;
    // The mover's legal moves, in its program's list order.
    [[nodiscard]] MoveList LegalMoves() const;
    // The side to move has no legal move: the game is over.
    [[nodiscard]] bool IsOver() const { return LegalMoves().empty(); }
    // The move the mover's program plays when its player clicks `from`, then
    // `to`: the first of its legal moves that goes from one to the other.
    [[nodiscard]] std::optional<CMove> MoveClicked(const CSquare& from, const CSquare& to) const;
    // What the computer would answer at `level` in the mover's place.
    [[nodiscard]] CMove EngineChoice(int level) const;
    // Plays a legal move of the side to move.
    void Play(const CMove& move);

private:
    Position m_game = Position::Initial(Colour::White);
};
