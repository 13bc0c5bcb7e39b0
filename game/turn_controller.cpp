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

// The computer against another program: the other program counts Velmor's
// time from the moment it sent its move, so a pause to show a move (the
// other's, or Velmor's own while the other's reply waits behind it) would be
// Velmor's. Nobody at the mouse waits for the show then.
void TurnController::ShowMovesAsTheSeatsWant()
{
    m_picture.SetShowsMovesAtOnce(Opponent().Capabilities().m_overConnection && !LocalPlayer().PlaysByMouse());
}

bool TurnController::KeepsSnapshots() const { return Opponent().Capabilities().m_takeBack != TakeBack::Never; }

void TurnController::Settle(bool over)
{
    m_gameOver = over;
    m_movePending = false;
    m_chosenMove.reset();
}

void TurnController::Start(bool opponentOpens)
{
    GoOn(false);
    m_movePending = opponentOpens && !Opponent().Capabilities().m_overConnection;
}

void TurnController::GoOn(bool over)
{
    Settle(over);
    m_moveCount = 0;
}

void TurnController::TakenBack() { Settle(false); }

void TurnController::ResumeAt(bool opponentToMove)
{
    Settle(false);
    m_movePending = opponentToMove;
    if (m_movePending)
        m_moveCount = 0;
}

void TurnController::EndedElsewhere() { Settle(true); }

void TurnController::Choose(const CMove& move)
{
    if (!m_game.IsLegal(move)) {
        LocalPlayer().MoveRefused(move);
        return;
    }
    if (KeepsSnapshots())
        m_game.PushSnapshot();
    m_chosenMove = move;
    m_movePending = true;
    ++m_moveCount;
}

void TurnController::Step()
{
    PlayArrivedMoves();
    AskLocalPlayer();

    if (!m_movePending) {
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
        const std::optional<CMove> chosen = std::exchange(m_chosenMove, std::nullopt);
        // Chosen on this very position, unless another was put on the board since.
        if (chosen && !m_game.IsLegal(*chosen)) {
            m_movePending = false;
            LocalPlayer().MoveRefused(*chosen);
            return;
        }
        // The opponent hears the move as soon as it is chosen, before it is
        // shown step by step: a peer's clock stops then, not after the show.
        const bool heard = !chosen || Opponent().HearMove(*chosen);
        if (chosen)
            m_game.PlayMove(*chosen);
        else if (m_game.CurrentPosition().HumanColour() == Colour::Black)
            m_surface.CopyPictureToWindow(); // the opponent opens: show the board first
        if (!heard)
            m_surface.ShowMessage("*** Probleme: autre joueur déconnecté ***");
        if (!PlayAnswerOf(m_game.CurrentPosition().OpponentColour()))
            return;
    }

    if (m_gameOver)
        return;
    m_game.ListLegalMoves();
    DetectEndOfGame();
}

// The player of `mover` is asked for its move, which is shown, played and
// told to the other side; false when nothing more is played in this step.
bool TurnController::PlayAnswerOf(Colour mover)
{
    m_surface.SetCursor(CursorShape::Wait);
    m_game.PassTurnTo(mover);
    m_game.ForgetLegalMoves();

    IPlayer& player = PlayerOf(mover);
    const std::int64_t t0 = m_clock.NowMs();
    const PlayerAnswer answer = player.Answer(m_game.CurrentPosition());
    switch (answer.m_kind) {
    case PlayerAnswer::Kind::Later: m_movePending = false; return true;
    case PlayerAnswer::Kind::Stopped: return false;
    case PlayerAnswer::Kind::NoMove:
        ++m_moveCount;
        EndGame(mover != m_game.CurrentPosition().HumanColour());
        return false;
    case PlayerAnswer::Kind::Move: break;
    }
    if (!m_game.IsLegal(answer.m_move)) {
        m_movePending = false;
        m_surface.SetCursor(CursorShape::Arrow);
        player.MoveRefused(answer.m_move);
        return false;
    }
    ++m_moveCount;

    m_surface.SetCursor(CursorShape::Move);
    ShowHighlightOf(answer.m_move.From());
    const std::int64_t elapsed = m_clock.NowMs() - t0;
    if (elapsed < kQuickAnswerMs)
        m_clock.WaitMs(static_cast<int>(kAnswerPaceMs - elapsed));

    PlayerOf(Opposite(mover)).HearMove(answer.m_move);
    m_game.PlayMove(answer.m_move);
    m_game.PassTurnTo(Opposite(mover));
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    return true;
}

// A local side not played by the mouse chooses its move here, as a click
// would have: the rest of the step plays it and asks the opponent.
void TurnController::AskLocalPlayer()
{
    const Position& position = m_game.CurrentPosition();
    if (LocalPlayer().PlaysByMouse() || m_movePending || m_gameOver || Opponent().HasLeft()
        || Opponent().IsAwaitedToJoin() || position.SideToMove() != position.HumanColour())
        return;
    m_surface.SetCursor(CursorShape::Wait);
    const PlayerAnswer answer = LocalPlayer().Answer(position);
    m_surface.SetCursor(CursorShape::Arrow);
    // Without a move the end is found below, as for the player at the mouse.
    if (answer.m_kind == PlayerAnswer::Kind::Move)
        Choose(answer.m_move);
}

void TurnController::ShowHighlightOf(const CSquare& square)
{
    if (m_highlightLastMove)
        m_picture.RingAround(square);
}

// Any seat's moves may come by themselves (a peer's, a program's over a
// connection); only the side to move's is played.
void TurnController::PlayArrivedMoves()
{
    for (const Colour colour : {Colour::White, Colour::Black})
        PlayArrivedMoveOf(colour);
}

void TurnController::PlayArrivedMoveOf(Colour colour)
{
    const Position& position = m_game.CurrentPosition();
    const bool awaited = position.SideToMove() == colour && !m_gameOver;
    IPlayer& player = PlayerOf(colour);
    const std::optional<CMove> move = player.TakeArrivedMove(position, awaited);
    if (!move)
        return;
    // Its own turn, and one of its legal moves there: anything else changes nothing.
    if (!awaited || !m_game.IsLegal(*move)) {
        player.MoveRefused(*move);
        return;
    }
    IPlayer& other = PlayerOf(Opposite(colour));
    m_surface.SetCursor(CursorShape::Move);
    ShowHighlightOf(move->From());
    other.HearMove(*move);
    m_game.PlayMove(*move);
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    m_game.PassTurnTo(Opposite(colour));
    // A person thinks once the move has been shown; the computer's time runs
    // from the move's arrival, as the other program counts it.
    if (other.PlaysByMouse())
        player.ArrivedMoveShown();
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

void TurnController::EndGame(bool localPlayerWon)
{
    m_surface.SetCursor(CursorShape::Arrow);
    m_picture.StartSound(localPlayerWon ? Sound::Victory : Sound::Defeat);
    Opponent().HearResult(localPlayerWon);
    m_picture.ShowLines(Opponent().ResultMessage(localPlayerWon));
    m_movePending = false;
    m_gameOver = true;
    m_game.GameOver(localPlayerWon);
}
