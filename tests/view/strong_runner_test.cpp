#include "view/threaded_hint_search.h"
#include "view/threaded_search_runner.h"
#include "view_fixture.h"

#include "engine/absolute_board.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {

bool IsLegal(const fast::AbsoluteBoard& board, const fast::Move& move)
{
    fast::MoveStack moves;
    const int count = fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves);
    for (int i = 0; i < count; ++i)
        if (moves[i].from == move.from && moves[i].to == move.to && moves[i].captured == move.captured)
            return true;
    return false;
}

strong::Limits OneDepth()
{
    strong::Limits limits;
    limits.depth = 1;
    return limits;
}

// The window's engine leaves a core to the window thread unless told.
TEST(StrongRunner, TheWindowsEngineLeavesACoreUnlessTold)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(WindowStrongConfig().threads, std::max(1, cores - 1));
    EXPECT_EQ(WindowStrongConfig(3).threads, 3);
    EXPECT_EQ(WindowStrongConfig().hashMegabytes, 64);
}

// The real runner runs the real engine on its worker thread while the window
// thread waits; once stopped, it runs nothing more.
TEST(StrongRunner, ThinksOnTheWorkerThreadUntilStopped)
{
    ThreadedSearchRunner runner;
    const fast::AbsoluteBoard start = fast::StartBoard();
    const strong::Thought thought = runner.RunStrong(start, {}, OneDepth());
    EXPECT_FALSE(thought.stopped);
    ASSERT_TRUE(thought.best);
    EXPECT_TRUE(IsLegal(start, *thought.best));

    const fast::AbsoluteBoard after = fast::Play(start, *thought.best);
    runner.NewStrongGame();
    const strong::Thought answer = runner.RunStrong(after, std::span(&start, 1), OneDepth());
    ASSERT_TRUE(answer.best);
    EXPECT_TRUE(IsLegal(after, *answer.best));

    runner.Stop();
    EXPECT_TRUE(runner.RunStrong(start, {}, OneDepth()).stopped);
}

// The hint's engine answers on the window thread, once.
TEST(StrongRunner, TheHintsEngineAnswersOnTheWindowThread)
{
    ThreadedHintSearch search;
    const fast::AbsoluteBoard start = fast::StartBoard();
    std::optional<strong::Thought> found;
    IStrongHintSearch& strongSearch = search;
    strongSearch.Start(start, StrongPlay{OneDepth(), {}}, [&](const strong::Thought& t) { found = t; });
    QElapsedTimer waited;
    waited.start();
    while (!found && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->best);
    EXPECT_TRUE(IsLegal(start, *found->best));
}

// A whole turn in the window with the real runner and the strong choice:
// the computer opens with a legal move.
TEST(StrongRunner, TheComputerOpensWithTheStrongEngineInTheWindow)
{
    EventLog log;
    FakeClock clock(log);
    RecordingSoundPlayer sound(log, clock);
    ThreadedSearchRunner runner;
    CVelmor1View view(CVelmor1View::Services{&clock, &sound, &runner, FlatArt, [&] { runner.Stop(); }});
    view.resize(kLogicalWidth, kLogicalHeight);
    view.show();
    view.SetStrongEngine(std::chrono::milliseconds(20));
    view.SetHumanColour(Colour::Black);
    view.SetUpNewGame();
    QElapsedTimer waited;
    waited.start();
    while (view.Core().Record().Size() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(view.Core().Record().Size(), 1u);
    EXPECT_EQ(view.Core().CurrentPosition().SideToMove(), Colour::Black);
    EXPECT_FALSE(view.Core().LegalMoves().empty());
}

} // namespace
