#pragma once

#include "commands.h"

#include <array>
#include <optional>
#include <string>

// The six levels offered by name. Choosing one sets both evaluation options
// with it: on at the lowest level only, off at the other five.
struct LevelChoice {
    int m_command;
    int m_level;
    bool m_aggressive;
    bool m_defensive;
};

inline constexpr std::array kLevelChoices{
    LevelChoice{kVeryEasyCommand, 1, true, true}, LevelChoice{kEasyCommand, 3, false, false},
    LevelChoice{kMediumCommand, 5, false, false}, LevelChoice{kFairlyHardCommand, 7, false, false},
    LevelChoice{kHardCommand, 9, false, false},   LevelChoice{kExpertCommand, 11, false, false},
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

// A thinking time per move instead of a level, in whole seconds.
constexpr int kMinSecondsPerMove = 1;
constexpr int kMaxSecondsPerMove = 999;
constexpr int kDefaultSecondsPerMove = 5;

// "5 s par coup": the thinking time in force, where the level is shown.
inline std::string ThinkingTimeText(int seconds) { return std::to_string(seconds) + " s par coup"; }
// "Jeu fort, 5 s par coup": the strong engine in force, with its time.
inline std::string StrongPlayText(int seconds) { return "Jeu fort, " + ThinkingTimeText(seconds); }
