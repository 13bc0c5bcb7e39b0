/*
 * Plays one training game from the start position and labels its quiet positions with the final
 * result. PlayGame takes its first plies at random and the rest from the caller's choice, and
 * after each move tests the draw rules on the board just reached; a side left without a move
 * loses. Records are stored with a provisional draw and get the real result after the loop, since
 * it is unknown while they are collected.
 */
#include "self_play.h"

#include <algorithm>
#include <bit>
#include <random>

namespace pattern {

namespace {

// A king counts as three men, so a king against three men is a lead of 0. With a margin of 2,
// leads of -1, 0 and 1 are draws.
Result JudgedOnMaterial(const fast::State& s, int margin)
{
    const auto material = [&](int side) { return std::popcount(s.men[side]) + 3 * std::popcount(s.kings[side]); };
    const int lead = material(fast::kWhite) - material(fast::kBlack);
    return lead >= margin ? Result::WhiteWon : lead <= -margin ? Result::BlackWon : Result::Draw;
}

} // namespace

std::optional<int> LoneKingLimit(const fast::State& s)
{
    // Both sides are tried as the lone king. King against king fits too: pieces is 1, so the limit
    // is 10 plies.
    for (int lone = 0; lone < 2; ++lone) {
        const int other = lone ^ 1;
        if (s.men[lone] != 0 || std::popcount(s.kings[lone]) != 1 || s.kings[other] == 0)
            continue;
        const int pieces = std::popcount(s.Pieces(other));
        if (pieces <= 2)
            return 10;
        if (pieces == 3)
            return 32;
    }
    return std::nullopt;
}

PlayedGame PlayGame(const ChooseMove& choose, const GameRules& rules, std::uint32_t game, std::uint64_t seed)
{
    constexpr int kKingMovesLimit = 50;
    // The multiplication keeps runs apart: with a plain sum, seed 1 game 1 and seed 2 game 0 would
    // play the same random plies.
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ULL + game);
    // With 4 and 10 the remainder is 0 to 6, giving 4 to 10 plies. The maximum must not be below
    // the minimum.
    const int randomPlies =
        rules.minRandomPlies
        + static_cast<int>(random() % static_cast<std::uint64_t>(rules.maxRandomPlies - rules.minRandomPlies + 1));
    PlayedGame played;
    std::vector<fast::AbsoluteBoard> earlier;
    std::size_t sinceIrreversible = 0; // of `earlier`, the positions a repetition can reach
    fast::AbsoluteBoard board = fast::StartBoard();
    fast::MoveStack moves;
    int kingMoves = 0;
    int loneKingPlies = 0;
    bool over = false;
    const auto end = [&](Result result, Ending ending) {
        played.result = result;
        played.ending = ending;
        over = true;
    };
    for (int ply = 0; !over && ply < rules.maxPlies; ++ply) {
        moves.Resize(0);
        const int side = fast::SideIndex(board.sideToMove);
        const std::size_t count = fast::GenerateMoves(board.pieces, side, fast::kAbsolute, moves);
        if (count == 0) {
            end(side == fast::kWhite ? Result::BlackWon : Result::WhiteWon, Ending::NoMove);
            break;
        }
        if (ply >= randomPlies + rules.skipPlies && moves[0].count == 0)
            played.records.push_back({board, Result::Draw, static_cast<std::uint16_t>(ply), game});
        const fast::Move move = ply < randomPlies ? moves[random() % count] : choose(board, earlier, moves, count);
        // Read before the move is played, while the mover still stands on move.from. No earlier
        // position can recur after a capture or a man's move.
        const bool irreversible = move.count != 0 || (board.pieces.men[side] & fast::BitAt(move.from)) != 0;
        earlier.push_back(board);
        board = fast::Play(board, move);
        if (irreversible) {
            sinceIrreversible = earlier.size();
            kingMoves = 0;
        } else if (++kingMoves >= kKingMovesLimit)
            end(Result::Draw, Ending::KingMoves);
        const std::optional<int> loneKingLimit = LoneKingLimit(board.pieces);
        // A capture that leads into the ending leaves the count at 0; the next quiet ply makes it
        // 1.
        loneKingPlies = loneKingLimit && move.count == 0 ? loneKingPlies + 1 : 0;
        if (loneKingLimit && loneKingPlies >= *loneKingLimit)
            end(Result::Draw, Ending::LoneKing);
        // The current board is not yet in `earlier`, so two matches make its third appearance.
        const auto repeats =
            std::count(earlier.begin() + static_cast<std::ptrdiff_t>(sinceIrreversible), earlier.end(), board);
        if (repeats >= 2)
            end(Result::Draw, Ending::Repetition);
    }
    if (!over)
        end(JudgedOnMaterial(board.pieces, rules.winningMargin), Ending::PlyLimit);
    for (Record& r : played.records)
        r.result = played.result;
    return played;
}

} // namespace pattern
