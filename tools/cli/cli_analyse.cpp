/*
 * Runs the analyse command: it reads one game from a PDN file, has the chosen engine judge it, and
 * writes the annotated game as PDN text. Options become settings first, then the game is loaded,
 * analysed, annotated and written to standard output or to the --out file. Bad options and files
 * that cannot be read or written end in a UsageError, whose message names the option or file at
 * fault.
 */
#include "cli.h"

#include "analysis/game_analysis.h"
#include "record/pdn.h"
#include "record/pdn_collection.h"
#include "record/whole_file.h"
#include "rules/level.h"

#include <iostream>

namespace {

analysis::Settings SettingsOf(const Arguments& arguments)
{
    analysis::Settings settings;
    // The engine is settled before the other options because --nodes and --level are each checked
    // against it below. "strong" assigns nothing and keeps the default of Settings.
    const std::string engine = arguments.Value("--engine").value_or("strong");
    if (engine == "exact")
        settings.engine = analysis::EngineKind::Exact;
    else if (engine != "strong")
        throw UsageError("--engine must be strong or exact");
    if (const auto time = arguments.Value("--time-per-move"))
        settings.timePerMove = SecondsOf(*time, "--time-per-move");
    if (const auto nodes = arguments.Value("--nodes")) {
        if (settings.engine != analysis::EngineKind::Strong)
            throw UsageError("--nodes is for the strong engine");
        // The upper bound stays below 2147483647, the largest 32-bit int, since ParseInt returns
        // an int.
        settings.nodes = static_cast<std::uint64_t>(ParseInt(*nodes, "--nodes", 1, 2000000000));
    }
    if (const auto level = arguments.Value("--level")) {
        if (settings.engine != analysis::EngineKind::Exact)
            throw UsageError("--level is for the exact engine");
        settings.level = ParseInt(*level, "--level", kMinLevel, kMaxLevel);
    }
    settings.threads = arguments.IntValue("--threads", 1, 1, 256);
    return settings;
}

GameRecord GameOfFile(const std::string& path, int number)
{
    const IndexOutcome indexed = IndexPdnFile(path);
    if (!indexed.m_collection)
        throw UsageError("cannot read '" + path + "': " + indexed.m_error);
    // Games are numbered from 1, and the caller's minimum of 1 keeps the subtraction below from
    // wrapping. With 3 games, 3 becomes index 2 and 4 is refused; an empty collection refuses even
    // 1.
    if (static_cast<std::size_t>(number) > indexed.m_collection->Size())
        throw UsageError("'" + path + "' holds " + std::to_string(indexed.m_collection->Size()) + " games, not "
                         + std::to_string(number));
    const auto index = static_cast<std::size_t>(number - 1);
    Parsed<GameRecord> game = ReadCollectionGame(path, indexed.m_collection->Game(index), Colour::White);
    if (!game)
        throw UsageError("game " + std::to_string(number) + ": " + game.m_error);
    return std::move(*game.m_value);
}

} // namespace

// analyse FILE.pdn [--game N] [--time-per-move S] [--engine strong|exact]
// [--nodes N] [--level L] [--threads T] [--out FILE]: the game annotated.
int RunAnalyse(std::span<char* const> args)
{
    const Arguments arguments(
        args, {"--game", "--time-per-move", "--engine", "--nodes", "--level", "--threads", "--out"}, {});
    if (arguments.Positional().size() != 1)
        throw UsageError("usage: analyse FILE.pdn [--game N] [--time-per-move S] [--engine strong|exact] [--out FILE]");
    const analysis::Settings settings = SettingsOf(arguments);
    const GameRecord game = GameOfFile(arguments.Positional()[0], arguments.IntValue("--game", 1, 1, 100000000));
    const analysis::GameAnalysis judged =
        analysis::AnalyseGame(game, settings, [](std::size_t done, std::size_t total) {
            // The carriage return redraws one progress line in place. It goes to stderr so that
            // PDN sent to stdout stays free of it.
            std::cerr << "\ranalyse: position " << done << "/" << total << std::flush;
        });
    std::cerr << '\n';
    const GameRecord annotated = analysis::Annotated(game, judged);
    const std::string text = WritePdn(annotated, TagsOf(annotated, PdnTags{}));
    const auto out = arguments.Value("--out");
    if (!out) {
        std::cout << text;
        return 0;
    }
    const FileOutcome written = WriteWholeFile(*out, text);
    if (!written)
        throw UsageError("cannot write '" + *out + "': " + written.m_error);
    return 0;
}
