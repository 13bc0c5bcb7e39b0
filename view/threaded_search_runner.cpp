#include "threaded_search_runner.h"

#include <QEventLoop>

#include <thread>

ThreadedSearchRunner::ThreadedSearchRunner(SearchFunction search) : m_search(std::move(search))
{
    if (m_search)
        return;
    // Made at the first search (on its worker thread; one search runs at a time).
    m_search = [this](const Position& position, const SearchSettings& settings, int threads,
                      const std::atomic<bool>* stop) {
        if (!m_cache)
            m_cache = std::make_unique<fast::SearchCache>(fast::SearchCache::kDefaultBytes);
        return ComputerTurn(position, settings, threads, stop, m_cache.get());
    };
}

SearchOutcome ThreadedSearchRunner::Run(const Position& position, const SearchSettings& settings)
{
    SearchOutcome outcome;
    outcome.m_stopped = true;
    if (m_stop)
        return outcome;

    const int threads = GameThreads(settings.m_level, static_cast<int>(std::thread::hardware_concurrency()));
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        outcome = m_search(position, settings, threads, &m_stop);
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop ends early only when the application is quitting.
    if (!done)
        m_stop = true;
    worker.join();
    return outcome;
}
