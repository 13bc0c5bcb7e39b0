#pragma once

#include "game_record.h"

#include <cstddef>
#include <optional>
#include <string>

// Which position of a game is shown while the player looks back through it:
// a ply of the record (0 the start, Size() the position after the last
// move). The cursor only reads the record it is given, so browsing cannot
// change the game. At the current position it follows the record: a move
// played meanwhile, such as a network peer's, is shown at once.
class BrowseCursor {
public:
    // Left and Right: one move back or forward, held to the record.
    void StepBack(const GameRecord& record);
    void StepForward(const GameRecord& record);
    // Home and End.
    void ShowStart() { m_shownPly = 0; }
    void ShowCurrent() { m_shownPly.reset(); }
    // A click on a move of the list: the position after the first `plies`
    // moves; past the end means the current position.
    void ShowPly(const GameRecord& record, std::size_t plies);

    [[nodiscard]] std::size_t ShownPly(const GameRecord& record) const;
    [[nodiscard]] bool IsAtCurrentPosition(const GameRecord& record) const;
    // The position after the shown ply, with its side to move.
    [[nodiscard]] Position ShownPosition(const GameRecord& record) const;
    // The move that led to the shown position, in the record's board
    // coordinates; nothing at the start.
    [[nodiscard]] std::optional<CMove> OutlinedMove(const GameRecord& record) const;
    // The line under the board saying which position is shown.
    [[nodiscard]] std::string Caption(const GameRecord& record) const;

private:
    // Nothing while the current position is shown.
    std::optional<std::size_t> m_shownPly;
};

// The ply shown after the move in `colour`'s column of line `line` of
// NumberedMoveLines(record), or nothing for "..." and past the end.
std::optional<std::size_t> PlyAfterListedMove(const GameRecord& record, std::size_t line, Colour colour);

// "14. 32-28" for a white move, "14... 19-23" for a black one: the move
// number as the list and PDN give it.
std::string NumberedMoveText(const GameRecord& record, std::size_t moveIndex);
