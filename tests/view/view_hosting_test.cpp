#include "view/qt_clock.h"
#include "view/threaded_search_runner.h"
#include "view_fixture.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <atomic>
#include <thread>

namespace {

// A fake clock whose waits can run a piece of the test, as if the player
// acted while the game was waiting.
class HookedClock : public FakeClock {
public:
    using FakeClock::FakeClock;
    void WaitMs(int ms) override
    {
        FakeClock::WaitMs(ms);
        if (m_hook)
            std::exchange(m_hook, nullptr)();
    }
    std::function<void()> m_hook;
};

class HostingTest : public ::testing::Test {
protected:
    HostingTest() : view(CVelmor1View::Services{&clock, &sound, &search, FlatArt, {}})
    {
        view.resize(kLogicalWidth, kLogicalHeight);
        view.show();
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    QPoint Centre(const CSquare& s) const
    {
        const LogicalPoint c = SquareCentre(s);
        return {c.m_x, c.m_y};
    }
    // As the window system would send it.
    void SpontaneousMove(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&move);
        QApplication::sendEvent(&view, &move);
    }
    void Click(QPoint at)
    {
        SpontaneousMove(at);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Starts a game in which the player has just moved, so the next step is the computer's.
    void PlayerHasMoved()
    {
        view.SetUpNewGame();
        Settle();
        Click(Centre({6, 1}));
        Settle();
        Click(Centre({5, 2}));
    }

    EventLog log;
    HookedClock clock{log};
    RecordingSoundPlayer sound{log, clock};
    ScriptedSearch search{log, clock};
    CVelmor1View view;
};

TEST_F(HostingTest, InputDuringAStepWaitsAndKeepsItsOrder)
{
    PlayerHasMoved();
    bool selectedDuringStep = true;
    clock.m_hook = [&] {
        ASSERT_TRUE(view.IsTurnStepRunning());
        // The computer has not answered yet; the player already clicks twice,
        // to take the man that the answer brings next to (5, 2).
        Click(Centre({5, 2}));
        Click(Centre({3, 0}));
        selectedDuringStep = view.Core().Input().IsSelected();
    };
    Settle();
    EXPECT_FALSE(selectedDuringStep);
    // Delivered after the answer, in order: a selection, then a destination,
    // which the following step played.
    EXPECT_EQ(view.Core().CurrentPosition().Squares()[3 * 10 + 0], 'B');
    EXPECT_EQ(view.Core().MoveCount(), 4);
    EXPECT_EQ(log.Count("search level 3"), 2);
}

TEST_F(HostingTest, ShortcutsDuringAStepWaitToo)
{
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    int triggered = 0;
    bool triggeredWhileRunning = false;
    QAction undo(&view);
    undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    view.addAction(&undo);
    QObject::connect(&undo, &QAction::triggered, [&] {
        ++triggered;
        triggeredWhileRunning = view.IsTurnStepRunning();
        view.OnUndoMove();
    });
    PlayerHasMoved();
    clock.m_hook = [&] { QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier); };
    Settle();
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(triggeredWhileRunning);
    EXPECT_EQ(view.Core().CurrentPosition().Squares()[6 * 10 + 1], 'B'); // taken back after the answer
    EXPECT_FALSE(view.CanUndo());
}

// Ctrl+S pressed while the computer thinks opens the save dialog once the
// answer is played; the dialog must then get the keys typed into it, though
// the rest of the held input waits behind the shortcut that opened it.
TEST_F(HostingTest, ADialogOpenedByHeldInputGetsItsOwnInput)
{
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QAction save(&view);
    save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    view.addAction(&save);
    QString typed;
    bool opened = false;
    QObject::connect(&save, &QAction::triggered, [&] {
        QDialog dialog(&view);
        auto* field = new QLineEdit(&dialog);
        QTimer::singleShot(0, &dialog, [&] {
            opened = true;
            QTest::keyClicks(field, QStringLiteral("partie"));
            dialog.accept();
        });
        dialog.exec();
        typed = field->text();
    });
    PlayerHasMoved();
    clock.m_hook = [&] { QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier); };
    Settle();
    ASSERT_TRUE(opened);
    EXPECT_EQ(typed, QStringLiteral("partie"));
}

TEST_F(HostingTest, RepaintAskedDuringAStepRunsOneMoreStep)
{
    PlayerHasMoved();
    QSignalSpy steps(&view, &CVelmor1View::TurnStepFinished);
    clock.m_hook = [&] {
        view.OnUpdate();
        view.OnUpdate();
        view.OnUpdate();
    };
    Settle();
    EXPECT_EQ(steps.count(), 2);
    EXPECT_FALSE(view.IsTurnStepRunning());
}

TEST_F(HostingTest, WindowSystemRedrawIsATurnStep)
{
    QSignalSpy steps(&view, &CVelmor1View::TurnStepFinished);
    QWindow* window = view.windowHandle();
    ASSERT_NE(window, nullptr);
    QExposeEvent expose{QRegion(0, 0, 100, 100)};
    QCoreApplication::sendEvent(window, &expose);
    Settle();
    EXPECT_EQ(steps.count(), 1);

    // Uncovered during a step: the window is drawn from what it showed, and
    // the step that the window system asked for comes after.
    PlayerHasMoved();
    steps.clear();
    clock.m_hook = [&] {
        QExposeEvent again{QRegion(0, 0, 100, 100)};
        QCoreApplication::sendEvent(window, &again);
        view.repaint();
    };
    Settle();
    EXPECT_EQ(steps.count(), 2);
}

TEST_F(HostingTest, DeletingTheWindowDuringAStepWaitsForTheStep)
{
    auto* top = new QWidget;
    QPointer<QWidget> alive(top);
    auto* inner = new CVelmor1View(CVelmor1View::Services{&clock, &sound, &search, FlatArt, {}}, top);
    inner->resize(kLogicalWidth, kLogicalHeight);
    top->show();
    Settle();
    inner->SetHumanColour(Colour::Black); // the computer opens: its step waits
    inner->SetUpNewGame();
    clock.m_hook = [&] {
        top->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive.isNull());
    };
    Settle();
    EXPECT_TRUE(alive.isNull());
}

TEST(HostingClose, ClosingDuringALongSearchEndsItPromptly)
{
    EventLog log;
    FakeClock fakeTime(log);
    RecordingSoundPlayer sound(log, fakeTime);
    QtClock clock;
    std::atomic<bool> sawStop{false};
    ThreadedSearchRunner runner(
        [&](const Position&, const SearchSettings&, int threads, const std::atomic<bool>* stop) {
            EXPECT_GE(threads, 1);
            // Far longer than the test: only the stop flag ends it.
            QElapsedTimer t;
            t.start();
            while (!stop->load() && t.elapsed() < 20000)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawStop = stop->load();
            SearchOutcome o;
            o.m_stopped = true;
            return o;
        });
    CVelmor1View view(CVelmor1View::Services{&clock, &sound, &runner, FlatArt, [&] {
                                                 runner.Stop();
                                                 clock.Abandon();
                                             }});
    view.resize(kLogicalWidth, kLogicalHeight);
    view.show();
    view.SetHumanColour(Colour::Black);
    view.SetUpNewGame();
    const Board opening = view.Core().CurrentPosition().Squares();
    QTimer::singleShot(50, &view, [&] {
        EXPECT_TRUE(view.IsTurnStepRunning());
        view.close();
    });
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(view.IsTurnStepRunning());
    EXPECT_EQ(view.Core().CurrentPosition().Squares(), opening);
    // Nothing more is played once the window is gone.
    view.OnUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.Count("play mvtPion1"), 0);
}

TEST(HostingClose, AbandonedClockStopsWaiting)
{
    QtClock clock;
    QTimer::singleShot(20, [&] { clock.Abandon(); });
    QElapsedTimer t;
    t.start();
    clock.WaitMs(60000);
    clock.WaitMs(60000);
    EXPECT_LT(t.elapsed(), 30000);
}

TEST(HostingClose, ClockWaitKeepsTheWindowThreadServing)
{
    QtClock clock;
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    const std::int64_t before = clock.NowMs();
    clock.WaitMs(30);
    EXPECT_TRUE(served);
    EXPECT_GE(clock.NowMs() - before, 30);
}

} // namespace
