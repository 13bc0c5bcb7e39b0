#include "game_core.h"
#include "computer_player.h"

#include <algorithm>
#include <new>

GameCore::GameCore(ISurfacePresenter& surface, IClock& clock, ISoundPlayer& sound, ISearchRunner& search)
    : m_surface(surface), m_search(search), m_picture(surface, clock, sound),
      m_turns(*this, surface, clock, m_picture, MakeComputer())
{
    // No game yet: the light and dark squares without pieces.
    m_position = Position::FromBoard(EmptyPatternBoard(), Colour::White, Colour::White);
}

std::unique_ptr<IPlayer> GameCore::MakeComputer()
{
    return std::make_unique<ComputerPlayer>(m_search, [this] { return Strength(); });
}

ComputerStrength GameCore::Strength() const
{
    ComputerStrength strength{SearchSettings{m_level, m_options, m_position.HumanColour()}, m_thinkingTime, {}};
    if (m_strongMoveTime) {
        strong::Limits limits;
        limits.moveTime = m_strongMoveTime;
        strength.m_strong = StrongPlayOf(m_record, limits);
    }
    return strength;
}

std::unique_ptr<IPlayer> GameCore::MakeLocalComputer(std::function<ComputerStrength()> strength)
{
    return std::make_unique<ComputerPlayer>(m_search, std::move(strength), ComputerPlayer::Seat::Local);
}

void GameCore::NoteInRecord(std::string text)
{
    m_record.AddComment(m_record.Moves().size(), std::move(text));
    RecordChanged();
}

bool GameCore::AnnotateRecord(const GameRecord& annotated)
{
    if (!annotated.SameGame(m_record))
        return false;
    m_record.TakeAnnotationsOf(annotated);
    RecordChanged();
    return true;
}

void GameCore::SeatOpponent(std::unique_ptr<IPlayer> opponent)
{
    m_turns.SeatOpponent(opponent ? std::move(opponent) : MakeComputer());
}

void GameCore::SetUpNewGame() { SetUpGameFrom(Position::Initial(m_position.HumanColour())); }

void GameCore::SetUpGameFrom(const Position& start)
{
    m_surface.DiscardPicture();
    m_input.Reset();
    ClearHistory();
    m_position = start;
    m_turns.LocalSideIs(m_position.HumanColour());
    // When the computer is to move, its first move is pending for the next
    // paint.
    m_turns.Start();
    ListLegalMoves();
    StartRecord(GameRecord(m_position));
    if (IsWaitingForPeer())
        m_surface.SetCursor(CursorShape::Wait);
}

void GameCore::Start(StartGame game)
{
    if (game.m_computer)
        SetComputer(*game.m_computer);
    SetHumanColour(game.m_localColour);
    m_turns.Seat(Opposite(game.m_localColour), game.m_opponent ? std::move(game.m_opponent) : MakeComputer());
    m_turns.Seat(game.m_localColour, std::move(game.m_localPlayer));
    if (game.m_start)
        SetUpGameFrom(*game.m_start);
    else
        SetUpNewGame();
}

bool GameCore::IsWaitingForClient() const { return m_turns.IsSeatAwaited(); }

bool GameCore::IsWaitingForPeer() const
{
    return !IsPeerGone() && (PlayerOf(m_position.SideToMove()).Capabilities().m_overConnection || IsWaitingForClient());
}

bool GameCore::IsPeerGone() const { return m_turns.HasSeatLeft(); }

bool GameCore::IsNetworkGameEnded() const { return m_turns.IsOverConnection() && (IsOver() || IsPeerGone()); }

void GameCore::OnPeerConnected()
{
    m_surface.SetCursor(IsWaitingForPeer() ? CursorShape::Wait : CursorShape::Arrow);
    m_surface.RequestRepaint();
}

void GameCore::OnPeerGone()
{
    if (!m_turns.IsOverConnection())
        return;
    // A move the player has chosen but not yet seen played stays on the board as it was.
    m_input.Clear();
    m_surface.SetCursor(CursorShape::Arrow);
    m_surface.RequestRepaint();
}

void GameCore::EndedElsewhere(std::string_view text)
{
    m_endedElsewhere = PanelLines(">> " + std::string(text));
    m_turns.EndedElsewhere();
    OnPeerGone();
}

void GameCore::InstallSavedGame(const SavedGame& game)
{
    // A loaded game is played against the computer, even after a network game.
    m_turns.SeatOpponent(MakeComputer());
    SeatLocalPlayer(nullptr);
    m_level = game.m_level;
    m_options = OptionsOfCodes(game.m_aggressive, game.m_defensive);
    InstallPosition(PositionOf(game));
    StartRecord(GameRecord(m_position));
}

void GameCore::InstallGameRecord(const GameRecord& record)
{
    const GameRecord seen = record.SeenBy(record.FinalPosition().SideToMove());
    m_turns.SeatOpponent(MakeComputer());
    SeatLocalPlayer(nullptr);
    ClearHistory();
    InstallPosition(seen.FinalPosition());
    StartRecord(seen);
    m_turns.GoOn(!RecordedEndLines().empty());
}

void GameCore::SetPosition(const Position& position)
{
    m_position = position;
    m_turns.LocalSideIs(m_position.HumanColour());
    ListLegalMoves();
}

void GameCore::ListLegalMoves() { m_legalMoves = ComputeLegalMoves(m_position); }

void GameCore::InstallPosition(const Position& position)
{
    m_position = position;
    m_turns.LocalSideIs(m_position.HumanColour());
    m_surface.DiscardPicture();
    m_turns.GoOn(false);
    // A selection from the previous game would name a square of another position.
    m_input.Clear();
    ListLegalMoves();
}

void GameCore::StartRecord(const GameRecord& record)
{
    m_search.NewStrongGame();
    m_endedElsewhere.clear();
    m_record = record;
    RecordChanged();
}

void GameCore::RecordChanged()
{
    if (m_events != nullptr)
        m_events->RecordChanged();
}

void GameCore::PassTurnTo(Colour colour)
{
    const bool changed = m_position.SideToMove() != colour;
    m_position.SetSideToMove(colour);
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

void GameCore::SetComputer(const ComputerSettings& computer)
{
    SetLevel(computer.m_level, computer.m_options);
    m_thinkingTime = computer.m_thinkingTime;
    m_strongMoveTime = computer.m_strongMoveTime;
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
    IPlayer& asked = m_turns.StricterOnTakeBack();
    switch (asked.Capabilities().m_takeBack) {
    case TakeBack::AtWill: TakeBackAgreed(); return;
    case TakeBack::ByRequest:
        if (!IsMovePending())
            asked.RequestTakeBack(m_history.Snapshots().back().m_recordedPlies);
        return;
    case TakeBack::Never: return;
    }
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
    PassTurnTo(m_position.HumanColour());
    m_turns.TakenBack();
    m_input.Clear();
    ListLegalMoves();
    m_picture.PlayToEndOrWait(Sound::TakeBack, 0);
    m_surface.RequestRepaint();
}

bool GameCore::IsLegal(const CMove& move) const
{
    // Listed afresh: the list kept for the clicks is forgotten while the opponent thinks.
    const MoveList legal = ComputeLegalMoves(m_position);
    return std::any_of(legal.begin(), legal.end(), [&](const CMove& listed) {
        return listed.m_path == move.m_path && listed.m_captured == move.m_captured;
    });
}

bool GameCore::PlayMove(const CMove& move)
{
    if (!IsLegal(move))
        return false;
    m_picture.ShowMove(m_position, move);
    m_position.DoMove(move);
    // Every move played, whoever made it, passes here once it is shown.
    m_record.Append(move);
    if (m_events != nullptr)
        m_events->MovePlayed(move);
    RecordChanged();
    return true;
}
