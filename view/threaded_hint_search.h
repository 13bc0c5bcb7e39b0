#pragma once

#include "game/hint_search.h"

#include <QObject>

#include <atomic>
#include <thread>

// The hint's search on a thread of its own, the game's ComputerTurn with the
// game's thread count; its result is posted back to the window thread.
// Cancelling, and destroying, stop the search and join its thread.
class ThreadedHintSearch : public IHintSearch {
public:
    ThreadedHintSearch() = default;
    ~ThreadedHintSearch() override { Cancel(); }
    ThreadedHintSearch(const ThreadedHintSearch&) = delete;
    ThreadedHintSearch& operator=(const ThreadedHintSearch&) = delete;

    void Start(const Position& position, const SearchSettings& settings, Found found) override;
    void Cancel() override;

private:
    QObject m_receiver; // posted results die with it
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    unsigned m_started = 0; // window thread only: a result of an earlier search is dropped
};
