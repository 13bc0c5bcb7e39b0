#pragma once

#include "synth.h"

#include <cstdint>
#include <vector>

// A RIFF WAVE file: PCM, one channel, 8-bit unsigned samples at kSampleRate.
// Quiet passages are dithered so fading tails do not turn into a buzz; the
// dither stops where the sound itself has died away, leaving true silence.
[[nodiscard]] std::vector<std::uint8_t> EncodeWave(const Signal& signal, std::uint32_t ditherSeed);
