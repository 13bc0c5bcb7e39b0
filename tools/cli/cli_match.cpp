/*
 * Plays a match between two engines from the command line, or, given the positional word
 * `openings`, generates a file of starting positions. For a match, the arguments become one
 * MatchSettings, which goes with the shuffled openings to match::RunMatch; the tally, score, Elo
 * text and endings are printed from what comes back. Missing or contradictory arguments and failed
 * file reads or writes end in a UsageError. Results go to stdout, while progress and timing go to
 * stderr, so redirected output holds results alone.
 */
#include "cli.h"

#include "egtb/egtb.h"
#include "record/whole_file.h"
#include "rules/level.h"
#include "tools/match/game_pdn.h"
#include "tools/match/match.h"
#include "tools/match/openings.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

// A missing option and an unparsable one get separate messages, both naming the option. RunMatch
// asks for --a first, so that is the one reported when both are missing.
match::EngineChoice EngineOrThrow(const Arguments& arguments, std::string_view name)
{
    const auto text = arguments.Value(name);
    if (!text)
        throw UsageError("match needs " + std::string(name) + " ENGINE");
    const auto choice = match::ParseEngine(*text);
    if (!choice)
        throw UsageError(std::string(name)
                         + " must be strong, strong:depth:D, strong:nodes:N, exact, exact-options"
                           " or level:L, not '"
                         + *text + "'");
    return *choice;
}

// The seed passes through an int, so `fallback` must itself lie within 0 to 2147483647; the
// callers pass 1 and 0.
std::uint64_t SeedOf(const Arguments& arguments, std::uint64_t fallback)
{
    return static_cast<std::uint64_t>(arguments.IntValue("--seed", static_cast<int>(fallback), 0, 2147483647));
}

// Reads settings.a and settings.b, so both engines must be set before the call. The result stays
// at its defaults only when neither engine needs time.
match::TimeControl TimeControlOf(const Arguments& arguments, const match::MatchSettings& settings)
{
    match::TimeControl time;
    const auto perMove = arguments.Value("--time-per-move");
    const auto minutes = arguments.Value("--time");
    if (perMove && minutes)
        throw UsageError("--time-per-move and --time exclude each other");
    if (perMove)
        time.perMove = SecondsOf(*perMove, "--time-per-move");
    if (minutes) {
        time.clock = std::chrono::minutes(ParseInt(*minutes, "--time", 1, 999));
        time.moves = arguments.IntValue("--moves", 0, 0, 999);
    } else if (arguments.Value("--moves")) {
        // Reached whenever --time is absent, so `--time-per-move 2 --moves 40` is refused as well
        // as --moves alone.
        throw UsageError("--moves goes with --time MIN");
    }
    if (!perMove && !minutes && (match::NeedsTime(settings.a) || match::NeedsTime(settings.b)))
        throw UsageError("a timed engine needs --time-per-move S or --time MIN --moves N");
    return time;
}

// Both a file that cannot be read and one that cannot be parsed are reported under the path the
// user gave.
std::vector<fast::AbsoluteBoard> OpeningsOf(const Arguments& arguments)
{
    const auto path = arguments.Value("--openings");
    if (!path)
        return match::DefaultOpenings();
    const auto text = ReadWholeFile(*path);
    if (!text)
        throw UsageError(*path + ": " + text.m_error);
    const auto openings = match::ReadOpenings(*text.m_value);
    if (!openings)
        throw UsageError(*path + ": " + openings.m_error);
    return *openings.m_value;
}

// Takes a fraction, not a percentage: 0.625 gives "62.5%", and a full score gives "100.0%", well
// within the 16 bytes.
std::string Percent(double score)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * score);
    return text;
}

// Three wins, two draws and one loss give "+3 =2 -1".
std::string TallyText(const match::Tally& tally)
{
    return "+" + std::to_string(tally.wins) + " =" + std::to_string(tally.draws) + " -" + std::to_string(tally.losses);
}

std::string EndingsText(const std::array<int, match::kEndingCount>& endings)
{
    std::string text;
    // The index doubles as the Ending value, so the enumerators must run from 0 to kEndingCount -
    // 1. Endings that did not occur are skipped, and the comma is added only once something
    // precedes it.
    for (int i = 0; i < match::kEndingCount; ++i)
        if (const int count = endings[static_cast<std::size_t>(i)]; count > 0)
            text += (text.empty() ? "" : ", ") + std::string(match::EndingName(static_cast<match::Ending>(i))) + ' '
                    + std::to_string(count);
    return text;
}

std::string AllPdn(const match::MatchResult& result, const match::MatchSettings& settings)
{
    std::string text;
    for (const match::MatchGame& game : result.games) {
        match::GameNames names;
        // Engine a does not keep one colour through the match, so the names are assigned game by
        // game from aWhite.
        names.white = match::EngineName(game.aWhite ? settings.a : settings.b);
        names.black = match::EngineName(game.aWhite ? settings.b : settings.a);
        names.round = game.number + 1;
        text += match::PdnOf(game.game, names) + '\n';
    }
    return text;
}

// `velmor-cli match openings`: the openings file, its making command in its head.
int RunOpenings(const Arguments& arguments)
{
    match::OpeningSearch search;
    search.count = arguments.IntValue("--count", 200, 1, 100000);
    search.plies = arguments.IntValue("--plies", 6, 0, 40);
    search.level = arguments.IntValue("--level", 12, kMinLevel, kMaxLevel);
    search.seed = SeedOf(arguments, 1);
    const auto out = arguments.Value("--out");
    if (!out)
        throw UsageError("match openings needs --out FILE");
    // The carriage return redraws the counter on one line; the newline after the call ends that
    // line.
    const auto openings = match::GenerateOpenings(
        search, [&](int found) { std::cerr << "\ropenings: " << found << '/' << search.count << std::flush; });
    std::cerr << '\n';
    // Built from the parsed values, so defaults the user never typed are recorded too.
    std::string text = "# velmor-cli match openings --count " + std::to_string(search.count) + " --plies "
                       + std::to_string(search.plies) + " --seed " + std::to_string(search.seed) + " --level "
                       + std::to_string(search.level) + "\n# " + std::to_string(search.plies)
                       + " random plies from the start: even material, no capture pending, scored 0 by the exact"
                         " search at that level (options off), no two alike.\n";
    for (const fast::AbsoluteBoard& opening : openings)
        text += match::FenOf(opening) + '\n';
    if (const FileOutcome written = WriteWholeFile(*out, text); !written)
        throw UsageError(*out + ": " + written.m_error);
    std::cout << "openings: " << openings.size() << " written to " << *out << '\n';
    // A shortfall is reported by the exit code alone: if 150 openings are found for --count 200,
    // those 150 are still written and the command returns 1.
    return openings.size() == static_cast<std::size_t>(search.count) ? 0 : 1;
}

} // namespace

int RunMatch(std::span<char* const> args)
{
    // One option list serves both modes: RunOpenings reads --count, --plies, --level, --seed and
    // --out from these same arguments.
    const Arguments arguments(args,
                              {"--a", "--b", "--games", "--time-per-move", "--time", "--moves", "--openings", "--jobs",
                               "--threads", "--hash", "--pdn", "--egtb", "--max-plies", "--seed", "--count", "--plies",
                               "--level", "--out"},
                              {});
    // Handled before the engines are read, so `match openings` needs neither --a nor --b.
    if (!arguments.Positional().empty()) {
        if (arguments.Positional().front() != "openings" || arguments.Positional().size() > 1)
            throw UsageError("unknown match command '" + arguments.Positional().front() + "'");
        return RunOpenings(arguments);
    }
    match::MatchSettings settings;
    settings.a = EngineOrThrow(arguments, "--a");
    settings.b = EngineOrThrow(arguments, "--b");
    settings.games = arguments.IntValue("--games", 2, 2, 100000);
    if (settings.games % 2 != 0)
        throw UsageError("--games must be even: each opening is played with both colours");
    settings.jobs = arguments.IntValue("--jobs", 1, 1, 256);
    settings.players.threads = arguments.IntValue("--threads", 1, 1, 256);
    settings.players.hashMegabytes = arguments.IntValue("--hash", 32, 1, 65536);
    settings.time = TimeControlOf(arguments, settings);
    settings.rules.maxPlies = arguments.IntValue("--max-plies", 300, 1, 100000);
    // Declared outside the `if` because settings keeps two pointers to it; it must live until
    // match::RunMatch returns.
    egtb::Tables tables;
    if (const auto dir = arguments.Value("--egtb")) {
        tables = egtb::Tables::Open(*dir);
        settings.players.tables = &tables;
        settings.rules.tables = &tables;
    }
    const auto openings = match::Shuffled(OpeningsOf(arguments), SeedOf(arguments, 0));
    const auto pdn = arguments.Value("--pdn");

    const std::string a = match::EngineName(settings.a);
    const std::string b = match::EngineName(settings.b);
    const bool terminal = isatty(STDERR_FILENO) != 0;
    const auto start = std::chrono::steady_clock::now();
    // Incremented by the callback as a plain int, so calls to the callback must not overlap, even
    // with --jobs above 1.
    int done = 0;
    const match::MatchResult result =
        match::RunMatch(settings, openings, [&](const match::MatchGame&, const match::Tally& tally) {
            ++done;
            // On a terminal each report overwrites the last; otherwise each game gets its own
            // line, which keeps a log file readable.
            std::cerr << (terminal ? "\r" : "") << "match: " << done << '/' << settings.games << " games, " << a << ' '
                      << TallyText(tally) << ", score " << Percent(tally.Score()) << (terminal ? "" : "\n")
                      << std::flush;
        });
    if (terminal)
        std::cerr << '\n';
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::cout << "match: " << a << " - " << b << ", " << settings.games << " games from " << openings.size()
              << (openings.size() == 1 ? " opening\n" : " openings\n");
    std::cout << "result: " << TallyText(result.tally) << " (wins, draws, losses of " << a << ")\n";
    std::cout << "score: " << Percent(result.tally.Score()) << '\n';
    std::cout << match::EloText(match::EstimateElo(result.tally)) << '\n';
    std::cout << "endings: " << EndingsText(result.endings) << '\n';
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", elapsed.count());
    std::cerr << "time " << seconds << " s\n";
    // Written last, so when the PDN file cannot be written the result has already been printed.
    if (pdn)
        if (const FileOutcome written = WriteWholeFile(*pdn, AllPdn(result, settings)); !written)
            throw UsageError(*pdn + ": " + written.m_error);
    return 0;
}
