/*
 * Runs the strong engine from the command line, either on one position or as a benchmark over a
 * list. Options become a Config and Limits, the position is converted by fast::BoardOf, and Think
 * returns a Thought with the best move, node count and time. Moves and node counts go to stdout,
 * while the closing times and rates go to stderr.
 */
#include "cli.h"

#include "engine/absolute_board.h"
#include "rules/notation.h"
#include "strong/strong_engine.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

strong::Config ConfigFrom(const Arguments& arguments)
{
    strong::Config config;
    config.threads = arguments.IntValue("--threads", 1, 1, 256);
    config.hashMegabytes = arguments.IntValue("--hash", config.hashMegabytes, 1, 65536);
    return config;
}

// --time S (seconds, fractions allowed) as milliseconds.
std::optional<std::chrono::milliseconds> SecondsFrom(const Arguments& arguments, std::string_view name)
{
    const auto text = arguments.Value(name);
    if (!text)
        return std::nullopt;
    try {
        // stod stops at the first character it cannot use, so used must equal the whole length:
        // "2s" uses 1 of 2 characters and is refused. The range test also refuses NaN and
        // infinity, and 0.25 gives 250 ms. A throw from stod ends in the same UsageError.
        std::size_t used = 0;
        const double seconds = std::stod(*text, &used);
        if (used == text->size() && seconds > 0 && seconds < 1e6)
            return std::chrono::milliseconds(std::llround(seconds * 1000));
    } catch (const std::exception&) {
    }
    throw UsageError(std::string(name) + " must be a number of seconds, not '" + *text + "'");
}

// Each move brings its own leading space, so the text can follow "pv" directly and an empty line
// adds nothing.
std::string LineText(const std::vector<fast::Move>& line)
{
    std::string text;
    for (const fast::Move& m : line)
        text += ' ' + fast::MoveText(m);
    return text;
}

// Flushed at each depth so that a program reading through a pipe sees the report at once.
void PrintDepth(const strong::DepthReport& report)
{
    std::cout << "depth " << report.depth << " score " << report.score << " nodes " << report.nodes << " time "
              << report.time.count() << " pv" << LineText(report.pv) << '\n'
              << std::flush;
}

// The time is raised to at least 1 ms, which avoids a division by zero: 500 nodes in 0 ms count as
// 500000 nodes/s.
double Rate(std::uint64_t nodes, std::chrono::milliseconds time)
{
    return static_cast<double>(nodes) * 1000.0 / static_cast<double>(std::max<std::int64_t>(time.count(), 1));
}

} // namespace

int RunStrongSearch(const Position& position, const Arguments& arguments)
{
    strong::Limits limits;
    limits.moveTime = SecondsFrom(arguments, "--time");
    if (const auto depth = arguments.Value("--depth"))
        limits.depth = ParseInt(*depth, "--depth", 1, 100);
    if (const auto nodes = arguments.Value("--nodes"))
        limits.nodes = static_cast<std::uint64_t>(ParseInt(*nodes, "--nodes", 1, 2000000000));
    // The limits may be combined, but at least one must be given.
    if (!limits.moveTime && !limits.depth && !limits.nodes)
        throw UsageError("search --engine strong needs --time S, --depth D or --nodes N");
    strong::Engine engine(ConfigFrom(arguments));
    const strong::Thought thought = engine.Think(fast::BoardOf(position), {}, limits, nullptr, PrintDepth);
    // Stays empty when the engine returns no best move, and "none" is then printed.
    std::optional<CMove> chosen;
    if (thought.best)
        chosen = fast::GameMoveOf(position, *thought.best);
    std::cout << "move " << (chosen ? FormatMove(*chosen) : std::string("none")) << '\n';
    std::cerr << "time " << thought.time.count() << " ms, " << Rate(thought.nodes, thought.time) << " nodes/s\n";
    return 0;
}

// Makes two passes over the positions: one to a fixed --depth, whose node counts add up to the
// printed total, and one limited by --time, which reports only depth and speed on stderr.
int RunStrongBench(std::span<const NamedPosition> positions, const Arguments& arguments)
{
    const int depth = arguments.IntValue("--depth", 11, 1, 100);
    const auto timed = SecondsFrom(arguments, "--time").value_or(std::chrono::milliseconds(1000));
    std::uint64_t total = 0;
    std::chrono::milliseconds time{0};
    for (const NamedPosition& p : positions) {
        // A fresh engine for each position: the count is the search's fingerprint.
        strong::Engine engine(ConfigFrom(arguments));
        strong::Limits limits;
        limits.depth = depth;
        const strong::Thought thought = engine.Think(fast::BoardOf(p.position), {}, limits);
        total += thought.nodes;
        time += thought.time;
        std::cout << p.name << " depth " << thought.depth << " nodes " << thought.nodes << " move "
                  << (thought.best ? fast::MoveText(*thought.best) : std::string("none")) << '\n';
        std::cerr << p.name << " time " << thought.time.count() << " ms, " << Rate(thought.nodes, thought.time)
                  << " nodes/s\n";
    }
    std::cout << "strong bench: " << total << " nodes\n";
    std::cerr << "time " << time.count() << " ms, " << Rate(total, time) << " nodes/s\n";
    for (const NamedPosition& p : positions) {
        // A new engine again, so that nothing kept from the fixed-depth pass helps the timed one.
        strong::Engine engine(ConfigFrom(arguments));
        strong::Limits limits;
        limits.moveTime = timed;
        const strong::Thought thought = engine.Think(fast::BoardOf(p.position), {}, limits);
        std::cerr << p.name << " in " << timed.count() << " ms: depth " << thought.depth << ", "
                  << Rate(thought.nodes, thought.time) << " nodes/s\n";
    }
    return 0;
}
