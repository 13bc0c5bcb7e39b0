#pragma once

// The evaluation's weights as numbers, and the file that holds them. The
// file is what the trainer writes and what the program embeds:
//
//   magic "VLMPATW" and a zero byte, then little-endian uint32s: version,
//   area count, configurations per area, phase count, whole-board count,
//   scale; then the area weights as int16 [area][configuration][phase], the
//   whole-board weights as int32 [phase][count], and an FNV-1a hash (uint32)
//   of everything before it.
//
// Weights are in 1/kWeightScale hundredths of a man, so that the small
// weights of counts such as the tempo keep their fractions.

#include "features.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pattern {

constexpr std::uint32_t kWeightsVersion = 1;
constexpr int kWeightScale = 16;
// The largest whole-board weight a file may hold (4096 hundredths per unit
// counted): with it no sum of the evaluation can overflow.
constexpr std::int32_t kMaxGlobalWeight = 1 << 16;

struct WeightTables {
    // Both phases of one configuration side by side: one cache line read.
    std::array<std::array<std::array<std::int16_t, kPhaseCount>, kAreaConfigs>, kAreaCount> area{};
    std::array<std::array<std::int32_t, kGlobalCount>, kPhaseCount> global{};
};

// A man 100, a king 300, nothing else: the weights before any training.
WeightTables MaterialTables();

std::vector<std::byte> EncodeWeights(const WeightTables& tables);
// None unless `bytes` is exactly one weights file of this version and
// layout, its whole-board weights within kMaxGlobalWeight.
std::optional<WeightTables> DecodeWeights(std::span<const std::byte> bytes);

} // namespace pattern
