#pragma once

// One game between two players from an opening, each move checked against
// the rules, ended by the arbiter or by a clock.

#include "arbiter.h"
#include "players.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace match {

// Either a fixed time a move, or a clock of `clock` for `moves` moves (0: no
// limit) for each side; neither: the players are bounded by their levels.
struct TimeControl {
    std::optional<std::chrono::milliseconds> perMove;
    std::optional<std::chrono::milliseconds> clock;
    int moves = 0;
};

// The time now, as the clocks read it (a steady clock unless a test gives its own).
using Now = std::function<std::chrono::steady_clock::time_point()>;

struct PlayedGame {
    fast::AbsoluteBoard start;
    std::vector<fast::Move> moves;
    GameEnd end;
};

// White's and Black's players play from `start` until the game ends.
PlayedGame PlayGame(const fast::AbsoluteBoard& start, Player& white, Player& black, ArbiterRules rules,
                    const TimeControl& time, const Now& now = {});

} // namespace match
