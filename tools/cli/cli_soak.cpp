// Long self-play: the computer plays both sides of many games, and after
// every ply the invariants of the position are checked; the first violation
// stops the run with a report from which the game can be replayed.
#include "cli.h"

#include "rules/split_mix.h"
#include "tools/soak/soak_invariants.h"

#include "engine/search.h"
#include "engine/side_to_move.h"
#include "record/standard_notation.h"
#include "rules/half_turn.h"
#include "rules/notation.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>

namespace {

constexpr int kMaxSoakLevel = 4;
constexpr int kMaxOpeningPlies = 6;
constexpr int kMaxSoakThreads = 4;

// Everything that tells one game from another; drawn from the seed and the
// game's number alone, so any game can be replayed by itself.
struct GameSetUp {
    Colour humanColour = Colour::White;
    SearchSettings computer;    // the computer's side, as in a game against it
    SearchSettings localPlayer; // the other side, played by a second search
    int openingPlies = 0;       // first plies drawn at random from the legal list
    std::uint64_t openingSeed = 0;
    int threads = 1; // the game's searches use this many, as a machine's cores
};

SearchSettings DrawSettings(SplitMix& random, Colour humanColour)
{
    SearchSettings settings;
    settings.m_level = 1 + random.Below(kMaxSoakLevel);
    settings.m_options.m_aggressive = random.Below(2) != 0;
    settings.m_options.m_defensive = random.Below(2) != 0;
    settings.m_humanColour = humanColour;
    return settings;
}

GameSetUp DrawGame(std::uint64_t seed, int game)
{
    SplitMix random(seed * 0x100000001B3ULL + static_cast<std::uint64_t>(game));
    GameSetUp setUp;
    setUp.humanColour = game % 2 == 0 ? Colour::White : Colour::Black;
    setUp.computer = DrawSettings(random, setUp.humanColour);
    setUp.localPlayer = DrawSettings(random, Opposite(setUp.humanColour));
    setUp.openingPlies = random.Below(kMaxOpeningPlies + 1);
    setUp.openingSeed = random.Next();
    setUp.threads = 1 + random.Below(kMaxSoakThreads);
    return setUp;
}

struct Violation {
    std::string what;
};

// The search's root list holds the legal moves it examined, in the legal order.
void CheckRootMoves(const SearchOutcome& outcome, const MoveList& legal)
{
    if (outcome.m_rootMoves.size() > legal.size()
        || !std::equal(outcome.m_rootMoves.begin(), outcome.m_rootMoves.end(), legal.begin(), SameMove))
        throw Violation{"the search's root moves are not the first moves of the legal list"};
    if (!outcome.m_chosen)
        throw Violation{"the search chose no move though " + std::to_string(legal.size()) + " are legal"};
}

// The move of the computer sitting on the side to move's side of the table,
// exactly as a game against it takes it.
CMove ComputerMove(const Position& position, const SearchSettings& settings, int threads)
{
    const SearchOutcome outcome = SideToMoveTurn(position, settings, threads);
    CheckRootMoves(outcome, LegalMovesAsSearched(position));
    return *outcome.m_chosen;
}

struct GameResult {
    int plies = 0;
    std::optional<Colour> loser; // none: the ply limit ended the game
};

// How many moves of each kind went through the notation and PDN checks.
struct MoveKinds {
    long long simple = 0;
    long long captures = 0;
    long long multiple = 0; // more than one piece taken
    long long byKings = 0;  // moves of a king, simple or capture
    long long crownings = 0;
    long long routed = 0; // written with landing squares between

    void Count(const Position& before, const CMove& move, const MoveList& legal)
    {
        const char piece = before.Squares()[move.From().Index()];
        (move.IsCapture() ? captures : simple) += 1;
        multiple += move.m_captured.size() > 1 ? 1 : 0;
        byKings += piece == 'D' || piece == 'M' ? 1 : 0;
        crownings += PromotesOn(piece, move.To(), Colour::White) ? 1 : 0;
        const std::string text = StandardMoveText(move, legal);
        routed += std::count(text.begin(), text.end(), 'x') > 1 ? 1 : 0;
    }
    std::string Summary() const
    {
        return std::to_string(simple) + " simple moves, " + std::to_string(captures) + " captures ("
               + std::to_string(multiple) + " multiple, " + std::to_string(routed) + " written with landing squares), "
               + std::to_string(byKings) + " king moves, " + std::to_string(crownings) + " crownings on record";
    }
};

std::string Describe(const GameSetUp& setUp)
{
    const auto settings = [](const SearchSettings& s) {
        return "level " + std::to_string(s.m_level) + " " + AggressiveCode(s.m_options) + DefensiveCode(s.m_options);
    };
    return std::string("local player ") + LetterOf(setUp.humanColour) + ", computer " + settings(setUp.computer)
           + ", local player's side " + settings(setUp.localPlayer) + ", " + std::to_string(setUp.openingPlies)
           + " random opening plies, " + std::to_string(setUp.threads) + " search threads";
}

std::string GameFileText(const Position& position, const SearchSettings& settings)
{
    return WriteGameFile(
        SavedGameOf(position, settings.m_level, AggressiveCode(settings.m_options), DefensiveCode(settings.m_options)));
}

// Plays one game to its end or to the ply limit; throws at the first violation.
GameResult PlayGame(const GameSetUp& setUp, int maxPlies, Position& position, int& ply, MoveKinds& kinds)
{
    SplitMix opening(setUp.openingSeed);
    position = Position::Initial(setUp.humanColour);
    if (auto wrong = CheckPieceLists(position))
        throw Violation{*wrong};
    GameRecord record(position);
    const auto ended = [&](GameResult result) {
        if (auto wrong = CheckRecordRoundTrip(record, position))
            throw Violation{*wrong};
        return result;
    };
    for (ply = 0; ply < maxPlies; ++ply) {
        const MoveList legal = ComputeLegalMoves(position);
        if (legal.empty())
            return ended(GameResult{ply, position.SideToMove()});
        const bool computerMoves = position.SideToMove() == position.OpponentColour();
        CMove move;
        if (ply < setUp.openingPlies)
            move = legal[static_cast<std::size_t>(opening.Below(static_cast<int>(legal.size())))];
        else
            move = ComputerMove(position, computerMoves ? setUp.computer : setUp.localPlayer, setUp.threads);

        const Position before = position;
        position.DoMove(move);
        position.SetSideToMove(Opposite(position.SideToMove()));
        if (auto wrong = CheckPly(before, position, move, legal, setUp.computer))
            throw Violation{*wrong + " after " + FormatMove(move)};
        record.Append(move);
        kinds.Count(before, move, legal);
    }
    return ended(GameResult{ply, std::nullopt});
}

} // namespace

// soak --games N --seed S [--max-plies P] [--first G] [--threads T]: plays
// games G .. G + N - 1 of seed S, each search on T threads or, without
// --threads, on 1 to 4 drawn per game. Prints one summary line, or on the
// first violation the game, the ply and the position, and exits 1.
int RunSoak(std::span<char* const> args)
{
    const Arguments arguments(args, {"--games", "--seed", "--max-plies", "--first", "--threads"}, {});
    const int games = arguments.IntValue("--games", 100, 1, 100000000);
    const int seed = arguments.IntValue("--seed", 1, 0, 2147483647);
    const int maxPlies = arguments.IntValue("--max-plies", 300, 1, 100000);
    const int first = arguments.IntValue("--first", 1, 1, 2147483647 - games);
    const int threads = arguments.IntValue("--threads", 0, 1, 256);

    const auto start = std::chrono::steady_clock::now();
    long long plies = 0;
    int losses[2] = {0, 0}; // local player, computer
    int unfinished = 0;
    MoveKinds kinds;
    for (int game = first; game < first + games; ++game) {
        GameSetUp setUp = DrawGame(static_cast<std::uint64_t>(seed), game);
        if (threads != 0)
            setUp.threads = threads;
        Position position;
        int ply = 0;
        try {
            const GameResult result = PlayGame(setUp, maxPlies, position, ply, kinds);
            plies += result.plies;
            if (!result.loser)
                ++unfinished;
            else
                ++losses[result.loser == setUp.humanColour ? 0 : 1];
        } catch (const Violation& violation) {
            std::cout << "VIOLATION in game " << game << " of seed " << seed << " (" << Describe(setUp) << "), ply "
                      << ply + 1 << ": " << violation.what << "\n"
                      << "replay: velmor-cli soak --games 1 --seed " << seed << " --first " << game << " --max-plies "
                      << maxPlies << (threads != 0 ? " --threads " + std::to_string(threads) : std::string())
                      << "\nposition at that point (.vlm):\n"
                      << GameFileText(position, setUp.computer) << '\n';
            return 1;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cout << "soak: " << games << " games, " << plies << " plies, local player lost " << losses[0]
              << ", computer lost " << losses[1] << ", " << unfinished << " stopped at " << maxPlies
              << " plies; no violation; " << kinds.Summary() << "\n";
    std::cerr << "time " << elapsed.count() << " s\n";
    return 0;
}
