#include "game_core.h"
#include "net/received_move.h"
#include "record/pdn.h"

#include <algorithm>

namespace {

// An answer found faster than this is held back until a full second has
// passed since the search began.
constexpr std::int64_t kQuickAnswerMs = 700;
constexpr std::int64_t kAnswerPaceMs = 1000;

} // namespace

void GameCore::OnDraw()
{
    ComposePicture();
    if (m_gameMode == 2)
        PlayReceivedMove();

    if (!m_movePending) {
        m_surface.CopyPictureToWindow();
        // Over before anything was played here: the game ended elsewhere, and
        // every paint says how, since the first often comes before the
        // window system's own repaint after the file dialog.
        if (m_gameOver && m_moveCount == 0)
            ShowRecordedEnd();
        ShowRouteChoice();
    } else {
        if (m_moveCount != 0)
            PlayMove();
        else if (m_position.m_humanColour == 'N')
            m_surface.CopyPictureToWindow(); // the computer opens: show the board first

        if (m_gameMode == 2) {
            if (m_position.m_sideToMove == m_position.m_humanColour)
                SendLocalMove();
        } else if (!PlayComputerTurn()) {
            return;
        }
    }

    if (m_gameOver)
        return;
    ListLegalMoves();
    DetectEndOfGame();
}

bool GameCore::PlayComputerTurn()
{
    m_surface.SetCursor(CursorShape::Wait);
    m_position.m_sideToMove = m_position.m_opponentColour;
    m_legalMoves.clear();

    const std::int64_t t0 = m_clock.NowMs();
    SearchOutcome outcome =
        m_search.Run(m_position, SearchSettings{m_level, m_aggressive, m_defensive, m_position.m_humanColour});
    if (outcome.m_stopped)
        return false; // the window is closing
    m_legalMoves = std::move(outcome.m_rootMoves);
    ++m_moveCount;

    if (m_legalMoves.empty()) {
        m_surface.SetCursor(CursorShape::Arrow);
        StartSound("VICTOIRE");
        m_messages.AddMessageLine(">> Tu as gagné, Bravo!!!");
        m_messages.AddMessageLine("   Et si on rejouait avec un niveau");
        m_messages.AddMessageLine("   de difficulté plus important.");
        m_messages.ShowMessages(m_surface);
        m_movePending = false;
        m_gameOver = true;
        return false;
    }

    // The first root move that reached the best value; the last one always did.
    const auto chosen = std::find_if(m_legalMoves.begin(), m_legalMoves.end(),
                                     [&](const CMove& m) { return m.m_score == outcome.m_result; });
    m_candidateMoves.assign(1, chosen != m_legalMoves.end() ? *chosen : m_legalMoves.back());
    m_currentIndex = 0;
    m_movingPiece = m_position.m_board[m_candidateMoves.front().From().Index()];

    m_surface.SetCursor(CursorShape::Move);
    if (m_highlightLastMove)
        ShowMoveHighlight(m_candidateMoves.front().From());
    const std::int64_t elapsed = m_clock.NowMs() - t0;
    if (elapsed < kQuickAnswerMs)
        m_clock.WaitMs(static_cast<int>(kAnswerPaceMs - elapsed));

    PlayMove();
    m_position.m_sideToMove = m_position.m_humanColour;
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    return true;
}

void GameCore::PlayReceivedMove()
{
    if (m_pPeerLink == nullptr)
        return;
    // Everything that came in before this step is looked at now: a refused
    // message must not leave the ones behind it waiting for another paint.
    while (const std::optional<MoveMessageBytes> message = m_pPeerLink->TakeReceivedMove()) {
        const bool waitingForPeer = m_position.m_sideToMove == m_position.m_opponentColour && !m_gameOver;
        const std::optional<CMove> legal =
            AcceptReceivedMove(*message, waitingForPeer, m_position.m_board, m_position.m_whitePieces,
                               m_position.m_blackPieces, m_position.m_humanColour);
        if (legal) {
            PlayPeerMove(*legal);
            return;
        }
        m_pPeerLink->AppendTranscript(std::string(kRefusedMoveText));
    }
}

void GameCore::PlayPeerMove(const CMove& move)
{
    m_candidateMoves.assign(1, move);
    m_currentIndex = 0;
    m_movingPiece = m_position.m_board[move.From().Index()];
    m_surface.SetCursor(CursorShape::Move);
    if (m_highlightLastMove)
        ShowMoveHighlight(move.From());
    PlayMove();
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Arrow);
    m_position.m_sideToMove = m_position.m_humanColour;
}

void GameCore::SendLocalMove()
{
    if (m_pPeerLink != nullptr && m_pPeerLink->IsConnected())
        m_pPeerLink->SendMove(m_candidateMoves[m_currentIndex]);
    else
        m_surface.ShowMessage("*** Probleme: autre joueur déconnecté ***");
    m_position.m_sideToMove = m_position.m_opponentColour;
    m_movePending = false;
    m_surface.SetCursor(CursorShape::Wait);
}

void GameCore::DetectEndOfGame()
{
    // Right after a new game or a load nothing has been played yet, and an
    // empty list is not a result.
    if (!m_legalMoves.empty() || m_moveCount == 0)
        return;
    m_surface.SetCursor(CursorShape::Arrow);
    if (m_gameMode == 2) {
        AnnounceNetworkResult();
    } else {
        StartSound("DEFAITE");
        m_messages.AddMessageLine(">> J'ai gagné, AH! AH!");
        m_messages.ShowMessages(m_surface);
    }
    m_movePending = false;
    m_gameOver = true;
}

// The rules' end reads as it would here; a result they cannot see (a
// resignation, an agreed draw) is named as the record gives it.
std::vector<std::string> GameCore::RecordedEndLines() const
{
    const std::string& stated = m_record.StatedResult();
    if (m_legalMoves.empty())
        return {">> J'ai gagné, AH! AH!"};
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

void GameCore::AnnounceNetworkResult()
{
    std::string text = "*** ";
    if (m_position.m_sideToMove == m_position.m_humanColour) {
        text += " tu as perdu, désolé! ***\n";
        StartSound("DEFAITE");
    } else {
        text += " tu as gagné, Bravo! ***\n";
        StartSound("VICTOIRE");
    }
    text += "*** déconnection puis reconnection pour recommencer ***\n";
    if (m_pPeerLink != nullptr)
        m_pPeerLink->AppendTranscript(text);
}
