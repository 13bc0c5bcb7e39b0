/*
 * Plays a match's games on several threads and gathers them into one result. Workers draw game
 * numbers from a shared atomic counter, play without the lock, and take the mutex to enter a
 * finished game. After an exception no new game starts, those under way finish, and RunMatch
 * rethrows once the threads are joined.
 */
#include "match.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace match {

namespace {

void Count(Tally& tally, double score)
{
    if (score == 1)
        ++tally.wins;
    else if (score == 0)
        ++tally.losses;
    else
        ++tally.draws;
}

MatchGame PlayOne(const MatchSettings& settings, const std::vector<fast::AbsoluteBoard>& openings, int number)
{
    const auto a = MakePlayer(settings.a, settings.players);
    const auto b = MakePlayer(settings.b, settings.players);
    const bool aWhite = number % 2 == 0;
    // Games 0 and 1 share opening 0, games 2 and 3 opening 1; with 3 openings, game 6 is back at
    // opening 0.
    const fast::AbsoluteBoard& opening = openings[static_cast<std::size_t>(number / 2) % openings.size()];
    Player& white = aWhite ? *a : *b;
    Player& black = aWhite ? *b : *a;
    return {number, aWhite, PlayGame(opening, white, black, settings.rules, settings.time)};
}

} // namespace

double MatchGame::ScoreOfA() const
{
    if (!game.end.winner)
        return 0.5;
    // Two false sides also make a win for A: Black won and A had Black.
    return (*game.end.winner == Colour::White) == aWhite ? 1.0 : 0.0;
}

MatchResult RunMatch(const MatchSettings& settings, const std::vector<fast::AbsoluteBoard>& openings,
                     const std::function<void(const MatchGame&, const Tally&)>& onGame)
{
    if (openings.empty())
        throw std::invalid_argument("a match needs at least one opening");
    MatchResult result;
    result.games.resize(static_cast<std::size_t>(settings.games));
    std::atomic<int> next{0};
    std::mutex mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        for (int number = next++; number < settings.games; number = next++) {
            try {
                MatchGame played = PlayOne(settings, openings, number);
                const std::lock_guard lock(mutex);
                Count(result.tally, played.ScoreOfA());
                ++result.endings[static_cast<std::size_t>(played.game.end.ending)];
                result.games[static_cast<std::size_t>(number)] = std::move(played);
                if (onGame)
                    onGame(result.games[static_cast<std::size_t>(number)], result.tally);
            } catch (...) {
                // Unwinding has already released the lock taken in the try block, so taking it
                // again can't deadlock.
                const std::lock_guard lock(mutex);
                failure = std::current_exception();
                next = settings.games;
            }
        }
    };
    std::vector<std::jthread> workers;
    // Counts from 1 because the calling thread works too: 4 jobs add 3 threads, 1 or less add
    // none.
    for (int job = 1; job < std::max(1, settings.jobs); ++job)
        workers.emplace_back(work);
    work();
    // Destroying a jthread joins it, which must happen before failure and result are read without
    // the lock.
    workers.clear();
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

} // namespace match
