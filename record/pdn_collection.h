#pragma once

#include "game_record.h"
#include "parsed.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file of many PDN games, indexed in one pass: where each game's text
// lies in the file, the tags that name it and its number of moves. Only the
// index is held, never the games' text, so a file of a hundred thousand
// games costs some megabytes; a game is read and replayed when it is asked for.

enum class CollectionTag { Event, Site, Date, Round, White, Black, Result };
inline constexpr std::size_t kCollectionTagCount = 7;

struct CollectionGame {
    std::uint64_t m_offset = 0; // the game's first byte in the file
    std::uint32_t m_length = 0;
    std::uint32_t m_plies = 0;   // the move words of its text, replayed or not
    bool m_setup = false;        // it starts from a FEN tag's position
    std::uint32_t m_tagText = 0; // where its tag values start in the index's text
    std::array<std::uint16_t, kCollectionTagCount> m_tagLengths{};
};

// Whether a game's moves have been replayed through the rules.
enum class GameCheck : std::uint8_t { NotChecked, Sound, Faulty };

class PdnCollection {
public:
    [[nodiscard]] std::size_t Size() const { return m_games.size(); }
    [[nodiscard]] const CollectionGame& Game(std::size_t index) const { return m_games[index]; }
    // The tag's value; empty when the game does not give it.
    [[nodiscard]] std::string_view Tag(std::size_t index, CollectionTag tag) const;
    [[nodiscard]] GameCheck Check(std::size_t index) const { return m_checks[index]; }
    // What the rules or the scanner refused in the game; none for a sound or unchecked one.
    [[nodiscard]] std::optional<std::string_view> Fault(std::size_t index) const;
    void MarkSound(std::size_t index) { m_checks[index] = GameCheck::Sound; }
    void MarkFaulty(std::size_t index, std::string fault);
    // The players, the event or the date hold `text`, letters of any case (ASCII).
    [[nodiscard]] bool Matches(std::size_t index, std::string_view text) const;
    [[nodiscard]] std::size_t MemoryBytes() const;

    // The indexer's way in.
    void Add(const CollectionGame& game, const std::array<std::string, kCollectionTagCount>& tags);

private:
    std::vector<CollectionGame> m_games;
    std::vector<GameCheck> m_checks;
    std::string m_tagText;
    std::map<std::size_t, std::string> m_faults; // few: by game
};

struct IndexProgress {
    std::uint64_t m_bytesRead = 0;
    std::uint64_t m_totalBytes = 0;
    std::size_t m_games = 0;
};

// The index built from text handed in pieces of any size, as a file is read.
class PdnIndexer {
public:
    PdnIndexer();
    ~PdnIndexer();
    PdnIndexer(const PdnIndexer&) = delete;
    PdnIndexer& operator=(const PdnIndexer&) = delete;

    void Feed(std::string_view piece);
    // The text has ended: the last game, then the index.
    PdnCollection Finish();
    [[nodiscard]] std::size_t GamesSoFar() const;

private:
    struct Scanner;
    std::unique_ptr<Scanner> m_scanner;
};

// The index of a whole text (tests, small files).
PdnCollection IndexPdnText(std::string_view text);

struct IndexOutcome {
    std::optional<PdnCollection> m_collection; // none when it failed or was cancelled
    std::string m_error;                       // why the file could not be read, in French
    bool m_cancelled = false;
};

// Reads the file in pieces; `progress` hears every few hundred kilobytes,
// `cancel` is polled as often.
IndexOutcome IndexPdnFile(const std::string& path, const std::function<void(const IndexProgress&)>& progress = {},
                          const std::atomic<bool>* cancel = nullptr);

// The game's own text, read from the file again.
Parsed<std::string> ReadCollectionText(const std::string& path, const CollectionGame& game);

// The game replayed through the rules, as ReadPdn reads a file of one game.
Parsed<GameRecord> ReadCollectionGame(const std::string& path, const CollectionGame& game, Colour humanColour);

// Every game replayed in file order, its fault or soundness kept in the
// collection; `progress` hears the games done so far. False when cancelled
// or the file could not be read again (`error`).
bool CheckCollection(const std::string& path, PdnCollection& collection,
                     const std::function<void(std::size_t done)>& progress = {},
                     const std::atomic<bool>* cancel = nullptr, std::string* error = nullptr);

// The games shown, in the order shown: those that match the filter, sorted
// by a tag or their number. Toolkit-free, so the window and the tool agree.
enum class CollectionColumn { Number, White, Black, Event, Date, Result, Moves };

std::vector<std::size_t> CollectionOrder(const PdnCollection& collection, std::string_view filter,
                                         CollectionColumn column, bool descending);
