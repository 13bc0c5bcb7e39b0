#include "game_core.h"
#include "layout.h"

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

} // namespace

void GameCore::PlayMove(const CMove& move)
{
    Board& board = m_position.m_board;
    SquareCode piece = board[move.From().Index()];
    const std::size_t n = move.m_path.size();
    const bool severalCaptures = move.m_captured.size() > 1;

    for (std::size_t i = 1; i < n; ++i) {
        const CSquare& from = move.m_path[i - 1];
        const CSquare& to = move.m_path[i];
        board[from.Index()] = 'X';
        board[to.Index()] = piece;
        // Crowned only where the path ends: passing the row mid-capture does not count.
        if (i == n - 1 && PromotesOn(piece, to, m_position.m_humanColour)) {
            PlayToEndOrWait(Sound::Crowning, 0);
            piece = CrownedCode(piece);
            board[to.Index()] = piece;
        }
        m_surface.DrawSquare('X', SquareOrigin(from));
        m_surface.DrawSquare(piece, SquareOrigin(to));
        PlayToEndOrWait(Sound::Step, kStepMs);
        m_surface.CopyPictureToWindow();
        if (severalCaptures)
            m_clock.WaitMs(kMultipleCaptureStepPauseMs);
    }

    // The jumped pieces stay visible until the whole path is done, then leave
    // one by one in the order they were jumped.
    const bool localMover = m_position.m_sideToMove == m_position.m_humanColour;
    Tray& tray = localMover ? m_position.m_bottomTray : m_position.m_topTray;
    for (const CSquare& s : move.m_captured) {
        m_surface.DrawSquare('X', SquareOrigin(s));
        tray.push_back(board[s.Index()]);
        const int slot = static_cast<int>(tray.size()) - 1;
        m_surface.DrawTrayPiece(tray.back(), localMover ? BottomTraySlot(slot) : TopTraySlot(slot));
        board[s.Index()] = 'X';
        m_clock.WaitMs(kCapturedPiecePauseMs);
        PlayToEndOrWait(Sound::Capture, kCaptureSoundMs);
        m_surface.CopyPictureToWindow();
    }
    RebuildPieceLists(m_position);
    // Every move shown, whoever made it, passes here once it is complete.
    m_record.Append(move);
    if (m_events != nullptr)
        m_events->MovePlayed(move);
    RecordChanged();
}

void GameCore::ShowMoveHighlight(const CSquare& square)
{
    const LogicalPoint origin = SquareOrigin(square);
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
