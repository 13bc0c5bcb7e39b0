#pragma once

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <cmath>

// Colours as linear blends of 0..255 channels in double precision, so that
// shading and texture layers can be stacked before anything is rounded.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

[[nodiscard]] constexpr Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

[[nodiscard]] constexpr Rgb Scaled(const Rgb& c, double factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

[[nodiscard]] constexpr double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

[[nodiscard]] constexpr double SmoothStep(double edge0, double edge1, double x)
{
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

[[nodiscard]] inline int ToChannel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }

[[nodiscard]] inline QRgb ToQRgb(const Rgb& c) { return qRgb(ToChannel(c.r), ToChannel(c.g), ToChannel(c.b)); }

[[nodiscard]] inline QColor ToQColor(const Rgb& c, int alpha = 255)
{
    return QColor(ToChannel(c.r), ToChannel(c.g), ToChannel(c.b), alpha);
}
