/*
 * Runs one hint search at a time on a worker thread and posts its outcome back through a queued
 * call.
 */
#include "threaded_hint_search.h"

void ThreadedHintSearch::Start(const Position& position, const SearchSettings& settings, Found found)
{
    Cancel();
    m_stop = false;
    const unsigned search = ++m_started;
    const int threads = GameThreads(settings.m_level, static_cast<int>(std::thread::hardware_concurrency()));
    m_worker = std::thread([this, position, settings, threads, search, found = std::move(found)] {
        SearchOutcome outcome = ComputerTurn(position, settings, threads, &m_stop);
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, search, found, outcome = std::move(outcome)] {
                if (search == m_started && !m_stop)
                    found(outcome);
            },
            Qt::QueuedConnection);
    });
}

void ThreadedHintSearch::Cancel()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    // An outcome may already be queued when the thread is joined. The new number makes it stale
    // even after the next Start has cleared m_stop.
    ++m_started;
}
