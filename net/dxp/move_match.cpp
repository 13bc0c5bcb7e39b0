/*
 * Translates moves between the rules' own form and the numbered MOVE message. Outgoing moves are
 * copied field by field. An incoming one is only looked up among the legal moves of the position,
 * so what ResolveMove returns comes from the move generator and not from the peer's numbers.
 */
#include "move_match.h"

#include "record/standard_notation.h"
#include "rules/half_turn.h"

#include <algorithm>
#include <vector>

namespace dxp {

namespace {

std::vector<int> SortedNumbers(const CapturedSquares& squares)
{
    std::vector<int> numbers;
    for (const CSquare& s : squares)
        numbers.push_back(StandardNumber(s));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Gives "32-28" for a plain move and "32x21 prenant 27" for a capture, for the refusal line.
std::string Named(const Move& move)
{
    std::string text = std::to_string(move.m_from) + (move.m_captured.empty() ? "-" : "x") + std::to_string(move.m_to);
    if (!move.m_captured.empty()) {
        text += " prenant";
        for (const int square : move.m_captured)
            text += " " + std::to_string(square);
    }
    return text;
}

} // namespace

Move MoveOf(const CMove& move, int seconds)
{
    Move message;
    // A time outside 0 to 9999 is sent as the nearest bound: 12000 seconds goes out as 9999.
    message.m_seconds = std::clamp(seconds, 0, 9999);
    message.m_from = StandardNumber(move.From());
    message.m_to = StandardNumber(move.To());
    for (const CSquare& s : move.m_captured)
        message.m_captured.push_back(StandardNumber(s));
    return message;
}

Parsed<CMove> ResolveMove(const Move& move, const Position& position)
{
    std::vector<int> captured(move.m_captured.begin(), move.m_captured.end());
    // Both lists are sorted because the message may name captures in another order: 27 18 and 18
    // 27 must match.
    std::sort(captured.begin(), captured.end());
    const MoveList legal = ComputeLegalMoves(position);
    const auto match = std::find_if(legal.begin(), legal.end(), [&](const CMove& m) {
        return StandardNumber(m.From()) == move.m_from && StandardNumber(m.To()) == move.m_to
               && SortedNumbers(m.m_captured) == captured;
    });
    if (match == legal.end())
        return Parsed<CMove>::Failure(Named(move) + " n'est pas un coup permis dans cette position");
    return Parsed<CMove>{*match, {}};
}

} // namespace dxp
