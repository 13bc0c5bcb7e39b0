#pragma once

#include "clock.h"
#include "computer_settings.h"
#include "engine/evaluation_options.h"
#include "game_events.h"
#include "move_selection.h"
#include "picture_presenter.h"
#include "player.h"
#include "record/game_record.h"
#include "record/move_history.h"
#include "record/saved_game.h"
#include "rules/position.h"
#include "search_runner.h"
#include "sound_player.h"
#include "start_game.h"
#include "surface_presenter.h"
#include "turn_controller.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The whole game behind the window, without the window toolkit: the position,
// its legal moves, the record and the undo stack, changed only by its
// operations. The turn is its `TurnController` (the players and what one
// paint plays), the choice of a move by clicks its `MoveSelection`, what is
// seen and heard its `PicturePresenter`. It draws, waits, plays sounds and searches only
// through the four interfaces it is given, so the same code runs in the
// window and in tests where time is simulated.
class GameCore : private TurnController::Table {
public:
    GameCore(ISurfacePresenter& surface, IClock& clock, ISoundPlayer& sound, ISearchRunner& search);

    // Games. The caller sets the local player's colour and seats the
    // opponent before a new game; a loaded or imported game is played
    // against the computer.
    void SetUpNewGame();
    // A new game with its players seated and from the position `game` says,
    // in place of the colour, the two seats and the set-up called one by one.
    void Start(StartGame game);
    void InstallSavedGame(const SavedGame& game);
    // Goes on from the record's last position, with the
    // local player on the side to move there; the record, turned to match,
    // becomes this game's and the undo stack starts empty. A game that had
    // already ended is over, and each paint says how it ended.
    void InstallGameRecord(const GameRecord& record);
    [[nodiscard]] SavedGame CurrentSavedGame() const;
    void SetHumanColour(Colour colour)
    {
        m_position.SetHumanColour(colour);
        m_turns.LocalSideIs(colour);
    }
    // Puts `position` on the board with its side to move's legal moves, as a
    // paint leaves them; the rest of the game stays as it is.
    void SetPosition(const Position& position);
    void SetLevel(int level, EvaluationOptions options);
    // Its level, style, thinking time and strong engine at once.
    void SetComputer(const ComputerSettings& computer);
    // The computer thinks this long per move instead of searching to its
    // level; none: the level holds.
    void SetThinkingTime(std::optional<std::chrono::milliseconds> time) { m_thinkingTime = time; }
    // The strong engine plays the computer's moves and gives the hints,
    // thinking this long per move; none: the level or the thinking time
    // above holds. The window keeps this choice, a saved game its level.
    void SetStrongEngine(std::optional<std::chrono::milliseconds> moveTime) { m_strongMoveTime = moveTime; }
    void SetDarkBoard(bool on);

    // One paint: compose the picture, play what is pending, let the other
    // side answer, list the moves of the side to move, detect the end.
    void OnDraw();
    // The picture of the game as it stands, without playing anything.
    void ComposePicture() { m_picture.Compose(m_position, m_input); }

    // The window's events, in window pixels.
    void OnSize(int width, int height);
    void OnMouseMove(int x, int y);
    void OnLButtonDown(int x, int y);
    void OnRButtonDown();
    void OnRButtonUp();
    [[nodiscard]] CSquare HitTest(int x, int y) const;

    // Taking moves back in a game against the computer; against an
    // opponent that takes back by request, the undo asks it, and its
    // agreement takes the player's last move back.
    void PushSnapshot() override;
    void OnUndoMove();
    void TakeBackAgreed();
    // A network game that is over takes nothing back: its peer can no
    // longer agree, and there is no computer to take back against.
    [[nodiscard]] bool CanUndo() const { return !m_history.IsEmpty() && !IsNetworkGameEnded(); }
    void ClearHistory() { m_history.ClearHistory(); }

    // Going on from an earlier position of the record against the computer
    // ("Reprendre ici"), as that many undos would; the computer then plays
    // if it is to move there. False, and nothing changed, when the undo
    // stack cannot be taken back there or in a network game.
    bool ResumeFrom(std::size_t ply);

    // Every move played so far, from the position the game started from.
    [[nodiscard]] const GameRecord& Record() const { return m_record; }
    // A comment after the last move played (a refused message of the peer's).
    void NoteInRecord(std::string text);
    // The same game with other comments and marks (an analysis): the record
    // takes them, nothing else changes. False, and nothing done, for another game.
    bool AnnotateRecord(const GameRecord& annotated);
    // Who is told of the game's events; not owned, none by default.
    void SetEventListener(IGameEvents* listener) { m_events = listener; }

    // Who plays the side across the board, from now on: the computer when
    // none is given.
    void SeatOpponent(std::unique_ptr<IPlayer> opponent);
    [[nodiscard]] const IPlayer& Opponent() const { return m_turns.Opponent(); }
    [[nodiscard]] const IPlayer& PlayerOf(Colour colour) const { return m_turns.PlayerOf(colour); }
    // Who plays the local side: the mouse when none is given. A loaded or
    // imported game is played with the mouse.
    void SeatLocalPlayer(std::unique_ptr<IPlayer> player) { m_turns.SeatLocalPlayer(std::move(player)); }
    [[nodiscard]] const IPlayer& LocalPlayer() const { return m_turns.LocalPlayer(); }
    // The computer in the local player's place, on this game's search runner.
    [[nodiscard]] std::unique_ptr<IPlayer> MakeLocalComputer(std::function<ComputerStrength()> strength);
    // How this game's moves are taken back: as the stricter of its players
    // allows (at will against the computer, by request against the other
    // program, never against a peer over the own protocol).
    [[nodiscard]] TakeBack HowMovesAreTakenBack() const
    {
        return m_turns.StricterOnTakeBack().Capabilities().m_takeBack;
    }
    // Neither player forbids the computer's hint.
    [[nodiscard]] bool AllowsHints() const { return m_turns.AllowsHints(); }
    // A player's moves come over a connection: its game keeps the board
    // until it is over or the connection ends.
    [[nodiscard]] bool IsOverConnection() const { return m_turns.IsOverConnection(); }
    // A server's network game is set up while it waits for its client, who
    // may take as long as they like: meanwhile nothing can be moved.
    [[nodiscard]] bool IsWaitingForClient() const;
    // In a network game: the peer's move, or the client, is awaited.
    [[nodiscard]] bool IsWaitingForPeer() const;
    // A network game whose connection has ended: the board takes no move.
    [[nodiscard]] bool IsPeerGone() const;
    // A network game that is over, by its result or by the end of its
    // connection: any game may take its place.
    [[nodiscard]] bool IsNetworkGameEnded() const;
    // The client has connected, or a stray connection has gone and the
    // server waits again: the cursor says whether the player may move.
    void OnPeerConnected();
    // The connection has ended: nothing is awaited any more.
    void OnPeerGone();
    // The game was decided outside the board (the other program ended it, a
    // clock ran out): it is over, and the panel says so with `text`,
    // wrapped to its width, at every paint until another game begins.
    void EndedElsewhere(std::string_view text);
    [[nodiscard]] const std::vector<std::string>& EndedElsewhereLines() const { return m_endedElsewhere; }

    // The one way a move changes the game, whoever made it: a legal move of
    // the side to move is shown (the piece on its first square walks its
    // path, then the captured pieces go to a tray), played by the rules and
    // joins the record. Any other is refused: false, and nothing changed.
    bool PlayMove(const CMove& move) override;
    // One of the legal moves of the side to move.
    [[nodiscard]] bool IsLegal(const CMove& move) const override;

    // The local player's move, chosen by clicks and played at the next paint.
    [[nodiscard]] const std::optional<CMove>& ChosenMove() const { return m_turns.ChosenMove(); }
    // The clicks' selection, read-only.
    [[nodiscard]] const MoveSelection& Input() const override { return m_input; }

    // The game as it stands, read-only: it changes only through the
    // operations above.
    [[nodiscard]] const Position& CurrentPosition() const override { return m_position; }
    [[nodiscard]] const MoveList& LegalMoves() const override { return m_legalMoves; }
    [[nodiscard]] bool IsOver() const { return m_turns.IsOver(); }
    [[nodiscard]] bool IsMovePending() const { return m_turns.IsMovePending(); }
    [[nodiscard]] int MoveCount() const { return m_turns.MoveCount(); }
    [[nodiscard]] int Level() const { return m_level; }
    [[nodiscard]] std::optional<std::chrono::milliseconds> ThinkingTime() const { return m_thinkingTime; }
    [[nodiscard]] std::optional<std::chrono::milliseconds> StrongMoveTime() const { return m_strongMoveTime; }
    // The computer's strength as it stands, for the side to move now.
    [[nodiscard]] ComputerStrength Strength() const;
    [[nodiscard]] const EvaluationOptions& Options() const { return m_options; }
    [[nodiscard]] bool SoundOn() const { return m_picture.SoundOn(); }
    [[nodiscard]] bool HighlightsLastMove() const { return m_turns.HighlightsLastMove(); }
    [[nodiscard]] bool RightButtonHelps() const { return m_rightButtonHelp; }
    [[nodiscard]] bool DarkBoard() const { return m_darkBoard; }
    [[nodiscard]] const MoveHistory& History() const { return m_history; }

    void SetSoundOn(bool on) { m_picture.SetSoundOn(on); }
    void SetHighlightLastMove(bool on) { m_turns.SetHighlightLastMove(on); }
    void SetRightButtonHelp(bool on) { m_rightButtonHelp = on; }

private:
    // A new game from `start`, the local side at the bottom.
    void SetUpGameFrom(const Position& start);
    void StartRecord(const GameRecord& record);
    void InstallPosition(const Position& position);
    void ListLegalMoves() override;
    void ForgetLegalMoves() override;
    void RecordChanged();
    // The side to move becomes `colour`, and the listener hears of it.
    void PassTurnTo(Colour colour) override;
    void GameOver(bool localPlayerWon) override;
    [[nodiscard]] std::unique_ptr<IPlayer> MakeComputer();
    [[nodiscard]] std::vector<std::string> RecordedEndLines() const override;
    [[nodiscard]] bool EndedOffTheBoard() const override { return !m_endedElsewhere.empty(); }
    [[nodiscard]] bool TakesClicks() const;

    // Board, piece lists, trays, side to move and the two colours.
    Position m_position;
    MoveList m_legalMoves;

    int m_level = 3;
    std::optional<std::chrono::milliseconds> m_thinkingTime;
    std::optional<std::chrono::milliseconds> m_strongMoveTime;
    EvaluationOptions m_options;

    bool m_rightButtonHelp = true;
    bool m_darkBoard = false;

    MoveSelection m_input;
    MoveHistory m_history;
    std::vector<std::string> m_endedElsewhere;
    int m_viewWidth = 0;
    int m_viewHeight = 0;

    ISurfacePresenter& m_surface;
    ISearchRunner& m_search;
    PicturePresenter m_picture;
    TurnController m_turns;
    bool m_sized = false;
    GameRecord m_record;
    IGameEvents* m_events = nullptr;
};
