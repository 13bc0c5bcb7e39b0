#include "standard_notation.h"

#include "rules/half_turn.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// The landing squares between the first and the last, in order.
std::vector<CSquare> Interior(const CMove& move)
{
    if (move.m_path.size() < 3)
        return {};
    return {move.m_path.begin() + 1, move.m_path.end() - 1};
}

// `written` are landing squares of `move`'s route, in its order.
bool RouteGoesThrough(const CMove& move, const std::vector<CSquare>& written)
{
    const std::vector<CSquare> interior = Interior(move);
    auto next = interior.begin();
    for (const CSquare& square : written) {
        next = std::find(next, interior.end(), square);
        if (next == interior.end())
            return false;
        ++next;
    }
    return true;
}

// Moves with the same squares in the same order are one move, however often
// the generator lists it.
bool SameRoute(const CMove& a, const CMove& b) { return a.m_path == b.m_path && a.m_captured == b.m_captured; }

// The legal moves, one per route, that a text with these squares could mean.
MoveList Matching(const MoveList& legal, bool capture, const CSquare& from, const CSquare& to,
                  const std::vector<CSquare>& between)
{
    MoveList found;
    for (const CMove& m : legal) {
        if (m.IsCapture() != capture || !(m.From() == from) || !(m.To() == to) || !RouteGoesThrough(m, between))
            continue;
        if (std::none_of(found.begin(), found.end(), [&](const CMove& f) { return SameRoute(f, m); }))
            found.push_back(m);
    }
    return found;
}

// Two routes that take the same pieces from the same square to the same
// square leave the same board: the rules count them as one move, and other
// programs write such a capture by its ends alone.
bool SamePiecesTaken(const CMove& a, const CMove& b)
{
    const auto sorted = [](const CMove& m) {
        std::vector<int> squares;
        for (const CSquare& s : m.m_captured)
            squares.push_back(s.Index());
        std::sort(squares.begin(), squares.end());
        return squares;
    };
    return sorted(a) == sorted(b);
}

std::string Joined(const CSquare& from, const std::vector<CSquare>& between, const CSquare& to, char separator)
{
    const auto number = [&](const CSquare& s) { return std::to_string(StandardNumber(s)); };
    std::string text = number(from);
    for (const CSquare& s : between)
        text += separator + number(s);
    return text + separator + number(to);
}

// The fewest landing squares, earliest first, that leave `move` the only
// match; one or two almost always do, and the whole route always does.
std::vector<CSquare> TellingSquares(const CMove& move, const MoveList& legal)
{
    const auto alone = [&](const std::vector<CSquare>& between) {
        return Matching(legal, true, move.From(), move.To(), between).size() <= 1;
    };
    if (alone({}))
        return {};
    const std::vector<CSquare> interior = Interior(move);
    for (std::size_t i = 0; i < interior.size(); ++i)
        if (alone({interior[i]}))
            return {interior[i]};
    for (std::size_t i = 0; i < interior.size(); ++i)
        for (std::size_t j = i + 1; j < interior.size(); ++j)
            if (alone({interior[i], interior[j]}))
                return {interior[i], interior[j]};
    return interior;
}

struct MoveText {
    std::vector<int> m_numbers;
    bool m_capture = false;
};

std::optional<MoveText> SplitMoveText(std::string_view text)
{
    MoveText parsed;
    char separator = '\0';
    std::size_t pos = 0;
    while (true) {
        int number = 0;
        const auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), number);
        if (ec != std::errc() || number < kFirstSquareNumber || number > kLastSquareNumber)
            return std::nullopt;
        parsed.m_numbers.push_back(number);
        pos = static_cast<std::size_t>(end - text.data());
        if (pos == text.size())
            break;
        const char c = text[pos] == 'X' ? 'x' : text[pos];
        if ((c != '-' && c != 'x') || (separator != '\0' && c != separator))
            return std::nullopt;
        separator = c;
        ++pos;
    }
    parsed.m_capture = separator == 'x';
    // A simple move goes from one square to another; only a capture has landings between.
    if (parsed.m_numbers.size() < 2 || (!parsed.m_capture && parsed.m_numbers.size() != 2))
        return std::nullopt;
    return parsed;
}

} // namespace

int StandardNumber(const CSquare& square)
{
    if (!square.IsOnBoard() || !IsDarkSquare(square.m_row, square.m_col))
        return 0;
    return square.m_row * (kBoardSize / 2) + square.m_col / 2 + 1;
}

CSquare SquareOfNumber(int number)
{
    const int index = number - 1;
    const int row = index / (kBoardSize / 2);
    const int col = 2 * (index % (kBoardSize / 2)) + (row % 2 == 0 ? 1 : 0);
    return CSquare(row, col);
}

std::string StandardMoveText(const CMove& move, const MoveList& legal)
{
    if (!move.IsCapture())
        return Joined(move.From(), {}, move.To(), '-');
    return Joined(move.From(), TellingSquares(move, legal), move.To(), 'x');
}

Parsed<CMove> ResolveStandardMove(std::string_view text, const MoveList& legal)
{
    const std::string quoted(text);
    const std::optional<MoveText> parsed = SplitMoveText(text);
    if (!parsed)
        return Parsed<CMove>::Failure("\"" + quoted
                                      + "\" n'est pas un coup: des cases de 1 à 50 séparées par - (déplacement) "
                                        "ou par x (prise)");
    std::vector<CSquare> squares;
    for (const int n : parsed->m_numbers)
        squares.push_back(SquareOfNumber(n));
    const std::vector<CSquare> between(squares.begin() + 1, squares.end() - 1);
    const MoveList found = Matching(legal, parsed->m_capture, squares.front(), squares.back(), between);
    if (found.empty())
        return Parsed<CMove>::Failure(quoted + " n'est pas un coup permis dans cette position");
    const bool oneMove =
        std::all_of(found.begin(), found.end(), [&](const CMove& m) { return SamePiecesTaken(m, found.front()); });
    if (!oneMove) {
        // Sorted, so the message reads the same whichever side is at the
        // bottom: the list order of the moves follows the board as shown.
        std::vector<std::string> texts;
        for (const CMove& m : found)
            texts.push_back(Joined(m.From(), Interior(m), m.To(), 'x'));
        std::sort(texts.begin(), texts.end());
        std::string routes;
        for (const std::string& t : texts)
            routes += (routes.empty() ? "" : ", ") + t;
        return Parsed<CMove>::Failure(quoted + " peut désigner plusieurs prises (" + routes
                                      + "): indiquer les cases d'arrivée intermédiaires");
    }
    // Of routes that are one move, the same one whichever side is at the
    // bottom (the list order follows the board as shown): the first by its
    // whole route in standard numbers.
    const auto route = [&](const CMove& m) { return Joined(m.From(), Interior(m), m.To(), 'x'); };
    return Parsed<CMove>{*std::min_element(found.begin(), found.end(),
                                           [&](const CMove& a, const CMove& b) { return route(a) < route(b); }),
                         {}};
}
