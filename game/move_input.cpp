#include "game_core.h"
#include "hit_test.h"
#include "layout.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace {

// Beyond these window pixels the pointer no longer clears the outlines.
constexpr int kRefreshLimitX = 550;
constexpr int kRefreshLimitY = 480;

constexpr std::size_t kMaxHelpPoints = kMaxPathSquares;

// The squares a capture lands on between its start and its end.
std::span<const CSquare> LandingsOnTheWay(const CMove& m)
{
    const std::span<const CSquare> path(m.m_path.begin(), m.m_path.end());
    return path.size() > 2 ? path.subspan(1, path.size() - 2) : std::span<const CSquare>();
}

bool LandsOnTheWay(const CMove& m, const CSquare& square)
{
    const std::span<const CSquare> landings = LandingsOnTheWay(m);
    return std::find(landings.begin(), landings.end(), square) != landings.end();
}

} // namespace

void GameCore::OnSize(int width, int height)
{
    if (!m_sized) {
        m_sized = true;
        m_surface.SetCursor(CursorShape::Arrow);
    }
    m_viewWidth = width;
    m_viewHeight = height;
}

CSquare GameCore::HitTest(int x, int y) const { return ::HitTest(x, y, m_viewWidth, m_viewHeight); }

MoveList GameCore::CandidateMovesOf(const CSquare& square) const
{
    MoveList moves;
    for (const CMove& m : m_legalMoves)
        if (m.From() == square)
            moves.push_back(m);
    return moves;
}

bool GameCore::HasRouteChoice() const
{
    for (auto m = m_candidateMoves.begin(); m != m_candidateMoves.end(); ++m)
        if (std::any_of(std::next(m), m_candidateMoves.end(),
                        [&](const CMove& other) { return other.To() == m->To(); }))
            return true;
    return false;
}

bool GameCore::EndsACandidate(const CSquare& square) const
{
    return std::any_of(m_candidateMoves.begin(), m_candidateMoves.end(),
                       [&](const CMove& m) { return m.To() == square; });
}

void GameCore::FillTargets()
{
    m_targets.clear();
    const auto add = [this](const CSquare& square) {
        if (std::find(m_targets.begin(), m_targets.end(), square) == m_targets.end())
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

void GameCore::NarrowRoutesTo(const CSquare& landing)
{
    std::erase_if(m_candidateMoves, [&](const CMove& m) { return !LandsOnTheWay(m, landing); });
    m_chosenLandings.push_back(landing);
    FillTargets();
}

void GameCore::DrawHoverOutline(const CSquare& square)
{
    for (const OutlineRing& ring : kHoverOutline)
        m_surface.DrawWindowOutline(OutlineAt(square, ring));
}

void GameCore::OnMouseMove(int x, int y)
{
    // Waiting for the peer: the hourglass stays; a peer gone takes no move.
    if (IsWaitingForPeer() || IsPeerGone())
        return;
    m_surface.SetCursor(CursorShape::Arrow);
    // A pending move is played from m_candidateMoves at the next paint: leave it be.
    if (m_gameOver || m_movePending)
        return;

    const CSquare square = HitTest(x, y);
    if (x < kRefreshLimitX && y < kRefreshLimitY && !(square == m_hover)) {
        m_surface.CopyPictureToWindow();
        ShowRouteChoice();
        m_hover = square;
    }
    if (!IsBoardSquare(square))
        return;

    const char code = m_position.m_board[square.Index()];
    if (!m_selected) {
        if (IsPieceCode(code) && ColourOfCode(code) == m_position.m_sideToMove) {
            m_candidateMoves = CandidateMovesOf(square);
            if (!m_candidateMoves.empty())
                DrawHoverOutline(square);
        }
    } else {
        FillTargets();
        if (std::find(m_targets.begin(), m_targets.end(), square) != m_targets.end())
            DrawHoverOutline(square);
    }
}

void GameCore::OnLButtonDown(int x, int y)
{
    if (!m_localPlayer->PlaysByMouse() || IsWaitingForPeer() || IsPeerGone() || m_gameOver || m_movePending)
        return;

    const CSquare square = HitTest(x, y);
    if (!m_selected) {
        if (IsBoardSquare(square)) {
            const char code = m_position.m_board[square.Index()];
            // The clicked piece's own moves, even if no pointer move reached it first.
            if (IsPieceCode(code) && ColourOfCode(code) == m_position.m_sideToMove) {
                m_candidateMoves = CandidateMovesOf(square);
                if (!m_candidateMoves.empty()) {
                    m_selection = square;
                    m_chosenLandings.clear();
                    m_routeChoiceEnd.reset();
                    FillTargets();
                    m_selected = true;
                }
            }
        }
    } else {
        const bool isTarget =
            IsBoardSquare(square) && std::find(m_targets.begin(), m_targets.end(), square) != m_targets.end();
        if (isTarget && !EndsACandidate(square)) {
            // A landing square on the way: the routes through it are left.
            NarrowRoutesTo(square);
            if (const auto only = OnlyRouteLeft())
                CommitMove(*only);
        } else if (isTarget && RoutesEndingOn(square) > 1 && m_routeChoiceEnd != square) {
            // The player may not know that two routes end here: say so, and
            // show where they part, before the first one is taken.
            m_routeChoiceEnd = square;
        } else {
            if (isTarget) {
                // Several moves may end here; the one listed first is played.
                const auto first = std::find_if(m_candidateMoves.begin(), m_candidateMoves.end(),
                                                [&](const CMove& m) { return m.To() == square; });
                CommitMove(static_cast<std::size_t>(first - m_candidateMoves.begin()));
            }
            m_selected = false;
            m_routeChoiceEnd.reset();
        }
    }
    m_surface.RequestRepaint();
}

void GameCore::CommitMove(std::size_t index)
{
    if (!m_opponent->IsRemote() || m_opponent->TakesBackByRequest())
        PushSnapshot();
    m_chosenMove = m_candidateMoves[index];
    m_movePending = true;
    ++m_moveCount;
    m_selected = false;
    m_routeChoiceEnd.reset();
}

int GameCore::RoutesEndingOn(const CSquare& square) const
{
    return static_cast<int>(std::count_if(m_candidateMoves.begin(), m_candidateMoves.end(),
                                          [&](const CMove& m) { return m.To() == square; }));
}

// Once the routes shown as a choice are narrowed to one, that one is played;
// so is the last route of the piece when no choice was shown.
std::optional<std::size_t> GameCore::OnlyRouteLeft() const
{
    std::optional<std::size_t> only;
    for (std::size_t i = 0; i < m_candidateMoves.size(); ++i) {
        if (m_routeChoiceEnd && !(m_candidateMoves[i].To() == *m_routeChoiceEnd))
            continue;
        if (only)
            return std::nullopt;
        only = i;
    }
    return only;
}

std::vector<CSquare> GameCore::PassagesOfTheChoice() const
{
    std::vector<CSquare> passages;
    if (!m_routeChoiceEnd)
        return passages;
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

void GameCore::ShowRouteChoice()
{
    if (!m_routeChoiceEnd)
        return;
    const int routes = RoutesEndingOn(*m_routeChoiceEnd);
    m_messages.AddMessageLine(routes == 2 ? "Deux prises possibles:" : "Plusieurs prises possibles:");
    m_messages.AddMessageLine("cliquez une case de passage,");
    m_messages.AddMessageLine("ou encore l'arrivée pour la première.");
    m_messages.ShowMessages(m_surface);
}

void GameCore::OnRButtonDown()
{
    if (!m_rightButtonHelp || m_position.m_sideToMove != m_position.m_humanColour)
        return;
    DrawHelpPaths(m_selected ? m_candidateMoves : m_legalMoves);
}

void GameCore::OnRButtonUp()
{
    if (m_rightButtonHelp)
        m_surface.CopyPictureToWindow();
}

void GameCore::DrawHelpPaths(const MoveList& moves)
{
    const auto centres = [](const CMove& m) {
        FixedList<LogicalPoint, kMaxHelpPoints> points;
        for (const CSquare& s : m.m_path)
            points.push_back(SquareCentre(s));
        return points;
    };
    // A dot on every square of the path, a square on its last one, then the
    // path as a broad line; a thinner line goes over all of them afterwards.
    for (const CMove& m : moves) {
        if (m.m_path.size() < 2)
            continue;
        const auto points = centres(m);
        for (std::size_t j = 0; j < points.size(); ++j) {
            const LogicalPoint c = points[j];
            if (j + 1 == points.size())
                m_surface.DrawWindowRectangle({c.m_x - 3, c.m_y - 3, c.m_x + 3, c.m_y + 3}, kHelpEndPen, kHelpFill);
            else
                m_surface.DrawWindowEllipse({c.m_x - 4, c.m_y - 4, c.m_x + 4, c.m_y + 4}, kHelpLinePen, kHelpFill);
        }
        m_surface.DrawWindowPolyline(points, kHelpLinePen);
    }
    for (const CMove& m : moves)
        if (m.m_path.size() >= 2)
            m_surface.DrawWindowPolyline(centres(m), kHelpInnerPen);
}
