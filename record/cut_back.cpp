#include "cut_back.h"

std::optional<CutBack> PlanCutBack(const GameRecord& record, const MoveHistory& history, std::size_t shownPly)
{
    if (shownPly > record.Size())
        return std::nullopt;
    CutBack plan{shownPly, 0, false};
    const std::vector<MoveSnapshot>& snapshots = history.Snapshots();
    // Snapshots are pushed as the record grows and leave with the moves
    // after them, so their lengths rise from the oldest to the newest.
    for (auto it = snapshots.rbegin(); it != snapshots.rend() && it->m_recordedPlies >= shownPly; ++it) {
        if (it->m_recordedPlies > record.Size())
            return std::nullopt;
        ++plan.m_undos;
        // The oldest snapshot taken off decides: with snapshots at 0, 2 and 4, ply 2 takes two and
        // lands, ply 3 takes one and does not.
        plan.m_landsOnSnapshot = it->m_recordedPlies == shownPly;
    }
    return plan;
}

void ApplyCutBack(const CutBack& plan, Position& position, GameRecord& record, MoveHistory& history)
{
    for (std::size_t i = 0; i < plan.m_undos; ++i)
        history.PopInto(position);
    const Position resumed = record.PositionAfter(plan.m_plies);
    if (!plan.m_landsOnSnapshot)
        position.Restore(resumed.Squares(), resumed.TakenBy(Colour::White), resumed.TakenBy(Colour::Black));
    position.SetSideToMove(resumed.SideToMove());
    record.TakeBackTo(plan.m_plies);
}
