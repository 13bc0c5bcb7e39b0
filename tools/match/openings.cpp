/*
 * Supplies start positions for matches: read from FEN text, built in, or found by random play, and
 * shuffled on request. GenerateOpenings plays random games of a set length and keeps the boards
 * that are new, quiet and balanced in a search. The search, the costly test, runs last, and
 * refused boards are remembered so that none is searched twice. Random numbers go into the games
 * alone, so the order of candidates depends on the seed and the length, not on the search.
 */
#include "openings.h"

#include "engine/search.h"
#include "engine/search_cache.h"
#include "engine/side_to_move.h"
#include "exact_position.h"
#include "record/fen.h"
#include "rules/split_mix.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace match {

namespace {

constexpr int kAttemptsPerOpening = 1000;
constexpr std::size_t kSearchCacheBytes = std::size_t{16} << 20;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // Lines are split at '\n', so text with CRLF ends leaves a '\r' here.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<fast::AbsoluteBoard> RandomGame(int plies, SplitMix& random)
{
    fast::AbsoluteBoard board = fast::StartBoard();
    for (int ply = 0; ply < plies; ++ply) {
        fast::MoveStack moves;
        const std::size_t count =
            fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves);
        // The side to move is stuck before all plies are played; for GenerateOpenings this uses up
        // an attempt.
        if (count == 0)
            return std::nullopt;
        board = fast::Play(board, moves[random.Below(count)]);
    }
    return board;
}

// Even material and no capture to make: the game starts from a quiet position.
bool IsQuiet(const fast::AbsoluteBoard& board)
{
    const auto material = [&](int side) {
        return std::popcount(board.pieces.men[side]) + 3 * std::popcount(board.pieces.kings[side]);
    };
    return material(fast::kWhite) == material(fast::kBlack)
           && !fast::HasCapture(board.pieces, fast::SideIndex(board.sideToMove));
}

bool IsBalanced(const fast::AbsoluteBoard& board, int level, fast::SearchCache& cache)
{
    SearchSettings settings;
    settings.m_level = level;
    const SearchOutcome outcome = SideToMoveTurn(PositionOf(board), settings, 1, nullptr, &cache);
    // Passes only if the search chose a move and its result is exactly 0.
    return outcome.m_chosen && outcome.m_result == 0;
}

bool Contains(const std::vector<fast::AbsoluteBoard>& boards, const fast::AbsoluteBoard& board)
{
    return std::find(boards.begin(), boards.end(), board) != boards.end();
}

} // namespace

Parsed<std::vector<fast::AbsoluteBoard>> ReadOpenings(std::string_view text)
{
    std::vector<fast::AbsoluteBoard> openings;
    int number = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error is the line's place in the
        // text.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // A last line without a newline consumes all that is left, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const Parsed<Position> position = ParseFen(line, Colour::White);
        if (!position)
            return Parsed<std::vector<fast::AbsoluteBoard>>::Failure("line " + std::to_string(number) + ": "
                                                                     + position.m_error);
        openings.push_back(fast::BoardOf(*position.m_value));
    }
    if (openings.empty())
        return Parsed<std::vector<fast::AbsoluteBoard>>::Failure("no opening in it");
    return {std::move(openings), {}};
}

std::vector<fast::AbsoluteBoard> DefaultOpenings()
{
    // If the built-in text can't be read, the start board stands in, so the list is never empty.
    const auto openings = ReadOpenings(DefaultOpeningsText());
    return openings ? *openings.m_value : std::vector{fast::StartBoard()};
}

std::string FenOf(const fast::AbsoluteBoard& board) { return WriteFen(PositionOf(board)); }

std::vector<fast::AbsoluteBoard> GenerateOpenings(const OpeningSearch& search, const std::function<void(int)>& onFound)
{
    SplitMix random(search.seed);
    fast::SearchCache cache(kSearchCacheBytes);
    std::vector<fast::AbsoluteBoard> kept;
    std::vector<fast::AbsoluteBoard> refused;
    // Repeats and refusals use up attempts too: 20 openings allow 20 * 1000 = 20000, after which
    // fewer than asked for are returned.
    for (int attempt = 0; std::cmp_less(kept.size(), search.count) && attempt < search.count * kAttemptsPerOpening;
         ++attempt) {
        const auto board = RandomGame(search.plies, random);
        if (!board || Contains(kept, *board) || Contains(refused, *board))
            continue;
        if (!IsQuiet(*board) || !IsBalanced(*board, search.level, cache)) {
            refused.push_back(*board);
            continue;
        }
        kept.push_back(*board);
        if (onFound)
            onFound(static_cast<int>(kept.size()));
    }
    return kept;
}

std::vector<fast::AbsoluteBoard> Shuffled(std::vector<fast::AbsoluteBoard> openings, std::uint64_t seed)
{
    // Seed 0 keeps the given order.
    if (seed == 0)
        return openings;
    SplitMix random(seed);
    // A Fisher-Yates shuffle from the end: with 4 openings, place 3 is swapped with one of 0 to 3,
    // then place 2 with one of 0 to 2, then place 1 with 0 or 1. A place may be swapped with
    // itself.
    for (std::size_t i = openings.size(); i > 1; --i)
        std::swap(openings[i - 1], openings[random.Below(i)]);
    return openings;
}

} // namespace match
