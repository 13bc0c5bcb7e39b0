/*
 * Keeps the history of one game and decides whether it is over. Play appends the new board and
 * updates two counters, one for king moves without capture and one for plies in the current small
 * ending; Verdict only reads them, so asking twice changes nothing. Both counters start at 0 and
 * know only what passed through Play. Verdict's tests run in a fixed order, and the first that
 * holds names the ending.
 */
#include "arbiter.h"

#include "egtb/egtb.h"

#include <algorithm>
#include <bit>

namespace match {

namespace {

// These three limits are in plies, two to a move of each side: 25 moves make 50.
constexpr int kKingMoveLimit = 2 * 25;
constexpr int kThreeVsKingLimit = 2 * 16;
constexpr int kTwoVsKingLimit = 2 * 5;
constexpr int kManValue = 1;
constexpr int kKingValue = 3;
constexpr int kWinningLead = 2;

// Indexed by Ending's numeric value, so the texts must stay in the enum's order.
constexpr std::string_view kEndingNames[kEndingCount] = {
    "no move",
    "threefold repetition",
    "25 king moves",
    "16 moves, 3 vs king",
    "5 moves, 2 vs king",
    "endgame tables",
    "move limit",
    "ply limit",
    "time",
};

int Count(fast::Bits bits) { return std::popcount(bits); }

bool IsLoneKing(const fast::State& pieces, int side) { return pieces.men[side] == 0 && Count(pieces.kings[side]) == 1; }

// The small ending, if any, the position is in: one side has a lone king,
// the other at most three pieces with a king among them.
std::optional<Ending> SmallEnding(const fast::State& pieces)
{
    for (int side = 0; side < 2; ++side) {
        const int other = side ^ 1;
        if (!IsLoneKing(pieces, side) || pieces.kings[other] == 0)
            continue;
        const int strong = Count(pieces.Pieces(other));
        // A single piece counts here too, so king against king is also TwoVsKing.
        if (strong <= 2)
            return Ending::TwoVsKing;
        if (strong == 3)
            return Ending::ThreeVsKing;
    }
    return std::nullopt;
}

int SmallEndingLimit(Ending ending) { return ending == Ending::TwoVsKing ? kTwoVsKingLimit : kThreeVsKingLimit; }

int Material(const fast::State& pieces, int side)
{
    return kManValue * Count(pieces.men[side]) + kKingValue * Count(pieces.kings[side]);
}

std::optional<Colour> TablesWinner(egtb::Wdl wdl, Colour toMove)
{
    if (wdl == egtb::Wdl::Draw)
        return std::nullopt;
    return wdl == egtb::Wdl::Win ? toMove : Opposite(toMove);
}

} // namespace

std::string_view EndingName(Ending ending) { return kEndingNames[static_cast<int>(ending)]; }

std::optional<Colour> MaterialWinner(const fast::AbsoluteBoard& board)
{
    // A king and a man against two men is 4 - 2 = 2, enough to win; a king against two men is 3 -
    // 2 = 1, a draw.
    const int lead = Material(board.pieces, fast::kWhite) - Material(board.pieces, fast::kBlack);
    if (lead >= kWinningLead)
        return Colour::White;
    if (lead <= -kWinningLead)
        return Colour::Black;
    return std::nullopt;
}

Arbiter::Arbiter(const fast::AbsoluteBoard& start, const ArbiterRules& rules) : m_rules(rules), m_history{start} {}

void Arbiter::Play(const fast::Move& move)
{
    const fast::AbsoluteBoard before = Board();
    const int side = fast::SideIndex(before.sideToMove);
    const bool kingMove = (before.pieces.kings[side] & fast::BitAt(move.from)) != 0;
    m_kingMovePlies = kingMove && move.captured == 0 ? m_kingMovePlies + 1 : 0;
    const fast::AbsoluteBoard after = fast::Play(before, move);
    const auto endingBefore = SmallEnding(before.pieces);
    const auto endingAfter = SmallEnding(after.pieces);
    // The ply that enters an ending counts 0, the next one 1. A capture that turns three against a
    // king into two changes the ending, so the shorter limit also starts from 0.
    m_smallEndingPlies = endingAfter && endingAfter == endingBefore ? m_smallEndingPlies + 1 : 0;
    m_history.push_back(after);
}

int Arbiter::MovesOf(Colour side) const
{
    const bool movesFirst = m_history.front().sideToMove == side;
    // After 3 plies the side that began has (3 + 1) / 2 = 2 moves, the other 3 / 2 = 1.
    return (Plies() + (movesFirst ? 1 : 0)) / 2;
}

std::optional<GameEnd> Arbiter::Verdict() const
{
    const fast::AbsoluteBoard& board = Board();
    fast::MoveStack moves;
    // Tested first, so a side without a move loses even when a draw rule or a limit holds as well.
    if (fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves) == 0)
        return GameEnd{Opposite(board.sideToMove), Ending::NoMove};
    // The tables come before the draw rules: a position they call won is a win even at its third
    // occurrence.
    if (m_rules.tables != nullptr)
        if (const auto value = m_rules.tables->Probe(board))
            return GameEnd{TablesWinner(value->wdl, board.sideToMove), Ending::Tables};
    if (std::count(m_history.begin(), m_history.end(), board) >= 3)
        return GameEnd{std::nullopt, Ending::Repetition};
    if (m_kingMovePlies >= kKingMoveLimit)
        return GameEnd{std::nullopt, Ending::KingMoves};
    if (const auto ending = SmallEnding(board.pieces); ending && m_smallEndingPlies >= SmallEndingLimit(*ending))
        return GameEnd{std::nullopt, *ending};
    // If White began and the limit is 40, Black has 39 moves at ply 79, so the game stops at ply
    // 80 with 40 each.
    if (m_rules.moveLimit && MovesOf(board.sideToMove) >= *m_rules.moveLimit)
        return GameEnd{MaterialWinner(board), Ending::MoveLimit};
    if (Plies() >= m_rules.maxPlies)
        return GameEnd{MaterialWinner(board), Ending::PlyLimit};
    return std::nullopt;
}

} // namespace match
