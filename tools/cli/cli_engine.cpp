#include "cli.h"

#include "engine/search.h"
#include "engine/search_cache.h"
#include "engine/side_to_move.h"
#include "record/pdn.h"
#include "reference/reference.h"
#include "rules/movegen.h"
#include "rules/notation.h"

#include <algorithm>
#include <cmath>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

// The saved game supplies the defaults and the command line wins over them, option by option. With
// a saved level of 4, --level 7 gives 7 and no --level gives 4; the two style options are likewise
// replaced only when their own switch is present.
SearchSettings SettingsFrom(const SavedGame& game, const Arguments& arguments)
{
    SearchSettings settings;
    settings.m_humanColour = game.m_humanColour;
    settings.m_level = arguments.IntValue("--level", game.m_level, kMinLevel, kMaxLevel);
    settings.m_options = OptionsOfCodes(game.m_aggressive, game.m_defensive);
    if (const auto on = arguments.OnOffValue("--aggressive"))
        settings.m_options.m_aggressive = *on;
    if (const auto on = arguments.OnOffValue("--defensive"))
        settings.m_options.m_defensive = *on;
    return settings;
}

int ThreadsFrom(const Arguments& arguments) { return arguments.IntValue("--threads", 1, 1, 256); }

// --hash MB: the search cache's size, 0 for none.
int HashFrom(const Arguments& arguments)
{
    // The shift by 20 turns the default from bytes into megabytes, the unit of --hash; CacheOf
    // shifts back by the same amount.
    return arguments.IntValue("--hash", static_cast<int>(fast::SearchCache::kDefaultBytes >> 20), 0, 65536);
}

// Returns null for 0 megabytes, which the callers pass on as a null cache pointer to search
// without one.
std::unique_ptr<fast::SearchCache> CacheOf(int megabytes)
{
    // The cast comes before the shift because the product does not fit a 32-bit int from 2048 MB
    // up: 2048 << 20 is 2^31, and the largest --hash, 65536, gives 2^36 bytes.
    return megabytes > 0 ? std::make_unique<fast::SearchCache>(static_cast<std::size_t>(megabytes) << 20) : nullptr;
}

// The computer's turn as the turn controller runs it: the computer is the
// colour that is not the human's, and the human has just moved.
Position ComputerToMove(const SavedGame& game)
{
    Position position = StartPosition(game);
    position.SetSideToMove(Opposite(game.m_humanColour));
    return position;
}

// The exact search's own board for the computer's turn of a saved game: the
// file holds the board as the local player's window shows it, the
// computer's side at the top, which is the board the search plays.
Position SearchedBoard(const SavedGame& game)
{
    return Position::FromBoard(game.m_board, Opposite(game.m_humanColour), game.m_humanColour);
}

// Plays `move` (a legal move of the side to move) and passes the turn.
void Play(Position& position, const CMove& move)
{
    position.DoMove(move);
    position.SetSideToMove(Opposite(position.SideToMove()));
}

// One benchmark case: a board in the letters of Position's board, the local player's colour, and
// the computer's level and style codes. Changing a field changes the total node count that
// RunBench prints.
struct BenchPosition {
    const char* name;
    const char* rows[10]; // nullptr: the start position
    Colour humanColour;
    int level;
    char aggressive;
    char defensive;
};

// Fixed for good: the total node count is the search's fingerprint.
constexpr BenchPosition kBenchPositions[] = {
    {"start-white-bottom", {}, Colour::White, 11, 'n', 'n'},
    {"start-white-top", {}, Colour::Black, 10, 'a', 'd'},
    {"middle-1",
     {"_X_X_N_N_N", "N_N_N_N_N_", "_N_N_N_N_N", "N_N_X_N_N_", "_X_N_X_X_X", "B_X_X_X_X_", "_X_X_B_B_B", "X_B_B_X_B_",
      "_B_B_B_B_B", "B_B_B_X_B_"},
     Colour::White,
     11,
     'n',
     'n'},
    {"middle-2",
     {"_X_X_B_B_B", "B_B_B_B_B_", "_X_B_B_B_B", "B_X_B_B_B_", "_X_B_B_X_X", "X_X_X_X_N_", "_N_N_X_N_N", "N_N_N_N_N_",
      "_N_N_N_X_N", "X_N_N_N_X_"},
     Colour::Black,
     10,
     'a',
     'd'},
    {"middle-3",
     {"_X_X_X_N_N", "N_X_X_N_N_", "_N_N_N_N_N", "X_N_N_N_N_", "_N_X_X_X_X", "X_X_X_X_X_", "_X_X_X_B_B", "X_B_B_B_B_",
      "_B_B_B_X_X", "B_B_B_X_X_"},
     Colour::White,
     10,
     'a',
     'n'},
    {"kings-1",
     {"_X_X_X_N_N", "X_X_X_N_N_", "_X_X_N_X_N", "X_N_N_X_X_", "_X_X_M_X_X", "B_X_X_X_X_", "_X_X_X_B_X", "X_D_X_B_X_",
      "_X_B_B_X_X", "B_B_X_X_X_"},
     Colour::White,
     9,
     'n',
     'n'},
    {"kings-2",
     {"_X_X_B_B_X", "X_X_X_X_B_", "_X_D_X_X_X", "X_X_X_X_X_", "_X_X_X_M_X", "X_X_N_X_X_", "_N_X_X_X_X", "X_X_N_X_N_",
      "_X_X_X_N_N", "M_X_X_X_X_"},
     Colour::Black,
     8,
     'n',
     'd'},
};

SavedGame BenchGame(const BenchPosition& bench)
{
    SavedGame game = SavedGameOf(Position::Initial(bench.humanColour), bench.level, bench.aggressive, bench.defensive);
    if (bench.rows[0] != nullptr)
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                game.m_board[r * kBoardSize + c] = bench.rows[r][c];
    return game;
}

} // namespace

int RunSearch(std::span<char* const> args)
{
    const Arguments arguments(args,
                              {"--file", "--level", "--aggressive", "--defensive", "--threads", "--hash", "--engine",
                               "--time", "--depth", "--nodes"},
                              {});
    const auto file = arguments.Value("--file");
    if (!file)
        throw UsageError("search needs --file F.vlm");
    const SavedGame game = LoadGameOrThrow(*file);
    if (const auto engine = arguments.Value("--engine")) {
        if (*engine != "strong")
            throw UsageError("--engine must be strong, not '" + *engine + "'");
        return RunStrongSearch(ComputerToMove(game), arguments);
    }
    const SearchSettings settings = SettingsFrom(game, arguments);
    const int threads = ThreadsFrom(arguments);
    const auto cache = CacheOf(HashFrom(arguments));
    const Position position = SearchedBoard(game);

    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome outcome = ComputerTurn(position, settings, threads, nullptr, cache.get());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    for (const CMove& m : outcome.m_rootMoves)
        std::cout << m.m_score << ' ' << FormatMove(m) << '\n';
    std::cout << "result " << outcome.m_result << '\n';
    std::cout << "nodes " << outcome.m_nodes << '\n';
    std::cout << "chosen " << (outcome.m_chosen ? FormatMove(*outcome.m_chosen) : std::string("none")) << '\n';
    std::cerr << "time " << elapsed.count() << " s, "
              << static_cast<double>(outcome.m_nodes) / std::max(elapsed.count(), 1e-9)
              << " nodes/s (nodes: those this search visited, table hits as one)\n";
    return 0;
}

namespace {

// `velmor-cli selfplay`: the exact computer playing both sides of one
// board, kept as Black's program sees it (White at the bottom); each side is
// searched as its own program would search it. visit(ply, board, move) sees
// each move, and the board it is played on, before it is played; how the
// game ended, or none at the ply limit.
template <class Visit>
std::optional<std::string> PlaySelf(int whiteLevel, int blackLevel, int maxPlies, int threads, Visit&& visit)
{
    Position board = Position::Initial(Colour::White);
    for (int ply = 0; ply < maxPlies; ++ply) {
        const bool whiteMoves = ply % 2 == 0;
        SearchSettings settings;
        settings.m_level = whiteMoves ? whiteLevel : blackLevel;
        const SearchOutcome outcome = SideToMoveTurn(board, settings, threads);
        if (!outcome.m_chosen)
            return std::string(1, whiteMoves ? 'B' : 'N') + " has no legal move";
        visit(ply, board, *outcome.m_chosen);
        Play(board, *outcome.m_chosen);
    }
    return std::nullopt;
}

} // namespace

int RunSelfPlay(std::span<char* const> args)
{
    const Arguments arguments(args, {"--level", "--white-level", "--black-level", "--max-plies", "--threads"},
                              {"--pdn"});
    const int level = arguments.IntValue("--level", 3, kMinLevel, kMaxLevel);
    const int whiteLevel = arguments.IntValue("--white-level", level, kMinLevel, kMaxLevel);
    const int blackLevel = arguments.IntValue("--black-level", level, kMinLevel, kMaxLevel);
    const int maxPlies = arguments.IntValue("--max-plies", 200, 0, 100000);
    const int threads = ThreadsFrom(arguments);
    const bool pdn = arguments.Flag("--pdn");

    Position blackProgram = Position::Initial(Colour::White);
    // Kept as Black's program sees the board.
    GameRecord record(blackProgram);
    const auto end =
        PlaySelf(whiteLevel, blackLevel, maxPlies, threads, [&](int ply, const Position&, const CMove& move) {
            if (!pdn)
                std::cout << (ply % 2 == 0 ? 'B' : 'N') << ' ' << FormatMove(move) << '\n';
            record.Append(move);
        });
    if (!pdn) {
        std::cout << "result " << end.value_or("ply limit reached") << '\n';
        return 0;
    }
    PdnTags tags;
    tags.m_event = "velmor-cli selfplay";
    tags.m_white = "Velmor niveau " + std::to_string(whiteLevel);
    tags.m_black = "Velmor niveau " + std::to_string(blackLevel);
    std::cout << WritePdn(record, tags);
    return 0;
}

namespace {

// What one timed search leaves behind, in the same form for the engine and the reference so that
// the two can be compared as text.
struct BenchRun {
    std::uint64_t nodes = 0;
    double seconds = 0;
    std::string chosen;
    std::string transcript; // root list, result, nodes, chosen: what must not differ
};

// The layout matters to WithoutNodes: a result line always precedes the nodes line, and the chosen
// line always follows it. Root moves keep their order, so a different order counts as a
// difference.
std::string Transcript(const MoveList& moves, int result, std::uint64_t nodes, const std::string& chosen)
{
    std::string text;
    for (const CMove& m : moves)
        text += std::to_string(m.m_score) + ' ' + FormatMove(m) + '\n';
    return text + "result " + std::to_string(result) + "\nnodes " + std::to_string(nodes) + "\nchosen " + chosen;
}

// A fresh cache of `hash` MB for each run, so that no run profits from another.
BenchRun RunEngine(const Position& position, const SearchSettings& settings, int threads, int hash)
{
    BenchRun run;
    const auto cache = CacheOf(hash);
    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome outcome = ComputerTurn(position, settings, threads, nullptr, cache.get());
    // The clock is read before the outcome is formatted, and the cache was allocated before it
    // started, so neither is counted.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.nodes = outcome.m_nodes;
    run.chosen = outcome.m_chosen ? FormatMove(*outcome.m_chosen) : std::string("none");
    run.transcript = Transcript(outcome.m_rootMoves, outcome.m_result, run.nodes, run.chosen);
    return run;
}

// Converts a reference move field by field, keeping the order of path and captures, so that both
// searches are printed by the same FormatMove and their texts can be compared.
CMove FromReference(const reference::RMove& m)
{
    CMove move;
    move.m_score = m.m_score;
    for (const CSquare& s : m.m_path)
        move.m_path.push_back(s);
    for (const CSquare& s : m.m_captured)
        move.m_captured.push_back(s);
    return move;
}

BenchRun RunReference(const Position& position, const SearchSettings& settings)
{
    reference::RBoard board{};
    std::copy(position.Squares().begin(), position.Squares().end(), board.begin());
    const reference::RPieces white(position.WhitePieces().begin(), position.WhitePieces().end());
    const reference::RPieces black(position.BlackPieces().begin(), position.BlackPieces().end());
    const reference::RSettings rs{settings.m_level, AggressiveCode(settings.m_options),
                                  DefensiveCode(settings.m_options), LetterOf(settings.m_humanColour)};
    BenchRun run;
    const auto start = std::chrono::steady_clock::now();
    const reference::ROutcome outcome = reference::ComputerTurn(board, white, black, rs);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.nodes = outcome.m_nodes;
    run.chosen = outcome.m_hasChosen ? FormatMove(FromReference(outcome.m_chosen)) : std::string("none");
    MoveList moves;
    for (const reference::RMove& m : outcome.m_rootMoves)
        moves.push_back(FromReference(m));
    run.transcript = Transcript(moves, outcome.m_result, run.nodes, run.chosen);
    return run;
}

// The floor of one nanosecond keeps a time of zero from dividing by zero.
double Rate(std::uint64_t nodes, double seconds) { return static_cast<double>(nodes) / std::max(seconds, 1e-9); }

// Cuts the nodes line out of a transcript, as in "result 5\nnodes 120\nchosen M" becoming "result
// 5\nchosen M". The text must come from Transcript, which guarantees that both searches below
// succeed.
std::string WithoutNodes(const std::string& transcript)
{
    const auto at = transcript.find("\nnodes ");
    // Starting one past the first newline finds the one that ends the nodes line; that newline is
    // kept and separates result from chosen.
    const auto end = transcript.find('\n', at + 1);
    return transcript.substr(0, at) + transcript.substr(end);
}

// The name is both what --position is matched against and the file name, without its extension,
// that --save writes.
struct ScalingPosition {
    std::string name;
    SavedGame game; // the level is the benchmark's
};

// The start, and the positions at plies 40 and 60 of `velmor-cli selfplay
// --level 5`, as saved games (what `velmor-cli search --file` reads).
std::vector<ScalingPosition> ScalingPositions()
{
    std::vector<ScalingPosition> positions;
    Position initial = Position::Initial(Colour::White);
    positions.push_back({"start", SavedGameOf(initial, 3, 'n', 'n')});
    // Saved as White's program sees them, its computer to move.
    PlaySelf(5, 5, 61, 1, [&](int ply, const Position& board, const CMove&) {
        if (ply == 40 || ply == 60)
            positions.push_back({"ply-" + std::to_string(ply), SavedGameOf(board, Colour::Black, 3, 'n', 'n')});
    });
    return positions;
}

// Takes its own copy, so sorting leaves the caller's run order alone. An even count gives the mean
// of the middle two: 4, 1, 3, 2 gives 2.5. The list must not be empty, which the lower bound of 1
// on --repeat ensures.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each position at each level with 1, 2, 4, 8 and all threads (the median
// time of --repeat runs, each with a fresh cache): nodes per second, the
// speed-up over one thread and the nodes visited over one thread's. Every
// run must give the one-thread root list, result and move.
int RunScaling(const Arguments& arguments)
{
    const int top = arguments.IntValue("--level", 17, 2, 99);
    const int from = arguments.IntValue("--from-level", top, 2, top);
    const int hash = HashFrom(arguments);
    const int repeat = arguments.IntValue("--repeat", 1, 1, 100);
    const int all =
        arguments.IntValue("--threads", std::max(1, static_cast<int>(std::thread::hardware_concurrency())), 1, 256);
    std::vector<int> counts;
    for (const int n : {1, 2, 4, 8, all})
        if (n <= all && std::find(counts.begin(), counts.end(), n) == counts.end())
            counts.push_back(n);
    const auto only = arguments.Value("--position");
    const auto save = arguments.Value("--save");
    bool agree = true;
    std::cout << std::fixed;
    for (const ScalingPosition& p : ScalingPositions()) {
        if (only && *only != p.name)
            continue;
        if (save) {
            const std::string path = *save + '/' + p.name + ".vlm";
            if (!SaveGameFile(path, p.game))
                throw UsageError("cannot write " + path);
            std::cout << "saved " << path << '\n';
            continue;
        }
        const Position position = SearchedBoard(p.game);
        for (int level = from; level <= top; ++level) {
            SearchSettings settings;
            settings.m_humanColour = p.game.m_humanColour;
            settings.m_level = level;
            // Rounds of every thread count in turn, so that a slow spell of a
            // shared machine falls on all counts alike.
            std::vector<std::vector<double>> times(counts.size());
            std::vector<BenchRun> runs(counts.size());
            std::string oneAnswer;
            for (int r = 0; r < repeat; ++r)
                for (std::size_t t = 0; t < counts.size(); ++t) {
                    runs[t] = RunEngine(position, settings, counts[t], hash);
                    times[t].push_back(runs[t].seconds);
                    if (t == 0 && r == 0)
                        oneAnswer = WithoutNodes(runs[t].transcript);
                    if (WithoutNodes(runs[t].transcript) != oneAnswer)
                        agree = false;
                }
            const double oneTime = Median(times[0]);
            const std::uint64_t oneNodes = runs[0].nodes;
            for (std::size_t t = 0; t < counts.size(); ++t) {
                const int threads = counts[t];
                const BenchRun& run = runs[t];
                const double time = Median(times[t]);
                const bool same = WithoutNodes(run.transcript) == oneAnswer;
                std::cout.precision(3);
                std::cout << p.name << " level " << level << " threads " << threads << ": " << time << " s, ";
                std::cout.precision(2);
                std::cout << Rate(run.nodes, time) / 1e6 << " M nodes/s, speed-up " << oneTime / time << "x, nodes "
                          << static_cast<double>(run.nodes) / static_cast<double>(oneNodes) << "x, chosen "
                          << run.chosen << (same ? "" : " DIFFERS") << '\n'
                          << std::flush;
            }
        }
    }
    if (!agree)
        std::cout << "the thread counts DISAGREE\n";
    return agree ? 0 : 1;
}

} // namespace

// Prints per position the nodes and the chosen move, then "bench: N nodes"
// (the fingerprint, with one thread). With --compare the literal reference
// searches the same positions too; both must give the same root lists,
// results and moves, and both rates and the ratio of their times are
// printed (the engine's time is the best of a few runs).
int RunBench(std::span<char* const> args)
{
    const Arguments arguments(args,
                              {"--level", "--threads", "--hash", "--from-level", "--repeat", "--position", "--save",
                               "--engine", "--time", "--depth"},
                              {"--compare", "--scaling"});
    if (arguments.Flag("--scaling"))
        return RunScaling(arguments);
    if (const auto engine = arguments.Value("--engine")) {
        if (*engine != "strong")
            throw UsageError("--engine must be strong, not '" + *engine + "'");
        std::vector<NamedPosition> positions;
        for (const BenchPosition& bench : kBenchPositions)
            positions.push_back({bench.name, ComputerToMove(BenchGame(bench))});
        return RunStrongBench(positions, arguments);
    }
    const auto level = arguments.Value("--level");
    const int threads = ThreadsFrom(arguments);
    const int hash = HashFrom(arguments);
    const bool compare = arguments.Flag("--compare");
    std::uint64_t total = 0;
    double seconds = 0;
    std::uint64_t referenceNodes = 0;
    double referenceSeconds = 0;
    bool agree = true;
    for (const BenchPosition& bench : kBenchPositions) {
        SavedGame game = BenchGame(bench);
        if (level)
            game.m_level = ParseInt(*level, "--level", kMinLevel, kMaxLevel);
        SearchSettings settings;
        settings.m_level = game.m_level;
        settings.m_humanColour = game.m_humanColour;
        settings.m_options = OptionsOfCodes(game.m_aggressive, game.m_defensive);
        const Position position = SearchedBoard(game);
        BenchRun run = RunEngine(position, settings, threads, hash);
        if (compare)
            for (int repeat = 0; repeat < 4; ++repeat)
                run.seconds = std::min(run.seconds, RunEngine(position, settings, threads, hash).seconds);
        seconds += run.seconds;
        total += run.nodes;
        std::cout << bench.name << " level " << game.m_level << " nodes " << run.nodes << " chosen " << run.chosen
                  << '\n';
        std::cerr << bench.name << " time " << run.seconds << " s, " << Rate(run.nodes, run.seconds) << " nodes/s\n";
        if (compare) {
            const BenchRun slow = RunReference(position, settings);
            referenceNodes += slow.nodes;
            referenceSeconds += slow.seconds;
            if (WithoutNodes(slow.transcript) != WithoutNodes(run.transcript)) {
                agree = false;
                std::cout << bench.name << " DIFFERS from the reference\n";
            }
        }
    }
    std::cout << "bench: " << total << " nodes\n";
    if (!compare) {
        std::cerr << "time " << seconds << " s, " << Rate(total, seconds) << " nodes/s\n";
        return 0;
    }
    std::cout << std::fixed;
    std::cout.precision(3);
    std::cout << "reference: " << referenceNodes << " nodes in " << referenceSeconds << " s, "
              << std::llround(Rate(referenceNodes, referenceSeconds)) << " nodes/s\n";
    std::cout << "engine: " << total << " nodes in " << seconds << " s, " << std::llround(Rate(total, seconds))
              << " nodes/s (" << threads << (threads == 1 ? " thread" : " threads") << ")\n";
    std::cout.precision(1);
    std::cout << "speed-up: " << referenceSeconds / std::max(seconds, 1e-9) << "x\n";
    if (!agree)
        std::cout << "the engine and the reference DISAGREE\n";
    return agree ? 0 : 1;
}
