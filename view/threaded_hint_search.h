#pragma once

#include "game/hint_search.h"
#include "strong/strong_engine.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// The hint's search on a thread of its own, the game's ComputerTurn with the
// game's thread count, or the strong engine (one kept for every hint, apart
// from the one that plays); its result is posted back to the window thread.
// Cancelling, and destroying, stop the search and join its thread.
class ThreadedHintSearch : public IHintSearch, public IStrongHintSearch {
public:
    // Up to this level the hint is the level's own move, searched to the
    // end (a few seconds at most on a desktop); above it, the deepest level
    // that completes in kHintTime.
    static constexpr int kLongestExactHintLevel = 17;
    static constexpr std::chrono::milliseconds kHintTime{std::chrono::seconds(10)};

    ThreadedHintSearch() = default;
    ~ThreadedHintSearch() override { Cancel(); }
    ThreadedHintSearch(const ThreadedHintSearch&) = delete;
    ThreadedHintSearch& operator=(const ThreadedHintSearch&) = delete;

    void Start(const Position& position, const SearchSettings& settings, IHintSearch::Found found) override;
    void Start(const fast::AbsoluteBoard& board, const StrongPlay& play, IStrongHintSearch::Found found) override;
    void Cancel() override;
    // The strong engine's threads, when it is made at its first hint; 0: the default.
    void SetStrongThreads(int threads) { m_strongThreads = threads; }

private:
    // `search` on the worker thread; `deliver`, given what it made, on the
    // window thread unless another search has started or it was cancelled.
    template <typename Result>
    void RunOnWorker(std::function<Result()> search, std::function<void(const Result&)> deliver);

    std::unique_ptr<strong::Engine> m_strong; // made and used on the worker thread only
    std::atomic<int> m_strongThreads{0};
    QObject m_receiver; // posted results die with it
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    unsigned m_started = 0; // window thread only: a result of an earlier search is dropped
};
