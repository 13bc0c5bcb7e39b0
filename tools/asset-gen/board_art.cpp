#include "board_art.h"

#include "layout.h"
#include "noise.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Shader = std::function<Rgb(double x, double y)>;

// Evaluates the shader at the centre of every device pixel, in logical units.
QImage RenderPixels(int logicalWidth, int logicalHeight, double ratio, const Shader& shader)
{
    const int width = static_cast<int>(std::lround(logicalWidth * ratio));
    const int height = static_cast<int>(std::lround(logicalHeight * ratio));
    QImage image(width, height, QImage::Format_RGB32);
    for (int py = 0; py < height; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const double y = (py + 0.5) / ratio;
        for (int px = 0; px < width; ++px)
            line[px] = ToQRgb(shader((px + 0.5) / ratio, y));
    }
    return image;
}

// Light falls from the upper left, mostly from above, and from in front.
struct Vector3 {
    double x;
    double y;
    double z;
};

constexpr Vector3 Normalised(Vector3 v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

constexpr double Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

const Vector3 kLight = Normalised({-0.45, -0.8, 1.1});
const Vector3 kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1.0});

struct Lighting {
    double diffuse;  // multiplies the colour; 1 on a flat surface
    double specular; // added, in channel units
};

// Lambert shading relative to a flat surface plus a varnish highlight, for a
// surface rising by (slopeX, slopeY) logical pixels per pixel.
Lighting LightSlope(double slopeX, double slopeY, double shine)
{
    const Vector3 normal = Normalised({-slopeX, -slopeY, 1.0});
    constexpr double kAmbient = 0.3;
    const double lambert = std::max(0.0, Dot(normal, kLight)) / kLight.z;
    const double diffuse = kAmbient + (1.0 - kAmbient) * lambert;
    const double flatSpecular = std::pow(kHalfway.z, 40.0);
    const double specular = std::pow(std::max(0.0, Dot(normal, kHalfway)), 40.0) - flatSpecular;
    return {diffuse, shine * std::max(0.0, specular)};
}

Rgb Lit(const Rgb& colour, const Lighting& lighting)
{
    const Rgb shaded = Scaled(colour, lighting.diffuse);
    return {shaded.r + lighting.specular, shaded.g + lighting.specular, shaded.b + lighting.specular};
}

// ---- the table -------------------------------------------------------------

constexpr int kPlankCount = 6;
constexpr double kPlankHeight = static_cast<double>(kBackgroundHeight) / kPlankCount;
// Where each plank's two boards butt together, staggered like a real floor.
constexpr std::array<double, kPlankCount> kPlankJoints = {612.0, 236.0, 735.0, 118.0, 530.0, 330.0};

WoodStyle TableWood(int board)
{
    const auto seed = static_cast<std::uint32_t>(1000 + 37 * board);
    // Boards cut from different trees differ a little in tone.
    const double tone = 0.94 + 0.1 * ((MixBits(seed) >> 8) * (1.0 / 16777216.0));
    return {
        .earlywood = Scaled({200, 150, 97}, tone),
        .latewood = Scaled({138, 88, 48}, tone),
        .ringWidth = 4.5 + (board % 3),
        .pithDepth = 70.0 + 16.0 * (board % 4),
        .pithOffset = (board % 2 == 0) ? 20.0 : 85.0,
        .figure = 0.42,
        .fibre = 0.16,
        .pores = 0.22,
        .variation = 0.12,
        .seed = seed,
    };
}

// A soft-edged box: 1 inside, 0 outside, blurred over `blur` pixels.
double SoftBox(double x, double y, double left, double top, double right, double bottom, double blur)
{
    const double inX = SmoothStep(left - blur, left + blur, x) * (1.0 - SmoothStep(right - blur, right + blur, x));
    const double inY = SmoothStep(top - blur, top + blur, y) * (1.0 - SmoothStep(bottom - blur, bottom + blur, y));
    return inX * inY;
}

Rgb TableAt(double x, double y)
{
    const int plank = std::min(static_cast<int>(y / kPlankHeight), kPlankCount - 1);
    const double inPlank = y - plank * kPlankHeight;
    const double joint = kPlankJoints[static_cast<std::size_t>(plank)];
    const int board = 2 * plank + (x < joint ? 0 : 1);

    // Offsetting `along` per board keeps neighbouring boards from sharing a figure.
    Rgb colour = SampleWood(TableWood(board), x + 310.0 * board, inPlank);

    // Boards cup slightly, catching the light along their middle.
    double light = 0.96 + 0.06 * std::sin(std::numbers::pi * inPlank / kPlankHeight);

    const double toSeam = std::min(inPlank, kPlankHeight - inPlank);
    light *= 1.0 - 0.55 * (1.0 - SmoothStep(0.0, 1.4, toSeam));
    light *= 1.0 + 0.06 * (SmoothStep(1.2, 1.8, inPlank) - SmoothStep(1.8, 3.0, inPlank));
    light *= 1.0 - 0.5 * (1.0 - SmoothStep(0.0, 1.1, std::abs(x - joint)));

    // The board and its frame rest on the table and cast a soft shadow.
    const double shadow =
        SoftBox(x, y, kFrameX + 2.0, kFrameY + 4.0, kFrameX + kFrameWidth + 5.0, kFrameY + kFrameHeight + 7.0, 9.0);
    light *= 1.0 - 0.5 * shadow;

    // A lamp above the board: the corners of the table fall off into shade.
    const double dx = (x - 330.0) / 560.0;
    const double dy = (y - 260.0) / 420.0;
    light *= 1.06 - 0.22 * (dx * dx + dy * dy);

    return Scaled(colour, light);
}

// ---- the frame -------------------------------------------------------------

WoodStyle FrameWood(int side)
{
    return {
        .earlywood = {156, 80, 42},
        .latewood = {96, 42, 22},
        .ringWidth = 3.0,
        // Far from the pith the rings run straight along the moulding.
        .pithDepth = 12.0,
        .pithOffset = -160.0 - 25.0 * side,
        .figure = 0.5,
        .fibre = 0.3,
        .pores = 0.1,
        .variation = 0.12,
        .seed = static_cast<std::uint32_t>(2000 + 53 * side),
    };
}

// Height of the moulding, in logical pixels, at a fraction t of the way from
// the outer edge (0) to the opening (1): a rounded outer edge, a crowned
// face, a small groove, a flat, a cove down to a lip and the drop into the opening.
double MouldingHeight(double t)
{
    if (t < 0.16) {
        const double q = 1.0 - t / 0.16;
        return 5.0 * std::sqrt(std::max(0.0, 1.0 - q * q));
    }
    if (t < 0.48)
        return 5.0 + 0.8 * std::sin(std::numbers::pi * (t - 0.16) / 0.32);
    if (t < 0.54)
        return 5.0 - 1.0 * std::sin(std::numbers::pi * (t - 0.48) / 0.06);
    if (t < 0.78)
        return 5.0;
    if (t < 0.97)
        return 5.0 - 2.5 * SmoothStep(0.78, 0.85, t);
    return 2.5 - 2.5 * SmoothStep(0.97, 1.0, t);
}

struct FrameSide {
    double width; // from the outer edge to the opening
    double inwardX;
    double inwardY;
};

constexpr std::array<FrameSide, 4> kFrameSides = {{
    {kOpeningLeft, 1.0, 0.0},                               // left
    {kOpeningTop, 0.0, 1.0},                                // top
    {kFrameWidth - kOpeningLeft - kOpeningSize, -1.0, 0.0}, // right
    {kFrameHeight - kOpeningTop - kOpeningSize, 0.0, -1.0}, // bottom
}};

Rgb FrameAt(double x, double y)
{
    const std::array<double, 4> fromEdge = {x, y, kFrameWidth - x, kFrameHeight - y};
    std::array<double, 4> fraction{};
    for (std::size_t i = 0; i < 4; ++i)
        fraction[i] = fromEdge[i] / kFrameSides[i].width;

    // The four pieces meet in mitres running from each outer corner to the
    // opening's corner: a point belongs to the side it is proportionally closest to.
    std::size_t side = 0;
    for (std::size_t i = 1; i < 4; ++i)
        if (fraction[i] < fraction[side])
            side = i;
    const double t = fraction[side];
    if (t >= 1.0)
        return {40, 20, 10}; // the opening, covered by the squares

    double nextClosest = 1e9;
    for (std::size_t i = 0; i < 4; ++i)
        if (i != side)
            nextClosest = std::min(nextClosest, fraction[i]);

    const FrameSide& s = kFrameSides[side];
    const bool horizontal = s.inwardY != 0.0;
    const double along = horizontal ? x : y;
    const double across = fromEdge[side];
    Rgb colour = SampleWood(FrameWood(static_cast<int>(side)), along + 97.0 * side, across);

    // Slope of the moulding per logical pixel, rising in the inward direction.
    constexpr double kStep = 0.004;
    const double rise = MouldingHeight(std::min(t + kStep, 1.0)) - MouldingHeight(std::max(t - kStep, 0.0));
    const double slope = rise / (2.0 * kStep * s.width);
    colour = Lit(colour, LightSlope(slope * s.inwardX, slope * s.inwardY, 70.0));

    // The mitre joint shows as a fine dark line.
    const double mitreGap = (nextClosest - t) * s.width * 0.7;
    return Scaled(colour, 1.0 - 0.45 * (1.0 - SmoothStep(0.0, 0.45, mitreGap)));
}

// ---- the squares -----------------------------------------------------------

Rgb SquareAt(const WoodStyle& wood, double x, double y)
{
    Rgb colour = SampleWood(wood, x + 40.0, y + 3.0);
    if (x > kCell || y > kCell)
        return colour;

    // Each cell is a slightly raised inlay: a bright edge towards the light,
    // a shaded one away from it, so neighbouring squares read as separate tiles.
    const double toNear = std::min(x, y);
    const double toFar = std::min(kCell - x, kCell - y);
    double light = 1.0 + 0.08 * (1.0 - SmoothStep(0.0, 1.0, toNear));
    light *= 1.0 - 0.2 * (1.0 - SmoothStep(0.0, 0.9, toFar));
    return Scaled(colour, light);
}

} // namespace

QImage DrawBackground(double ratio) { return RenderPixels(kBackgroundWidth, kBackgroundHeight, ratio, TableAt); }

QImage DrawFrame(double ratio) { return RenderPixels(kFrameWidth, kFrameHeight, ratio, FrameAt); }

QImage DrawSquare(const WoodStyle& wood, int logicalSize, double ratio)
{
    return RenderPixels(logicalSize, logicalSize, ratio, [&wood](double x, double y) { return SquareAt(wood, x, y); });
}

WoodStyle LightSquareWood()
{
    return {
        .earlywood = {238, 218, 178},
        .latewood = {206, 172, 120},
        .ringWidth = 4.5,
        .pithDepth = 30.0,
        .pithOffset = -10.0,
        .figure = 0.45,
        .fibre = 0.14,
        .pores = 0.0,
        .variation = 0.1,
        .seed = 3001,
    };
}

WoodStyle OrangeSquareWood()
{
    return {
        .earlywood = {216, 124, 54},
        .latewood = {164, 78, 30},
        .ringWidth = 4.0,
        .pithDepth = 24.0,
        .pithOffset = 50.0,
        .figure = 0.6,
        .fibre = 0.18,
        .pores = 0.06,
        .variation = 0.1,
        .seed = 3002,
    };
}

WoodStyle DarkSquareWood()
{
    return {
        .earlywood = {112, 72, 46},
        .latewood = {66, 40, 25},
        .ringWidth = 4.5,
        .pithDepth = 28.0,
        .pithOffset = 55.0,
        .figure = 0.5,
        .fibre = 0.2,
        .pores = 0.12,
        .variation = 0.1,
        .seed = 3003,
    };
}
