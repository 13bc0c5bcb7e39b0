/*
 * Chooses a move by running one search per worker over a shared transposition table. Think lists
 * the root moves, answers at once when there are none or just one, and otherwise runs worker 0 on
 * the calling thread and the rest on threads of their own. The limits, the stop flag and the depth
 * reports go to worker 0 alone, and the answer is its result. The table and workers belong to the
 * engine and outlive a search; NewGame clears them.
 */
#include "strong_engine.h"

#include "egtb/egtb.h"
#include "pattern/evaluate.h"
#include "strong/search.h"
#include "strong/time_manager.h"
#include "strong/transposition.h"

#include <algorithm>
#include <bit>
#include <thread>

namespace strong {

namespace {

// The moves of the side to move, a capture reached by two routes listed once.
std::vector<fast::Move> RootMovesOf(const fast::AbsoluteBoard& board)
{
    fast::MoveStack generated;
    const std::size_t n =
        fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, generated);
    std::vector<fast::Move> moves;
    // Keeps the first of equal moves in the generator's order. A lone capture with two routes thus
    // leaves one move, which Think plays without searching.
    for (std::size_t i = 0; i < n; ++i)
        if (std::find(moves.begin(), moves.end(), generated[i]) == moves.end())
            moves.push_back(generated[i]);
    return moves;
}

// Whether `after` can follow `before` by a king's quiet move: the same men
// on both sides and no piece taken.
bool KingMoveBetween(const fast::AbsoluteBoard& before, const fast::AbsoluteBoard& after)
{
    // Equal men on both sides rule out man moves, promotions and captured men; the total count
    // then rules out a captured king.
    return before.sideToMove != after.sideToMove && before.pieces.men[0] == after.pieces.men[0]
           && before.pieces.men[1] == after.pieces.men[1]
           && std::popcount(before.pieces.Occupied()) == std::popcount(after.pieces.Occupied());
}

// The most game positions kept for the repetitions.
constexpr std::size_t kMostEarlier = 256;

// The keys of the game's positions that the root can still repeat: those
// after its last man move or capture, oldest first.
std::vector<Key> RepeatableKeys(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier)
{
    std::size_t first = earlier.size();
    const fast::AbsoluteBoard* next = &board;
    // Walks back from the root until a step is not a quiet king move. With five earlier positions
    // and a capture played from earlier[2], `first` stops at 3 and the keys are those of 3 and 4.
    while (first > 0 && earlier.size() - first < kMostEarlier && KingMoveBetween(earlier[first - 1], *next)) {
        --first;
        next = &earlier[first];
    }
    std::vector<Key> keys;
    for (std::size_t i = first; i < earlier.size(); ++i)
        keys.push_back(KeyOf(earlier[i].pieces, fast::SideIndex(earlier[i].sideToMove)));
    return keys;
}

} // namespace

struct Engine::Impl {
    explicit Impl(const Config& c)
        : config(c), table(static_cast<std::size_t>(std::max(c.hashMegabytes, 1))),
          weights(c.weights != nullptr ? *c.weights : pattern::Weights::Shipped())
    {
        // Even with zero or negative `threads` there is one worker, since Think uses workers[0]
        // unconditionally.
        for (int i = 0; i < std::max(config.threads, 1); ++i)
            workers.push_back(std::make_unique<Worker>(i));
    }

    Config config;
    TranspositionTable table;
    // A reference, not a copy: weights given in Config must outlive the engine.
    const pattern::Weights& weights;
    std::vector<std::unique_ptr<Worker>> workers;
};

Engine::Engine(const Config& config) : m_impl(std::make_unique<Impl>(config)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Engine::~Engine() = default;

void Engine::NewGame()
{
    m_impl->table.Clear();
    for (const auto& w : m_impl->workers)
        w->Clear();
}

Thought Engine::Think(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                      const Limits& limits, const std::atomic<bool>* stop,
                      const std::function<void(const DepthReport&)>& onDepth)
{
    const Clock::time_point start = Clock::now();
    Thought thought;
    const std::vector<fast::Move> moves = RootMovesOf(board);
    if (moves.empty())
        return thought;
    // A forced move costs no thinking time: score, depth and nodes stay 0 and `onDepth` is not
    // called.
    if (moves.size() == 1) {
        thought.best = moves[0];
        thought.pv = moves;
        return thought;
    }

    Impl& impl = *m_impl;
    // Done before any helper starts, because the generation is a plain field that the threads'
    // stores read.
    impl.table.NewSearch();
    const std::vector<Key> earlierKeys = RepeatableKeys(board, earlier);
    const egtb::Tables* tables = impl.config.tables;
    SearchContext context{impl.table,  impl.weights,
                          tables,      tables != nullptr ? tables->MaxPieces() : 0,
                          earlierKeys, static_cast<int>(earlierKeys.size())};

    const TimeManager time(limits, start);
    const auto totalNodes = [&impl] {
        std::uint64_t sum = 0;
        for (const auto& w : impl.workers)
            sum += w->Nodes();
        return sum;
    };
    MainControl main{limits, time, stop, totalNodes, &onDepth};

    std::vector<std::thread> helpers;
    // `i` is captured by value since the loop goes on changing it; the rest is by reference.
    for (std::size_t i = 1; i < impl.workers.size(); ++i)
        helpers.emplace_back([&, i] { impl.workers[i]->Run(context, board, moves, nullptr); });
    const SearchResult result = impl.workers[0]->Run(context, board, moves, &main);
    // The helpers use `context`, `board` and `moves` by reference, so they must end before this
    // frame does. Joining first also makes the node total below final.
    for (std::thread& t : helpers)
        t.join();

    thought.best = result.best;
    thought.score = result.score;
    thought.depth = result.depth;
    thought.pv = result.pv;
    thought.nodes = totalNodes();
    thought.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    thought.stopped = main.callerStopped;
    return thought;
}

} // namespace strong
