#pragma once

#include <concepts>
#include <cstdint>

// SplitMix64: the same sequence for a seed on every platform and library,
// which std's distributions do not promise; what a soak, a test or a match
// draws from a seed can be drawn again.
class SplitMix {
public:
    constexpr explicit SplitMix(std::uint64_t seed) : m_state(seed) {}

    constexpr std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Below `bound` (> 0); the remainder's bias is far below anything drawn here.
    template <std::integral T>
    constexpr T Below(T bound)
    {
        return static_cast<T>(Next() % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t m_state;
};
