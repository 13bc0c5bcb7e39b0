// `velmor-cli train`: the strong evaluation's training data and its fit.
// Games of the exact engine (or of the strong one) from varied openings
// give positions with results; the trainer fits the weights to them.

#include "cli.h"

#include "engine/absolute_board.h"
#include "engine/search.h"
#include "engine/search_cache.h"
#include "pattern/evaluate.h"
#include "pattern/self_play.h"
#include "pattern/trainer.h"
#include "pattern/weights_file.h"
#include "rules/half_turn.h"
#include "strong/strong_engine.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Who plays the games: the exact engine at a level, or the strong one with a node budget.
struct Player {
    // Chooses which engine's fields count: nodes and weights when true, level when false.
    bool strong = false;
    int level = 4;
    std::uint64_t nodes = 0;
    std::optional<pattern::Weights> weights; // the strong engine's; none: the shipped ones
};

// Splits --engine at its first colon: "strong:20000" gives kind "strong" and a budget of 20000
// nodes. Without the option, "exact:4" is used. Weights are loaded here, once, so a file that
// cannot be read stops the command before a game is played.
Player PlayerOf(const Arguments& arguments)
{
    Player player;
    const std::string engine = arguments.Value("--engine").value_or("exact:4");
    const auto colon = engine.find(':');
    const std::string kind = engine.substr(0, colon);
    const std::string amount = colon == std::string::npos ? "" : engine.substr(colon + 1);
    if (kind == "exact")
        player.level = ParseInt(amount, "the exact engine's level", kMinLevel, 12);
    else if (kind == "strong") {
        player.strong = true;
        player.nodes = static_cast<std::uint64_t>(ParseInt(amount, "the strong engine's nodes", 1, 100000000));
    } else
        throw UsageError("--engine must be exact:LEVEL or strong:NODES, not '" + engine + "'");
    if (const auto file = arguments.Value("--weights")) {
        player.weights = pattern::Weights::Load(*file);
        if (!player.weights)
            throw UsageError("cannot read weights from '" + *file + "'");
    }
    return player;
}

// The game's position of an absolute board, the side to move being the
// computer (so its program holds the board turned when that is White).
Position ExactPositionOf(const fast::AbsoluteBoard& board)
{
    Board squares = EmptyPatternBoard();
    const fast::State& s = board.pieces;
    const auto place = [&](fast::Bits bits, SquareCode code) {
        for (; bits != 0; bits &= bits - 1) {
            // Takes the lowest set bit, and the loop's bits &= bits - 1 then clears it: 0b1010
            // yields bit 1, then bit 3. The tables turn the bit number into a row and column.
            const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
            squares[static_cast<std::size_t>(fast::kTables.rowOf[bit] * kBoardSize + fast::kTables.colOf[bit])] = code;
        }
    };
    place(s.men[fast::kWhite], 'B');
    place(s.kings[fast::kWhite], 'D');
    place(s.men[fast::kBlack], 'N');
    place(s.kings[fast::kBlack], 'M');
    const Position p = Position::FromBoard(squares, board.sideToMove, Colour::White);
    // White is the local player in p, so with Black to move the computer is already the side to
    // move. With White to move the position is turned to get the same arrangement.
    return board.sideToMove == Colour::White ? HalfTurned(p) : p;
}

// One worker's engines, kept from game to game.
class Mover {
public:
    // Builds just one of the two engines; the other pointer stays null, and NewGame and Choose
    // test m_strong to tell which is in use. The Player is held by reference and its weights are
    // passed by address, so it must outlive the Mover.
    explicit Mover(const Player& player) : m_player(player)
    {
        if (player.strong) {
            strong::Config config;
            // This is for each worker, so --jobs 8 with the strong engine asks for 8 * 16 = 128 MB
            // of hash in all.
            config.hashMegabytes = 16;
            config.weights = player.weights ? &*player.weights : nullptr;
            m_strong = std::make_unique<strong::Engine>(config);
        } else
            m_cache = std::make_unique<fast::SearchCache>(std::size_t{8} << 20);
    }

    // Tells the strong engine that a new game begins. The exact engine's cache is left as it is
    // and carries over between games.
    void NewGame()
    {
        if (m_strong)
            m_strong->NewGame();
    }

    // Picks one of the count moves listed in moves, which must hold at least one. The strong
    // engine works on the absolute board itself and is also given the earlier boards; the exact
    // engine needs a Position, and its answer has to be translated back.
    fast::Move Choose(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                      const fast::MoveStack& moves, std::size_t count)
    {
        // A forced move is played without a search, which saves its whole cost.
        if (count == 1)
            return moves[0];
        if (m_strong) {
            strong::Limits limits;
            limits.nodes = m_player.nodes;
            const strong::Thought thought = m_strong->Think(board, earlier, limits);
            // If the search returns no best move, the first listed one is played so that the game
            // can go on.
            return thought.best.value_or(moves[0]);
        }
        const Position position = ExactPositionOf(board);
        SearchSettings settings;
        settings.m_level = m_player.level;
        // The local player's colour is read from the converted position, because ExactPositionOf
        // may have turned it.
        settings.m_humanColour = position.HumanColour();
        const SearchOutcome outcome = ComputerTurn(position, settings, 1, nullptr, m_cache.get());
        if (!outcome.m_chosen)
            throw std::logic_error("the exact engine found no move where there is one");
        // Translates the chosen move into the compact form that the caller plays. No match means
        // that the two move generators disagree, so it throws rather than play some other move.
        if (const std::optional<fast::Move> move = fast::CompactMoveOf(position, *outcome.m_chosen))
            return *move;
        throw std::logic_error("the exact engine chose a move the generator does not list");
    }

private:
    const Player& m_player;
    std::unique_ptr<strong::Engine> m_strong;
    std::unique_ptr<fast::SearchCache> m_cache;
};

// Plays the games on --jobs threads, then gathers their positions in one file and prints the
// totals. The options are checked before the first game starts, and the records are written only
// after the last one ends.
int RunGenerate(std::span<char* const> args)
{
    const Arguments arguments(args, {"--games", "--out", "--engine", "--weights", "--seed", "--jobs", "--max-plies"},
                              {});
    const int games = arguments.IntValue("--games", 100, 1, 10000000);
    const auto out = arguments.Value("--out");
    if (!out)
        throw UsageError("train generate needs --out FILE");
    const Player player = PlayerOf(arguments);
    const auto seed = static_cast<std::uint64_t>(arguments.IntValue("--seed", 1, 0, 1 << 30));
    const int jobs = arguments.IntValue("--jobs", 1, 1, 64);
    pattern::GameRules rules;
    rules.maxPlies = arguments.IntValue("--max-plies", rules.maxPlies, 20, 10000);

    // Sized in advance, with one slot for each game. Workers write to different slots and the
    // vector never grows, so storing a game needs no lock.
    std::vector<pattern::PlayedGame> played(static_cast<std::size_t>(games));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex printing;
    const auto start = Clock::now();
    {
        // The jthreads join when this block ends, so the games are complete before the code below
        // reads them. The variables captured by reference are declared outside the block and
        // outlive the threads.
        std::vector<std::jthread> workers;
        for (int j = 0; j < jobs; ++j)
            workers.emplace_back([&] {
                Mover mover(player);
                // next++ hands each game number to one worker only, and a worker stops at the
                // first number past the end. Fast workers simply take more games, so uneven game
                // lengths do not leave threads idle early.
                for (int game = next++; game < games; game = next++) {
                    mover.NewGame();
                    // The game number and the seed are passed in, not the worker's number, so the
                    // set-up of a game does not depend on which thread happens to take it.
                    played[static_cast<std::size_t>(game)] = pattern::PlayGame(
                        [&](const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                            const fast::MoveStack& moves,
                            std::size_t count) { return mover.Choose(board, earlier, moves, count); },
                        rules, static_cast<std::uint32_t>(game), seed);
                    // The atomic increment returns a different count to each worker, so one thread
                    // alone reports each multiple of 500. The lock keeps two reports from mixing.
                    const int finished = ++done;
                    if (finished % 500 == 0) {
                        const std::scoped_lock lock(printing);
                        std::cerr << finished << " games, " << std::fixed << std::setprecision(1)
                                  << finished / SecondsSince(start) << " games/s\n";
                    }
                }
            });
    }
    std::vector<pattern::Record> records;
    int results[3] = {0, 0, 0};
    // Sized by Ending::Count, so a new ending gets its counter here, but it also needs an entry in
    // kEndingNames for the loop that prints them.
    int endings[static_cast<int>(pattern::Ending::Count)] = {};
    // Walks the slots in game order, so the order of the records does not depend on which game
    // finished first.
    for (const pattern::PlayedGame& game : played) {
        records.insert(records.end(), game.records.begin(), game.records.end());
        ++results[static_cast<int>(game.result)];
        ++endings[static_cast<int>(game.ending)];
    }
    if (!pattern::WriteRecords(*out, records))
        throw UsageError("cannot write '" + *out + "'");
    // Taken after the file is written, so the rate includes that time: 1000 games in 8 s print as
    // 125.0 games/s.
    const double seconds = SecondsSince(start);
    std::cout << games << " games, " << records.size() << " positions in " << std::fixed << std::setprecision(1)
              << seconds << " s (" << games / seconds << " games/s, " << jobs << " jobs); White won " << results[2]
              << ", drawn " << results[1] << ", Black won " << results[0] << "; ended by";
    for (int e = 0; e < static_cast<int>(pattern::Ending::Count); ++e)
        std::cout << (e == 0 ? " " : ", ") << pattern::kEndingNames[e] << ' ' << endings[e];
    std::cout << '\n';
    return 0;
}

// Reads the files one after another into a single vector. The value of --data goes in front of the
// positional arguments, so "--data a b c" reads a, b and c in that order. One unreadable file
// stops the command.
std::vector<pattern::Record> ReadDataOrThrow(const Arguments& arguments)
{
    std::vector<std::string> files = arguments.Positional();
    if (const auto data = arguments.Value("--data"))
        files.insert(files.begin(), *data);
    if (files.empty())
        throw UsageError("no data: --data FILE [FILE...]");
    std::vector<pattern::Record> records;
    for (const std::string& file : files)
        if (!pattern::ReadRecords(file, records))
            throw UsageError("cannot read training data from '" + file + "'");
    return records;
}

double DoubleValue(const Arguments& arguments, std::string_view name, double fallback)
{
    const auto text = arguments.Value(name);
    if (!text)
        return fallback;
    try {
        return std::stod(*text);
    } catch (const std::exception&) {
        throw UsageError(std::string(name) + " must be a number, not '" + *text + "'");
    }
}

// Reads the records, fits the weight tables to them, optionally starting from those of --init, and
// writes the encoded result to --out. The output file is opened only after the fit, so an existing
// one is left untouched if reading or fitting throws.
int RunFit(std::span<char* const> args)
{
    const Arguments arguments(
        args, {"--data", "--out", "--epochs", "--init", "--threads", "--scale", "--l2", "--rate", "--decay", "--batch"},
        {});
    const auto out = arguments.Value("--out");
    if (!out)
        throw UsageError("train fit needs --out WEIGHTS");
    const auto start = Clock::now();
    const std::vector<pattern::Record> records = ReadDataOrThrow(arguments);
    // Lives until the function returns, because Fit is given a pointer to its tables; without
    // --init that pointer is null.
    std::optional<pattern::Weights> init;
    if (const auto file = arguments.Value("--init")) {
        init = pattern::Weights::Load(*file);
        if (!init)
            throw UsageError("cannot read weights from '" + *file + "'");
    }
    pattern::FitOptions options;
    options.epochs = arguments.IntValue("--epochs", options.epochs, 1, 1000);
    options.threads = arguments.IntValue("--threads", 4, 1, 64);
    // Goes through int because IntValue works in int; the upper bound 1 << 24 is 16777216.
    options.batch =
        static_cast<std::size_t>(arguments.IntValue("--batch", static_cast<int>(options.batch), 1, 1 << 24));
    // Without --scale, 0 is handed to Fit. The scale printed at the end is the one Fit returned,
    // not this option.
    options.scale = DoubleValue(arguments, "--scale", 0);
    options.l2 = DoubleValue(arguments, "--l2", options.l2);
    options.learningRate = DoubleValue(arguments, "--rate", options.learningRate);
    options.learningDecay = DoubleValue(arguments, "--decay", options.learningDecay);
    std::cout << records.size() << " positions read in " << std::fixed << std::setprecision(1) << SecondsSince(start)
              << " s\n";
    // Called back during Fit with each epoch's report. The precision is set to 5 for the losses
    // and back to 1 for the seconds, since a stream keeps its precision until it is changed.
    options.onEpoch = [&](const pattern::EpochReport& r) {
        std::cout << "epoch " << r.epoch << ": training " << std::setprecision(5) << r.trainingLoss << " ("
                  << r.trainingCount << "), held out " << r.heldOutLoss << " (" << r.heldOutCount << "), "
                  << std::setprecision(1) << SecondsSince(start) << " s" << std::endl;
    };
    const pattern::FitResult fit = pattern::Fit(records, options, init ? &init->Tables() : nullptr);
    const std::vector<std::byte> bytes = pattern::EncodeWeights(fit.tables);
    std::ofstream file(*out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open: the stream is then already in a failed state and the write does
    // nothing.
    if (!file)
        throw UsageError("cannot write '" + *out + "'");
    const pattern::WeightTables& t = fit.tables;
    // Weights are divided by 16 for display, so a stored 1600 shows as 100.0. The first figure of
    // each pair comes from global[0], the full board, and the second from global[1], the bare
    // board.
    std::cout << "scale " << std::setprecision(1) << fit.scale << "; man " << t.global[0][pattern::kOwnMen] / 16.0
              << " / " << t.global[1][pattern::kOwnMen] / 16.0 << ", king " << t.global[0][pattern::kOwnKings] / 16.0
              << " / " << t.global[1][pattern::kOwnKings] / 16.0 << " (full / bare board); written " << *out << '\n';
    return 0;
}

// The loss of weights on data, and how fast they evaluate its positions.
int RunCheck(std::span<char* const> args)
{
    const Arguments arguments(args, {"--data", "--weights", "--scale", "--repeat"}, {});
    const std::vector<pattern::Record> records = ReadDataOrThrow(arguments);
    pattern::Weights weights;
    if (const auto file = arguments.Value("--weights")) {
        auto loaded = pattern::Weights::Load(*file);
        if (!loaded)
            throw UsageError("cannot read weights from '" + *file + "'");
        weights = std::move(*loaded);
    }
    // MaterialScale is an ordinary argument here, so it is computed from the records even when
    // --scale is given.
    const double scale = DoubleValue(arguments, "--scale", pattern::MaterialScale(records));
    std::cout << "loss " << std::fixed << std::setprecision(5) << pattern::Loss(weights.Tables(), records, scale, 4)
              << " at scale " << std::setprecision(1) << scale << " over " << records.size() << " positions\n";
    const int repeat = arguments.IntValue("--repeat", 10, 1, 1000);
    // The sum is printed as the checksum, which makes the evaluations' results count and keeps the
    // optimizer from dropping the timed loop. It also shows whether two runs evaluated alike.
    std::int64_t sum = 0;
    const auto start = Clock::now();
    for (int i = 0; i < repeat; ++i)
        for (const pattern::Record& r : records)
            sum += weights.Evaluate(r.board);
    const double seconds = SecondsSince(start);
    // 50000 records repeated 10 times in 0.25 s give 500000 / 0.25 = 2000000 evaluations/s.
    std::cout << std::setprecision(0) << static_cast<double>(records.size()) * repeat / seconds
              << " evaluations/s on one thread (checksum " << sum << ")\n";
    return 0;
}

} // namespace

// Hands the arguments after the first word to the chosen subcommand.
int RunTrain(std::span<char* const> args)
{
    if (args.empty())
        throw UsageError("train needs generate, fit or check");
    const std::string_view what = args[0];
    // The subcommand's name must be cut off: fit and check take positional arguments as data files
    // and would otherwise try to read one called "fit" or "check". The test for empty args above
    // makes args[0] and this subspan valid.
    const auto rest = args.subspan(1);
    if (what == "generate")
        return RunGenerate(rest);
    if (what == "fit")
        return RunFit(rest);
    if (what == "check")
        return RunCheck(rest);
    throw UsageError("train needs generate, fit or check, not '" + std::string(what) + "'");
}
