/*
 * Runs one job at a time on a thread and brings its reports to the window thread through queued
 * calls.
 */
#include "background_work.h"

void BackgroundWork::Start(std::function<void(const std::atomic<bool>& stop, const Post& post)> work)
{
    Cancel();
    m_stop = false;
    const unsigned started = ++m_started;
    m_worker = std::thread([this, started, work = std::move(work)] {
        const Post post = [this, started](std::function<void()> report) {
            QMetaObject::invokeMethod(
                &m_receiver,
                [this, started, report = std::move(report)] {
                    // Tested when the report runs, not when it is posted, so one still queued at a
                    // cancel is dropped.
                    if (started == m_started && !m_stop)
                        report();
                },
                Qt::QueuedConnection);
        };
        work(m_stop, post);
    });
}

void BackgroundWork::Cancel()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    ++m_started;
}
