/*
 * Turns the text name of an engine into a choice, and a choice into a player that picks moves.
 * ParseEngine and EngineName convert between text and EngineChoice, NeedsTime tells whether that
 * choice has to be given a time, and MakePlayer wraps it in one of two adapters. Both adapters
 * take an absolute board and give back a fast::Move, and throw std::logic_error when the engine
 * behind them yields none. Each keeps its own engine or search cache from move to move for as long
 * as the player lives.
 */
#include "players.h"

#include "engine/search.h"
#include "engine/search_cache.h"
#include "engine/side_to_move.h"
#include "exact_position.h"
#include "strong/strong_engine.h"

#include <charconv>
#include <stdexcept>

namespace match {

namespace {

// The number must be the whole rest of the text: from_chars has to stop at the very end, so
// "level:" and "level:5x" give none, as does a leading space or plus sign. A value too big for the
// type fails through `ec`, one outside min..max through the range test.
template <class Number>
std::optional<Number> NumberAfter(std::string_view text, std::string_view prefix, Number min, Number max)
{
    if (!text.starts_with(prefix))
        return std::nullopt;
    text.remove_prefix(prefix.size());
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// 32 gives 33554432. Zero or less counts as 1, so a negative size cannot wrap round to a huge
// unsigned one.
std::size_t Bytes(int megabytes) { return static_cast<std::size_t>(std::max(megabytes, 1)) << 20; }

class StrongPlayer final : public Player {
public:
    // A thread count in the choice wins over the match's: "strong:threads:4" runs on 4 whatever
    // config.threads says.
    StrongPlayer(const EngineChoice& choice, const PlayerConfig& config)
        : m_choice(choice), m_engine(strong::Config{choice.threads.value_or(config.threads), config.hashMegabytes,
                                                    config.tables, nullptr})
    {
    }

    fast::Move Choose(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                      const TurnTime& time) override
    {
        strong::Limits limits;
        limits.depth = m_choice.depth;
        limits.nodes = m_choice.nodes;
        // A depth or node bound replaces the time altogether; such a player is handed the clock
        // but does not pass it on.
        if (!m_choice.depth && !m_choice.nodes) {
            limits.moveTime = time.moveTime;
            limits.clockLeft = time.clockLeft;
            limits.movesLeft = time.movesLeft;
        }
        const strong::Thought thought = m_engine.Think(board, earlier, limits);
        // Choose is called only for a side that has a move, so an empty result is a contradiction
        // and not the end of the game.
        if (!thought.best)
            throw std::logic_error("the strong engine found no move where there is one");
        return *thought.best;
    }

private:
    EngineChoice m_choice;
    strong::Engine m_engine;
};

// The exact levels on the absolute board, White at the bottom: the engine
// plays its side to move wherever that side stands.
class ExactPlayer final : public Player {
public:
    ExactPlayer(const EngineChoice& choice, const PlayerConfig& config)
        : m_choice(choice), m_threads(config.threads), m_cache(Bytes(config.hashMegabytes))
    {
    }

    fast::Move Choose(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard>,
                      const TurnTime& time) override
    {
        const Position position = PositionOf(board);
        SearchSettings settings;
        const bool options = m_choice.kind == EngineKind::ExactOptions;
        settings.m_options = {options, options};
        const SearchOutcome outcome = Search(position, settings, time);
        if (!outcome.m_chosen)
            throw std::logic_error("the exact search found no move where there is one");
        // The search answers in the terms of `position`, so its move is translated back against
        // that same position.
        const auto move = AbsoluteMoveOf(position, *outcome.m_chosen);
        if (!move)
            throw std::logic_error("the exact search's move is not a legal move of the board");
        return *move;
    }

private:
    SearchOutcome Search(const Position& position, SearchSettings settings, const TurnTime& time)
    {
        // A level bounds the search by itself and `time` is not looked at.
        if (m_choice.kind == EngineKind::Level) {
            settings.m_level = m_choice.level;
            return SideToMoveTurn(position, settings, GameThreads(m_choice.level, m_threads), nullptr, &m_cache);
        }
        // A fixed move time wins over the clock; without either, the share is worked out from a
        // clock of 0 ms.
        const std::chrono::milliseconds allotted =
            time.moveTime ? *time.moveTime
                          : MoveAllotment(time.clockLeft.value_or(std::chrono::milliseconds(0)), time.movesLeft);
        return TimedSideToMoveTurn(position, settings, allotted, m_threads, m_cache).m_outcome;
    }

    EngineChoice m_choice;
    int m_threads;
    fast::SearchCache m_cache;
};

} // namespace

// Each form sets at most one of the optional fields: "strong:depth:9" gives depth 9 and leaves
// nodes and threads empty. Bounds cannot be combined, since text after the number makes
// NumberAfter fail.
std::optional<EngineChoice> ParseEngine(std::string_view text)
{
    if (text == "strong")
        return EngineChoice{EngineKind::Strong, 0, std::nullopt, std::nullopt, std::nullopt};
    if (text == "exact")
        return EngineChoice{EngineKind::Exact, 0, std::nullopt, std::nullopt, std::nullopt};
    if (text == "exact-options")
        return EngineChoice{EngineKind::ExactOptions, 0, std::nullopt, std::nullopt, std::nullopt};
    if (const auto level = NumberAfter<int>(text, "level:", kMinLevel, kMaxLevel))
        return EngineChoice{EngineKind::Level, *level, std::nullopt, std::nullopt, std::nullopt};
    if (const auto depth = NumberAfter<int>(text, "strong:depth:", 1, 999))
        return EngineChoice{EngineKind::Strong, 0, *depth, std::nullopt, std::nullopt};
    if (const auto nodes = NumberAfter<std::uint64_t>(text, "strong:nodes:", 1, std::uint64_t{1} << 50))
        return EngineChoice{EngineKind::Strong, 0, std::nullopt, *nodes, std::nullopt};
    // The same engine on more threads against fewer, at equal time: what threads are worth.
    if (const auto threads = NumberAfter<int>(text, "strong:threads:", 1, 256))
        return EngineChoice{EngineKind::Strong, 0, std::nullopt, std::nullopt, *threads};
    return std::nullopt;
}

// For a choice with several bounds set, only the first of depth, nodes and threads is named.
std::string EngineName(const EngineChoice& choice)
{
    switch (choice.kind) {
    case EngineKind::Strong:
        if (choice.depth)
            return "strong:depth:" + std::to_string(*choice.depth);
        if (choice.nodes)
            return "strong:nodes:" + std::to_string(*choice.nodes);
        if (choice.threads)
            return "strong:threads:" + std::to_string(*choice.threads);
        return "strong";
    case EngineKind::Exact: return "exact";
    case EngineKind::ExactOptions: return "exact-options";
    case EngineKind::Level: return "level:" + std::to_string(choice.level);
    }
    return "?";
}

// A thread count does not bound a search, so "strong:threads:4" still needs a time.
bool NeedsTime(const EngineChoice& choice)
{
    switch (choice.kind) {
    case EngineKind::Strong: return !choice.depth && !choice.nodes;
    case EngineKind::Exact:
    case EngineKind::ExactOptions: return true;
    case EngineKind::Level: return false;
    }
    return true;
}

// The three kinds other than Strong share ExactPlayer, which tells them apart at each move.
std::unique_ptr<Player> MakePlayer(const EngineChoice& choice, const PlayerConfig& config)
{
    if (choice.kind == EngineKind::Strong)
        return std::make_unique<StrongPlayer>(choice, config);
    return std::make_unique<ExactPlayer>(choice, config);
}

} // namespace match
