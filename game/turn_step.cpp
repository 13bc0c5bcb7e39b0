#include "game_core.h"
#include "record/pdn.h"

#include <utility>

namespace {

// An answer found faster than this is held back until a full second has
// passed since the search began.
constexpr std::int64_t kQuickAnswerMs = 700;
constexpr std::int64_t kAnswerPaceMs = 1000;

} // namespace

void GameCore::OnDraw()
{
    ComposePicture();
    PlayArrivedMove();
    AskLocalPlayer();

    if (!m_movePending) {
        m_surface.CopyPictureToWindow();
        // Over before anything was played here, or decided off the board:
        // the game ended elsewhere, and every paint says how, since the
        // first often comes before the window system's own repaint (after
        // the file dialog, or under the chat windows).
        if ((m_gameOver && m_moveCount == 0) || !m_endedElsewhere.empty())
            ShowRecordedEnd();
        ShowRouteChoice();
    } else {
        const std::optional<CMove> chosen = std::exchange(m_chosenMove, std::nullopt);
        if (chosen)
            PlayMove(*chosen);
        else if (m_position.m_humanColour == 'N')
            m_surface.CopyPictureToWindow(); // the opponent opens: show the board first
        if (chosen && !m_opponent->HearMove(*chosen))
            m_surface.ShowMessage("*** Probleme: autre joueur déconnecté ***");
        if (!PlayOpponentTurn())
            return;
    }

    if (m_gameOver)
        return;
    ListLegalMoves();
    DetectEndOfGame();
}

bool GameCore::PlayOpponentTurn()
{
    m_surface.SetCursor(CursorShape::Wait);
    PassTurnTo(m_position.m_opponentColour);
    m_legalMoves.clear();

    const std::int64_t t0 = m_clock.NowMs();
    const OpponentAnswer answer = m_opponent->Answer(m_position);
    switch (answer.m_kind) {
    case OpponentAnswer::Kind::Later: m_movePending = false; return true;
    case OpponentAnswer::Kind::Stopped: return false;
    case OpponentAnswer::Kind::NoMove:
        ++m_moveCount;
        EndGame(true);
        return false;
    case OpponentAnswer::Kind::Move: break;
    }
    ++m_moveCount;

    m_surface.SetCursor(CursorShape::Move);
    if (m_highlightLastMove)
        ShowMoveHighlight(answer.m_move.From());
    const std::int64_t elapsed = m_clock.NowMs() - t0;
    if (elapsed < kQuickAnswerMs)
        m_clock.WaitMs(static_cast<int>(kAnswerPaceMs - elapsed));

    PlayMove(answer.m_move);
    PassTurnTo(m_position.m_humanColour);
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    return true;
}

// A local side not played by the mouse chooses its move here, as a click
// would have: the rest of the step plays it and asks the opponent.
void GameCore::AskLocalPlayer()
{
    if (m_localPlayer->PlaysByMouse() || m_movePending || m_gameOver || IsPeerGone() || IsWaitingForClient()
        || m_position.m_sideToMove != m_position.m_humanColour)
        return;
    m_surface.SetCursor(CursorShape::Wait);
    const OpponentAnswer answer = m_localPlayer->Answer(m_position);
    m_surface.SetCursor(CursorShape::Arrow);
    // Without a move the end is found below, as for the player at the mouse.
    if (answer.m_kind != OpponentAnswer::Kind::Move)
        return;
    if (m_opponent->TakesBackByRequest() || !m_opponent->IsRemote())
        PushSnapshot();
    m_chosenMove = answer.m_move;
    m_movePending = true;
    ++m_moveCount;
}

void GameCore::PlayArrivedMove()
{
    const bool awaited = m_position.m_sideToMove == m_position.m_opponentColour && !m_gameOver;
    const std::optional<CMove> move = m_opponent->TakeArrivedMove(m_position, awaited);
    if (!move)
        return;
    m_surface.SetCursor(CursorShape::Move);
    if (m_highlightLastMove)
        ShowMoveHighlight(move->From());
    PlayMove(*move);
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    PassTurnTo(m_position.m_humanColour);
}

void GameCore::DetectEndOfGame()
{
    // Right after a new game or a load nothing has been played yet, and an
    // empty list is not a result.
    if (!m_legalMoves.empty() || m_moveCount == 0)
        return;
    EndGame(m_position.m_sideToMove != m_position.m_humanColour);
}

void GameCore::EndGame(bool localPlayerWon)
{
    m_surface.SetCursor(CursorShape::Arrow);
    StartSound(localPlayerWon ? Sound::Victory : Sound::Defeat);
    m_opponent->HearResult(localPlayerWon);
    const std::vector<std::string> message = m_opponent->ResultMessage(localPlayerWon);
    if (!message.empty()) {
        for (const std::string& line : message)
            m_messages.AddMessageLine(line);
        m_messages.ShowMessages(m_surface);
    }
    m_movePending = false;
    m_gameOver = true;
    if (m_events != nullptr)
        m_events->GameOver(localPlayerWon);
}

// The rules' end reads as the opponent would say it here; a result they
// cannot see (a resignation, an agreed draw) is named as the record gives it.
std::vector<std::string> GameCore::RecordedEndLines() const
{
    if (!m_endedElsewhere.empty())
        return m_endedElsewhere;
    const std::string& stated = m_record.StatedResult();
    if (m_legalMoves.empty())
        return m_opponent->ResultMessage(false);
    if (!stated.empty())
        return {">> Partie terminée (" + stated + "):", "   " + std::string(ResultInWords(stated)) + "."};
    return {};
}

// No sound: the game was decided elsewhere.
void GameCore::ShowRecordedEnd()
{
    for (std::string& line : RecordedEndLines())
        m_messages.AddMessageLine(std::move(line));
    m_messages.ShowMessages(m_surface);
}
