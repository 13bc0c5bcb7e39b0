#pragma once

#include "sound.h"

// Plays the program's sounds. Starting a sound stops the one still playing;
// a sound that cannot be played is skipped without a word.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    // Returns when the sound has played for its whole length.
    virtual void PlayToEnd(Sound sound) = 0;
    // Returns at once; the sound goes on by itself.
    virtual void Start(Sound sound) = 0;
};
