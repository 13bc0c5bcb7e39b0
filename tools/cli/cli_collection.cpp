/*
 * Lists, measures and generates PDN collections for the command line. Listing and indexing both
 * build an index from the file and turn a failed read into a UsageError; listing then replays the
 * games against the same file before it prints them. Generating works the other way, from a seeded
 * random engine to legal games written out as one text. Rows and counts go to standard output and
 * timings to the error stream, so the output stays comparable from run to run.
 */
#include "cli.h"

#include "record/pdn.h"
#include "record/pdn_collection.h"
#include "record/whole_file.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

long long Milliseconds(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

// One tab-separated row: index 0 is shown as game 1, and a faulty game gets one more column at the
// end than a sound one.
std::string ListLine(const PdnCollection& collection, std::size_t game)
{
    std::string line = std::to_string(game + 1);
    for (const CollectionTag tag :
         {CollectionTag::White, CollectionTag::Black, CollectionTag::Event, CollectionTag::Date, CollectionTag::Result})
        line.append("\t").append(collection.Tag(game, tag));
    line.append("\t").append(std::to_string(collection.Game(game).m_plies)).append(" plies");
    if (const auto fault = collection.Fault(game))
        line.append("\tFAULT ").append(*fault);
    return line.append("\n");
}

constexpr std::array kNames{"Dupont", "Martin",   "Bernard", "Thomas",   "Petit",  "Robert",   "Richard", "Durand",
                            "Dubois", "Moreau",   "Laurent", "Simon",    "Michel", "Lefebvre", "Leroy",   "Roux",
                            "David",  "Bertrand", "Morel",   "Fournier", "Girard", "Bonnet",   "Dupuis",  "Lambert"};
constexpr std::array kEvents{"Championnat de France", "Open de Paris", "Coupe d'Europe",
                             "Tournoi de Lille",      "Interclubs",    "Championnat du monde",
                             "Open de Nantes",        "Tournoi rapide"};

// A random legal game: what a collection's games look like to the indexer,
// tags, moves, a comment now and then, without any game's sense.
std::string RandomGame(std::mt19937_64& random, std::size_t number)
{
    // Takes a remainder of the raw engine output, not a standard distribution, whose values may
    // differ between libraries. The list must not be empty.
    const auto pick = [&](auto& list) { return std::string(list[random() % list.size()]); };
    Position position = Position::Initial(Colour::White);
    GameRecord record(position);
    // Between 30 and 79 plies, fewer if the side to move runs out of moves first.
    const std::size_t plies = 30 + random() % 50;
    for (std::size_t ply = 0; ply < plies; ++ply) {
        const MoveList legal = ComputeLegalMoves(position);
        if (legal.empty())
            break;
        const CMove& move = legal[random() % legal.size()];
        record.Append(move);
        // Keeps the position in step with the record: the next pass computes its legal moves from
        // it.
        PlayRecordedMove(position, move);
        // Hits about once in 97 plies, so a game often has no comment at all.
        if (random() % 97 == 0)
            record.AddComment(record.Size(), "[un coup (douteux) ?]");
    }
    PdnTags tags;
    // The same expression gives the year here and in the date, so the two agree: game 0 is in
    // 1990, game 34 in 2024, and game 35 is back in 1990.
    tags.m_event = pick(kEvents) + " " + std::to_string(1990 + number % 35);
    tags.m_site = "?";
    // Months 10 to 12 and days 10 to 28 need no zero padding and exist in every month.
    tags.m_date = std::to_string(1990 + number % 35) + "." + std::to_string(10 + random() % 3) + "."
                  + std::to_string(10 + random() % 19);
    tags.m_round = std::to_string(1 + number % 11);
    tags.m_white = pick(kNames) + ", " + static_cast<char>('A' + random() % 26) + ".";
    tags.m_black = pick(kNames) + ", " + static_cast<char>('A' + random() % 26) + ".";
    // Listing the draw twice makes it about half of the results. The result is drawn at random and
    // has nothing to do with the moves.
    constexpr std::array kResults{"2-0", "1-1", "0-2", "1-1"};
    tags.m_result = kResults[random() % kResults.size()];
    return WritePdn(record, tags) + "\n";
}

} // namespace

int RunPdnList(const std::string& path, const Arguments& arguments)
{
    const auto started = Clock::now();
    IndexOutcome indexed = IndexPdnFile(path);
    if (!indexed.m_collection)
        throw UsageError("cannot read '" + path + "': " + indexed.m_error);
    PdnCollection& collection = *indexed.m_collection;
    const auto listed = Clock::now();
    std::string error;
    // Must come before the listing, which reads the faults of the collection handed to this
    // replay.
    if (!CheckCollection(path, collection, {}, nullptr, &error))
        throw UsageError("cannot read '" + path + "' again: " + error);
    const auto checked = Clock::now();
    // Counts only the rows that pass the filter, while the total in the summary is the whole
    // collection.
    std::size_t faulty = 0;
    std::string out;
    for (const std::size_t i :
         CollectionOrder(collection, arguments.Value("--filter").value_or(""), CollectionColumn::Number, false)) {
        out.append(ListLine(collection, i));
        faulty += collection.Fault(i) ? 1 : 0;
    }
    std::cout << out;
    std::cerr << collection.Size() << " games (" << faulty << " faulty listed), indexed in "
              << Milliseconds(listed - started) << " ms, replayed in " << Milliseconds(checked - listed)
              << " ms, index " << collection.MemoryBytes() / 1024 << " KB\n";
    return 0;
}

int RunPdnIndex(const std::string& path)
{
    const auto started = Clock::now();
    const IndexOutcome indexed = IndexPdnFile(path);
    if (!indexed.m_collection)
        throw UsageError("cannot read '" + path + "': " + indexed.m_error);
    const PdnCollection& collection = *indexed.m_collection;
    std::uint64_t plies = 0;
    // Adds up the ply counts held in the index, without replaying a game.
    for (std::size_t i = 0; i < collection.Size(); ++i)
        plies += collection.Game(i).m_plies;
    std::cout << collection.Size() << " games, " << plies << " plies, index " << collection.MemoryBytes() / 1024
              << " KB\n";
    std::cerr << "indexed in " << Milliseconds(Clock::now() - started) << " ms\n";
    return 0;
}

int RunPdnGenerate(const Arguments& arguments)
{
    const int games = arguments.IntValue("--games", 0, 1, 10000000);
    const int seed = arguments.IntValue("--seed", 1, 0, 2147483647);
    const auto out = arguments.Value("--out");
    if (!out)
        throw UsageError("pdn generate needs --out FILE");
    std::mt19937_64 random(static_cast<std::uint64_t>(seed));
    std::string text;
    // The whole text is built in memory and written in one go, so memory use grows with the number
    // of games.
    for (int game = 0; game < games; ++game)
        text += RandomGame(random, static_cast<std::size_t>(game));
    const FileOutcome written = WriteWholeFile(*out, text);
    if (!written)
        throw UsageError("cannot write '" + *out + "': " + written.m_error);
    std::cerr << games << " games, " << text.size() << " bytes\n";
    return 0;
}
