/*
 * Paints a draughts piece from gradients and outlines sized as fractions of its radius, so one
 * routine serves board squares, tray images and icons. PaintPiece lays down shadow, side, face and
 * grooves, then a crown or a sheen; later layers cover parts of earlier ones, so the order
 * matters. The Draw functions prepare an image, scale its painter to logical units through
 * BeginLogical and then call PaintPiece. The light comes from the upper left, and the offsets of
 * highlights and shadows have to agree on that.
 */
#include "piece_art.h"

#include "colour.h"
#include "layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

struct PieceColours {
    Rgb highlight; // the face where the light strikes it
    Rgb face;
    Rgb faceEdge; // the face turning away at its rim
    Rgb sideLit;
    // Also used for the notches and for the rim's lower right.
    Rgb sideShaded;
    Rgb grooveShade;
    Rgb grooveLight;
    Rgb rim; // bright bevel catching the light on the rim
};

constexpr PieceColours kWhite = {
    .highlight = {255, 252, 242},
    .face = {238, 228, 206},
    .faceEdge = {204, 190, 164},
    .sideLit = {214, 200, 172},
    .sideShaded = {150, 132, 104},
    .grooveShade = {168, 150, 120},
    .grooveLight = {255, 250, 238},
    .rim = {255, 252, 244},
};

constexpr PieceColours kBlack = {
    .highlight = {104, 94, 90},
    .face = {50, 42, 40},
    .faceEdge = {30, 25, 24},
    .sideLit = {66, 56, 52},
    .sideShaded = {16, 13, 13},
    .grooveShade = {14, 11, 11},
    .grooveLight = {98, 88, 84},
    .rim = {138, 126, 120},
};

// Any letter other than 'B' gets the dark palette, so a wrong code shows up as a black piece and
// not as an error.
const PieceColours& ColoursOf(char colour) { return colour == 'B' ? kWhite : kBlack; }

QPointF Offset(QPointF p, double dx, double dy) { return {p.x() + dx, p.y() + dy}; }

void PaintShadow(QPainter& painter, QPointF centre, double radius, double thickness)
{
    // The shadow drops by the disc's thickness and a little more, because it falls from the bottom
    // of the side and not from the face.
    const QPointF shadowCentre = Offset(centre, 0.06 * radius, thickness + 0.09 * radius);
    const double spread = radius * 1.07;
    QRadialGradient gradient(shadowCentre, spread);
    gradient.setColorAt(0.0, QColor(0, 0, 0, 130));
    // Still dense at 0.82 of the spread: most of the shadow is hidden under the disc, and what
    // shows is the outer band where it fades to nothing.
    gradient.setColorAt(0.82, QColor(0, 0, 0, 100));
    gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(shadowCentre, spread, spread);
}

// The edge of the disc below the face: a cylinder lit from the left, with
// the milled notches that give a draughtsman its grip.
void PaintSide(QPainter& painter, const PieceColours& c, QPointF centre, double radius, double thickness,
               bool fineDetail)
{
    // The side is the face's circle lowered by the thickness, plus a rectangle joining the two at
    // their widest. PaintFace later covers the upper part, leaving a crescent.
    QPainterPath body;
    body.addEllipse(Offset(centre, 0.0, thickness), radius, radius);
    body.addRect(QRectF(centre.x() - radius, centre.y(), 2.0 * radius, thickness));
    // The ellipse and the rectangle overlap; the default odd-even rule would leave that overlap
    // unfilled.
    body.setFillRule(Qt::WindingFill);

    QLinearGradient shade(centre.x() - radius, 0.0, centre.x() + radius, 0.0);
    shade.setColorAt(0.0, ToQColor(Mix(c.sideLit, c.sideShaded, 0.3)));
    shade.setColorAt(0.3, ToQColor(c.sideLit));
    shade.setColorAt(1.0, ToQColor(c.sideShaded));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(body);

    if (!fineDetail)
        return;
    constexpr int kNotches = 30;
    painter.setPen(QPen(ToQColor(c.sideShaded, 150), radius * 0.035));
    for (int i = 1; i < kNotches; ++i) {
        // With y pointing down, angles between 0 and pi follow the front, lower half of the rim.
        // Skipping both ends gives 29 notches 6 degrees apart, which crowd together towards the
        // left and right as they would on a real cylinder.
        const double angle = std::numbers::pi * i / kNotches;
        const double x = centre.x() + radius * std::cos(angle);
        const double y = centre.y() + radius * std::sin(angle);
        painter.drawLine(QPointF(x, y), QPointF(x, y + thickness));
    }
}

void PaintFace(QPainter& painter, const PieceColours& c, QPointF centre, double radius)
{
    // The focal point lies about 0.57 of a radius from the centre, inside the circle, so the
    // highlight sits off-centre while the last stop still lands on the rim.
    QRadialGradient gradient(centre, radius, Offset(centre, -0.38 * radius, -0.42 * radius));
    gradient.setColorAt(0.0, ToQColor(c.highlight));
    gradient.setColorAt(0.55, ToQColor(c.face));
    gradient.setColorAt(1.0, ToQColor(c.faceEdge));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);

    // The rounded rim: bright towards the light, dark away from it.
    QLinearGradient bevel(Offset(centre, -0.7 * radius, -0.7 * radius), Offset(centre, 0.7 * radius, 0.7 * radius));
    bevel.setColorAt(0.0, ToQColor(c.rim, 230));
    // Zero alpha halfway makes the bevel vanish where the rim runs across the light, leaving the
    // face's own shading.
    bevel.setColorAt(0.5, ToQColor(c.face, 0));
    bevel.setColorAt(1.0, ToQColor(c.sideShaded, 200));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(bevel), radius * 0.09));
    // A stroke 0.09 wide centred on 0.955 covers 0.91 to 1.0 of the radius, so it ends exactly at
    // the edge of the face.
    painter.drawEllipse(centre, radius * 0.955, radius * 0.955);
}

// A turned groove: its wall nearer the light lies in shade, the far wall is lit.
void PaintGroove(QPainter& painter, const PieceColours& c, QPointF centre, double grooveRadius, double width)
{
    painter.setBrush(Qt::NoBrush);
    // The two rings end up 0.72 of a stroke width apart on both axes. The shaded one is drawn
    // second and covers most of the lit one, leaving a thin light crescent at the lower right.
    const double shift = width * 0.45;
    painter.setPen(QPen(ToQColor(c.grooveLight, 170), width));
    painter.drawEllipse(Offset(centre, shift, shift), grooveRadius, grooveRadius);
    painter.setPen(QPen(ToQColor(c.grooveShade, 210), width));
    painter.drawEllipse(Offset(centre, -shift * 0.6, -shift * 0.6), grooveRadius, grooveRadius);
}

void PaintSheen(QPainter& painter, QPointF centre, double radius)
{
    // The spot's far side reaches about 1.04 radii from the centre, just over the edge, but its
    // alpha has faded to almost nothing there.
    const QPointF spot = Offset(centre, -0.36 * radius, -0.4 * radius);
    QRadialGradient sheen(spot, radius * 0.5);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(spot, radius * 0.5, radius * 0.5);
}

// A five-pointed crown in units of the piece's radius, centred on the face.
QPainterPath CrownOutline(QPointF centre, double radius)
{
    struct Point {
        double x;
        double y;
    };
    // Runs from the lower left over the five tips to the lower right; negative y is up. Closing
    // the path draws the base.
    static constexpr Point kOutline[] = {
        {-0.56, 0.40}, {-0.56, 0.20}, {-0.64, -0.22}, {-0.44, 0.04}, {-0.31, -0.32}, {-0.15, 0.02}, {0.0, -0.44},
        {0.15, 0.02},  {0.31, -0.32}, {0.44, 0.04},   {0.64, -0.22}, {0.56, 0.20},   {0.56, 0.40},
    };
    QPolygonF outline;
    for (const Point& p : kOutline)
        outline << QPointF(centre.x() + p.x * radius, centre.y() + p.y * radius);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

void PaintCrown(QPainter& painter, QPointF centre, double radius, bool fineDetail)
{
    const QPointF middle = Offset(centre, 0.0, 0.02 * radius);
    const QPainterPath crown = CrownOutline(middle, radius);
    // These repeat the five tip points of kOutline, so moving a tip means changing both tables or
    // its ball comes loose.
    constexpr double kTips[][2] = {
        {-0.64, -0.22}, {-0.31, -0.32}, {0.0, -0.44}, {0.31, -0.32}, {0.64, -0.22},
    };
    const double ball = 0.085 * radius;

    // Merging the balls into one path lets the outline stroke follow the silhouette without
    // crossing it, and keeps the translucent shadow one even tone where ball and crown overlap.
    QPainterPath whole = crown;
    for (const auto& tip : kTips) {
        QPainterPath knob;
        knob.addEllipse(QPointF(middle.x() + tip[0] * radius, middle.y() + tip[1] * radius), ball, ball);
        whole = whole.united(knob);
    }

    // Embossed: a shadow cast to the lower right on the piece's face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(whole.translated(0.05 * radius, 0.07 * radius));

    QLinearGradient gold(middle.x(), middle.y() - 0.5 * radius, middle.x(), middle.y() + 0.4 * radius);
    gold.setColorAt(0.0, QColor(255, 236, 150));
    gold.setColorAt(0.45, QColor(236, 180, 52));
    gold.setColorAt(1.0, QColor(170, 108, 18));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(92, 54, 8), 0.06 * radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(whole);

    // The headband, with its jewels.
    const QRectF band(middle.x() - 0.56 * radius, middle.y() + 0.2 * radius, 1.12 * radius, 0.2 * radius);
    // The band fills the outline's straight foot, 0.56 to either side and 0.2 to 0.4 down, so it
    // has to follow any change to the lowest points of kOutline.
    painter.setPen(QPen(QColor(120, 72, 10), 0.04 * radius));
    painter.setBrush(QColor(214, 150, 36));
    painter.drawRect(band);
    // In a 16-pixel icon the radius is 7 pixels and a jewel would be under half a pixel in radius.
    if (!fineDetail)
        return;
    painter.setPen(Qt::NoPen);
    constexpr double kJewels[] = {-0.32, 0.0, 0.32};
    for (double x : kJewels) {
        const QPointF at(middle.x() + x * radius, band.center().y());
        QRadialGradient jewel(Offset(at, -0.02 * radius, -0.02 * radius), 0.07 * radius);
        jewel.setColorAt(0.0, QColor(255, 170, 170));
        jewel.setColorAt(1.0, QColor(150, 14, 20));
        painter.setBrush(jewel);
        painter.drawEllipse(at, 0.065 * radius, 0.065 * radius);
    }
    // A glint along the top of the band.
    painter.setPen(QPen(QColor(255, 244, 190, 200), 0.03 * radius));
    painter.drawLine(QPointF(band.left() + 0.04 * radius, band.top() + 0.04 * radius),
                     QPointF(band.right() - 0.04 * radius, band.top() + 0.04 * radius));
}

// Draws with the painter scaled so that the code works in logical pixels.
void BeginLogical(QPainter& painter, double ratio)
{
    // The scale multiplies whatever transform the painter already has, so call this once, on a
    // fresh painter.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
}

} // namespace

void PaintPiece(QPainter& painter, char colour, bool king, QPointF centre, double radius, bool fineDetail)
{
    const PieceColours& c = ColoursOf(colour);
    const double thickness = 0.13 * radius;

    PaintShadow(painter, centre, radius, thickness);
    PaintSide(painter, c, centre, radius, thickness, fineDetail);
    PaintFace(painter, c, centre, radius);
    if (fineDetail)
        PaintGroove(painter, c, centre, radius * 0.76, radius * 0.055);
    if (king) {
        PaintCrown(painter, centre, radius, fineDetail);
    } else {
        // A king has no inner groove or sheen, since the crown occupies the middle of the face.
        if (fineDetail)
            PaintGroove(painter, c, centre, radius * 0.46, radius * 0.05);
        PaintSheen(painter, centre, radius);
    }
}

QImage DrawPieceOnSquare(const QImage& square, char colour, bool king, double ratio)
{
    // Painting goes into this copy, so the caller's square stays as it was and can be reused for
    // the next piece.
    QImage image = square.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    BeginLogical(painter, ratio);
    // Off-centre so that the shadow fits the 37-unit cell. With radius 14.6 the shadow's centre is
    // 0.9 right and 3.2 down from the piece's, and its spread is 15.6, so it ends at about 35.0
    // across and 36.7 down. A larger radius would be cut off at the bottom.
    PaintPiece(painter, colour, king, QPointF(kCell / 2.0, kCell / 2.0 - 0.6), 14.6);
    return image;
}

QImage DrawTrayPiece(char colour, bool king, double ratio, QRgb key)
{
    // Rounded to whole pixels: a ratio of 2.4 gives 76.8, hence 77.
    const int pixels = static_cast<int>(std::lround(kTrayPiece * ratio));
    QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is converted and read.
        QPainter painter(&canvas);
        BeginLogical(painter, ratio);
        // The shadow's lower edge falls at about 32.0, right at the image's border, where it has
        // faded out.
        PaintPiece(painter, colour, king, QPointF(kTrayPiece / 2.0 - 0.3, kTrayPiece / 2.0 - 1.0), 13.2);
    }
    // Premultiplied pixels with zero alpha have no room for a colour, so the key can be stored
    // only after this conversion. The mask below drops the key's own alpha, which keeps those
    // pixels transparent; partly transparent ones keep their colour.
    QImage image = canvas.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) == 0)
                line[x] = key & RGB_MASK;
    }
    return image;
}

QImage DrawIcon(int pixels)
{
    QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // The icon is designed on a 32-unit grid, so 48 pixels means a ratio of 1.5.
    const double ratio = pixels / 32.0;
    BeginLogical(painter, ratio);
    // The icon is a black king, with grooves, notches and jewels from 48 pixels up, where the
    // radius reaches 21 pixels.
    PaintPiece(painter, 'N', true, QPointF(15.7, 14.6), 14.0, pixels >= 48);
    return icon;
}
