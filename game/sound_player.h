#pragma once

#include <string_view>

// Plays the program's sounds by name, case-insensitively. Starting a sound
// stops the one still playing; a sound that cannot be played is skipped
// without a word.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    // Returns when the sound has played for its whole length.
    virtual void PlayToEnd(std::string_view name) = 0;
    // Returns at once; the sound goes on by itself.
    virtual void Start(std::string_view name) = 0;
};
