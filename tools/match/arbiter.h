#pragma once

// The end of a game between two engines: by the rules, by the draw rules of
// the FMJD, by the endgame tables, or adjudicated by material at a limit.

#include "engine/absolute_board.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace egtb {
class Tables;
}

namespace match {

enum class Ending {
    NoMove,      // the side to move has no move and loses
    Repetition,  // the same position the third time, the same side to move
    KingMoves,   // 25 moves of each side with only kings moving and no capture
    ThreeVsKing, // 16 moves of each side: three pieces, a king among them, against a lone king
    TwoVsKing,   // 5 moves of each side: two pieces or one, a king among them, against a lone king
    Tables,      // the endgame tables' value
    MoveLimit,   // the clock's number of moves played: adjudicated by material
    PlyLimit,    // the match's longest game: adjudicated by material
    Time,        // the side to move let its clock run out and loses
};

constexpr int kEndingCount = 9;

// "threefold repetition", as the end of a match counts them.
std::string_view EndingName(Ending ending);

struct GameEnd {
    std::optional<Colour> winner; // none: a draw
    Ending ending = Ending::NoMove;
    friend bool operator==(const GameEnd&, const GameEnd&) = default;
};

struct ArbiterRules {
    int maxPlies = 300;
    std::optional<int> moveLimit;         // moves of each side, the clock's
    const egtb::Tables* tables = nullptr; // none: no tables
};

// Man 1, king 3: a lead of two men or more wins, anything less is a draw.
std::optional<Colour> MaterialWinner(const fast::AbsoluteBoard& board);

// Follows one game from its first position, move by move, and says when it
// is over.
class Arbiter {
public:
    Arbiter(const fast::AbsoluteBoard& start, const ArbiterRules& rules);

    // `move` must be a legal move of the side to move.
    void Play(const fast::Move& move);

    // The end of the game in the current position, before its side to move
    // thinks; none while it goes on.
    [[nodiscard]] std::optional<GameEnd> Verdict() const;

    [[nodiscard]] const fast::AbsoluteBoard& Board() const { return m_history.back(); }
    // The positions before the current one, oldest first.
    [[nodiscard]] std::span<const fast::AbsoluteBoard> Earlier() const
    {
        return std::span(m_history).first(m_history.size() - 1);
    }
    [[nodiscard]] int Plies() const { return static_cast<int>(m_history.size()) - 1; }
    // The moves `side` has played so far.
    [[nodiscard]] int MovesOf(Colour side) const;

private:
    ArbiterRules m_rules;
    std::vector<fast::AbsoluteBoard> m_history; // from the start, the current one last
    int m_kingMovePlies = 0;                    // in a row, kings moving without capture
    int m_smallEndingPlies = 0;                 // in a row, in the current small ending
};

} // namespace match
