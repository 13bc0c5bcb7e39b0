#include "threaded_search_runner.h"

#include "egtb/egtb.h"

#include "engine/side_to_move.h"

#include <QEventLoop>

#include <algorithm>
#include <thread>

// Opened once, by the first strong engine made (on a worker thread, so the
// window never waits for it); the engine plays without them when the
// folder holds none.
const egtb::Tables& WindowTables()
{
    static const egtb::Tables tables = egtb::Tables::Open(egtb::Tables::DefaultDirectory());
    return tables;
}

strong::Config WindowStrongConfig(int threads)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    strong::Config config;
    config.threads = threads > 0 ? threads : std::max(1, cores - 1);
    config.hashMegabytes = 64;
    if (const egtb::Tables& tables = WindowTables(); tables.MaxPieces() > 0)
        config.tables = &tables;
    return config;
}

ThreadedSearchRunner::ThreadedSearchRunner(SearchFunction search) : m_search(std::move(search))
{
    if (m_search)
        return;
    // Made at the first search (on its worker thread; one search runs at a time).
    m_search = [this](const Position& position, const SearchSettings& settings, int threads,
                      const std::atomic<bool>* stop) {
        return SideToMoveTurn(position, settings, threads, stop, &Cache());
    };
}

fast::SearchCache& ThreadedSearchRunner::Cache()
{
    if (!m_cache)
        m_cache = std::make_unique<fast::SearchCache>(fast::SearchCache::kDefaultBytes);
    return *m_cache;
}

// Made at the first strong search, on its worker thread.
strong::Engine& ThreadedSearchRunner::StrongEngine()
{
    if (!m_strong)
        m_strong = std::make_unique<strong::Engine>(WindowStrongConfig(m_strongThreads));
    else if (m_strongNewGame.exchange(false))
        m_strong->NewGame();
    return *m_strong;
}

strong::Thought ThreadedSearchRunner::RunStrong(const fast::AbsoluteBoard& board,
                                                std::span<const fast::AbsoluteBoard> earlier,
                                                const strong::Limits& limits)
{
    strong::Thought thought;
    thought.stopped = true;
    RunOnWorker([&](const std::atomic<bool>* stop) {
        thought = StrongEngine().Think(board, earlier, limits, stop);
        return SearchOutcome{};
    });
    return thought;
}

// A game may begin while the window thread waits for a search (a DXP game
// that the other program starts): the engine hears of it on the worker
// thread, before its next search.
void ThreadedSearchRunner::NewStrongGame() { m_strongNewGame = true; }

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
        return TimedSideToMoveTurn(position, settings, allotted, cores, Cache(), stop).m_outcome;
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
