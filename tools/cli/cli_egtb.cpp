/*
 * Builds endgame tables, looks up single positions in them and times such lookups. RunEgtb picks
 * the command from the first word and each command parses the rest for itself. A build stays in
 * memory until every piece count has been verified, and is then saved and reported. Probing and
 * timing open the tables from a directory, the default one unless another is named, and refuse to
 * go on if it holds none. Bad arguments throw a UsageError, while a build that fails in its work
 * prints the reason and returns 1.
 */
#include "cli.h"

#include "egtb/egtb.h"
#include "engine/absolute_board.h"
#include "record/fen.h"

#include <chrono>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// From 1 to 12 threads: hardware_concurrency may return 0 when the number is unknown, and the
// upper bound applies only to this default, not to --threads.
int DefaultThreads() { return static_cast<int>(std::max(1U, std::min(12U, std::thread::hardware_concurrency()))); }

std::filesystem::path DirectoryOf(const Arguments& arguments, std::string_view option)
{
    const auto dir = arguments.Value(option);
    return dir ? std::filesystem::path(*dir) : egtb::Tables::DefaultDirectory();
}

// Builds, checks every position against its moves, and only then writes the files.
int RunBuild(std::span<char* const> args)
{
    const Arguments arguments(args, {"--pieces", "--out", "--threads"}, {});
    // Tested first because IntValue returns its fallback unchecked, and 0 pieces is outside the
    // range a build accepts.
    if (!arguments.Value("--pieces"))
        throw UsageError("egtb build needs --pieces N");
    const int pieces = arguments.IntValue("--pieces", 0, 1, 5);
    const int threads = arguments.IntValue("--threads", DefaultThreads(), 1, 256);
    const std::filesystem::path dir = DirectoryOf(arguments, "--out");

    // The report below reads pieces + 1 stamps from this list: solvedAt[0] is where the first
    // count starts and solvedAt[n] where count n ends. A change to when the callback runs would
    // shift these times or read past the end.
    std::vector<Clock::time_point> solvedAt;
    const Clock::time_point start = Clock::now();
    egtb::Tables tables;
    try {
        tables = egtb::Tables::Build(pieces, threads, [&](int) { solvedAt.push_back(Clock::now()); });
    } catch (const std::runtime_error& error) {
        std::cerr << "velmor-cli egtb build: " << error.what() << '\n';
        return 1;
    }
    std::vector<double> verifySeconds;
    for (int n = 1; n <= pieces; ++n) {
        const Clock::time_point verifyStart = Clock::now();
        // Any disagreement returns before Save, so this run leaves the directory as it was.
        if (const std::uint64_t wrong = tables.Verify(threads, n); wrong != 0) {
            std::cerr << "velmor-cli egtb build: " << wrong << " positions of " << n
                      << " pieces disagree with their moves; nothing written\n";
            return 1;
        }
        verifySeconds.push_back(SecondsBetween(verifyStart, Clock::now()));
    }
    if (!tables.Save(dir)) {
        std::cerr << "velmor-cli egtb build: cannot write the tables into " << dir.string() << '\n';
        return 1;
    }
    std::cout << std::fixed << std::setprecision(2);
    // Piece counts start at 1 and the vectors at 0: for n = 2 the build time runs from solvedAt[1]
    // to solvedAt[2], and the checking time is verifySeconds[1]. The file sizes are read from
    // disk, so this must follow the save.
    for (int n = 1; n <= pieces; ++n) {
        const egtb::Tables::Census census = tables.CensusOf(n);
        const auto index = static_cast<std::size_t>(n);
        std::cout << n << " pieces: " << census.Positions() << " positions (" << census.wins << " won, " << census.draws
                  << " drawn, " << census.losses << " lost, longest " << census.longest << " plies), built in "
                  << SecondsBetween(solvedAt[index - 1], solvedAt[index]) << " s on " << threads << " threads, "
                  << std::filesystem::file_size(egtb::Tables::FileOf(dir, n)) << " bytes on disk, verified in "
                  << verifySeconds[index - 1] << " s\n";
    }
    // Covers the checking and the saving as well as the build, so it exceeds the sum of the build
    // times.
    std::cout << "total " << SecondsBetween(start, Clock::now()) << " s, tables in " << dir.string() << '\n';
    return 0;
}

int RunProbe(std::span<char* const> args)
{
    const Arguments arguments(args, {"--fen", "--dir"}, {});
    const auto fen = arguments.Value("--fen");
    if (!fen)
        throw UsageError("egtb probe needs --fen FEN");
    const Parsed<Position> position = ParseFen(*fen, Colour::White);
    if (!position)
        throw UsageError(position.m_error);
    const std::filesystem::path dir = DirectoryOf(arguments, "--dir");
    const egtb::Tables tables = egtb::Tables::Open(dir);
    if (tables.MaxPieces() == 0)
        throw UsageError("no endgame tables in " + dir.string());
    // An empty result is reported as a position with too many pieces, with the largest number the
    // tables hold.
    const std::optional<egtb::Value> value = tables.Probe(fast::BoardOf(*position.m_value));
    if (!value)
        throw UsageError("the tables in " + dir.string() + " hold positions of at most "
                         + std::to_string(tables.MaxPieces()) + " pieces");
    // A draw is printed without a number; a win or a loss carries its plies.
    switch (value->wdl) {
    case egtb::Wdl::Win: std::cout << "win " << value->plies << '\n'; break;
    case egtb::Wdl::Loss: std::cout << "loss " << value->plies << '\n'; break;
    case egtb::Wdl::Draw: std::cout << "draw\n"; break;
    }
    return 0;
}

// Random boards of `pieces` pieces, men off their crowning rows.
std::vector<fast::AbsoluteBoard> RandomBoards(int pieces, std::size_t count)
{
    // The fixed seed gives the same boards on every run, so timings can be compared.
    std::uint64_t seed = 1;
    const auto next = [&seed](int below) {
        // Relies on unsigned arithmetic wrapping at 64 bits. The low bits of such a generator
        // repeat after short cycles, so the next line uses only the top 31, which also fit in an
        // int.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(below));
    };
    std::vector<fast::AbsoluteBoard> boards(count);
    for (fast::AbsoluteBoard& board : boards) {
        board.sideToMove = next(2) == 0 ? Colour::White : Colour::Black;
        // The order matters to the test below, which takes kind 0 for white men and kind 2 for
        // black men.
        fast::Bits* sets[4] = {&board.pieces.men[fast::kWhite], &board.pieces.kings[fast::kWhite],
                               &board.pieces.men[fast::kBlack], &board.pieces.kings[fast::kBlack]};
        // The counter moves only when a piece is placed, so a rejected draw is tried again with a
        // new square and a new kind.
        for (int placed = 0; placed < pieces;) {
            const int number = 1 + next(50);
            const int kind = next(4);
            const fast::Bits square = fast::BitAt(fast::BitOfSquareNumber(number));
            // A white man drawn for square 3 is rejected, since it would already have crowned
            // there, while a white king on 3 is kept. Black men are kept off 46 to 50 in the same
            // way.
            if ((board.pieces.Occupied() & square) != 0 || (kind == 0 && number <= 5) || (kind == 2 && number >= 46))
                continue;
            *sets[kind] |= square;
            ++placed;
        }
    }
    return boards;
}

// The cost of a probe, over random positions of the most pieces the tables hold.
int RunProbeBench(std::span<char* const> args)
{
    const Arguments arguments(args, {"--dir", "--probes"}, {});
    const std::filesystem::path dir = DirectoryOf(arguments, "--dir");
    const int probes = arguments.IntValue("--probes", 10'000'000, 1, 1'000'000'000);
    const Clock::time_point openStart = Clock::now();
    const egtb::Tables tables = egtb::Tables::Open(dir);
    // Opening is timed apart, so that its cost does not enter the time per probe.
    const double openSeconds = SecondsBetween(openStart, Clock::now());
    if (tables.MaxPieces() == 0)
        throw UsageError("no endgame tables in " + dir.string());
    // The 65536 boards are made before the clock starts. The loop goes round them again when there
    // are more probes than boards.
    const std::vector<fast::AbsoluteBoard> boards = RandomBoards(tables.MaxPieces(), 1 << 16);
    std::uint64_t wins = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < probes; ++i) {
        const auto value = tables.Probe(boards[static_cast<std::size_t>(i) % boards.size()]);
        // Counting and printing the wins makes use of each result, which keeps the optimiser from
        // dropping the probes being timed.
        wins += value && value->wdl == egtb::Wdl::Win ? 1 : 0;
    }
    const double seconds = SecondsBetween(start, Clock::now());
    // The time per probe includes the loop itself: 0.5 s for 10,000,000 probes prints as 50.0 ns.
    std::cout << std::fixed << std::setprecision(1) << "opened " << tables.MaxPieces() << " pieces in "
              << openSeconds * 1000 << " ms; " << probes << " probes of " << tables.MaxPieces()
              << " pieces: " << seconds * 1e9 / probes << " ns each (" << wins << " won)\n";
    return 0;
}

} // namespace

int RunEgtb(std::span<char* const> args)
{
    // The first word is read only if there is one; an empty list matches no command and ends in
    // the error below.
    const std::string_view action = args.empty() ? std::string_view{} : std::string_view{args[0]};
    if (action == "build")
        return RunBuild(args.subspan(1));
    if (action == "probe")
        return RunProbe(args.subspan(1));
    if (action == "bench")
        return RunProbeBench(args.subspan(1));
    throw UsageError("egtb needs build, probe or bench");
}
