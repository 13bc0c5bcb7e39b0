/*
 * Runs a search on a worker thread and keeps the caller in a local event loop until the outcome is
 * there. Run and RunTimed both go through RunOnWorker and get the same stop flag. That flag is
 * never cleared, so once it is set later calls return a stopped outcome without starting a thread.
 */
#include "threaded_search_runner.h"

#include "engine/timed_search.h"

#include <QEventLoop>

#include <thread>

ThreadedSearchRunner::ThreadedSearchRunner(SearchFunction search) : m_search(std::move(search))
{
    if (m_search)
        return;
    // Made at the first search (on its worker thread; one search runs at a time).
    m_search = [this](const Position& position, const SearchSettings& settings, int threads,
                      const std::atomic<bool>* stop) {
        return ComputerTurn(position, settings, threads, stop, &Cache());
    };
}

fast::SearchCache& ThreadedSearchRunner::Cache()
{
    if (!m_cache)
        m_cache = std::make_unique<fast::SearchCache>(fast::SearchCache::kDefaultBytes);
    return *m_cache;
}

SearchOutcome ThreadedSearchRunner::Run(const Position& position, const SearchSettings& settings)
{
    const int threads = GameThreads(settings.m_level, static_cast<int>(std::thread::hardware_concurrency()));
    // Capturing by reference works because RunOnWorker joins the thread before it returns.
    return RunOnWorker([&](const std::atomic<bool>* stop) { return m_search(position, settings, threads, stop); });
}

SearchOutcome ThreadedSearchRunner::RunTimed(const Position& position, const SearchSettings& settings,
                                             std::chrono::milliseconds allotted)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return RunOnWorker([&](const std::atomic<bool>* stop) {
        return TimedComputerTurn(position, settings, allotted, cores, Cache(), stop).m_outcome;
    });
}

SearchOutcome
ThreadedSearchRunner::RunOnWorker(const std::function<SearchOutcome(const std::atomic<bool>* stop)>& search)
{
    SearchOutcome outcome;
    outcome.m_stopped = true;
    if (m_stop)
        return outcome;

    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        outcome = search(&m_stop);
        done = true;
        // Queued, so that a search that finishes before exec() has begun still ends the loop: the
        // call waits in the event queue.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop ends early only when the application is quitting.
    if (!done)
        m_stop = true;
    // The worker writes to locals of this function, so it must be finished before they are read or
    // go away.
    worker.join();
    return outcome;
}
