#include "picture_presenter.h"
#include "layout.h"
#include "still_picture.h"

#include "rules/half_turn.h"

namespace {

// How long each step of a move stays on screen, in ms: a step (as long as its
// sound when sounds are on), the pause after each step of a multiple capture,
// a captured piece leaving for the tray, then its sound; and one frame of the
// rings around the piece about to move.
constexpr int kStepMs = 280;
constexpr int kMultipleCaptureStepPauseMs = 400;
constexpr int kCapturedPiecePauseMs = 300;
constexpr int kCaptureSoundMs = 270;
constexpr int kHighlightFrameMs = 50;

constexpr std::size_t kMaxHelpPoints = kMaxPathSquares;

} // namespace

PicturePresenter::PicturePresenter(ISurfacePresenter& surface, IClock& clock, ISoundPlayer& sound)
    : m_surface(surface), m_clock(clock), m_sound(sound)
{
}

void PicturePresenter::Compose(const Position& position, const MoveSelection& selection)
{
    m_viewer = position.HumanColour();
    m_surface.CreatePictureIfMissing();
    DrawBoardAndTrays(m_surface, position);
    if (!selection.IsSelected())
        return;
    for (const OutlineRing& ring : kSelectionOutline)
        m_surface.DrawPictureOutline(OutlineAt(Seen(selection.Selection()), ring));
    for (const CSquare& landing : selection.ChosenLandings())
        for (const OutlineRing& ring : kSelectionOutline)
            m_surface.DrawPictureOutline(OutlineAt(Seen(landing), ring));
    // In the picture, so that they stay while the pointer moves.
    for (const CSquare& passage : selection.PassagesOfTheChoice())
        for (const OutlineRing& ring :
             selection.IsOnTheFirstRoute(passage) ? kFirstRoutePassageOutline : kPassageOutline)
            m_surface.DrawPictureOutline(OutlineAt(Seen(passage), ring));
}

void PicturePresenter::OutlineOnWindow(const CSquare& square)
{
    for (const OutlineRing& ring : kHoverOutline)
        m_surface.DrawWindowOutline(OutlineAt(Seen(square), ring));
}

void PicturePresenter::ShowRouteChoice(const MoveSelection& selection)
{
    const std::optional<CSquare>& end = selection.RouteChoiceEnd();
    if (!end)
        return;
    const int routes = selection.RoutesEndingOn(*end);
    ShowLines({routes == 2 ? "Deux prises possibles:" : "Plusieurs prises possibles:", "cliquez une case de passage,",
               "ou encore l'arrivée pour la première", "(ses cases de passage en violet)."});
}

void PicturePresenter::ShowLines(std::vector<std::string> lines)
{
    if (lines.empty())
        return;
    for (std::string& line : lines)
        m_messages.AddMessageLine(std::move(line));
    m_messages.ShowMessages(m_surface);
}

void PicturePresenter::DrawHelpPaths(const MoveList& moves)
{
    const auto centres = [this](const CMove& m) {
        FixedList<LogicalPoint, kMaxHelpPoints> points;
        for (const CSquare& s : m.m_path)
            points.push_back(SquareCentre(Seen(s)));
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

void PicturePresenter::ShowMove(const Position& before, const CMove& move)
{
    m_viewer = before.HumanColour();
    Board board = before.Squares();
    SquareCode piece = board[move.From().Index()];
    const std::size_t n = move.m_path.size();
    const bool severalCaptures = move.m_captured.size() > 1;

    for (std::size_t i = 1; i < n; ++i) {
        const CSquare& from = move.m_path[i - 1];
        const CSquare& to = move.m_path[i];
        board[from.Index()] = 'X';
        board[to.Index()] = piece;
        // Crowned only where the path ends: passing the row mid-capture does not count.
        if (i == n - 1 && PromotesOn(piece, to, Colour::White)) {
            PlayToEndOrWait(Sound::Crowning, 0);
            piece = CrownedCode(piece);
            board[to.Index()] = piece;
        }
        m_surface.DrawSquare('X', SquareOrigin(Seen(from)));
        m_surface.DrawSquare(piece, SquareOrigin(Seen(to)));
        PlayToEndOrWait(Sound::Step, kStepMs);
        m_surface.CopyPictureToWindow();
        if (severalCaptures)
            Pause(kMultipleCaptureStepPauseMs);
    }

    // The jumped pieces stay visible until the whole path is done, then leave
    // one by one in the order they were jumped.
    const bool localMover = before.SideToMove() == before.HumanColour();
    Tray tray = before.TakenBy(before.SideToMove());
    for (const CSquare& s : move.m_captured) {
        m_surface.DrawSquare('X', SquareOrigin(Seen(s)));
        tray.push_back(board[s.Index()]);
        const int slot = static_cast<int>(tray.size()) - 1;
        m_surface.DrawTrayPiece(tray.back(), localMover ? BottomTraySlot(slot) : TopTraySlot(slot));
        board[s.Index()] = 'X';
        Pause(kCapturedPiecePauseMs);
        PlayToEndOrWait(Sound::Capture, kCaptureSoundMs);
        m_surface.CopyPictureToWindow();
    }
}

void PicturePresenter::RingAround(const CSquare& square)
{
    if (m_atOnce)
        return;
    const LogicalPoint origin = SquareOrigin(Seen(square));
    m_surface.CopyPictureToWindow();
    StartSound(Sound::Prepare);
    std::int64_t frameStart = m_clock.NowMs();
    // Three passes of eleven rings, shown as nine frames of at least 50 ms:
    // outward, inward, outward again, the pen going from red to yellow with k.
    for (int pass = 0; pass < 3; ++pass)
        for (int k = 0; k <= 20; k += 2) {
            const Pen pen = HighlightPen(k / 2);
            if (k == 0 || k == 8 || k == 16) {
                const std::int64_t elapsed = m_clock.NowMs() - frameStart;
                if (elapsed < kHighlightFrameMs)
                    m_clock.WaitMs(static_cast<int>(kHighlightFrameMs - elapsed));
                m_surface.CopyPictureToWindow();
                frameStart = m_clock.NowMs();
            }
            const int d = pass == 1 ? 20 - k : k;
            m_surface.DrawWindowEllipse(
                {origin.m_x - d, origin.m_y - d, origin.m_x + kSquareSize + d, origin.m_y + kSquareSize + d}, pen,
                std::nullopt);
        }
    m_clock.WaitMs(kHighlightFrameMs);
    m_surface.CopyPictureToWindow();
}

CSquare PicturePresenter::Seen(const CSquare& square) const { return WindowSquare(square, m_viewer); }

void PicturePresenter::Pause(int ms)
{
    if (!m_atOnce)
        m_clock.WaitMs(ms);
}

void PicturePresenter::PlayToEndOrWait(Sound sound, int silentWaitMs)
{
    if (m_atOnce)
        StartSound(sound);
    else if (m_soundOn)
        m_sound.PlayToEnd(sound);
    else if (silentWaitMs > 0)
        Pause(silentWaitMs);
}

void PicturePresenter::StartSound(Sound sound)
{
    if (m_soundOn)
        m_sound.Start(sound);
}
