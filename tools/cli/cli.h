#pragma once

#include "record/saved_game.h"
#include "rules/position.h"

#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// A bad argument or file: main() prints the message on stderr and exits 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options as "--name value" pairs and bare flags, in any order.
class Arguments {
public:
    Arguments(std::span<char* const> args, std::initializer_list<std::string_view> valueOptions,
              std::initializer_list<std::string_view> flagOptions);

    [[nodiscard]] std::optional<std::string> Value(std::string_view name) const;
    [[nodiscard]] bool Flag(std::string_view name) const;
    [[nodiscard]] const std::vector<std::string>& Positional() const { return m_positional; }

    [[nodiscard]] int IntValue(std::string_view name, int fallback, int min, int max) const;
    [[nodiscard]] std::optional<Colour> ColourValue(std::string_view name) const;
    [[nodiscard]] std::optional<bool> OnOffValue(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> m_values;
    std::vector<std::string> m_flags;
    std::vector<std::string> m_positional;
};

int ParseInt(std::string_view text, std::string_view what, int min, int max);
// Seconds with up to three decimals ("2", "0.25"), from 0.001 to 9999.
std::chrono::milliseconds SecondsOf(const std::string& text, std::string_view what);

// The file's game, or throws UsageError naming the file.
SavedGame LoadGameOrThrow(const std::string& path);

// The position a command starts from: the file's, with its local player to
// move, or a new game with the local player white.
Position StartPosition(const std::optional<SavedGame>& game);

// A FEN's position with `human` at the bottom, or throws UsageError; the
// side to move must be the local player's, as in a .vlm file.
Position PositionFromFenOrThrow(const std::string& fen, Colour human);

struct NamedPosition {
    std::string name;
    Position position; // its side to move is the one to search
};

// The strong engine's search and bench (cli_strong.cpp), on positions the
// engine commands have set up.
int RunStrongSearch(const Position& position, const Arguments& arguments);
int RunStrongBench(std::span<const NamedPosition> positions, const Arguments& arguments);

// The collection commands behind `pdn list`, `pdn index` and `pdn generate` (cli_collection.cpp).
int RunPdnList(const std::string& path, const Arguments& arguments);
int RunPdnGenerate(const Arguments& arguments);
int RunPdnIndex(const std::string& path);
int RunAnalyse(std::span<char* const> args);

int RunNewGame(std::span<char* const> args);
int RunFen(std::span<char* const> args);
int RunPdn(std::span<char* const> args);
int RunMoves(std::span<char* const> args);
int RunPerft(std::span<char* const> args);
int RunSearch(std::span<char* const> args);
int RunSelfPlay(std::span<char* const> args);
int RunBench(std::span<char* const> args);
int RunSoak(std::span<char* const> args);
int RunDxp(std::span<char* const> args);
int RunMatch(std::span<char* const> args);
int RunEgtb(std::span<char* const> args);
int RunTrain(std::span<char* const> args);
