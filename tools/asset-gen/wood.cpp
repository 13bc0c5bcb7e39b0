#include "wood.h"

#include "noise.h"

#include <cmath>

namespace {

// Fraction of the latewood band at a ring phase in [0, 1): the wood darkens
// through the season and turns pale again abruptly at the next ring.
double LatewoodAt(double phase)
{
    const double rise = SmoothStep(0.5, 0.9, phase);
    const double fall = 1.0 - SmoothStep(0.9, 0.98, phase);
    return rise * rise * fall;
}

// Some years grow darker rings than others.
double RingStrength(double ring, std::uint32_t seed)
{
    const auto index = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(ring)));
    return 0.55 + 0.45 * ((MixBits(index ^ (seed * 0x9e3779b9U)) >> 8) * (1.0 / 16777216.0));
}

} // namespace

Rgb SampleWood(const WoodStyle& style, double along, double across)
{
    const std::uint32_t seed = style.seed;

    // The log is neither straight nor round: let the axis wander and the
    // distance to the cut change slowly along the plank.
    const double axis = style.pithOffset + 18.0 * FractalNoise(along * 0.0025, 0.5, seed, 2);
    const double depth = style.pithDepth * (1.0 + 0.45 * FractalNoise(along * 0.004, 3.5, seed + 1U, 2));
    const double warp = 2.5 * FractalNoise(along * 0.012, across * 0.04, seed + 2U, 3);

    const double offAxis = across - axis + warp;
    const double radius = std::sqrt(offAxis * offAxis + depth * depth);
    const double ring = radius / style.ringWidth + 0.25 * FractalNoise(along * 0.02, across * 0.08, seed + 3U, 2);
    const double phase = ring - std::floor(ring);
    const double late = LatewoodAt(phase) * RingStrength(ring, seed);

    // Fibres: fine streaks stretched far along the grain.
    const double streaks = FractalNoise(along * 0.025, across * 1.1, seed + 4U, 2);
    // Pores: short dark dashes, open in the spring wood at the start of a ring.
    const double poreField = GradientNoise(along * 0.09, across * 1.3, seed + 6U);
    const double pores = SmoothStep(0.35, 0.75, poreField) * (1.0 - SmoothStep(0.15, 0.45, phase));
    const double drift = FractalNoise(along * 0.005, across * 0.02, seed + 5U, 3);

    const double shade =
        style.figure * late + style.fibre * (0.5 + 0.5 * streaks) + style.pores * pores + style.variation * drift;
    return Mix(style.earlywood, style.latewood, Clamp01(shade));
}
