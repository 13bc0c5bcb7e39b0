#include "side_to_move.h"

#include "rules/half_turn.h"

namespace {

// The position as the search plays it: the board of the window of the
// player who has just moved, so that the side to move is at the top.
struct SearchedBoard {
    Position m_position;
    SearchSettings m_settings;
};

SearchedBoard SearchedBoardOf(const Position& position, const SearchSettings& settings)
{
    const Colour justMoved = Opposite(position.SideToMove());
    SearchedBoard searched{Position::FromBoard(WindowBoard(position.Squares(), justMoved), position.SideToMove(),
                                               justMoved, position.TakenBy(Colour::White),
                                               position.TakenBy(Colour::Black)),
                           settings};
    searched.m_settings.m_humanColour = justMoved;
    return searched;
}

// The search's moves back in the position's own squares.
SearchOutcome TurnedBack(SearchOutcome outcome, Colour searchedFrom)
{
    for (CMove& move : outcome.m_rootMoves)
        move = WindowMove(move, searchedFrom);
    if (outcome.m_chosen)
        outcome.m_chosen = WindowMove(*outcome.m_chosen, searchedFrom);
    return outcome;
}

} // namespace

SearchOutcome SideToMoveTurn(const Position& position, const SearchSettings& settings, int threads,
                             const std::atomic<bool>* stop, fast::SearchCache* cache)
{
    const SearchedBoard searched = SearchedBoardOf(position, settings);
    return TurnedBack(ComputerTurn(searched.m_position, searched.m_settings, threads, stop, cache),
                      searched.m_position.HumanColour());
}

TimedOutcome TimedSideToMoveTurn(const Position& position, const SearchSettings& settings,
                                 std::chrono::milliseconds allotted, int cores, fast::SearchCache& cache,
                                 const std::atomic<bool>* stop, int deepest)
{
    const SearchedBoard searched = SearchedBoardOf(position, settings);
    TimedOutcome timed =
        TimedComputerTurn(searched.m_position, searched.m_settings, allotted, cores, cache, stop, deepest);
    timed.m_outcome = TurnedBack(std::move(timed.m_outcome), searched.m_position.HumanColour());
    return timed;
}
