#include "turn_controller.h"

#include <utility>

namespace {

// An answer found faster than this is held back until a full second has
// passed since the search began.
constexpr std::int64_t kQuickAnswerMs = 700;
constexpr std::int64_t kAnswerPaceMs = 1000;

} // namespace

TurnController::TurnController(Table& game, ISurfacePresenter& surface, IClock& clock, PicturePresenter& picture,
                               std::unique_ptr<IOpponent> opponent)
    : m_game(game), m_surface(surface), m_clock(clock), m_picture(picture)
{
    SeatOpponent(std::move(opponent));
}

void TurnController::SeatOpponent(std::unique_ptr<IOpponent> opponent)
{
    // The one seated before lets go of its wake as it goes, before this one takes it.
    m_opponent = std::move(opponent);
    m_opponent->WakeTurnWith([&surface = m_surface] { surface.RequestRepaint(); });
    ShowMovesAsTheSeatsWant();
}

void TurnController::SeatLocalPlayer(std::unique_ptr<ILocalPlayer> player)
{
    m_localPlayer = player ? std::move(player) : std::make_unique<MousePlayer>();
    ShowMovesAsTheSeatsWant();
}

// The computer against another program: the other program counts Velmor's
// time from the moment it sent its move, so a pause to show a move (the
// other's, or Velmor's own while the other's reply waits behind it) would be
// Velmor's. Nobody at the mouse waits for the show then.
void TurnController::ShowMovesAsTheSeatsWant()
{
    m_picture.SetShowsMovesAtOnce(m_opponent != nullptr && m_opponent->Capabilities().m_overConnection
                                  && !m_localPlayer->PlaysByMouse());
}

bool TurnController::KeepsSnapshots() const { return m_opponent->Capabilities().m_takeBack != TakeBack::Never; }

void TurnController::Settle(bool over)
{
    m_gameOver = over;
    m_movePending = false;
    m_chosenMove.reset();
}

void TurnController::Start(bool opponentOpens)
{
    GoOn(false);
    m_movePending = opponentOpens && !m_opponent->Capabilities().m_overConnection;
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
        m_localPlayer->MoveRefused(move);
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
    PlayArrivedMove();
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
            m_localPlayer->MoveRefused(*chosen);
            return;
        }
        // The opponent hears the move as soon as it is chosen, before it is
        // shown step by step: a peer's clock stops then, not after the show.
        const bool heard = !chosen || m_opponent->HearMove(*chosen);
        if (chosen)
            m_game.PlayMove(*chosen);
        else if (m_game.CurrentPosition().m_humanColour == Colour::Black)
            m_surface.CopyPictureToWindow(); // the opponent opens: show the board first
        if (!heard)
            m_surface.ShowMessage("*** Probleme: autre joueur déconnecté ***");
        if (!PlayOpponentTurn())
            return;
    }

    if (m_gameOver)
        return;
    m_game.ListLegalMoves();
    DetectEndOfGame();
}

bool TurnController::PlayOpponentTurn()
{
    m_surface.SetCursor(CursorShape::Wait);
    m_game.PassTurnTo(m_game.CurrentPosition().m_opponentColour);
    m_game.ForgetLegalMoves();

    const std::int64_t t0 = m_clock.NowMs();
    const OpponentAnswer answer = m_opponent->Answer(m_game.CurrentPosition());
    switch (answer.m_kind) {
    case OpponentAnswer::Kind::Later: m_movePending = false; return true;
    case OpponentAnswer::Kind::Stopped: return false;
    case OpponentAnswer::Kind::NoMove:
        ++m_moveCount;
        EndGame(true);
        return false;
    case OpponentAnswer::Kind::Move: break;
    }
    if (!m_game.IsLegal(answer.m_move)) {
        m_movePending = false;
        m_surface.SetCursor(CursorShape::Arrow);
        m_opponent->MoveRefused(answer.m_move);
        return false;
    }
    ++m_moveCount;

    m_surface.SetCursor(CursorShape::Move);
    ShowHighlightOf(answer.m_move.From());
    const std::int64_t elapsed = m_clock.NowMs() - t0;
    if (elapsed < kQuickAnswerMs)
        m_clock.WaitMs(static_cast<int>(kAnswerPaceMs - elapsed));

    m_game.PlayMove(answer.m_move);
    m_game.PassTurnTo(m_game.CurrentPosition().m_humanColour);
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    return true;
}

// A local side not played by the mouse chooses its move here, as a click
// would have: the rest of the step plays it and asks the opponent.
void TurnController::AskLocalPlayer()
{
    const Position& position = m_game.CurrentPosition();
    if (m_localPlayer->PlaysByMouse() || m_movePending || m_gameOver || m_opponent->HasLeft()
        || m_opponent->IsAwaitedToJoin() || position.m_sideToMove != position.m_humanColour)
        return;
    m_surface.SetCursor(CursorShape::Wait);
    const OpponentAnswer answer = m_localPlayer->Answer(position);
    m_surface.SetCursor(CursorShape::Arrow);
    // Without a move the end is found below, as for the player at the mouse.
    if (answer.m_kind == OpponentAnswer::Kind::Move)
        Choose(answer.m_move);
}

void TurnController::ShowHighlightOf(const CSquare& square)
{
    if (m_highlightLastMove)
        m_picture.RingAround(square);
}

void TurnController::PlayArrivedMove()
{
    const Position& position = m_game.CurrentPosition();
    const bool awaited = position.m_sideToMove == position.m_opponentColour && !m_gameOver;
    const std::optional<CMove> move = m_opponent->TakeArrivedMove(position, awaited);
    if (!move)
        return;
    // Its own turn, and one of its legal moves there: anything else changes nothing.
    if (!awaited || !m_game.IsLegal(*move)) {
        m_opponent->MoveRefused(*move);
        return;
    }
    m_surface.SetCursor(CursorShape::Move);
    ShowHighlightOf(move->From());
    m_game.PlayMove(*move);
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    m_game.PassTurnTo(m_game.CurrentPosition().m_humanColour);
    // A person thinks once the move has been shown; the computer's time runs
    // from the move's arrival, as the other program counts it.
    if (m_localPlayer->PlaysByMouse())
        m_opponent->ArrivedMoveShown();
}

void TurnController::DetectEndOfGame()
{
    // Right after a new game or a load nothing has been played yet, and an
    // empty list is not a result.
    const Position& position = m_game.CurrentPosition();
    if (!m_game.LegalMoves().empty() || m_moveCount == 0)
        return;
    EndGame(position.m_sideToMove != position.m_humanColour);
}

void TurnController::EndGame(bool localPlayerWon)
{
    m_surface.SetCursor(CursorShape::Arrow);
    m_picture.StartSound(localPlayerWon ? Sound::Victory : Sound::Defeat);
    m_opponent->HearResult(localPlayerWon);
    m_picture.ShowLines(m_opponent->ResultMessage(localPlayerWon));
    m_movePending = false;
    m_gameOver = true;
    m_game.GameOver(localPlayerWon);
}
