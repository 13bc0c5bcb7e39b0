#include "turn_controller.h"

#include <utility>

namespace {

// An answer found faster than this is held back until a full second has
// passed since the search began.
constexpr std::int64_t kQuickAnswerMs = 700;
constexpr std::int64_t kAnswerPaceMs = 1000;

} // namespace

TurnController::TurnController(Table& game, ISurfacePresenter& surface, IClock& clock, PicturePresenter& picture,
                               std::unique_ptr<IPlayer> opponent)
    : m_game(game), m_surface(surface), m_clock(clock), m_picture(picture)
{
    SeatOpponent(std::move(opponent));
}

void TurnController::Seat(Colour colour, std::unique_ptr<IPlayer> player)
{
    // The one seated before lets go of its wake as it goes, before this one takes it.
    std::unique_ptr<IPlayer>& seat = m_seats[SeatOf(colour)];
    seat = player ? std::move(player) : std::make_unique<MousePlayer>();
    seat->WakeTurnWith([&surface = m_surface] { surface.RequestRepaint(); });
    ShowMovesAsTheSeatsWant();
}

void TurnController::LocalSideIs(Colour colour)
{
    if (colour == m_localColour)
        return;
    std::swap(m_seats[0], m_seats[1]);
    m_localColour = colour;
}

// The computer against a clock that another program keeps: the other
// program counts Velmor's time from the moment it sent its move, so a pause
// to show a move (the other's, or Velmor's own while the other's reply waits
// behind it) would be Velmor's. Nobody at the mouse waits for the show then.
void TurnController::ShowMovesAsTheSeatsWant()
{
    const bool watched = PlayerOf(Colour::White).PlaysByMouse() || PlayerOf(Colour::Black).PlaysByMouse();
    m_picture.SetShowsMovesAtOnce(HasClock() && !watched);
}

bool TurnController::IsSeatAwaited() const
{
    return PlayerOf(Colour::White).IsAwaitedToJoin() || PlayerOf(Colour::Black).IsAwaitedToJoin();
}

bool TurnController::HasSeatLeft() const
{
    return PlayerOf(Colour::White).HasLeft() || PlayerOf(Colour::Black).HasLeft();
}

bool TurnController::IsOverConnection() const
{
    return PlayerOf(Colour::White).Capabilities().m_overConnection
           || PlayerOf(Colour::Black).Capabilities().m_overConnection;
}

bool TurnController::HasClock() const
{
    return PlayerOf(Colour::White).Capabilities().m_hasClock || PlayerOf(Colour::Black).Capabilities().m_hasClock;
}

Colour TurnController::StricterOnTakeBackColour() const
{
    const TakeBack white = PlayerOf(Colour::White).Capabilities().m_takeBack;
    return white >= PlayerOf(Colour::Black).Capabilities().m_takeBack ? Colour::White : Colour::Black;
}

bool TurnController::AllowsHints() const
{
    return PlayerOf(Colour::White).Capabilities().m_allowsHints && PlayerOf(Colour::Black).Capabilities().m_allowsHints;
}

std::vector<std::string> TurnController::ResultLines(bool localPlayerWon) const
{
    std::vector<std::string> lines = PlayerOf(Colour::White).ResultMessage(localPlayerWon);
    const std::vector<std::string> black = PlayerOf(Colour::Black).ResultMessage(localPlayerWon);
    lines.insert(lines.end(), black.begin(), black.end());
    return lines;
}

bool TurnController::KeepsSnapshotBefore(Colour mover) const
{
    return PlayerOf(mover).Capabilities().m_undoesToItsTurn
           && PlayerOf(Opposite(mover)).Capabilities().m_takeBack != TakeBack::Never;
}

// A player whose moves come by clicks or over a connection is never asked:
// its move comes by itself. The computer is asked whenever its side is to
// move, wherever it sits and however the position came on the board, but
// not again on a position where the board refused its answer: it would
// give the same one.
bool TurnController::IsAnswerDue() const
{
    if (m_gameOver || m_answerRefused || IsSeatAwaited() || HasSeatLeft())
        return false;
    const IPlayer& player = PlayerOf(SideToMove());
    return !player.PlaysByMouse() && !player.Capabilities().m_overConnection;
}

void TurnController::Settle(bool over)
{
    m_gameOver = over;
    m_answerRefused = false;
    m_chosenMove.reset();
}

void TurnController::Start() { GoOn(false); }

void TurnController::GoOn(bool over)
{
    Settle(over);
    m_moveCount = 0;
}

void TurnController::TakenBack() { Settle(false); }

void TurnController::ResumeAt()
{
    Settle(false);
    if (IsAnswerDue())
        m_moveCount = 0;
}

void TurnController::EndedElsewhere() { Settle(true); }

void TurnController::Choose(const CMove& move)
{
    // Clicks are the local player's.
    if (!m_game.IsLegal(move)) {
        LocalPlayer().MoveRefused(move);
        return;
    }
    if (KeepsSnapshotBefore(SideToMove()))
        m_game.PushSnapshot();
    m_chosenMove = move;
    ++m_moveCount;
}

void TurnController::Step()
{
    const bool arrived = PlayArrivedMoves();

    if (!IsMovePending()) {
        m_surface.CopyPictureToWindow();
        // Over before anything was played here, or decided off the board:
        // the game ended elsewhere, and every paint says how, since the
        // first often comes before the window system's own repaint (after
        // the file dialog, or under the chat windows). No sound: the game
        // was decided elsewhere.
        if ((m_gameOver && m_moveCount == 0) || m_game.EndedOffTheBoard())
            m_picture.ShowLines(m_game.RecordedEndLines());
        m_picture.ShowRouteChoice(m_game.Input());
    } else {
        // Nothing shown yet in this step: the board is shown before the side
        // to move thinks.
        if (!m_chosenMove && !arrived)
            m_surface.CopyPictureToWindow();
        if (!PlayPendingMove())
            return;
    }

    if (m_gameOver)
        return;
    m_game.ListLegalMoves();
    DetectEndOfGame();
}

// The side to move's move, chosen by clicks or asked of its player, then
// the other side's answer in the same step unless it comes by clicks; false
// when nothing more is played in this step.
bool TurnController::PlayPendingMove()
{
    const Colour mover = SideToMove();
    if (const std::optional<CMove> chosen = std::exchange(m_chosenMove, std::nullopt)) {
        if (!PlayChosenMove(*chosen))
            return false;
    } else if (!PlayAnswerOf(mover)) {
        return false;
    }
    const Colour next = Opposite(mover);
    if (PlayerOf(next).PlaysByMouse())
        return true;
    return PlayAnswerOf(next);
}

bool TurnController::PlayChosenMove(const CMove& move)
{
    // Chosen on this very position, unless another was put on the board since.
    if (!m_game.IsLegal(move)) {
        LocalPlayer().MoveRefused(move);
        return false;
    }
    PlayMoveOf(SideToMove(), move, m_clock.NowMs());
    return true;
}

// The player of `mover` is asked for its move, which is shown, played and
// told to the other side; false when nothing more is played in this step.
bool TurnController::PlayAnswerOf(Colour mover)
{
    m_surface.SetCursor(CursorShape::Wait);
    m_game.ForgetLegalMoves();

    IPlayer& player = PlayerOf(mover);
    const std::int64_t askedAt = m_clock.NowMs();
    const PlayerAnswer answer = player.Answer(m_game.CurrentPosition());
    switch (answer.m_kind) {
    case PlayerAnswer::Kind::Later: return true;
    case PlayerAnswer::Kind::Stopped: return false;
    case PlayerAnswer::Kind::NoMove:
        ++m_moveCount;
        EndGame(mover != m_game.CurrentPosition().HumanColour());
        return false;
    case PlayerAnswer::Kind::Move: break;
    }
    if (!m_game.IsLegal(answer.m_move)) {
        m_answerRefused = true;
        m_surface.SetCursor(CursorShape::Arrow);
        player.MoveRefused(answer.m_move);
        return false;
    }
    ++m_moveCount;
    if (KeepsSnapshotBefore(mover))
        m_game.PushSnapshot();
    m_surface.SetCursor(CursorShape::Move);
    PlayMoveOf(mover, answer.m_move, askedAt);
    m_surface.SetCursor(CursorShape::Arrow);
    return true;
}

void TurnController::PlayMoveOf(Colour mover, const CMove& move, std::int64_t askedAtMs)
{
    const MoveShow show = PlayerOf(mover).Capabilities().m_show;
    if (show != MoveShow::AsMade)
        ShowHighlightOf(move.From());
    const std::int64_t elapsed = m_clock.NowMs() - askedAtMs;
    if (show == MoveShow::RingedAndPaced && elapsed < kQuickAnswerMs)
        m_clock.WaitMs(static_cast<int>(kAnswerPaceMs - elapsed));
    // The other side hears the move before it is shown step by step: a
    // peer's clock stops then, not after the show.
    const bool heard = PlayerOf(Opposite(mover)).HearMove(move, mover);
    m_game.PlayMove(move);
    m_game.PassTurnTo(Opposite(mover));
    m_answerRefused = false;
    if (!heard)
        m_surface.ShowMessage("*** Probleme: autre joueur déconnecté ***");
}

void TurnController::ShowHighlightOf(const CSquare& square)
{
    if (m_highlightLastMove)
        m_picture.RingAround(square);
}

// Any seat's moves may come by themselves (a peer's, a program's over a
// connection); only the side to move's is played. True when one was.
bool TurnController::PlayArrivedMoves()
{
    const bool white = PlayArrivedMoveOf(Colour::White);
    const bool black = PlayArrivedMoveOf(Colour::Black);
    return white || black;
}

bool TurnController::PlayArrivedMoveOf(Colour colour)
{
    const Position& position = m_game.CurrentPosition();
    const bool awaited = position.SideToMove() == colour && !m_gameOver;
    IPlayer& player = PlayerOf(colour);
    const std::optional<CMove> move = player.TakeArrivedMove(position, awaited);
    if (!move)
        return false;
    // Its own turn, and one of its legal moves there: anything else changes nothing.
    if (!awaited || !m_game.IsLegal(*move)) {
        player.MoveRefused(*move);
        return false;
    }
    m_surface.SetCursor(CursorShape::Move);
    PlayMoveOf(colour, *move, m_clock.NowMs());
    m_surface.SetCursor(CursorShape::Arrow);
    // A person thinks once the move has been shown; the computer's time runs
    // from the move's arrival, as the other program counts it.
    if (PlayerOf(Opposite(colour)).PlaysByMouse())
        player.ArrivedMoveShown();
    return true;
}

void TurnController::DetectEndOfGame()
{
    // Right after a new game or a load nothing has been played yet, and an
    // empty list is not a result.
    const Position& position = m_game.CurrentPosition();
    if (!m_game.LegalMoves().empty() || m_moveCount == 0)
        return;
    EndGame(position.SideToMove() != position.HumanColour());
}

// Both players hear the result; whoever speaks of it (the computer across
// the board, the other program) fills the panel.
void TurnController::EndGame(bool localPlayerWon)
{
    m_surface.SetCursor(CursorShape::Arrow);
    m_picture.StartSound(localPlayerWon ? Sound::Victory : Sound::Defeat);
    for (const Colour colour : {Colour::White, Colour::Black})
        PlayerOf(colour).HearResult(localPlayerWon);
    m_picture.ShowLines(ResultLines(localPlayerWon));
    m_chosenMove.reset();
    m_gameOver = true;
    m_game.GameOver(localPlayerWon);
}
