/*
 * Runs each hint search on a worker thread and brings its result back to the window thread. Both
 * Start overloads wrap their engine call in a function for RunOnWorker, which ends the search
 * before it, starts the thread and posts the outcome through m_receiver. The stop flag and the
 * search number, both shared with Cancel, decide whether that outcome is still delivered.
 */
#include "threaded_hint_search.h"

#include "threaded_search_runner.h"

#include "engine/search_cache.h"
#include "engine/side_to_move.h"

template <typename Result>
void ThreadedHintSearch::RunOnWorker(std::function<Result()> search, std::function<void(const Result&)> deliver)
{
    // The join in here must come first: assigning over a joinable std::thread would terminate the
    // program, and clearing the stop flag early would let the old search run on.
    Cancel();
    m_stop = false;
    const unsigned started = ++m_started;
    m_worker = std::thread([this, started, search = std::move(search), deliver = std::move(deliver)] {
        Result result = search();
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, started, deliver, result = std::move(result)] {
                if (started == m_started && !m_stop)
                    deliver(result);
            },
            Qt::QueuedConnection);
    });
}

void ThreadedHintSearch::Start(const Position& position, const SearchSettings& settings, IHintSearch::Found found)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int threads = GameThreads(settings.m_level, cores);
    RunOnWorker<SearchOutcome>(
        [this, position, settings, threads, cores] {
            if (settings.m_level <= kLongestExactHintLevel)
                return SideToMoveTurn(position, settings, threads, &m_stop);
            // A deep level can take minutes: the hint is the deepest level
            // up to the game's that completes in its time.
            fast::SearchCache cache(fast::SearchCache::kDefaultBytes);
            return TimedSideToMoveTurn(position, settings, kHintTime, cores, cache, &m_stop, settings.m_level)
                .m_outcome;
        },
        std::move(found));
}

void ThreadedHintSearch::Start(const fast::AbsoluteBoard& board, const StrongPlay& play, IStrongHintSearch::Found found)
{
    RunOnWorker<strong::Thought>(
        [this, board, play] {
            if (!m_strong)
                m_strong = std::make_unique<strong::Engine>(WindowStrongConfig(m_strongThreads));
            return m_strong->Think(board, play.m_earlier, play.m_limits, &m_stop);
        },
        std::move(found));
}

void ThreadedHintSearch::Cancel()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    // A result may already be queued when its search is cancelled: one posted as number 2 finds 3
    // here and is dropped.
    ++m_started;
}
