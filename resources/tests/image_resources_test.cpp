// The embedded images: sizes that carry the device-pixel ratio, pieces that
// stay inside the visible cell, crowns on the kings, and trays that are
// transparent exactly where the key colour is.

#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The size in logical units and the number of image pixels per unit: 800 x 582 at 2.5 must be
// stored as 2000 x 1455 pixels.
struct ImageCase {
    const char* path;
    int logicalWidth;
    int logicalHeight;
    double ratio;
};

constexpr ImageCase kImages[] = {
    {":/images/background.png", 800, 582, 2.5},    {":/images/frame.png", 439, 452, 4.0},
    {":/images/light.png", 53, 53, 4.0},           {":/images/empty.png", 40, 40, 4.0},
    {":/images/white_man.png", 40, 40, 4.0},       {":/images/white_king.png", 40, 40, 4.0},
    {":/images/black_man.png", 40, 40, 4.0},       {":/images/black_king.png", 40, 40, 4.0},
    {":/images/dark_empty.png", 53, 53, 4.0},      {":/images/dark_white_man.png", 40, 40, 4.0},
    {":/images/dark_white_king.png", 40, 40, 4.0}, {":/images/dark_black_man.png", 40, 40, 4.0},
    {":/images/dark_black_king.png", 40, 40, 4.0}, {":/images/tray_white_man.png", 32, 32, 4.0},
    {":/images/tray_black_man.png", 32, 32, 4.0},  {":/images/tray_white_king.png", 32, 32, 4.0},
    {":/images/tray_black_king.png", 32, 32, 4.0},
};

// Has to agree with the ratio of the square and piece images in kImages; the visible cell is then
// 37 x 4 = 148 pixels wide.
constexpr double kSquareRatio = 4.0;
constexpr int kVisibleCell = 37;

// A missing image is reported here and returned null, as a function with a result cannot use
// ASSERT.
QImage Load(const char* path)
{
    QImage image(QString::fromLatin1(path));
    EXPECT_FALSE(image.isNull()) << path << " is not embedded or cannot be decoded";
    return image;
}

// Converting first gives images without an alpha channel an alpha of 255, so one test serves all
// formats.
bool IsOpaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

// Mean grey level, from 0 to 255, of the top-left square of `pixels` by `pixels`; the image must
// be at least that large.
double MeanLuminance(const QImage& image, int pixels)
{
    double sum = 0.0;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (pixels * pixels);
}

// Gold pixels on the middle of the piece's face, well inside its rim: only a
// crown puts strongly warm, saturated colour there, whatever the wood around.
int GoldPixelsOnTheFace(const QImage& image)
{
    // In image pixels, the centre is at 74 and the reach is 36. Adding 0.5 below measures from the
    // middle of a pixel rather than its corner.
    const double centre = kVisibleCell * kSquareRatio / 2.0;
    const double reach = 9.0 * kSquareRatio;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) > reach)
                continue;
            const QRgb p = image.pixel(x, y);
            // Bright red and green with little blue is gold; the required gap between red and blue
            // rules out pale or grey highlights.
            if (qRed(p) > 180 && qGreen(p) > 120 && qBlue(p) < 90 && qRed(p) - qBlue(p) > 130)
                ++count;
        }
    return count;
}

TEST(ImageResources, PixelSizeIsLogicalSizeTimesRatio)
{
    for (const ImageCase& c : kImages) {
        SCOPED_TRACE(c.path);
        const QImage image = Load(c.path);
        EXPECT_EQ(image.width(), std::lround(c.logicalWidth * c.ratio));
        EXPECT_EQ(image.height(), std::lround(c.logicalHeight * c.ratio));
    }
}

// Trays are left out because their surroundings are meant to be transparent.
TEST(ImageResources, BoardImagesAreOpaque)
{
    for (const ImageCase& c : kImages) {
        if (QString::fromLatin1(c.path).contains(QLatin1String("tray_")))
            continue;
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(IsOpaque(Load(c.path)));
    }
}

// Pairs a piece with the empty square it is drawn on, so that whatever differs between the two
// images is the piece and its shadow.
struct PieceCase {
    const char* piece;
    const char* emptySquare;
    bool king;
};

constexpr PieceCase kPieces[] = {
    {":/images/white_man.png", ":/images/empty.png", false},
    {":/images/white_king.png", ":/images/empty.png", true},
    {":/images/black_man.png", ":/images/empty.png", false},
    {":/images/black_king.png", ":/images/empty.png", true},
    {":/images/dark_white_man.png", ":/images/dark_empty.png", false},
    {":/images/dark_white_king.png", ":/images/dark_empty.png", true},
    {":/images/dark_black_man.png", ":/images/dark_empty.png", false},
    {":/images/dark_black_king.png", ":/images/dark_empty.png", true},
};

// The game shows only the top-left 37 x 37 of a square image, so a piece, its
// shadow included, must lie wholly inside it, on the same wood as the empty square.
TEST(ImageResources, PiecesLieInsideTheVisibleCellOnTheirOwnSquare)
{
    const int visible = static_cast<int>(kVisibleCell * kSquareRatio);
    for (const PieceCase& c : kPieces) {
        SCOPED_TRACE(c.piece);
        // Both images get the same format, so that pixel values can be compared directly. The
        // loops follow the piece's size, 160 pixels, which the 212-pixel dark square also covers.
        const QImage piece = Load(c.piece).convertToFormat(QImage::Format_RGB32);
        const QImage square = Load(c.emptySquare).convertToFormat(QImage::Format_RGB32);
        int changedInside = 0;
        int changedOutside = 0;
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x) {
                if (piece.pixel(x, y) == square.pixel(x, y))
                    continue;
                if (x < visible && y < visible)
                    ++changedInside;
                else
                    ++changedOutside;
            }
        // One differing pixel out here would be a part of the piece or shadow that the game cuts
        // off.
        EXPECT_EQ(changedOutside, 0);
        // A piece covers well over half of the cell.
        EXPECT_GT(changedInside, visible * visible / 2);
        // Its centre is the cell's centre: the square shows at the cell's corners.
        for (int corner : {0, visible - 1})
            EXPECT_EQ(piece.pixel(corner, corner), square.pixel(corner, corner));
    }
}

// The disc examined holds about 4070 pixels. The wide gap between the limits, over 800 for a king
// and under 50 for a man, tolerates a few stray warm pixels in the wood.
TEST(ImageResources, OnlyKingsWearAGoldCrown)
{
    for (const PieceCase& c : kPieces) {
        SCOPED_TRACE(c.piece);
        const int gold = GoldPixelsOnTheFace(Load(c.piece));
        if (c.king)
            EXPECT_GT(gold, 800);
        else
            EXPECT_LT(gold, 50);
    }
}

// Compares mean brightness over the visible 148 x 148 pixels, with a margin of 40 grey levels so
// that the three kinds of square are clearly apart.
TEST(ImageResources, DarkBoardSquaresAreDarkerThanTheOrangeOnes)
{
    const int visible = static_cast<int>(kVisibleCell * kSquareRatio);
    const double light = MeanLuminance(Load(":/images/light.png"), visible);
    const double orange = MeanLuminance(Load(":/images/empty.png"), visible);
    const double darkBrown = MeanLuminance(Load(":/images/dark_empty.png"), visible);
    EXPECT_GT(light, orange + 40);
    EXPECT_GT(orange, darkBrown + 40);
}

// The key is the colour that marks the see-through part of a tray image; it differs between files,
// hence one per case.
struct TrayCase {
    const char* path;
    QRgb key;
};

constexpr TrayCase kTrays[] = {
    {":/images/tray_white_man.png", qRgb(1, 1, 253)},
    {":/images/tray_black_man.png", qRgb(0, 0, 250)},
    {":/images/tray_white_king.png", qRgb(0, 0, 250)},
    {":/images/tray_black_king.png", qRgb(0, 0, 250)},
};

TEST(ImageResources, TraysAreTransparentExactlyWhereTheKeyColourIs)
{
    for (const TrayCase& c : kTrays) {
        SCOPED_TRACE(c.path);
        const QImage tray = Load(c.path);
        ASSERT_TRUE(tray.hasAlphaChannel());
        // This format does not premultiply colour by alpha, so a fully transparent pixel can still
        // hold the key colour for the comparison below.
        const QImage argb = tray.convertToFormat(QImage::Format_ARGB32);
        int transparent = 0;
        int mismatched = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb p = argb.pixel(x, y);
                // The mask drops alpha, leaving the colour alone to be compared.
                const bool isKey = (p & RGB_MASK) == (c.key & RGB_MASK);
                if (qAlpha(p) == 0)
                    ++transparent;
                // Counts errors both ways: a key-coloured pixel that is visible, and a transparent
                // pixel of another colour. A partly transparent pixel counts as visible.
                if (isKey != (qAlpha(p) == 0))
                    ++mismatched;
            }
        EXPECT_EQ(mismatched, 0);
        // The corners around the round piece are see-through, its middle is not.
        EXPECT_GT(transparent, argb.width() * argb.height() / 8);
        // With 128 x 128 pixels, the limit above is 2048 transparent ones. A circle filling the
        // square leaves about 21 % outside it, well over that eighth.
        EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(argb.pixel(argb.width() - 1, 0)), 0);
        EXPECT_EQ(qAlpha(argb.pixel(argb.width() / 2, argb.height() / 2)), 255);
    }
}

// Checks that an icon exists at its exact size, with a clear corner and a solid centre.
TEST(ImageResources, IconsAreRoundPiecesOnTransparentSquares)
{
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // The same file name, such as velmor-16.png, is looked up among the resources and on disk.
        const QString name = QStringLiteral("velmor-%1.png").arg(size);
        const QImage icon(QStringLiteral(":/icons/") + name);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // The desktop entry installs the copy in the build tree.
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(VELMOR_ICON_DIR "/") + name));
    }
}

} // namespace
