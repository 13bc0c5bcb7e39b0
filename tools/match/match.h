#pragma once

// A match: games between two engines from a list of openings, each opening
// played twice with the colours swapped, several games at once.

#include "elo.h"
#include "game.h"
#include "players.h"

#include <array>
#include <functional>
#include <vector>

namespace match {

struct MatchSettings {
    EngineChoice a;
    EngineChoice b;
    int games = 2;        // even: each opening with both colours
    int jobs = 1;         // games at once, each with its own engines
    PlayerConfig players; // for each engine of each game
    TimeControl time;
    ArbiterRules rules;
};

struct MatchGame {
    int number = 0;     // from 0, in the order the games are listed
    bool aWhite = true; // A has White
    PlayedGame game;

    // 1 when A won, 1/2 for a draw, 0 when A lost.
    [[nodiscard]] double ScoreOfA() const;
};

struct MatchResult {
    std::vector<MatchGame> games; // by number
    Tally tally;                  // from A's side
    std::array<int, kEndingCount> endings{};
};

// Game i plays opening (i / 2) % openings.size(), A white in the even
// games. `onGame` hears each game as it ends with the tally so far, from
// one thread at a time.
MatchResult RunMatch(const MatchSettings& settings, const std::vector<fast::AbsoluteBoard>& openings,
                     const std::function<void(const MatchGame&, const Tally&)>& onGame = {});

} // namespace match
