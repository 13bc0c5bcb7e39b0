#include "game/turn_step_scheduler.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>

namespace {

// A fake of the window's paint path: posted calls wait in a queue; paint
// requests come from posted calls too (as a move from the peer's thread does)
// and from inside the step, whose waits run the queue themselves.
class FakeEventLoop {
public:
    explicit FakeEventLoop(std::uint32_t seed) : m_random(seed) {}

    void Post(std::function<void()> call) { m_queue.push_back(std::move(call)); }

    // Up to `count` posted calls, oldest first; fewer when the queue empties.
    void Run(int count)
    {
        while (count-- > 0 && !m_queue.empty()) {
            std::function<void()> call = std::move(m_queue.front());
            m_queue.pop_front();
            call();
        }
    }
    void RunUntilIdle()
    {
        while (!m_queue.empty())
            Run(1);
    }

    // A request made now, from a posted call, from within a step, or both.
    void PostRequests(TurnStepScheduler& scheduler, int count)
    {
        for (int i = 0; i < count; ++i)
            Post([this, &scheduler] {
                ++m_requests;
                scheduler.Request();
            });
    }

    std::mt19937 m_random;
    int m_requests = 0;

private:
    std::deque<std::function<void()>> m_queue;
};

TEST(TurnStepScheduler, EveryRequestIsFollowedByAStepThatStartsAfterIt)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        FakeEventLoop loop(seed);
        int steps = 0;
        int requestsSeenByLastStep = -1;
        TurnStepScheduler scheduler([&] { loop.Post([&] { scheduler.RunPosted(); }); },
                                    [&] {
                                        ++steps;
                                        requestsSeenByLastStep = loop.m_requests;
                                        EXPECT_TRUE(scheduler.IsRunning());
                                        // Requests made during the step, then its waits run the loop.
                                        for (int i = static_cast<int>(loop.m_random() % 3); i > 0; --i) {
                                            ++loop.m_requests;
                                            scheduler.Request();
                                        }
                                        loop.PostRequests(scheduler, static_cast<int>(loop.m_random() % 3));
                                        loop.Run(static_cast<int>(loop.m_random() % 4));
                                    });
        for (int round = 0; round < 500; ++round) {
            loop.PostRequests(scheduler, static_cast<int>(loop.m_random() % 4));
            loop.Run(static_cast<int>(loop.m_random() % 3));
        }
        loop.RunUntilIdle();
        ASSERT_GT(loop.m_requests, 0);
        EXPECT_EQ(requestsSeenByLastStep, loop.m_requests) << "seed " << seed << ": a request was lost";
        EXPECT_LE(steps, loop.m_requests) << "seed " << seed;
        EXPECT_FALSE(scheduler.IsRunning());
    }
}

TEST(TurnStepScheduler, RequestsWhilePendingShareOneStepAndNothingRunsOnceStopped)
{
    FakeEventLoop loop(1);
    int steps = 0;
    TurnStepScheduler scheduler([&] { loop.Post([&] { scheduler.RunPosted(); }); }, [&] { ++steps; });
    scheduler.Request();
    scheduler.Request();
    scheduler.Request();
    loop.RunUntilIdle();
    EXPECT_EQ(steps, 1);

    scheduler.Request();
    scheduler.Stop();
    scheduler.Request();
    loop.RunUntilIdle();
    EXPECT_EQ(steps, 1);
}

} // namespace
