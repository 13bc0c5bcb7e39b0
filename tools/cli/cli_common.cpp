/*
 * Sorts a command's words into positional arguments, flags and option values, and converts the
 * values into checked types. The constructor is guided by the option lists each command passes in.
 * The typed getters build on Value: an absent option gives the fallback or nothing, and malformed
 * text throws a UsageError that quotes it.
 */
#include "cli.h"

#include <algorithm>
#include <charconv>

Arguments::Arguments(std::span<char* const> args, std::initializer_list<std::string_view> valueOptions,
                     std::initializer_list<std::string_view> flagOptions)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Only a double dash marks an option, so a word such as "-5" counts as positional.
        if (!arg.starts_with("--")) {
            m_positional.emplace_back(arg);
            continue;
        }
        if (std::find(flagOptions.begin(), flagOptions.end(), arg) != flagOptions.end()) {
            m_flags.emplace_back(arg);
            continue;
        }
        if (std::find(valueOptions.begin(), valueOptions.end(), arg) == valueOptions.end())
            throw UsageError("unknown option " + std::string(arg));
        if (i + 1 >= args.size())
            throw UsageError("option " + std::string(arg) + " needs a value");
        // The next word is taken whatever it looks like: "--name --pdn" stores "--pdn" as the
        // name. The increment keeps it from being read again as an option.
        m_values.emplace_back(std::string(arg), std::string(args[++i]));
    }
}

std::optional<std::string> Arguments::Value(std::string_view name) const
{
    // Searches from the end so that the last one given wins: "--games 3 --games 5" yields 5.
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

bool Arguments::Flag(std::string_view name) const
{
    return std::find(m_flags.begin(), m_flags.end(), name) != m_flags.end();
}

int ParseInt(std::string_view text, std::string_view what, int min, int max)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12x", which from_chars would otherwise accept
    // as 12. Empty text fails with an error code.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw UsageError(std::string(what) + " must be a whole number from " + std::to_string(min) + " to "
                         + std::to_string(max) + ", not '" + std::string(text) + "'");
    return value;
}

std::chrono::milliseconds SecondsOf(const std::string& text, std::string_view what)
{
    double seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The range is tested in negated form so that a NaN, which compares false with everything, is
    // refused too.
    if (ec != std::errc() || end != text.data() + text.size() || !(seconds >= 0.001 && seconds <= 9999))
        throw UsageError(std::string(what) + " must be a number of seconds from 0.001 to 9999, not '" + text + "'");
    // Adding a half rounds to the nearest millisecond: 0.0126 s becomes 13.1 and is cut to 13.
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(seconds * 1000 + 0.5));
}

int Arguments::IntValue(std::string_view name, int fallback, int min, int max) const
{
    const auto text = Value(name);
    // The fallback is returned as it is, outside the range check.
    return text ? ParseInt(*text, name, min, max) : fallback;
}

std::optional<Colour> Arguments::ColourValue(std::string_view name) const
{
    const auto text = Value(name);
    if (!text)
        return std::nullopt;
    const std::optional<Colour> colour = text->size() == 1 ? ColourOfLetter((*text)[0]) : std::nullopt;
    if (!colour)
        throw UsageError(std::string(name) + " must be B or N, not '" + *text + "'");
    return colour;
}

std::optional<bool> Arguments::OnOffValue(std::string_view name) const
{
    // An absent option stays distinct from "off", so the caller picks the default.
    const auto text = Value(name);
    if (!text)
        return std::nullopt;
    if (*text != "on" && *text != "off")
        throw UsageError(std::string(name) + " must be on or off, not '" + *text + "'");
    return *text == "on";
}

SavedGame LoadGameOrThrow(const std::string& path)
{
    auto game = ReadGameFile(path);
    if (!game)
        throw UsageError("cannot read a valid Velmor game from '" + path + "'");
    return *game;
}

Position StartPosition(const std::optional<SavedGame>& game)
{
    if (game)
        return PositionOf(*game);
    Position position = Position::Initial(Colour::White);
    return position;
}
