#include "cli.h"

#include "engine/search.h"
#include "record/pdn.h"
#include "rules/half_turn.h"
#include "rules/movegen.h"
#include "rules/notation.h"
#include "reference/reference.h"

#include <algorithm>
#include <cmath>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

SearchSettings SettingsFrom(const SavedGame& game, const Arguments& arguments)
{
    SearchSettings settings;
    settings.m_humanColour = game.m_humanColour;
    settings.m_level = arguments.IntValue("--level", game.m_level, 1, 99);
    settings.m_aggressive = game.m_aggressive;
    settings.m_defensive = game.m_defensive;
    if (const auto on = arguments.OnOffValue("--aggressive"))
        settings.m_aggressive = *on ? 'a' : 'n';
    if (const auto on = arguments.OnOffValue("--defensive"))
        settings.m_defensive = *on ? 'd' : 'n';
    return settings;
}

int ThreadsFrom(const Arguments& arguments)
{
    return arguments.IntValue("--threads", 1, 1, 256);
}

// The computer's turn as the turn controller runs it: the computer is the
// colour that is not the human's, and the human has just moved.
Position ComputerToMove(const SavedGame& game)
{
    Position position = StartPosition(game);
    position.m_sideToMove = OtherColour(game.m_humanColour);
    return position;
}

// Plays `move` (a legal move of the side to move) and passes the turn.
void Play(Position& position, const CMove& move)
{
    ApplyMove(position, move, position.m_board[move.From().Index()]);
    position.m_sideToMove = OtherColour(position.m_sideToMove);
}

// The legal move of the side to move whose path equals `path`'s.
std::optional<CMove> LegalMoveWithPath(const Position& position, const CMove& path)
{
    for (const CMove& m : ComputeLegalMoves(position))
        if (m.m_path == path.m_path)
            return m;
    return std::nullopt;
}

struct BenchPosition {
    const char* name;
    const char* rows[10]; // nullptr: the start position
    char humanColour;
    int level;
    char aggressive;
    char defensive;
};

// Fixed for good: the total node count is the search's fingerprint.
constexpr BenchPosition kBenchPositions[] = {
    {"start-white-bottom", {}, 'B', 11, 'n', 'n'},
    {"start-white-top", {}, 'N', 10, 'a', 'd'},
    {"middle-1",
     {"_X_X_N_N_N", "N_N_N_N_N_", "_N_N_N_N_N", "N_N_X_N_N_", "_X_N_X_X_X", "B_X_X_X_X_", "_X_X_B_B_B",
      "X_B_B_X_B_", "_B_B_B_B_B", "B_B_B_X_B_"},
     'B', 11, 'n', 'n'},
    {"middle-2",
     {"_X_X_B_B_B", "B_B_B_B_B_", "_X_B_B_B_B", "B_X_B_B_B_", "_X_B_B_X_X", "X_X_X_X_N_", "_N_N_X_N_N",
      "N_N_N_N_N_", "_N_N_N_X_N", "X_N_N_N_X_"},
     'N', 10, 'a', 'd'},
    {"middle-3",
     {"_X_X_X_N_N", "N_X_X_N_N_", "_N_N_N_N_N", "X_N_N_N_N_", "_N_X_X_X_X", "X_X_X_X_X_", "_X_X_X_B_B",
      "X_B_B_B_B_", "_B_B_B_X_X", "B_B_B_X_X_"},
     'B', 10, 'a', 'n'},
    {"kings-1",
     {"_X_X_X_N_N", "X_X_X_N_N_", "_X_X_N_X_N", "X_N_N_X_X_", "_X_X_M_X_X", "B_X_X_X_X_", "_X_X_X_B_X",
      "X_D_X_B_X_", "_X_B_B_X_X", "B_B_X_X_X_"},
     'B', 9, 'n', 'n'},
    {"kings-2",
     {"_X_X_B_B_X", "X_X_X_X_B_", "_X_D_X_X_X", "X_X_X_X_X_", "_X_X_X_M_X", "X_X_N_X_X_", "_N_X_X_X_X",
      "X_X_N_X_N_", "_X_X_X_N_N", "M_X_X_X_X_"},
     'N', 8, 'n', 'd'},
};

SavedGame BenchGame(const BenchPosition& bench)
{
    SavedGame game;
    Position position;
    SetUpInitialPosition(position, bench.humanColour);
    game.m_board = position.m_board;
    if (bench.rows[0] != nullptr)
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                game.m_board[r * kBoardSize + c] = bench.rows[r][c];
    game.m_humanColour = bench.humanColour;
    game.m_level = bench.level;
    game.m_aggressive = bench.aggressive;
    game.m_defensive = bench.defensive;
    return game;
}

} // namespace

int RunSearch(std::span<char* const> args)
{
    const Arguments arguments(args, {"--file", "--level", "--aggressive", "--defensive", "--threads"}, {});
    const auto file = arguments.Value("--file");
    if (!file)
        throw UsageError("search needs --file F.vlm");
    const SavedGame game = LoadGameOrThrow(*file);
    const SearchSettings settings = SettingsFrom(game, arguments);
    const int threads = ThreadsFrom(arguments);
    const Position position = ComputerToMove(game);

    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome outcome = ComputerTurn(position, settings, threads);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    for (const CMove& m : outcome.m_rootMoves)
        std::cout << m.m_score << ' ' << FormatMove(m) << '\n';
    std::cout << "result " << outcome.m_result << '\n';
    std::cout << "nodes " << outcome.m_nodes << '\n';
    std::cout << "chosen " << (outcome.m_chosen ? FormatMove(*outcome.m_chosen) : std::string("none")) << '\n';
    std::cerr << "time " << elapsed.count() << " s, "
              << static_cast<double>(outcome.m_nodes) / std::max(elapsed.count(), 1e-9) << " nodes/s\n";
    return 0;
}

int RunSelfPlay(std::span<char* const> args)
{
    const Arguments arguments(args, {"--level", "--white-level", "--black-level", "--max-plies", "--threads"},
                              {"--pdn"});
    const int level = arguments.IntValue("--level", 3, 1, 99);
    const int whiteLevel = arguments.IntValue("--white-level", level, 1, 99);
    const int blackLevel = arguments.IntValue("--black-level", level, 1, 99);
    const int maxPlies = arguments.IntValue("--max-plies", 200, 0, 100000);
    const int threads = ThreadsFrom(arguments);
    const bool pdn = arguments.Flag("--pdn");

    // Two programs facing each other: White's computer sees its own men at the
    // top (its local player is Black), Black's computer sees White at the bottom.
    Position whiteProgram;
    SetUpInitialPosition(whiteProgram, 'N');
    Position blackProgram;
    SetUpInitialPosition(blackProgram, 'B');
    // Kept as Black's program sees the board.
    GameRecord record(blackProgram);
    const auto finish = [&](const std::string& result) {
        if (!pdn) {
            std::cout << "result " << result << '\n';
            return 0;
        }
        PdnTags tags;
        tags.m_event = "velmor-cli selfplay";
        tags.m_white = "Velmor niveau " + std::to_string(whiteLevel);
        tags.m_black = "Velmor niveau " + std::to_string(blackLevel);
        std::cout << WritePdn(record, tags);
        return 0;
    };

    for (int ply = 0; ply < maxPlies; ++ply) {
        const bool whiteMoves = ply % 2 == 0;
        Position& mover = whiteMoves ? whiteProgram : blackProgram;
        Position& other = whiteMoves ? blackProgram : whiteProgram;
        SearchSettings settings;
        settings.m_level = whiteMoves ? whiteLevel : blackLevel;
        settings.m_humanColour = mover.m_humanColour;
        const SearchOutcome outcome = ComputerTurn(mover, settings, threads);
        if (!outcome.m_chosen)
            return finish(std::string(1, whiteMoves ? 'B' : 'N') + " has no legal move");
        const CMove& chosen = *outcome.m_chosen;
        const CMove seen = HalfTurned(chosen);
        const auto local = LegalMoveWithPath(other, seen);
        if (!local)
            throw std::logic_error("the two boards disagree");
        if (!pdn)
            std::cout << (whiteMoves ? 'B' : 'N') << ' ' << FormatMove(whiteMoves ? seen : chosen) << '\n';
        record.Append(whiteMoves ? *local : chosen);
        Play(mover, chosen);
        Play(other, *local);
    }
    return finish("ply limit reached");
}

namespace {

struct BenchRun {
    std::uint64_t nodes = 0;
    double seconds = 0;
    std::string chosen;
    std::string transcript; // root list, result, nodes, chosen: what must not differ
};

std::string Transcript(const MoveList& moves, int result, std::uint64_t nodes, const std::string& chosen)
{
    std::string text;
    for (const CMove& m : moves)
        text += std::to_string(m.m_score) + ' ' + FormatMove(m) + '\n';
    return text + "result " + std::to_string(result) + "\nnodes " + std::to_string(nodes) + "\nchosen " + chosen;
}

BenchRun RunEngine(const Position& position, const SearchSettings& settings, int threads)
{
    BenchRun run;
    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome outcome = ComputerTurn(position, settings, threads);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.nodes = outcome.m_nodes;
    run.chosen = outcome.m_chosen ? FormatMove(*outcome.m_chosen) : std::string("none");
    run.transcript = Transcript(outcome.m_rootMoves, outcome.m_result, run.nodes, run.chosen);
    return run;
}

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
    std::copy(position.m_board.begin(), position.m_board.end(), board.begin());
    const reference::RPieces white(position.m_whitePieces.begin(), position.m_whitePieces.end());
    const reference::RPieces black(position.m_blackPieces.begin(), position.m_blackPieces.end());
    const reference::RSettings rs{settings.m_level, settings.m_aggressive, settings.m_defensive,
                                  settings.m_humanColour};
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

double Rate(std::uint64_t nodes, double seconds) { return static_cast<double>(nodes) / std::max(seconds, 1e-9); }

} // namespace

// Prints per position the nodes and the chosen move, then "bench: N nodes"
// (the fingerprint, with one thread). With --compare the literal reference
// searches the same positions too; both must agree, and both rates and their
// ratio are printed (the engine's time is the best of a few runs).
int RunBench(std::span<char* const> args)
{
    const Arguments arguments(args, {"--level", "--threads"}, {"--compare"});
    const auto level = arguments.Value("--level");
    const int threads = ThreadsFrom(arguments);
    const bool compare = arguments.Flag("--compare");
    std::uint64_t total = 0;
    double seconds = 0;
    std::uint64_t referenceNodes = 0;
    double referenceSeconds = 0;
    bool agree = true;
    for (const BenchPosition& bench : kBenchPositions) {
        SavedGame game = BenchGame(bench);
        if (level)
            game.m_level = ParseInt(*level, "--level", 1, 99);
        SearchSettings settings;
        settings.m_level = game.m_level;
        settings.m_humanColour = game.m_humanColour;
        settings.m_aggressive = game.m_aggressive;
        settings.m_defensive = game.m_defensive;
        const Position position = ComputerToMove(game);
        BenchRun run = RunEngine(position, settings, threads);
        if (compare)
            for (int repeat = 0; repeat < 4; ++repeat)
                run.seconds = std::min(run.seconds, RunEngine(position, settings, threads).seconds);
        seconds += run.seconds;
        total += run.nodes;
        std::cout << bench.name << " level " << game.m_level << " nodes " << run.nodes << " chosen " << run.chosen
                  << '\n';
        std::cerr << bench.name << " time " << run.seconds << " s, " << Rate(run.nodes, run.seconds) << " nodes/s\n";
        if (compare) {
            const BenchRun slow = RunReference(position, settings);
            referenceNodes += slow.nodes;
            referenceSeconds += slow.seconds;
            if (slow.transcript != run.transcript && threads == 1) {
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
    std::cout << "speed-up: " << Rate(total, seconds) / Rate(referenceNodes, referenceSeconds) << "x\n";
    if (!agree)
        std::cout << "the engine and the reference DISAGREE\n";
    return agree ? 0 : 1;
}
