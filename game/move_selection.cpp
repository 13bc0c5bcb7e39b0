/*
 * Turns pointer positions and clicks into one of the legal moves. The first click on a piece fills
 * m_candidateMoves with its moves; later clicks either narrow that list by a landing square or
 * pick an end square, until one move is returned. m_targets is derived from the candidates and
 * must be refilled whenever they change, because Click trusts it to decide what a square means.
 * m_routeChoiceEnd remembers an end square that several routes share, once the player has clicked
 * it.
 */
#include "move_selection.h"
#include "hit_test.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

// The squares a capture lands on between its start and its end.
std::span<const CSquare> LandingsOnTheWay(const CMove& m)
{
    // A path of four squares gives its second and third; a plain step of two has none, and the
    // size test also keeps the unsigned subtraction from wrapping.
    const std::span<const CSquare> path(m.m_path.begin(), m.m_path.end());
    return path.size() > 2 ? path.subspan(1, path.size() - 2) : std::span<const CSquare>();
}

bool LandsOnTheWay(const CMove& m, const CSquare& square)
{
    const std::span<const CSquare> landings = LandingsOnTheWay(m);
    return std::find(landings.begin(), landings.end(), square) != landings.end();
}

bool IsOwnPiece(const Position& position, const CSquare& square)
{
    // The square must be on the board, as it indexes the position directly; callers test
    // IsBoardSquare first.
    const SquareCode code = position.Squares()[square.Index()];
    return IsPieceCode(code) && ColourOfCode(code) == position.SideToMove();
}

MoveList MovesFrom(const MoveList& legal, const CSquare& square)
{
    MoveList moves;
    for (const CMove& m : legal)
        if (m.From() == square)
            moves.push_back(m);
    return moves;
}

} // namespace

void MoveSelection::Reset()
{
    Clear();
    m_selection = CSquare(0, 0);
    m_hover = CSquare(9, 0);
}

void MoveSelection::Clear()
{
    // The candidates stay as they are: TakeMovesOf replaces them at the next piece of the side to
    // move.
    m_selected = false;
    m_targets.clear();
    m_chosenLandings.clear();
    m_routeChoiceEnd.reset();
}

bool MoveSelection::MovePointerTo(const CSquare& square)
{
    if (square == m_hover)
        return false;
    m_hover = square;
    return true;
}

bool MoveSelection::TakeMovesOf(const Position& position, const MoveList& legal, const CSquare& square)
{
    // Returning here leaves the earlier candidates in place, whereas a piece of the side to move
    // that is blocked replaces them with an empty list.
    if (!IsOwnPiece(position, square))
        return false;
    m_candidateMoves = MovesFrom(legal, square);
    return !m_candidateMoves.empty();
}

bool MoveSelection::PointAt(const Position& position, const MoveList& legal, const CSquare& square)
{
    if (!IsBoardSquare(square))
        return false;
    if (!m_selected)
        return TakeMovesOf(position, legal, square);
    // With a piece selected, the pointer only asks about targets and leaves the candidates alone,
    // so hovering over another piece does not change the selection.
    FillTargets();
    return IsTarget(square);
}

std::optional<CMove> MoveSelection::Click(const Position& position, const MoveList& legal, const CSquare& square)
{
    if (!m_selected) {
        // The clicked piece's own moves, even if no pointer move reached it first.
        if (IsBoardSquare(square) && TakeMovesOf(position, legal, square)) {
            m_selection = square;
            m_chosenLandings.clear();
            m_routeChoiceEnd.reset();
            FillTargets();
            m_selected = true;
        }
        return std::nullopt;
    }
    const bool isTarget = IsBoardSquare(square) && IsTarget(square);
    // A square that ends one route and lies on the way of another counts as an end, so clicking it
    // does not narrow.
    if (isTarget && !EndsACandidate(square)) {
        // A landing square on the way: the routes through it are left.
        NarrowRoutesTo(square);
        if (const auto only = OnlyRouteLeft())
            return Commit(*only);
        return std::nullopt;
    }
    // The first click on a shared end only records it; a second click on the same square fails
    // this test and goes on to ChooseTarget.
    if (isTarget && RoutesEndingOn(square) > 1 && m_routeChoiceEnd != square) {
        // The player may not know that two routes end here: say so, and
        // show where they part, before the first one is taken.
        m_routeChoiceEnd = square;
        return std::nullopt;
    }
    // A click off the targets gives no move and drops the selection; if it fell on another piece,
    // that piece needs a further click to be selected.
    std::optional<CMove> chosen = isTarget ? ChooseTarget(square) : std::nullopt;
    m_selected = false;
    m_routeChoiceEnd.reset();
    return chosen;
}

// Several moves may end here; the one listed first is played.
std::optional<CMove> MoveSelection::ChooseTarget(const CSquare& square)
{
    const auto first = std::find_if(m_candidateMoves.begin(), m_candidateMoves.end(),
                                    [&](const CMove& m) { return m.To() == square; });
    if (first == m_candidateMoves.end())
        return std::nullopt;
    return Commit(static_cast<std::size_t>(first - m_candidateMoves.begin()));
}

CMove MoveSelection::Commit(std::size_t index)
{
    m_selected = false;
    m_routeChoiceEnd.reset();
    return m_candidateMoves[index];
}

bool MoveSelection::IsTarget(const CSquare& square) const
{
    return std::find(m_targets.begin(), m_targets.end(), square) != m_targets.end();
}

bool MoveSelection::HasRouteChoice() const
{
    for (auto m = m_candidateMoves.begin(); m != m_candidateMoves.end(); ++m)
        if (std::any_of(std::next(m), m_candidateMoves.end(),
                        [&](const CMove& other) { return other.To() == m->To(); }))
            return true;
    return false;
}

bool MoveSelection::EndsACandidate(const CSquare& square) const
{
    return std::any_of(m_candidateMoves.begin(), m_candidateMoves.end(),
                       [&](const CMove& m) { return m.To() == square; });
}

void MoveSelection::FillTargets()
{
    // For routes A-B-E-D and A-C-E-D the targets become D, B and C: E is on both routes, so it
    // cannot tell them apart.
    m_targets.clear();
    const auto add = [this](const CSquare& square) {
        if (!IsTarget(square))
            m_targets.push_back(square);
    };
    for (const CMove& m : m_candidateMoves)
        add(m.To());
    // While two routes end on one square, a square that some of the routes
    // land on along the way, and not all, tells them apart.
    if (!HasRouteChoice())
        return;
    for (const CMove& m : m_candidateMoves)
        for (const CSquare& square : LandingsOnTheWay(m))
            if (!std::all_of(m_candidateMoves.begin(), m_candidateMoves.end(),
                             [&](const CMove& other) { return LandsOnTheWay(other, square); }))
                add(square);
}

void MoveSelection::NarrowRoutesTo(const CSquare& landing)
{
    // The landing came from a candidate and is not on all of them, so at least one route stays and
    // at least one goes.
    std::erase_if(m_candidateMoves, [&](const CMove& m) { return !LandsOnTheWay(m, landing); });
    m_chosenLandings.push_back(landing);
    FillTargets();
}

int MoveSelection::RoutesEndingOn(const CSquare& square) const
{
    return static_cast<int>(std::count_if(m_candidateMoves.begin(), m_candidateMoves.end(),
                                          [&](const CMove& m) { return m.To() == square; }));
}

// Once the routes shown as a choice are narrowed to one, that one is played;
// so is the last route of the piece when no choice was shown.
std::optional<std::size_t> MoveSelection::OnlyRouteLeft() const
{
    std::optional<std::size_t> only;
    for (std::size_t i = 0; i < m_candidateMoves.size(); ++i) {
        // Say D is the recorded end and the routes left are A-B-D and A-B-F: F is passed over and
        // A-B-D is the answer. With no recorded end both would count, and the result would be
        // empty.
        if (m_routeChoiceEnd && !(m_candidateMoves[i].To() == *m_routeChoiceEnd))
            continue;
        if (only)
            return std::nullopt;
        only = i;
    }
    return only;
}

bool MoveSelection::IsOnTheFirstRoute(const CSquare& passage) const
{
    if (!m_routeChoiceEnd)
        return false;
    // The same search as in ChooseTarget, so the route marked as first is the one that a second
    // click on the end plays.
    const auto first = std::find_if(m_candidateMoves.begin(), m_candidateMoves.end(),
                                    [&](const CMove& m) { return m.To() == *m_routeChoiceEnd; });
    return first != m_candidateMoves.end() && LandsOnTheWay(*first, passage);
}

std::vector<CSquare> MoveSelection::PassagesOfTheChoice() const
{
    std::vector<CSquare> passages;
    if (!m_routeChoiceEnd)
        return passages;
    // Only routes to the recorded end are compared, unlike in FillTargets: with A-B-D, A-B-C-D and
    // A-E-F, B is common to both routes to D, so C alone is returned.
    const auto endsThere = [&](const CMove& m) { return m.To() == *m_routeChoiceEnd; };
    for (const CMove& m : m_candidateMoves) {
        if (!endsThere(m))
            continue;
        for (const CSquare& square : LandingsOnTheWay(m)) {
            const bool common = std::all_of(m_candidateMoves.begin(), m_candidateMoves.end(), [&](const CMove& other) {
                return !endsThere(other) || LandsOnTheWay(other, square);
            });
            if (!common && std::find(passages.begin(), passages.end(), square) == passages.end())
                passages.push_back(square);
        }
    }
    return passages;
}
