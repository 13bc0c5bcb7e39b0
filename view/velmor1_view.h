#pragma once

#include "artwork.h"
#include "board_surface.h"
#include "game/game_core.h"
#include "game/hint_controller.h"
#include "game/position_editor.h"
#include "game/study_mode.h"
#include "game/turn_step_scheduler.h"
#include "input_holder.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class IHintSearch;
class IStrongHintSearch;
class QPainter;
class QtClock;
class QtSoundPlayer;
class ThreadedHintSearch;
class ThreadedSearchRunner;

// The game window. It hosts the game core: a repaint request schedules one
// turn step on the window thread, the step's copies to the window repaint the
// widget at once, and the step's waits and search run in local event loops
// while the player's input is held back until the step is over.
class CVelmor1View : public QWidget {
    Q_OBJECT

public:
    // What the view plays against; tests give fakes. Not owned. `m_abandon`
    // is called when the window closes, to cut short waits and the search.
    struct Services {
        IClock* m_clock = nullptr;
        ISoundPlayer* m_sound = nullptr;
        ISearchRunner* m_search = nullptr;
        Artwork::Loader m_artwork = Artwork::LoadFromResources;
        std::function<void()> m_abandon;
        // None: the hint runs the game's own search on a thread of its own.
        IHintSearch* m_hintSearch = nullptr;
        // The strong engine's hints; none: the view's own thread when it runs
        // the hints itself, else the hints stay the levels'.
        IStrongHintSearch* m_strongHintSearch = nullptr;
    };

    // Real time, real sound, the real search.
    explicit CVelmor1View(QWidget* parent = nullptr);
    explicit CVelmor1View(const Services& services, QWidget* parent = nullptr);
    ~CVelmor1View() override;

    // The game, read-only: Core().Level(), Core().CurrentPosition().m_humanColour, ...
    // It changes only through the operations below, each of which enters the
    // widget once and asks for the paint it needs.
    [[nodiscard]] const GameCore& Core() const { return m_core; }

    // Set the local player's colour and seat the opponent first; asks for a paint.
    void SetUpNewGame();
    // A new game with its players seated, shown at the next paint.
    void Start(StartGame game);
    void SetLevel(int level, EvaluationOptions options);
    void SetComputer(const ComputerSettings& computer) { m_core.SetComputer(computer); }
    // The computer thinks this long per move instead of searching to its level; none: the level holds.
    void SetThinkingTime(std::optional<std::chrono::milliseconds> time);
    // The strong engine plays and gives the hints, thinking this long per move; none: the level holds.
    void SetStrongEngine(std::optional<std::chrono::milliseconds> moveTime);
    // The threads of the view's own strong engines, before their first
    // search (at start-up); 0: every core but one.
    void SetStrongThreads(int threads);
    void SetHumanColour(Colour colour);

    // False, and the game untouched, when the file is not a valid saved game.
    bool LoadGameFile(const std::string& path);
    void ClearHistory();
    [[nodiscard]] SavedGame CurrentSavedGame() const;
    // A game read from elsewhere, gone on with from its last position.
    void InstallGameRecord(const GameRecord& record);

    void OnUndoMove();
    [[nodiscard]] bool CanUndo() const;

    void SetSoundOn(bool on);
    void SetHighlightLastMove(bool on);
    void SetRightButtonHelp(bool on);
    void SetDarkBoard(bool on);

    [[nodiscard]] bool IsTurnStepRunning() const { return m_steps.IsRunning(); }

    // Looking back through the game; each call emits BrowseChanged.
    [[nodiscard]] const StudyMode& Study() const { return m_study; }
    void BrowseBack();
    void BrowseForward();
    void BrowseStart();
    void ReturnToGame();
    void BrowseListedMove(std::size_t line, Colour colour);
    // "Reprendre ici"; false when the shown position cannot be gone on from.
    bool ResumeHere();

    // The position editor on this board: while it is open the board shows
    // the setup and a click changes a square.
    void OpenPositionEditor(const PositionSetup& setup);
    void ClosePositionEditor();
    [[nodiscard]] PositionEditor* Editor() { return m_editor ? &*m_editor : nullptr; }
    [[nodiscard]] const PositionEditor* Editor() const { return m_editor ? &*m_editor : nullptr; }
    [[nodiscard]] bool IsEditingPosition() const { return m_editor.has_value(); }
    // A checked position becomes a new game against the computer.
    void PlayPosition(const Position& position);

    // "Conseil": outlined for kHintShownMs once found, the strong engine's
    // judgement and line written in the message panel meanwhile.
    static constexpr int kHintShownMs = 4000;
    void AskHint();
    // Escape: a hint being searched stops, a hint shown goes.
    void CancelHint();
    [[nodiscard]] const HintController& Hints() const { return m_hints; }

    // Who plays the other side from now on; the computer when none is given.
    void SeatOpponent(std::unique_ptr<IPlayer> opponent);
    // Who plays the local side from now on; the mouse when none is given.
    void SeatLocalPlayer(std::unique_ptr<IPlayer> player);
    // The computer in the local player's place, on this view's search runner.
    [[nodiscard]] std::unique_ptr<IPlayer> MakeLocalComputer(std::function<ComputerStrength()> strength);

    // What the connection to the other side says besides its moves, which
    // come through OnUpdate like any repaint.
    enum class PeerEvent {
        Connected,      // the client has come, or a stray has gone and the server waits again
        Gone,           // the connection or the other program's game has ended
        TakeBackAgreed, // the other side agrees to take the player's last move back
    };
    void OnPeerEvent(PeerEvent event);
    // The other program ended the game, or a clock ran out: `text` says how.
    void GameEndedElsewhere(const std::string& text);
    // A line about the game that joins the record (a refused message).
    void NoteInRecord(const std::string& line);
    // An analysis of the game on the board: its marks and comments join the record.
    bool AnnotateRecord(const GameRecord& annotated) { return m_core.AnnotateRecord(annotated); }
    // `position` on the board with its legal moves; the rest of the game, its
    // players included, stays as it is.
    void SetPosition(const Position& position);

    // The game's sense of time, for what else keeps time beside it.
    [[nodiscard]] const IClock& Clock() const { return *m_services.m_clock; }

    // What the window shows, at device resolution.
    [[nodiscard]] const QImage& WindowSurface() const { return m_surface.Window(); }

public slots:
    // Repaints the whole view without erasing it: one turn step. Window thread only.
    void OnUpdate();

signals:
    // After every turn step: the menu's state may have changed.
    void TurnStepFinished();
    // A move was played or taken back, or another game began.
    void RecordChanged();
    // Another position is shown while browsing, or the game's own again.
    void BrowseChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RealServices;
    // Passes the game's events the window follows on as its signals.
    struct EventRelay : IGameEvents {
        explicit EventRelay(CVelmor1View& view) : m_view(view) {}
        void RecordChanged() override { m_view.OnRecordChanged(); }
        CVelmor1View& m_view;
    };

    CVelmor1View(std::unique_ptr<RealServices> real, const Services& services, QWidget* parent);

    BoardSurface::Host MakeHost();
    void ScheduleTurnStep();
    void RunTurnStep();
    void FitSurface();
    void WatchWindow();
    void Shutdown();
    void ApplyCursor(CursorShape shape);
    void ShowMessage(std::string_view text);
    void OnRecordChanged();
    void OnHintChanged();
    void DrawHint(QPainter& painter) const;
    void DrawHintLines(QPainter& painter) const;

    std::unique_ptr<RealServices> m_real;
    Services m_services;
    InputHolder m_inputHolder;
    BoardSurface m_surface;
    GameCore m_core;
    EventRelay m_relay{*this};
    StudyMode m_study{m_core, m_surface};
    std::optional<PositionEditor> m_editor;
    QObject* m_watchedWindow = nullptr;
    QObject* m_watchedHandle = nullptr;
    TurnStepScheduler m_steps;
    std::unique_ptr<ThreadedHintSearch> m_ownHintSearch;
    HintController m_hints;
    QTimer m_hintTimer;
    bool m_shutDown = false;
};
