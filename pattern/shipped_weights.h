#pragma once

// The weights file built into the library (pattern/weights/), empty when
// none was shipped: generated from the file at build time.

#include <cstddef>
#include <span>

namespace pattern {

std::span<const std::byte> ShippedWeightsFile();

} // namespace pattern
