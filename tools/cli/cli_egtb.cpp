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
    if (!arguments.Value("--pieces"))
        throw UsageError("egtb build needs --pieces N");
    const int pieces = arguments.IntValue("--pieces", 0, 1, 5);
    const int threads = arguments.IntValue("--threads", DefaultThreads(), 1, 256);
    const std::filesystem::path dir = DirectoryOf(arguments, "--out");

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
    for (int n = 1; n <= pieces; ++n) {
        const egtb::Tables::Census census = tables.CensusOf(n);
        const auto index = static_cast<std::size_t>(n);
        std::cout << n << " pieces: " << census.Positions() << " positions (" << census.wins << " won, " << census.draws
                  << " drawn, " << census.losses << " lost, longest " << census.longest << " plies), built in "
                  << SecondsBetween(solvedAt[index - 1], solvedAt[index]) << " s on " << threads << " threads, "
                  << std::filesystem::file_size(egtb::Tables::FileOf(dir, n)) << " bytes on disk, verified in "
                  << verifySeconds[index - 1] << " s\n";
    }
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
    const std::optional<egtb::Value> value = tables.Probe(fast::BoardOf(*position.m_value));
    if (!value)
        throw UsageError("the tables in " + dir.string() + " hold positions of at most "
                         + std::to_string(tables.MaxPieces()) + " pieces");
    switch (value->wdl) {
    case egtb::Wdl::Win: std::cout << "win " << value->plies << '\n'; break;
    case egtb::Wdl::Loss: std::cout << "loss " << value->plies << '\n'; break;
    case egtb::Wdl::Draw: std::cout << "draw\n"; break;
    }
    return 0;
}

} // namespace

int RunEgtb(std::span<char* const> args)
{
    const std::string_view action = args.empty() ? std::string_view{} : std::string_view{args[0]};
    if (action == "build")
        return RunBuild(args.subspan(1));
    if (action == "probe")
        return RunProbe(args.subspan(1));
    throw UsageError("egtb needs build or probe");
}
