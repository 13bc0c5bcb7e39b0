/*
 * Judges a rendered board by colour alone. Every square is reduced to the mean colour of its
 * middle, the squares holding the same code are averaged into one mean per code, and each square
 * is then compared with all of these means. The reference colours thus come from the picture under
 * test itself. The remaining functions map a square to a pixel of a view and find the view inside
 * a window screenshot.
 */
#include "board_picture.h"

#include "game/layout.h"

#include <QColor>

#include <array>
#include <cmath>
#include <map>
#include <sstream>

namespace {

constexpr double kSquareSide = kSquareSize;

// Two codes whose mean colours are closer than this cannot be told apart.
constexpr double kMinCodeDistance = 24.0;

struct MeanColour {
    double r = 0, g = 0, b = 0;
};

double Distance(const MeanColour& a, const MeanColour& b)
{
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Mean colour of the middle third of the square.
MeanColour SampleSquare(const QImage& image, const QRect& view, int row, int col)
{
    const double sx = view.width() / double{kLogicalWidth};
    const double sy = view.height() / double{kLogicalHeight};
    const LogicalPoint centre = SquareCentre(CSquare(row, col));
    const int cx = view.left() + static_cast<int>(std::lround(centre.m_x * sx));
    const int cy = view.top() + static_cast<int>(std::lround(centre.m_y * sy));
    // A sixth of the side on each side of the centre gives the middle third. The minimum of 1
    // keeps a patch of 3 by 3 pixels in a very small view.
    const int hx = std::max(1, static_cast<int>(kSquareSide * sx / 6));
    const int hy = std::max(1, static_cast<int>(kSquareSide * sy / 6));
    MeanColour sum;
    int count = 0;
    for (int y = cy - hy; y <= cy + hy; ++y)
        for (int x = cx - hx; x <= cx + hx; ++x) {
            // Pixels outside the image enter neither the sum nor the count, so they do not pull
            // the mean towards black.
            if (!image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            sum.r += c.red();
            sum.g += c.green();
            sum.b += c.blue();
            ++count;
        }
    if (count == 0)
        return sum;
    return {sum.r / count, sum.g / count, sum.b / count};
}

} // namespace

QPoint SquareCentreInView(QSize view, int row, int col)
{
    const LogicalPoint centre = SquareCentre(CSquare(row, col));
    return {static_cast<int>(centre.m_x * view.width() / double{kLogicalWidth}),
            static_cast<int>(centre.m_y * view.height() / double{kLogicalHeight})};
}

std::string DescribeBoardMismatch(const QImage& image, const QRect& view, const Board& board)
{
    std::array<MeanColour, kSquareCount> samples{};
    std::map<char, std::pair<MeanColour, int>> sums;
    for (int i = 0; i < kSquareCount; ++i) {
        samples[i] = SampleSquare(image, view, i / kBoardSize, i % kBoardSize);
        // A code met for the first time gets a zeroed sum and count from the map.
        auto& [sum, count] = sums[board[i]];
        sum.r += samples[i].r;
        sum.g += samples[i].g;
        sum.b += samples[i].b;
        ++count;
    }
    std::map<char, MeanColour> means;
    for (const auto& [code, entry] : sums)
        means[code] = {entry.first.r / entry.second, entry.first.g / entry.second, entry.first.b / entry.second};

    std::ostringstream problems;
    for (const auto& [a, meanA] : means)
        for (const auto& [b, meanB] : means)
            if (a < b && Distance(meanA, meanB) < kMinCodeDistance)
                problems << "codes " << a << " and " << b << " look alike; ";
    for (int i = 0; i < kSquareCount; ++i) {
        // The sample is itself part of its code's mean. A code found on a single square therefore
        // has distance 0 here and can only be reported by the check of the codes against each
        // other.
        const double own = Distance(samples[i], means[board[i]]);
        for (const auto& [code, mean] : means)
            if (code != board[i] && Distance(samples[i], mean) < own) {
                problems << "square (" << i / kBoardSize << ", " << i % kBoardSize << ") holding " << board[i]
                         << " looks like " << code << "; ";
                break;
            }
    }
    return problems.str();
}

QRect ViewRectBelowMenuBar(const QImage& window)
{
    const int x = window.width() - 2;
    const QColor bar = window.pixelColor(x, 1);
    int top = 1;
    while (top < window.height()) {
        const QColor c = window.pixelColor(x, top);
        // The three channel differences are added up: against a bar of (240, 240, 240), a pixel of
        // (230, 230, 229) gives 10 + 10 + 11 = 31 and ends the bar. If no row differs, the view
        // comes out with height 0.
        if (std::abs(c.red() - bar.red()) + std::abs(c.green() - bar.green()) + std::abs(c.blue() - bar.blue()) > 30)
            break;
        ++top;
    }
    return {0, top, window.width(), window.height() - top};
}
