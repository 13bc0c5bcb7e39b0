#include "timed_search.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Without a limit of moves, the clock is shared as if this many were left.
constexpr int kAssumedMovesLeft = 30;
// Each level costs a few times the one before: one started after a third of
// the time would most likely be stopped, its work lost.
constexpr int kLastStartShare = 3;

// Sets the search's stop flag at the deadline, or as soon as the caller's
// own flag is set; polls that one, as nothing signals it.
class Deadline {
public:
    Deadline(Clock::time_point at, const std::atomic<bool>* outer) : m_at(at), m_outer(outer)
    {
        m_thread = std::thread([this] { Watch(); });
    }
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    [[nodiscard]] const std::atomic<bool>* Flag() const { return &m_stop; }
    [[nodiscard]] bool Passed() const { return m_stop.load(); }

private:
    static constexpr milliseconds kOuterPoll{10};

    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            if (Clock::now() >= m_at || (m_outer != nullptr && m_outer->load())) {
                m_stop = true;
                return;
            }
            m_wake.wait_until(lock, std::min(m_at, Clock::now() + kOuterPoll));
        }
    }

    const Clock::time_point m_at;
    const std::atomic<bool>* m_outer;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

SearchOutcome SearchLevel(const Position& position, SearchSettings settings, int level, int cores,
                          fast::SearchCache& cache, const std::atomic<bool>* stop)
{
    settings.m_level = level;
    return ComputerTurn(position, settings, GameThreads(level, cores), stop, &cache);
}

bool SeesTheEnd(const SearchOutcome& outcome) { return std::abs(outcome.m_result) >= kInfinity; }

} // namespace

milliseconds MoveAllotment(milliseconds timeLeft, std::optional<int> movesLeft)
{
    const milliseconds usable = std::max(timeLeft - timeLeft / 20, milliseconds(0));
    return usable / std::max(1, movesLeft.value_or(kAssumedMovesLeft));
}

TimedOutcome TimedComputerTurn(const Position& position, const SearchSettings& settings, milliseconds allotted,
                               int cores, fast::SearchCache& cache, const std::atomic<bool>* stop, int deepest)
{
    const Clock::time_point start = Clock::now();
    TimedOutcome best{SearchLevel(position, settings, kMinLevel, cores, cache, nullptr), kMinLevel};
    if (best.m_outcome.m_rootMoves.size() <= 1 || SeesTheEnd(best.m_outcome))
        return best;
    const Deadline deadline(start + allotted, stop);
    for (int level = kMinLevel + 1; level <= std::min(deepest, kMaxLevel); ++level) {
        if ((Clock::now() - start) * kLastStartShare >= allotted || deadline.Passed()
            || (stop != nullptr && stop->load()))
            break;
        SearchOutcome outcome = SearchLevel(position, settings, level, cores, cache, deadline.Flag());
        if (outcome.m_stopped)
            break;
        best = {std::move(outcome), level};
        if (SeesTheEnd(best.m_outcome))
            break;
    }
    return best;
}
