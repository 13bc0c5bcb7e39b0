#pragma once

#include "game_record.h"
#include "move_history.h"

#include <cstddef>
#include <optional>

// Going on with a game from an earlier position of its record ("Reprendre
// ici"): the moves after it leave the record, and the undo snapshots taken
// at or after it leave the undo stack, exactly as that many undos would.
struct CutBack {
    std::size_t m_plies = 0; // moves the record keeps
    std::size_t m_undos = 0; // snapshots taken off the undo stack
    // The last snapshot taken off was taken at m_plies, so the position is
    // the one these undos restore. Otherwise no undo lands there, and the
    // record's own moves are replayed up to it: the computer to move after
    // the player's move, a move that could not be snapshot, or a move of an
    // imported game.
    bool m_landsOnSnapshot = false;
};

// Nothing when `shownPly` is past the record's end, or when the undo stack
// holds a snapshot the record never reached, as the stack of another game
// would.
std::optional<CutBack> PlanCutBack(const GameRecord& record, const MoveHistory& history, std::size_t shownPly);

// Takes the plan's snapshots off `history`, cuts `record` back and puts the
// resumed position into `position`: board, trays, piece lists, and the side
// to move of that ply, which may be the computer's, who then plays. The
// colours stay: `position` and `record` share their board coordinates.
void ApplyCutBack(const CutBack& plan, Position& position, GameRecord& record, MoveHistory& history);
