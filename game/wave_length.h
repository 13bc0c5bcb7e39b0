#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The playing time of a PCM WAVE file, from its header; nothing when the
// bytes are not a PCM WAVE file that can be played.
std::optional<int> WaveLengthMs(std::span<const std::uint8_t> bytes);
