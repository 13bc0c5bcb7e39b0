/*
 * Runs one game as a loop of verdict, choice, legality check, clock and move. The arbiter holds
 * the boards, while the loop keeps each side's remaining time and the list of moves. It returns
 * only on the arbiter's verdict or a spent clock; an illegal choice throws instead of losing the
 * game.
 */
#include "game.h"

#include "exact_position.h"

#include <stdexcept>

namespace match {

namespace {

using std::chrono::milliseconds;

struct Clocks {
    milliseconds left[2];
};

TurnTime TimeOfTurn(const TimeControl& time, const Clocks& clocks, const Arbiter& arbiter, Colour side)
{
    TurnTime turn;
    turn.moveTime = time.perMove;
    if (time.clock) {
        turn.clockLeft = clocks.left[fast::SideIndex(side)];
        // Stays at 1 or more: PlayGame gives the arbiter the same number as its move limit, and
        // the verdict comes before the turn.
        if (time.moves > 0)
            turn.movesLeft = time.moves - arbiter.MovesOf(side);
    }
    return turn;
}

} // namespace

PlayedGame PlayGame(const fast::AbsoluteBoard& start, Player& white, Player& black, ArbiterRules rules,
                    const TimeControl& time, const Now& now)
{
    const Now clock = now ? now : Now([] { return std::chrono::steady_clock::now(); });
    if (time.clock && time.moves > 0)
        rules.moveLimit = time.moves;
    Arbiter arbiter(start, rules);
    Clocks clocks{{time.clock.value_or(milliseconds(0)), time.clock.value_or(milliseconds(0))}};
    PlayedGame game{start, {}, {}};
    for (;;) {
        // Asked before each turn, so a start that is already over gives a game without moves.
        if (const auto end = arbiter.Verdict()) {
            game.end = *end;
            return game;
        }
        const fast::AbsoluteBoard board = arbiter.Board();
        const Colour side = board.sideToMove;
        Player& player = side == Colour::White ? white : black;
        const auto before = clock();
        const fast::Move move = player.Choose(board, arbiter.Earlier(), TimeOfTurn(time, clocks, arbiter, side));
        if (!IsLegal(board, move))
            throw std::logic_error("a player chose " + fast::MoveText(move) + ", not a legal move");
        if (time.clock) {
            milliseconds& left = clocks.left[fast::SideIndex(side)];
            // The cast drops fractions of a millisecond: a turn of 12.9 ms costs 12.
            left -= std::chrono::duration_cast<milliseconds>(clock() - before);
            // Exactly 0 left loses too, and the late move is not added to the game.
            if (left <= milliseconds(0)) {
                game.end = {Opposite(side), Ending::Time};
                return game;
            }
        }
        arbiter.Play(move);
        game.moves.push_back(move);
    }
}

} // namespace match
