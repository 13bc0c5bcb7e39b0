/*
 * Loads the game's pictures through a replaceable loader and hands them out by square code. Each
 * picture is stored with a logical size and a fallback colour, so a failed load still leaves
 * something to draw. The constructor loads the fixed pictures and then calls UseSquareImages,
 * which fills the five that depend on the chosen set and can be called again to swap them.
 */
#include "artwork.h"

namespace {

constexpr QSizeF kPieceSquare{40, 40};
constexpr QSizeF kLargeSquare{53, 53};
constexpr QSizeF kTraySize{32, 32};

// Plain colours that keep the board readable when an image is missing.
const QColor kWood{150, 98, 52};
const QColor kFrameWood{92, 52, 24};
const QColor kLightSquare{236, 214, 170};
const QColor kOrangeSquare{196, 118, 48};
const QColor kBrownSquare{96, 56, 30};
const QColor kWhitePiece{246, 240, 226};
const QColor kBlackPiece{34, 28, 24};

// These positions must match the order in which the constructor fills m_trays.
int TrayIndex(SquareCode code)
{
    switch (code) {
    case 'B': return 0;
    case 'N': return 1;
    case 'D': return 2;
    case 'M': return 3;
    default: return -1;
    }
}

} // namespace

Artwork::Artwork(Loader load) : m_load(std::move(load))
{
    m_background = Load("background", {800, 582}, kWood);
    m_frame = Load("frame", {439, 452}, kFrameWood);
    m_light = Load("light", kLargeSquare, kLightSquare);
    m_trays[0] = Load("tray_white_man", kTraySize, kWhitePiece);
    m_trays[1] = Load("tray_black_man", kTraySize, kBlackPiece);
    m_trays[2] = Load("tray_white_king", kTraySize, kWhitePiece);
    m_trays[3] = Load("tray_black_king", kTraySize, kBlackPiece);
    UseSquareImages(false);
}

QImage Artwork::LoadFromResources(const QString& name) { return QImage(QStringLiteral(":/images/%1.png").arg(name)); }

ArtImage Artwork::Load(const QString& name, QSizeF logical, QColor fallback) const
{
    return ArtImage{m_load(name), logical, fallback};
}

// Calls the loader again on each switch and overwrites the entries in place, so a pointer obtained
// from Square then shows the new set.
void Artwork::UseSquareImages(bool dark)
{
    const QString prefix = dark ? QStringLiteral("dark_") : QString();
    // The two empty squares differ in logical size, 53 for the dark set against 40, which changes
    // how much of the file a square shows.
    m_empty = dark ? Load("dark_empty", kLargeSquare, kBrownSquare) : Load("empty", kPieceSquare, kOrangeSquare);
    const QColor under = dark ? kBrownSquare : kOrangeSquare;
    // The fallback is the colour of the square beneath, not of the piece; whoever draws it must
    // add the piece itself.
    m_whiteMan = Load(prefix + "white_man", kPieceSquare, under);
    m_whiteKing = Load(prefix + "white_king", kPieceSquare, under);
    m_blackMan = Load(prefix + "black_man", kPieceSquare, under);
    m_blackKing = Load(prefix + "black_king", kPieceSquare, under);
}

const ArtImage* Artwork::Square(SquareCode code) const
{
    switch (code) {
    case '_': return &m_light;
    case 'X': return &m_empty;
    case 'B': return &m_whiteMan;
    case 'D': return &m_whiteKing;
    case 'N': return &m_blackMan;
    case 'M': return &m_blackKing;
    default: return nullptr;
    }
}

const ArtImage* Artwork::Tray(SquareCode code) const
{
    const int index = TrayIndex(code);
    return index < 0 ? nullptr : &m_trays[index];
}
