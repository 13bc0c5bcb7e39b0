#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

// Work on a thread of its own, as the window's hint search runs: what it
// reports is posted back to the window thread, and dropped once the work is
// cancelled or another has started. Cancelling, and destroying, set the stop
// flag and join the thread.
class BackgroundWork {
public:
    // Called on the worker thread: posts `report` to run on the window thread.
    using Post = std::function<void(std::function<void()> report)>;

    BackgroundWork() = default;
    ~BackgroundWork() { Cancel(); }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Any work still running is cancelled first.
    void Start(std::function<void(const std::atomic<bool>& stop, const Post& post)> work);
    void Cancel();

private:
    QObject m_receiver; // posted reports die with it
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned> m_started{0};
};
