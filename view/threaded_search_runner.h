#pragma once

#include "game/search_runner.h"

#include "engine/search_cache.h"
#include "strong/strong_engine.h"

#include <atomic>
#include <functional>
#include <memory>

// The strong engine in the window: `threads` threads, by default every core
// but one, which the window thread keeps, and a table of 64 MB.
strong::Config WindowStrongConfig(int threads = 0);

// Runs the search on a worker thread while the window thread waits in a
// local event loop, so the window still redraws and can be closed; closing
// sets the stop flag that the search checks. The strong engine runs there
// too, one engine kept for the game so its table carries from move to move.
class ThreadedSearchRunner : public ISearchRunner {
public:
    using SearchFunction = std::function<SearchOutcome(const Position&, const SearchSettings&, int threads,
                                                       const std::atomic<bool>* stop)>;

    // No function: the game's ComputerTurn, with a cache kept from one move to the next.
    explicit ThreadedSearchRunner(SearchFunction search = {});

    SearchOutcome Run(const Position& position, const SearchSettings& settings) override;
    // Always the game's TimedComputerTurn, on the same cache.
    SearchOutcome RunTimed(const Position& position, const SearchSettings& settings,
                           std::chrono::milliseconds allotted) override;
    strong::Thought RunStrong(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                              const strong::Limits& limits) override;
    void NewStrongGame() override;
    // The strong engine's threads, when it is made at its first search; 0: the default.
    void SetStrongThreads(int threads) { m_strongThreads = threads; }
    // The running search ends soon, and every later one at once.
    void Stop() { m_stop = true; }

private:
    // `search` on the worker thread, given the stop flag.
    SearchOutcome RunOnWorker(const std::function<SearchOutcome(const std::atomic<bool>* stop)>& search);
    fast::SearchCache& Cache();
    strong::Engine& StrongEngine();

    std::unique_ptr<fast::SearchCache> m_cache;
    std::unique_ptr<strong::Engine> m_strong;
    std::atomic<bool> m_strongNewGame{false};
    std::atomic<int> m_strongThreads{0};
    SearchFunction m_search;
    std::atomic<bool> m_stop{false};
};
