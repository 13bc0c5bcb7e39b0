#pragma once

#include "artwork.h"
#include "game/surface_presenter.h"

#include <QImage>
#include <QSize>

#include <functional>

class QPainter;
class QWidget;

// The picture and the window as two images at the window's device
// resolution, both drawn through the 800 x 520 logical mapping. The widget
// shows the window image as it is; a copy puts the picture back over
// everything that was drawn on the window.
class BoardSurface : public ISurfacePresenter {
public:
    struct Host {
        std::function<void()> m_present;        // show the window image now
        std::function<void()> m_presentSoon;    // show it at the next chance
        std::function<void()> m_requestRepaint; // schedule a turn step
        std::function<void(CursorShape)> m_setCursor;
        std::function<void(std::string_view)> m_showMessage;
    };

    BoardSurface(Artwork artwork, Host host);

    // The window's new size in device pixels. True when a picture existed and
    // was dropped to be composed again at the new resolution.
    bool Resize(QSize devicePixels);
    [[nodiscard]] const QImage& Window() const { return m_window; }
    [[nodiscard]] bool HasPicture() const { return !m_picture.isNull(); }

    void CreatePictureIfMissing() override;
    void DiscardPicture() override;
    void UseSquareImages(bool dark) override;
    void DrawFrame(LogicalPoint at) override;
    void DrawSquare(SquareCode code, LogicalPoint at) override;
    void DrawTrayPiece(SquareCode code, LogicalPoint at) override;
    void DrawPictureOutline(const Outline& outline) override;

    void CopyPictureToWindow() override;
    void DrawWindowOutline(const Outline& outline) override;
    void DrawWindowEllipse(const LogicalRect& bounds, const Pen& pen, std::optional<Rgb> fill) override;
    void DrawWindowRectangle(const LogicalRect& bounds, const Pen& pen, std::optional<Rgb> fill) override;
    void DrawWindowPolyline(std::span<const LogicalPoint> points, const Pen& pen) override;
    void DrawWindowText(LogicalPoint topLeft, std::string_view text) override;

    void SetCursor(CursorShape shape) override { m_host.m_setCursor(shape); }
    void ShowMessage(std::string_view text) override { m_host.m_showMessage(text); }
    void RequestRepaint() override { m_host.m_requestRepaint(); }

private:
    void MapLogical(QPainter& painter) const;
    void DrawWindow(const std::function<void(QPainter&)>& draw);
    void DrawPiece(QPainter& painter, const ArtImage& art, SquareCode code, QRectF target) const;

    Artwork m_artwork;
    Host m_host;
    QSize m_devicePixels{1, 1};
    QImage m_picture; // null: no picture
    QImage m_window;
};
