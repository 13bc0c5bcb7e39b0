#pragma once

#include "strong/strong_engine.h"

#include <string>
#include <vector>

// The strong engine's judgement as the player reads it, from the side to
// move: "+0,45" in men, "gagne en 3" or "perd en 3" (its own moves to the
// end) near a won game's score.
std::string ScoreText(int score);
// The hint's lines for the message panel: the score, then the expected line
// in standard notation ("32-28 19-23 ..."), cut to the panel's width.
std::vector<std::string> HintLines(const strong::Thought& thought);
