#include "side_to_move.h"

#include "rules/half_turn.h"

#include <algorithm>

namespace {

// The position as the search plays it, its side to move at the top: the
// board is turned when White is to move, since White's men go towards row 0.
struct SearchedBoard {
    Position m_position;
    SearchSettings m_settings;
    bool m_turned = false;
};

SearchedBoard SearchedBoardOf(const Position& position, const SearchSettings& settings)
{
    const Colour toMove = position.SideToMove();
    const bool turned = toMove == Colour::White;
    Board board = position.Squares();
    if (turned)
        std::reverse(board.begin(), board.end());
    SearchedBoard searched{Position::FromBoard(board, toMove, Opposite(toMove), position.TakenBy(Colour::White),
                                               position.TakenBy(Colour::Black)),
                           settings, turned};
    searched.m_settings.m_humanColour = Opposite(toMove);
    return searched;
}

SearchOutcome TurnedBack(SearchOutcome outcome, bool turned)
{
    if (!turned)
        return outcome;
    for (CMove& move : outcome.m_rootMoves)
        move = HalfTurned(move);
    if (outcome.m_chosen)
        outcome.m_chosen = HalfTurned(*outcome.m_chosen);
    return outcome;
}

} // namespace

SearchOutcome SideToMoveTurn(const Position& position, const SearchSettings& settings, int threads,
                             const std::atomic<bool>* stop, fast::SearchCache* cache)
{
    const SearchedBoard searched = SearchedBoardOf(position, settings);
    return TurnedBack(ComputerTurn(searched.m_position, searched.m_settings, threads, stop, cache), searched.m_turned);
}

TimedOutcome TimedSideToMoveTurn(const Position& position, const SearchSettings& settings,
                                 std::chrono::milliseconds allotted, int cores, fast::SearchCache& cache,
                                 const std::atomic<bool>* stop, int deepest)
{
    const SearchedBoard searched = SearchedBoardOf(position, settings);
    TimedOutcome timed =
        TimedComputerTurn(searched.m_position, searched.m_settings, allotted, cores, cache, stop, deepest);
    timed.m_outcome = TurnedBack(std::move(timed.m_outcome), searched.m_turned);
    return timed;
}
