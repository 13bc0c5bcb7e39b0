#pragma once

#include "commands.h"

#include <array>
#include <optional>

// The six levels offered by name. Choosing one sets both evaluation options
// with it: on at the lowest level only, off at the other five.
struct LevelChoice {
    int m_command;
    int m_level;
    char m_aggressive; // 'a' on, 'n' off
    char m_defensive;  // 'd' on, 'n' off
};

inline constexpr std::array kLevelChoices{
    LevelChoice{kVeryEasyCommand, 1, 'a', 'd'}, LevelChoice{kEasyCommand, 3, 'n', 'n'},
    LevelChoice{kMediumCommand, 5, 'n', 'n'},   LevelChoice{kFairlyHardCommand, 7, 'n', 'n'},
    LevelChoice{kHardCommand, 9, 'n', 'n'},     LevelChoice{kExpertCommand, 11, 'n', 'n'},
};

constexpr std::optional<LevelChoice> LevelChoiceForCommand(int command)
{
    for (const LevelChoice& choice : kLevelChoices)
        if (choice.m_command == command)
            return choice;
    return std::nullopt;
}

// Index into kLevelChoices of the choice with this level; none for a level
// that has no name (an even one, or one above 11).
constexpr std::optional<std::size_t> LevelChoiceIndex(int level)
{
    for (std::size_t i = 0; i < kLevelChoices.size(); ++i)
        if (kLevelChoices[i].m_level == level)
            return i;
    return std::nullopt;
}
