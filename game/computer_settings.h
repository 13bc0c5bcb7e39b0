#pragma once

#include "engine/evaluation_options.h"

#include <chrono>
#include <optional>

// How Velmor's computer plays, whichever side it sits on: searched to its
// level in its style, or against its own clock, a thinking time per move;
// the strong engine in its place when its time per move is given.
struct ComputerSettings {
    int m_level = 3;
    EvaluationOptions m_options{};
    std::optional<std::chrono::milliseconds> m_thinkingTime{};
    std::optional<std::chrono::milliseconds> m_strongMoveTime{};
};
