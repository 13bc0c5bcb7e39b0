#pragma once

#include <optional>

class QSettings;

// The strong engine chosen in the window, kept in the program's settings
// from one run to the next, and never in a saved game, which keeps its level:
// its thinking time per move in seconds, none while the levels play.
std::optional<int> ReadStrongChoice(const QSettings& settings);
void WriteStrongChoice(QSettings& settings, std::optional<int> secondsPerMove);

// How many threads the strong engine searches with, when the settings say
// (1 to 256, written by hand); none: every core but one.
std::optional<int> ReadStrongThreads(const QSettings& settings);
