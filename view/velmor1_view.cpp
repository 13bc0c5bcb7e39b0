/*
 * Connects the game to its Qt widget: window events go in, the board's image and the hint come
 * out. Most changes go to m_core and then request a turn step, which is posted to the event loop
 * and draws the editor, the browsed position or the game, in that order of precedence. Painting
 * only copies the finished window image and lays the hint over it. While a step runs,
 * m_inputHolder keeps the player's input back. Closing the window or destroying the view goes
 * through Shutdown, which ends steps, hint and waits.
 */
#include "velmor1_view.h"

#include "resources/message_box.h"
#include "resources/translated_text.h"

#include "game/hit_test.h"
#include "game/layout.h"
#include "game/message_panel.h"
#include "qt_clock.h"
#include "qt_sound_player.h"
#include "rules/half_turn.h"
#include "threaded_hint_search.h"
#include "threaded_search_runner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

// The clock stands before the sound player, which is built with a reference to it. AsServices
// hands out pointers to these members and a callback holding `this`, so the object must stay at
// one address as long as the services are used.
struct CVelmor1View::RealServices {
    QtClock m_clock;
    QtSoundPlayer m_sound{m_clock};
    ThreadedSearchRunner m_search;

    Services AsServices()
    {
        // The callback ends whatever a running step may be waiting for: the search, a timed wait
        // or a sound. Without it the step's local event loop would keep the closing window
        // waiting.
        return Services{&m_clock, &m_sound, &m_search, Artwork::LoadFromResources, [this] {
                            m_search.Stop();
                            m_clock.Abandon();
                            m_sound.StopAll();
                        }};
    }
};

CVelmor1View::CVelmor1View(QWidget* parent) : CVelmor1View(std::make_unique<RealServices>(), {}, parent) {}

CVelmor1View::CVelmor1View(const Services& services, QWidget* parent) : CVelmor1View(nullptr, services, parent) {}

// Both public constructors end here: a non-null `real` supplies the services, otherwise the
// caller's are used. m_services reads m_real, so m_real has to be declared before it in the class.
// Without a hint search from the services the view makes its own, which also serves the strong
// engine's hints; with one given but no strong one, the strong pointer stays null.
CVelmor1View::CVelmor1View(std::unique_ptr<RealServices> real, const Services& services, QWidget* parent)
    : QWidget(parent), m_real(std::move(real)), m_services(m_real ? m_real->AsServices() : services),
      m_inputHolder(this), m_surface(Artwork(m_services.m_artwork), MakeHost()),
      m_core(m_surface, *m_services.m_clock, *m_services.m_sound, *m_services.m_search),
      m_steps(
          [this] {
              // Queued, so a step starts from the event loop and not inside the call that asked
              // for it, which may be a paint or mouse handler.
              QMetaObject::invokeMethod(
                  this, [this] { m_steps.RunPosted(); }, Qt::QueuedConnection);
          },
          [this] { RunTurnStep(); }),
      m_ownHintSearch(m_services.m_hintSearch ? nullptr : std::make_unique<ThreadedHintSearch>()),
      m_hints(m_core, m_services.m_hintSearch ? *m_services.m_hintSearch : *m_ownHintSearch,
              m_services.m_strongHintSearch ? m_services.m_strongHintSearch : m_ownHintSearch.get())
{
    m_core.SetEventListener(&m_relay);
    m_hints.SetChangeListener([this] { OnHintChanged(); });
    // A child by its name, so that a test can end the showing without waiting.
    m_hintTimer.setParent(this);
    m_hintTimer.setObjectName(QStringLiteral("hintTimer"));
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(kHintShownMs);
    connect(&m_hintTimer, &QTimer::timeout, this, [this] { m_hints.Cancel(); });
    setMouseTracking(true);
    // paintEvent covers the whole widget with the window image, so Qt need not clear the
    // background first, which could flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 130);
}

CVelmor1View::~CVelmor1View() { Shutdown(); }

BoardSurface::Host CVelmor1View::MakeHost()
{
    // The order must match Host's fields: the first three have the same type, so a swap would
    // compile. repaint() paints before it returns, update() only when the event loop comes round.
    // The functions are made while the constructor is still initialising members, so they may only
    // be stored then, not called.
    return BoardSurface::Host{
        [this] { repaint(); },
        [this] { update(); },
        [this] { ScheduleTurnStep(); },
        [this](CursorShape shape) { ApplyCursor(shape); },
        [this](std::string_view text) { ShowMessage(text); },
    };
}

// The new state is installed first and the step requested after it; the step then draws it and
// lets the computer move if it is its turn. Start, LoadGameFile and InstallGameRecord follow the
// same order.
void CVelmor1View::SetUpNewGame()
{
    m_core.SetUpNewGame();
    OnUpdate();
}

void CVelmor1View::Start(StartGame game)
{
    m_core.Start(std::move(game));
    OnUpdate();
}

void CVelmor1View::SetLevel(int level, EvaluationOptions options) { m_core.SetLevel(level, options); }

void CVelmor1View::SetThinkingTime(std::optional<std::chrono::milliseconds> time) { m_core.SetThinkingTime(time); }

void CVelmor1View::SetStrongEngine(std::optional<std::chrono::milliseconds> moveTime)
{
    m_core.SetStrongEngine(moveTime);
}

void CVelmor1View::SetStrongThreads(int threads)
{
    // The engine that plays and the one that gives hints are separate, so both are told. Each
    // reads the number only when it is made, so a later change leaves an existing engine as it is.
    if (m_real)
        m_real->m_search.SetStrongThreads(threads);
    if (m_ownHintSearch)
        m_ownHintSearch->SetStrongThreads(threads);
}

void CVelmor1View::SetHumanColour(Colour colour) { m_core.SetHumanColour(colour); }

bool CVelmor1View::LoadGameFile(const std::string& path)
{
    const std::optional<SavedGame> game = ReadGameFile(path);
    // A file that cannot be read leaves the running game untouched.
    if (!game)
        return false;
    m_core.InstallSavedGame(*game);
    OnUpdate();
    return true;
}

void CVelmor1View::ClearHistory() { m_core.ClearHistory(); }

void CVelmor1View::InstallGameRecord(const GameRecord& record)
{
    m_core.InstallGameRecord(record);
    OnUpdate();
}

SavedGame CVelmor1View::CurrentSavedGame() const { return m_core.CurrentSavedGame(); }

void CVelmor1View::OnUndoMove()
{
    // The rewind sound is heard to its end before anything else happens.
    InputHolder::BusyScope busy(m_inputHolder);
    m_hints.Cancel();
    m_core.OnUndoMove();
}

bool CVelmor1View::CanUndo() const { return m_core.CanUndo(); }

void CVelmor1View::SetSoundOn(bool on) { m_core.SetSoundOn(on); }
void CVelmor1View::SetHighlightLastMove(bool on) { m_core.SetHighlightLastMove(on); }
void CVelmor1View::SetRightButtonHelp(bool on) { m_core.SetRightButtonHelp(on); }
void CVelmor1View::SetDarkBoard(bool on) { m_core.SetDarkBoard(on); }

void CVelmor1View::OnUpdate() { ScheduleTurnStep(); }

void CVelmor1View::SeatOpponent(std::unique_ptr<IPlayer> opponent) { m_core.SeatOpponent(std::move(opponent)); }

void CVelmor1View::SeatLocalPlayer(std::unique_ptr<IPlayer> player) { m_core.SeatLocalPlayer(std::move(player)); }

std::unique_ptr<IPlayer> CVelmor1View::MakeLocalComputer(std::function<ComputerStrength()> strength)
{
    return m_core.MakeLocalComputer(std::move(strength));
}

void CVelmor1View::OnPeerEvent(PeerEvent event)
{
    switch (event) {
    case PeerEvent::Connected: m_core.OnPeerConnected(); break;
    case PeerEvent::Gone: m_core.OnPeerGone(); break;
    case PeerEvent::TakeBackAgreed: m_core.TakeBackAgreed(); break;
    }
}

// Translated whole, before the game cuts it into the panel's lines: the
// pieces of a cut sentence would no longer be found in the catalogue.
void CVelmor1View::GameEndedElsewhere(const std::string& text)
{
    m_core.EndedElsewhere(Translated(kGameTextContext, text).toStdString());
}

void CVelmor1View::NoteInRecord(const std::string& line) { m_core.NoteInRecord(line); }

void CVelmor1View::SetPosition(const Position& position) { m_core.SetPosition(position); }

void CVelmor1View::ScheduleTurnStep() { m_steps.Request(); }

void CVelmor1View::RunTurnStep()
{
    {
        // The inner block ends the busy scope before the signal goes out, so this step no longer
        // counts as busy for those who listen to it. Held input comes later still, since its
        // delivery is queued.
        InputHolder::BusyScope busy(m_inputHolder);
        // A position only looked at: the game waits, nothing is played.
        if (m_editor)
            m_editor->Draw();
        else if (m_study.IsBrowsing())
            m_study.Draw();
        else
            m_core.OnDraw();
    }
    emit TurnStepFinished();
}

void CVelmor1View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The image is in device pixels and the target in widget units: at a ratio of 1.5 an image
    // 1200 wide fills a widget 800 wide, pixel for pixel.
    painter.drawImage(QRectF(rect()), m_surface.Window());
    DrawHint(painter);
}

// Over the window's image rather than in it, so that neither a copy of the
// picture nor the pointer's outlines take it away before its time.
void CVelmor1View::DrawHint(QPainter& painter) const
{
    const std::optional<CMove>& hint = m_hints.Shown();
    // A running search passes this test without a move to show: the loop below then gets an empty
    // list, and only the panel lines are drawn.
    if ((!hint && !m_hints.IsSearching()) || m_editor || m_study.IsBrowsing())
        return;
    painter.save();
    // From here on coordinates are logical. On the 800 x 520 mapping, a widget of 1600 x 780
    // scales by 2 across and 1.5 down.
    painter.scale(static_cast<qreal>(width()) / kLogicalWidth, static_cast<qreal>(height()) / kLogicalHeight);
    for (const CSquare& square : hint ? std::vector<CSquare>{hint->From(), hint->To()} : std::vector<CSquare>{})
        for (const OutlineRing& ring : kHintOutline) {
            const Outline outline = OutlineAt(WindowSquare(square, m_core.CurrentPosition().HumanColour()), ring);
            painter.setPen(QPen(QColor(ring.m_topLeft.m_red, ring.m_topLeft.m_green, ring.m_topLeft.m_blue), 1));
            // A one-unit pen draws a rectangle one unit larger than its size, so an outline of 40
            // is passed as 39 to cover exactly 40.
            painter.drawRect(QRectF(outline.m_at.m_x, outline.m_at.m_y, outline.m_size - 1, outline.m_size - 1));
        }
    DrawHintLines(painter);
    painter.restore();
}

// In the panel's last lines, below what the game writes there at once.
void CVelmor1View::DrawHintLines(QPainter& painter) const
{
    const std::vector<std::string> lines = m_hints.PanelLines();
    // The block ends on the panel's last line: three lines start at kLineCount - 3. With more
    // lines than the panel has, `first` is negative, and the max below keeps the index from going
    // under 0.
    const int first = MessagePanel::kLineCount - static_cast<int>(lines.size());
    QFont font = painter.font();
    // The painter is already scaled, so this is a logical size: at a scale of 2 the text comes out
    // 24 widget units high and grows with the window.
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LogicalPoint at = MessageLineAt(std::max(0, first + static_cast<int>(i)));
        painter.drawText(QRectF(at.m_x, at.m_y, kLogicalWidth - at.m_x, 15),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Translated(kGameTextContext, lines[i]));
    }
}

void CVelmor1View::OnRecordChanged()
{
    // A move, an undo or another game: the hint was for a position gone.
    m_hints.Cancel();
    // Browsing ends when the record changes, since the position looked at belongs to the record as
    // it was. BrowseChanged goes out only in that case, RecordChanged always.
    if (m_study.IsBrowsing()) {
        m_study.ShowCurrent();
        emit BrowseChanged();
    }
    emit RecordChanged();
}

void CVelmor1View::OnHintChanged()
{
    // Starting a running timer begins its interval again, so a new hint gets its full time. While
    // a search is only running the timer stands still, and the search is not cut off by it.
    if (m_hints.Shown())
        m_hintTimer.start();
    else
        m_hintTimer.stop();
    update();
}

void CVelmor1View::CancelHint() { m_hints.Cancel(); }

// The key again stops a search that takes too long.
void CVelmor1View::AskHint()
{
    // A hint is for the game's own position, and DrawHint would not show it over the editor or a
    // browsed one.
    if (m_editor || m_study.IsBrowsing())
        return;
    if (m_hints.IsSearching())
        m_hints.Cancel();
    else
        m_hints.Ask();
}

void CVelmor1View::BrowseBack()
{
    // With the editor open the board shows its setup, so browsing commands are ignored until it
    // closes.
    if (m_editor)
        return;
    m_hints.Cancel();
    m_study.StepBack();
    emit BrowseChanged();
}

void CVelmor1View::BrowseForward()
{
    if (m_editor)
        return;
    m_study.StepForward();
    emit BrowseChanged();
}

void CVelmor1View::BrowseStart()
{
    if (m_editor)
        return;
    m_hints.Cancel();
    m_study.ShowStart();
    emit BrowseChanged();
}

void CVelmor1View::ReturnToGame()
{
    m_study.ShowCurrent();
    emit BrowseChanged();
}

void CVelmor1View::BrowseListedMove(std::size_t line, Colour colour)
{
    if (m_editor)
        return;
    m_hints.Cancel();
    m_study.ShowListedMove(line, colour);
    emit BrowseChanged();
}

bool CVelmor1View::ResumeHere()
{
    // Never under a running turn: the step owns the game until it ends.
    if (m_steps.IsRunning() || m_editor)
        return false;
    // Listeners are told even when the resume is refused; only the guards above return without a
    // signal.
    const bool resumed = m_study.Resume();
    emit BrowseChanged();
    return resumed;
}

void CVelmor1View::OpenPositionEditor(const PositionSetup& setup)
{
    m_hints.Cancel();
    // Browsing is left before the editor opens, so closing the editor leads back to the game and
    // not to an old position. An editor already open is replaced by emplace, and the step
    // requested last draws the new setup.
    m_study.ShowCurrent();
    m_editor.emplace(m_surface, setup, m_core.CurrentPosition().HumanColour());
    emit BrowseChanged();
    ScheduleTurnStep();
}

void CVelmor1View::ClosePositionEditor()
{
    if (!m_editor)
        return;
    m_editor.reset();
    // The game's picture comes back whole: the setup's trays were empty.
    m_surface.DiscardPicture();
    ScheduleTurnStep();
}

void CVelmor1View::PlayPosition(const Position& position)
{
    // The editor goes first: as long as it exists, a turn step draws the setup and never reaches
    // the game.
    ClosePositionEditor();
    InstallGameRecord(GameRecord(position));
}

void CVelmor1View::FitSurface()
{
    const qreal ratio = devicePixelRatioF();
    // Rounded to whole pixels: a width of 801 at a ratio of 1.25 gives 1001.25, so 1001. The core
    // is given widget units instead, the same units the mouse handlers pass to it.
    const QSize device(qRound(width() * ratio), qRound(height() * ratio));
    m_core.OnSize(width(), height());
    // The picture is composed again at the new resolution rather than stretched.
    if (m_surface.Resize(device)) {
        // Done at once, so the window has its board before the next step. If there was no picture
        // yet, nothing is composed here and the first step does it.
        m_core.ComposePicture();
        m_surface.CopyPictureToWindow();
    }
}

void CVelmor1View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitSurface();
    ScheduleTurnStep();
}

void CVelmor1View::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Called on each show because the native window handle can be null until then, and because the
    // view may have come under another top-level window.
    WatchWindow();
    FitSurface();
    ScheduleTurnStep();
}

void CVelmor1View::WatchWindow()
{
    QWidget* top = window();
    // Showing again without a change does nothing. After a change the filter is taken off the old
    // object first, so events of a former window no longer reach this view.
    if (top != m_watchedWindow) {
        if (m_watchedWindow != nullptr)
            m_watchedWindow->removeEventFilter(this);
        top->installEventFilter(this);
        m_watchedWindow = top;
    }
    QWindow* handle = top->windowHandle();
    if (handle != m_watchedHandle) {
        if (m_watchedHandle != nullptr)
            m_watchedHandle->removeEventFilter(this);
        if (handle != nullptr)
            handle->installEventFilter(this);
        m_watchedHandle = handle;
    }
}

bool CVelmor1View::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the close before the window handles it, so a search or wait under a running
    // step is told to end in time.
    if (watched == m_watchedWindow && event->type() == QEvent::Close)
        Shutdown();
    else if (watched == m_watchedWindow && event->type() == QEvent::Destroy)
        m_watchedWindow = nullptr;
    // The window system wants the window drawn again: that is a paint, so a step.
    else if (watched == m_watchedHandle && event->type() == QEvent::Expose
             && static_cast<QWindow*>(watched)->isExposed())
        ScheduleTurnStep();
    // The filter only watches: the events handled above still go on to their receiver.
    return QWidget::eventFilter(watched, event);
}

void CVelmor1View::Shutdown()
{
    // Closing the window and destroying the view both come here, in either case perhaps with the
    // other already done; only the first call acts.
    if (std::exchange(m_shutDown, true))
        return;
    // No further step may start before the running one is released: a step begun after the waits
    // were abandoned would play on in a closing window.
    m_steps.Stop();
    m_hints.Cancel();
    if (m_services.m_abandon)
        m_services.m_abandon();
}

void CVelmor1View::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The pointer's outlines belong to the game's own position.
    if (!m_editor && !m_study.IsBrowsing())
        m_core.OnMouseMove(p.x(), p.y());
    QWidget::mouseMoveEvent(event);
}

void CVelmor1View::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_editor) {
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
            m_editor->Click(HitTest(p.x(), p.y(), width(), height()), event->button() == Qt::RightButton);
        // The editor takes every press, so none reaches the game beneath it.
        return;
    }
    if (m_study.IsBrowsing()) {
        // The panel says a click on the board returns: the wood around it does not.
        if (m_core.HitTest(p.x(), p.y()).IsOnBoard())
            ReturnToGame();
        // The click that returns to the game is used up by that and does not also pick up a piece.
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_core.OnLButtonDown(p.x(), p.y());
        // The click completed a move, so the hint is taken down now and does not wait for the step
        // that plays it.
        if (m_core.IsMovePending())
            m_hints.Cancel();
    } else if (event->button() == Qt::RightButton) {
        m_core.OnRButtonDown();
    }
}

void CVelmor1View::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && !m_editor && !m_study.IsBrowsing())
        m_core.OnRButtonUp();
}

void CVelmor1View::ApplyCursor(CursorShape shape)
{
    switch (shape) {
    case CursorShape::Arrow: setCursor(Qt::ArrowCursor); break;
    case CursorShape::Wait: setCursor(Qt::WaitCursor); break;
    case CursorShape::Move: setCursor(Qt::SizeAllCursor); break;
    }
}

void CVelmor1View::ShowMessage(std::string_view text)
{
    // A message can come up in the middle of a turn step. Without the suspension the holder would
    // keep back the very click or key that closes the box, and the step would wait for it forever.
    InputHolder::Suspension suspension(m_inputHolder);
    ::ShowMessage(this, Translated(kGameTextContext, text));
}
