/*
 * Extracts the saved game's path from the start-up arguments.
 */
#include "command_line.h"

std::string WithoutSurroundingQuotes(std::string_view argument)
{
    // The size test keeps a lone quote, both first and last character, from making size() - 2 wrap
    // around.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        argument = argument.substr(1, argument.size() - 2);
    return std::string(argument);
}

std::optional<std::string> GamePathFromCommandLine(std::span<const std::string> arguments)
{
    if (arguments.empty() || arguments.front().empty())
        return std::nullopt;
    return WithoutSurroundingQuotes(arguments.front());
}
