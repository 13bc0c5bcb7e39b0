#pragma once

// One game of training data: from the start position, a few random plies
// so that games differ, then the moves of whoever plays (the exact engine,
// the strong one), to the end by the rules or to a ply limit; its quiet
// positions (the side to move has no capture), each with the result.

#include "training_data.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace pattern {

struct GameRules {
    int minRandomPlies = 4;
    int maxRandomPlies = 10;
    int skipPlies = 2;     // recorded from this many plies after the random opening
    int maxPlies = 300;    // then judged on material
    int winningMargin = 2; // men (a king 3) ahead to be judged the winner at the ply limit
};

// How a game ended, for the generator's summary.
enum class Ending { NoMove, Repetition, KingMoves, LoneKing, PlyLimit, Count };
inline constexpr const char* kEndingNames[] = {"no move", "repetition", "25 king moves", "lone king", "ply limit"};

struct PlayedGame {
    std::vector<Record> records;
    Result result = Result::Draw;
    Ending ending = Ending::PlyLimit;
};

// The move to play: given the position, the game's earlier positions, and
// its legal moves (`count` of them, at the bottom of the stack).
using ChooseMove = std::function<fast::Move(const fast::AbsoluteBoard&, std::span<const fast::AbsoluteBoard>,
                                            const fast::MoveStack&, std::size_t)>;

// The plies after which the rules call a lone king's ending a draw: 16
// moves each against three pieces with a king, 5 against two or fewer;
// none when the board is not such an ending.
std::optional<int> LoneKingLimit(const fast::State& s);

// The game numbered `game` of the run seeded `seed` (its random plies
// depend on both only). The draws are the rules' own: a position seen
// three times, 25 moves of each side with kings only and no capture, a lone
// king's ending held long enough.
PlayedGame PlayGame(const ChooseMove& choose, const GameRules& rules, std::uint32_t game, std::uint64_t seed);

} // namespace pattern
