#include "game_core.h"
#include "computer_opponent.h"

#include <new>

GameCore::GameCore(ISurfacePresenter& surface, IClock& clock, ISoundPlayer& sound, ISearchRunner& search)
    : m_surface(surface), m_clock(clock), m_sound(sound), m_search(search), m_opponent(MakeComputer())
{
    // No game yet: the light and dark squares without pieces.
    m_position.m_board = EmptyPatternBoard();
    RebuildPieceLists(m_position);
}

std::unique_ptr<IOpponent> GameCore::MakeComputer()
{
    return std::make_unique<ComputerOpponent>(m_search, [this] {
        return ComputerStrength{
            SearchSettings{m_level, AggressiveCode(m_options), DefensiveCode(m_options), m_position.m_humanColour},
            m_thinkingTime};
    });
}

std::unique_ptr<ILocalPlayer> GameCore::MakeLocalComputer(std::function<ComputerStrength()> strength)
{
    return std::make_unique<LocalComputer>(m_search, std::move(strength));
}

void GameCore::SeatLocalPlayer(std::unique_ptr<ILocalPlayer> player)
{
    m_localPlayer = player ? std::move(player) : std::make_unique<MousePlayer>();
}

void GameCore::NoteInRecord(std::string text)
{
    m_record.AddComment(m_record.Moves().size(), std::move(text));
    RecordChanged();
}

void GameCore::SeatOpponent(std::unique_ptr<IOpponent> opponent)
{
    m_opponent = opponent ? std::move(opponent) : MakeComputer();
}

void GameCore::SetUpNewGame()
{
    m_surface.DiscardPicture();
    m_gameOver = false;
    m_selection = CSquare(0, 0);
    m_selected = false;
    m_hover = CSquare(9, 0);
    m_targets.clear();
    m_chosenLandings.clear();
    m_routeChoiceEnd.reset();
    m_moveCount = 0;
    m_chosenMove.reset();
    ClearHistory();
    SetUpInitialPosition(m_position, m_position.m_humanColour);
    // White opens: when the player has black, a computer's first move is
    // pending for the next paint; a remote opponent's comes by itself.
    m_movePending = !m_opponent->IsRemote() && m_position.m_humanColour == 'N';
    ListLegalMoves();
    StartRecord(GameRecord(m_position));
    if (IsWaitingForPeer())
        m_surface.SetCursor(CursorShape::Wait);
}

bool GameCore::IsWaitingForClient() const { return m_opponent->IsAwaitedToJoin(); }

bool GameCore::IsWaitingForPeer() const
{
    return m_opponent->IsRemote() && !IsPeerGone()
           && (m_position.m_sideToMove == m_position.m_opponentColour || IsWaitingForClient());
}

bool GameCore::IsPeerGone() const { return m_opponent->HasLeft(); }

bool GameCore::IsNetworkGameEnded() const { return m_opponent->IsRemote() && (m_gameOver || IsPeerGone()); }

void GameCore::OnPeerConnected()
{
    m_surface.SetCursor(IsWaitingForPeer() ? CursorShape::Wait : CursorShape::Arrow);
    m_surface.RequestRepaint();
}

void GameCore::OnPeerGone()
{
    if (!m_opponent->IsRemote())
        return;
    // A move the player has chosen but not yet seen played stays on the board as it was.
    ClearSelection();
    m_surface.SetCursor(CursorShape::Arrow);
    m_surface.RequestRepaint();
}

void GameCore::EndedElsewhere(std::string_view text)
{
    m_endedElsewhere = PanelLines(">> " + std::string(text));
    m_gameOver = true;
    m_movePending = false;
    m_chosenMove.reset();
    OnPeerGone();
}

void GameCore::InstallSavedGame(const SavedGame& game)
{
    // A loaded game is played against the computer, even after a network game.
    m_opponent = MakeComputer();
    SeatLocalPlayer(nullptr);
    m_level = game.m_level;
    m_options = OptionsOfCodes(game.m_aggressive, game.m_defensive);
    InstallPosition(PositionOf(game));
    StartRecord(GameRecord(m_position));
}

void GameCore::InstallGameRecord(const GameRecord& record)
{
    const GameRecord seen = record.SeenBy(record.FinalPosition().m_sideToMove);
    m_opponent = MakeComputer();
    SeatLocalPlayer(nullptr);
    ClearHistory();
    InstallPosition(seen.FinalPosition());
    StartRecord(seen);
    m_gameOver = !RecordedEndLines().empty();
}

void GameCore::SetPosition(const Position& position)
{
    m_position = position;
    ListLegalMoves();
}

void GameCore::ListLegalMoves() { m_legalMoves = ComputeLegalMoves(m_position); }

void GameCore::InstallPosition(const Position& position)
{
    m_position = position;
    m_surface.DiscardPicture();
    m_gameOver = false;
    m_moveCount = 0;
    m_movePending = false;
    m_chosenMove.reset();
    // A selection from the previous game would name a square of another position.
    ClearSelection();
    ListLegalMoves();
}

void GameCore::StartRecord(const GameRecord& record)
{
    m_endedElsewhere.clear();
    m_record = record;
    RecordChanged();
}

void GameCore::RecordChanged()
{
    if (m_events != nullptr)
        m_events->RecordChanged();
}

void GameCore::PassTurnTo(char colour)
{
    const bool changed = m_position.m_sideToMove != colour;
    m_position.m_sideToMove = colour;
    if (changed && m_events != nullptr)
        m_events->TurnChanged(colour);
}

SavedGame GameCore::CurrentSavedGame() const
{
    return SavedGameOf(m_position, m_level, AggressiveCode(m_options), DefensiveCode(m_options));
}

void GameCore::SetLevel(int level, EvaluationOptions options)
{
    m_level = level;
    m_options = options;
}

void GameCore::SetDarkBoard(bool on)
{
    m_darkBoard = on;
    m_surface.UseSquareImages(on);
    m_surface.RequestRepaint();
}

void GameCore::PushSnapshot()
{
    try {
        m_history.PushSnapshot(m_position, m_record.Size());
    } catch (const std::bad_alloc&) {
        // The move is still played; it simply cannot be taken back.
        m_surface.ShowMessage("Velmor: Mémoire insuffisante pour le stockage des coups");
    }
}

void GameCore::OnUndoMove()
{
    if (m_history.IsEmpty())
        return;
    if (m_opponent->TakesBackByRequest()) {
        if (!m_movePending)
            m_opponent->RequestTakeBack(m_history.Snapshots().back().m_recordedPlies);
        return;
    }
    if (m_opponent->IsRemote())
        return;
    TakeBackAgreed();
}

void GameCore::TakeBackAgreed()
{
    if (m_history.IsEmpty())
        return;
    // The trays may get shorter: the next paint starts from a clean background.
    m_surface.DiscardPicture();
    if (const auto plies = m_history.PopInto(m_position)) {
        m_record.TakeBackTo(*plies);
        RecordChanged();
    }
    // Every snapshot was taken with the player to move, and a game the
    // player takes back is not over: the computer, which had no answer when
    // the player won, still stands as the side to move then.
    PassTurnTo(m_position.m_humanColour);
    m_gameOver = false;
    m_movePending = false;
    m_chosenMove.reset();
    ClearSelection();
    ListLegalMoves();
    if (m_soundOn)
        m_sound.PlayToEnd(Sound::TakeBack);
    m_surface.RequestRepaint();
}

void GameCore::ClearSelection()
{
    m_selected = false;
    m_targets.clear();
    m_chosenLandings.clear();
    m_routeChoiceEnd.reset();
}

void GameCore::PlayToEndOrWait(Sound sound, int silentWaitMs)
{
    if (m_soundOn)
        m_sound.PlayToEnd(sound);
    else if (silentWaitMs > 0)
        m_clock.WaitMs(silentWaitMs);
}

void GameCore::StartSound(Sound sound)
{
    if (m_soundOn)
        m_sound.Start(sound);
}
