#pragma once

#include "colour.h"

#include <cstdint>

// Flat-sawn timber: the plank is a slice through a log whose axis runs along
// the grain, so the growth rings show as long stripes that close into arches
// where the cut comes near the pith.
struct WoodStyle {
    Rgb earlywood;     // the pale part of a growth ring
    Rgb latewood;      // the dense, darker band at the end of a ring
    double ringWidth;  // logical pixels between two rings at the surface
    double pithDepth;  // distance of the cut from the log's axis, in logical pixels
    double pithOffset; // where the axis lies across the plank
    double figure;     // how dark the latewood bands are, 0..1
    double fibre;      // strength of the fine streaks along the grain
    double pores;      // strength of the open pores in the earlywood (oak, ash)
    double variation;  // strength of the slow colour drift
    std::uint32_t seed;
};

// Colour of the wood at a point given in logical pixels along and across the grain.
[[nodiscard]] Rgb SampleWood(const WoodStyle& style, double along, double across);
