#pragma once

#include "rules/types.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

// One picture of the board's artwork with the logical size it stands for.
// The files are stored at a higher pixel density than their logical size,
// so they stay sharp when the board is scaled up.
struct ArtImage {
    QImage m_image;    // null when the file is missing or unreadable
    QSizeF m_logical;  // size in the 800 x 520 space
    QColor m_fallback; // drawn instead when there is no image

    // Pixels per logical pixel of the file.
    [[nodiscard]] double Ratio() const { return m_image.isNull() ? 1.0 : m_image.width() / m_logical.width(); }
};

// The images of the game by role, read through `load` (resource names such
// as "white_man"; a null image means missing).
class Artwork {
public:
    using Loader = std::function<QImage(const QString& name)>;

    explicit Artwork(Loader load = LoadFromResources);

    // The dark set or the normal set for the dark squares and their pieces.
    void UseSquareImages(bool dark);

    [[nodiscard]] const ArtImage& Background() const { return m_background; }
    [[nodiscard]] const ArtImage& Frame() const { return m_frame; }
    // nullptr for a code that is not a square code.
    [[nodiscard]] const ArtImage* Square(SquareCode code) const;
    // nullptr for a code that is not a piece.
    [[nodiscard]] const ArtImage* Tray(SquareCode code) const;

    static QImage LoadFromResources(const QString& name);

private:
    ArtImage Load(const QString& name, QSizeF logical, QColor fallback) const;

    Loader m_load;
    ArtImage m_background;
    ArtImage m_frame;
    ArtImage m_light;
    ArtImage m_empty;
    ArtImage m_whiteMan;
    ArtImage m_whiteKing;
    ArtImage m_blackMan;
    ArtImage m_blackKing;
    ArtImage m_trays[4];
};
