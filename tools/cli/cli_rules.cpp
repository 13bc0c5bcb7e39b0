/*
 * Prints new game files, legal moves and perft counts. RunMoves and RunPerft get their position
 * from StartPosition, which is handed the saved game of --file or nothing, and --side may replace
 * the side to move. RunNewGame builds its position from --human and, when given, a FEN. Results go
 * to stdout and perft's timing to stderr, so the counts can be compared between runs.
 */
#include "cli.h"

#include "engine/perft.h"
#include "rules/movegen.h"
#include "rules/notation.h"

#include <chrono>
#include <iostream>

namespace {

// An absent --file gives nullopt, while a named one goes to LoadGameOrThrow, so the caller can
// tell no file from a loaded game.
std::optional<SavedGame> OptionalGame(const Arguments& arguments)
{
    const auto file = arguments.Value("--file");
    if (!file)
        return std::nullopt;
    return LoadGameOrThrow(*file);
}

} // namespace

int RunNewGame(std::span<char* const> args)
{
    const Arguments arguments(args, {"--human", "--fen"}, {});
    const auto human = arguments.ColourValue("--human");
    if (!human)
        throw UsageError("newgame needs --human B|N");
    Position position;
    if (const auto fen = arguments.Value("--fen"))
        position = PositionFromFenOrThrow(*fen, *human);
    else
        position = Position::Initial(*human);
    std::cout << WriteGameFile(SavedGameOf(position, 3, 'n', 'n'));
    return 0;
}

int RunMoves(std::span<char* const> args)
{
    const Arguments arguments(args, {"--file", "--side"}, {});
    Position position = StartPosition(OptionalGame(arguments));
    // The side must be replaced before the moves are computed, since they are those of the side to
    // move.
    if (const auto side = arguments.ColourValue("--side"))
        position.SetSideToMove(*side);
    for (const CMove& move : ComputeLegalMoves(position))
        std::cout << FormatMove(MoveOnFileBoard(move, position.HumanColour())) << '\n';
    return 0;
}

int RunPerft(std::span<char* const> args)
{
    const Arguments arguments(args, {"--file", "--side"}, {"--unique", "--divide"});
    if (arguments.Positional().size() != 1)
        throw UsageError("perft needs one DEPTH");
    const int depth = ParseInt(arguments.Positional()[0], "DEPTH", 0, 64);
    // Counted on the file's board as it is written, the local player at the bottom.
    const std::optional<SavedGame> game = OptionalGame(arguments);
    const Position position = StartPosition(game);
    const Board board = game ? game->m_board : position.Squares();
    const bool unique = arguments.Flag("--unique");
    const Colour side = arguments.ColourValue("--side").value_or(position.SideToMove());
    const Colour human = position.HumanColour();

    const auto start = std::chrono::steady_clock::now();
    std::uint64_t total = 0;
    // Depth 0 has no root move to split, so it takes the plain count below; here depth - 1 would
    // become -1.
    if (arguments.Flag("--divide") && depth > 0) {
        for (const CMove& move : PerftRootMoves(board, side, human, unique)) {
            // Each root move is played on its own copy, leaving board intact for the next one. At
            // depth 3 each child is counted to depth 2 with the other side to move, and total is
            // the sum.
            Board child = board;
            ApplyMoveToBoard(child, move, side, human);
            const std::uint64_t count = Perft(child, Opposite(side), human, depth - 1, unique);
            std::cout << FormatMove(move) << ' ' << count << '\n';
            total += count;
        }
    } else {
        total = Perft(board, side, human, depth, unique);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cout << "perft " << depth << ' ' << total << '\n';
    std::cerr << "time " << elapsed.count() << " s\n";
    return 0;
}
