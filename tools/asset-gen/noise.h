#pragma once

#include <cstdint>

// Seeded lattice noise. Every texture and every bit of sound colour comes from
// here, so the generator writes the same bytes on every run.

// A 32-bit integer mix with good avalanche: neighbouring lattice points get
// unrelated values.
[[nodiscard]] constexpr std::uint32_t MixBits(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Gradient noise in [-1, 1] (roughly), smooth, zero at the lattice points.
[[nodiscard]] double GradientNoise(double x, double y, std::uint32_t seed);

// Sum of octaves of gradient noise, each twice the frequency and `gain` times
// the amplitude of the one before; the result stays within about [-1, 1].
[[nodiscard]] double FractalNoise(double x, double y, std::uint32_t seed, int octaves, double gain = 0.5);

// A small deterministic generator for sequences (dither, noise bursts).
class SeededRandom {
public:
    explicit constexpr SeededRandom(std::uint32_t seed) : m_state(seed) {}

    // Uniform in [0, 1).
    double Next()
    {
        m_state = MixBits(m_state + 0x9e3779b9U);
        return (m_state >> 8) * (1.0 / 16777216.0);
    }
    // Uniform in [-1, 1).
    double NextSigned() { return 2.0 * Next() - 1.0; }

private:
    std::uint32_t m_state;
};
