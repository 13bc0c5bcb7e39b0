/*
 * Draws the board on two images of equal size: a picture, built up from background, frame, squares
 * and tray pieces, and a window image that the host is asked to present. CreatePictureIfMissing
 * has to come first, as the drawing calls for the picture do nothing without one.
 * CopyPictureToWindow overwrites the window image with the picture, so marks and text from the
 * DrawWindow functions, which go on the window image alone, last until the next copy. Callers give
 * logical coordinates, which MapLogical scales to device pixels.
 */
#include "board_surface.h"

#include "game/layout.h"

#include "resources/translated_text.h"

#include <QPainter>
#include <QPolygonF>

#include <cstring>

namespace {

// Both images use this one format; the plain memory copy in CopyPictureToWindow depends on that.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
const QColor kWindowBackground{60, 36, 18};

QColor ToQColor(Rgb c) { return QColor(c.m_red, c.m_green, c.m_blue); }

QRectF Bounds(const LogicalRect& r) { return QRectF(r.m_left, r.m_top, r.m_right - r.m_left, r.m_bottom - r.m_top); }

QPen ToQPen(const Pen& pen)
{
    return QPen(ToQColor(pen.m_colour), pen.m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// One-pixel edges: top and left stop one short of the far corner, which
// belongs to the right and bottom edges.
void DrawOutline(QPainter& painter, const Outline& o)
{
    const int x = o.m_at.m_x;
    const int y = o.m_at.m_y;
    const int n = o.m_size;
    // With a size of 40 at 0, the top and left edges cover 0 to 38, while the right and bottom
    // ones lie at 39 and run the full 40. No corner is painted in both colours.
    painter.fillRect(QRectF(x, y, n - 1, 1), ToQColor(o.m_topLeft));
    painter.fillRect(QRectF(x, y, 1, n - 1), ToQColor(o.m_topLeft));
    painter.fillRect(QRectF(x + n - 1, y, 1, n), ToQColor(o.m_bottomRight));
    painter.fillRect(QRectF(x, y + n - 1, n, 1), ToQColor(o.m_bottomRight));
}

// The part of an image that covers `logical` of its own logical area.
QRectF SourceRect(const ArtImage& art, QSizeF logical)
{
    // A file 120 pixels wide with a logical width of 40 has ratio 3, so a 40 x 40 area is taken
    // from its top left 120 x 120 pixels. The ratio comes from the width and serves the height
    // too.
    const double ratio = art.Ratio();
    return QRectF(0, 0, logical.width() * ratio, logical.height() * ratio);
}

} // namespace

BoardSurface::BoardSurface(Artwork artwork, Host host) : m_artwork(std::move(artwork)), m_host(std::move(host))
{
    Resize(QSize(kLogicalWidth, kLogicalHeight));
}

// True means a picture was thrown away and has to be created and drawn again; the window image is
// blank background after any real change of size.
bool BoardSurface::Resize(QSize devicePixels)
{
    // A QImage without area is null and cannot be painted on, so each side is at least 1.
    const QSize size = devicePixels.expandedTo(QSize(1, 1));
    // The null test lets the constructor's first call through whatever size is already stored.
    if (size == m_devicePixels && !m_window.isNull())
        return false;
    m_devicePixels = size;
    m_window = QImage(size, kFormat);
    m_window.fill(kWindowBackground);
    // Asked before the picture is dropped, as the answer would be lost afterwards.
    const bool hadPicture = HasPicture();
    m_picture = QImage();
    return hadPicture;
}

void BoardSurface::MapLogical(QPainter& painter) const
{
    // The two factors are independent: for the 800 x 520 space, a window of 1600 x 780 gives 2 and
    // 1.5, so the board stretches with the window's shape.
    painter.scale(double(m_devicePixels.width()) / kLogicalWidth, double(m_devicePixels.height()) / kLogicalHeight);
}

void BoardSurface::CreatePictureIfMissing()
{
    if (HasPicture())
        return;
    // A new QImage has undefined pixels, which is why the background goes over the entire logical
    // area at once.
    m_picture = QImage(m_devicePixels, kFormat);
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    MapLogical(painter);
    const ArtImage& background = m_artwork.Background();
    const QRectF visible(0, 0, kLogicalWidth, kLogicalHeight);
    if (background.m_image.isNull())
        painter.fillRect(visible, background.m_fallback);
    else
        painter.drawImage(visible, background.m_image, SourceRect(background, visible.size()));
}

void BoardSurface::DiscardPicture() { m_picture = QImage(); }

// Nothing is repainted here: squares already in the picture keep their old look until they are
// drawn again.
void BoardSurface::UseSquareImages(bool dark) { m_artwork.UseSquareImages(dark); }

void BoardSurface::DrawFrame(LogicalPoint at)
{
    if (!HasPicture())
        return;
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    MapLogical(painter);
    const ArtImage& frame = m_artwork.Frame();
    const QRectF target(QPointF(at.m_x, at.m_y), frame.m_logical);
    if (frame.m_image.isNull())
        painter.fillRect(target, frame.m_fallback);
    else
        painter.drawImage(target, frame.m_image);
}

void BoardSurface::DrawPiece(QPainter& painter, const ArtImage& art, SquareCode code, QRectF target) const
{
    if (!art.m_image.isNull()) {
        painter.drawImage(target, art.m_image, SourceRect(art, target.size()));
        return;
    }
    // Stands in for a missing image: the fallback colour, then a disc for a piece, and a smaller
    // gold disc for 'D' and 'M'. On a target 40 wide the discs are 32 and 16 across. The square is
    // filled before antialiasing goes on, so its edges stay hard against its neighbours.
    painter.fillRect(target, art.m_fallback);
    if (!IsPieceCode(code))
        return;
    const bool white = ColourOfCode(code) == Colour::White;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(white ? Qt::darkGray : Qt::lightGray, 1));
    painter.setBrush(white ? QColor(246, 240, 226) : QColor(34, 28, 24));
    const QRectF disc = target.adjusted(4, 4, -4, -4);
    painter.drawEllipse(disc);
    if (code == 'D' || code == 'M') {
        painter.setBrush(QColor(212, 170, 40));
        painter.drawEllipse(disc.adjusted(8, 8, -8, -8));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void BoardSurface::DrawSquare(SquareCode code, LogicalPoint at)
{
    const ArtImage* art = m_artwork.Square(code);
    // A code without artwork is passed over silently, as is a missing picture.
    if (!HasPicture() || art == nullptr)
        return;
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    MapLogical(painter);
    DrawPiece(painter, *art, code, QRectF(at.m_x, at.m_y, kSquareSize, kSquareSize));
}

void BoardSurface::DrawTrayPiece(SquareCode code, LogicalPoint at)
{
    const ArtImage* art = m_artwork.Tray(code);
    if (!HasPicture() || art == nullptr)
        return;
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    MapLogical(painter);
    const QRectF target(QPointF(at.m_x, at.m_y), art->m_logical);
    if (!art->m_image.isNull()) {
        painter.drawImage(target, art->m_image);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(art->m_fallback);
    painter.drawEllipse(target.adjusted(3, 3, -3, -3));
}

void BoardSurface::DrawPictureOutline(const Outline& outline)
{
    if (!HasPicture())
        return;
    QPainter painter(&m_picture);
    MapLogical(painter);
    DrawOutline(painter, outline);
}

void BoardSurface::CopyPictureToWindow()
{
    if (!HasPicture())
        return;
    // Both images always have the window's size: a plain copy of the pixels.
    std::memcpy(m_window.bits(), m_picture.constBits(), static_cast<std::size_t>(m_window.sizeInBytes()));
    m_host.m_present();
}

// The path of all marks on the window image. `draw` runs before this returns, so callers can
// capture their arguments by reference. The inner block ends the painter before the host hears of
// the change, so the image is no longer being painted on by then.
void BoardSurface::DrawWindow(const std::function<void(QPainter&)>& draw)
{
    {
        QPainter painter(&m_window);
        MapLogical(painter);
        draw(painter);
    }
    m_host.m_presentSoon();
}

void BoardSurface::DrawWindowOutline(const Outline& outline)
{
    DrawWindow([&](QPainter& painter) { DrawOutline(painter, outline); });
}

void BoardSurface::DrawWindowEllipse(const LogicalRect& bounds, const Pen& pen, std::optional<Rgb> fill)
{
    DrawWindow([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(ToQPen(pen));
        // Without a fill, NoBrush leaves what lies inside the outline visible.
        painter.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(Bounds(bounds));
    });
}

void BoardSurface::DrawWindowRectangle(const LogicalRect& bounds, const Pen& pen, std::optional<Rgb> fill)
{
    DrawWindow([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPen qpen = ToQPen(pen);
        // ToQPen joins lines with round corners; a rectangle gets sharp ones instead.
        qpen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(qpen);
        painter.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
        painter.drawRect(Bounds(bounds));
    });
}

void BoardSurface::DrawWindowPolyline(std::span<const LogicalPoint> points, const Pen& pen)
{
    QPolygonF line;
    for (const LogicalPoint& p : points)
        line << QPointF(p.m_x, p.m_y);
    DrawWindow([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(ToQPen(pen));
        painter.drawPolyline(line);
    });
}

void BoardSurface::DrawWindowText(LogicalPoint topLeft, std::string_view text)
{
    DrawWindow([&](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = painter.font();
        // The size is in logical units, because the painter is already scaled: at a factor of 2
        // the text comes out 24 device pixels high.
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The box reaches the right edge of the logical area and is 15 high; TextDontClip lets a
        // longer text run past it instead of being cut.
        painter.drawText(QRectF(topLeft.m_x, topLeft.m_y, kLogicalWidth - topLeft.m_x, 15),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Translated(kGameTextContext, text));
    });
}
