#pragma once

#include "synth.h"

#include <span>
#include <string_view>

// The game's sounds, each exactly as long as the game waits for it.
struct SoundRecipe {
    std::string_view name; // file name without ".wav", as the game asks for it
    double seconds;
    Signal (*render)(std::size_t samples);
};

[[nodiscard]] std::span<const SoundRecipe> SoundRecipes();
