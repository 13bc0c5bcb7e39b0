/*
 * Turns a position and a seed into smooth noise with no stored sequence. FractalNoise sums calls
 * to GradientNoise, which hashes the four lattice corners around the point to directions and
 * blends their contributions. The direction table is constant once built, so calls may come in any
 * order.
 */
#include "noise.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kGradientCount = 16;

struct Gradient {
    double x;
    double y;
};

// Sixteen unit vectors evenly around the circle: enough directions that the
// lattice does not show through as a grid.
const std::array<Gradient, kGradientCount>& Gradients()
{
    static const std::array<Gradient, kGradientCount> table = [] {
        std::array<Gradient, kGradientCount> entries{};
        for (int i = 0; i < kGradientCount; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / kGradientCount;
            entries[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return entries;
    }();
    return table;
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and curvature at both ends, so neighbouring
// cells join without a visible crease.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double CornerContribution(int ix, int iy, double dx, double dy, std::uint32_t seed)
{
    const std::uint32_t h =
        MixBits(static_cast<std::uint32_t>(ix) * 0x8da6b343U ^ static_cast<std::uint32_t>(iy) * 0xd8163841U ^ seed);
    const Gradient& g = Gradients()[h % kGradientCount];
    return g.x * dx + g.y * dy;
}

} // namespace

double GradientNoise(double x, double y, std::uint32_t seed)
{
    // Floor, not truncation: x = -0.25 must give cell -1 with dx 0.75, since Fade expects 0 to 1.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double dx = x - fx;
    const double dy = y - fy;

    const double n00 = CornerContribution(ix, iy, dx, dy, seed);
    const double n10 = CornerContribution(ix + 1, iy, dx - 1.0, dy, seed);
    const double n01 = CornerContribution(ix, iy + 1, dx, dy - 1.0, seed);
    const double n11 = CornerContribution(ix + 1, iy + 1, dx - 1.0, dy - 1.0, seed);

    const double u = Fade(dx);
    const double v = Fade(dy);
    const double bottom = n00 + u * (n10 - n00);
    const double top = n01 + u * (n11 - n01);
    // Two-dimensional gradient noise peaks at about ±0.71; scale it to ±1.
    return std::numbers::sqrt2 * (bottom + v * (top - bottom));
}

double FractalNoise(double x, double y, std::uint32_t seed, int octaves, double gain)
{
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // A new seed per octave keeps the finer layers from being shrunken copies of the first.
        sum += amplitude * GradientNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 101U);
        norm += amplitude;
        amplitude *= gain;
        x *= 2.0;
        y *= 2.0;
    }
    // Three octaves at gain 0.5 divide by 1.75. At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}
