#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The desktop passes a document's path as one argument, without quotes; a
// path typed in quotes by hand keeps them only when the shell did not remove
// them. One pair of surrounding double quotes is removed, and only when both
// are there: a bare path must reach the loader whole.
std::string WithoutSurroundingQuotes(std::string_view argument);

// The saved game to open at start-up: the first argument after the program's
// name, if any.
std::optional<std::string> GamePathFromCommandLine(std::span<const std::string> arguments);
