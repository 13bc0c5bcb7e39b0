#pragma once

#include "rules/types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Everything below is in the 800 x 520 logical space of the board picture;
// the presenter maps it onto the window, whatever the window's size.

struct Rgb {
    std::uint8_t m_red = 0;
    std::uint8_t m_green = 0;
    std::uint8_t m_blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct LogicalPoint {
    int m_x = 0;
    int m_y = 0;
    friend constexpr bool operator==(const LogicalPoint&, const LogicalPoint&) = default;
};

// Bounds as the shapes take them: right and bottom are just outside.
struct LogicalRect {
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    friend constexpr bool operator==(const LogicalRect&, const LogicalRect&) = default;
};

// A one-pixel square outline: the top and left edges in one colour, the right
// and bottom edges in another.
struct Outline {
    LogicalPoint m_at;
    int m_size = 0;
    Rgb m_topLeft;
    Rgb m_bottomRight;
    friend constexpr bool operator==(const Outline&, const Outline&) = default;
};

struct Pen {
    Rgb m_colour;
    int m_width = 1;
    friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

enum class CursorShape { Arrow, Wait, Move };

// The two drawing targets of the game and the window around them. The
// picture is composed off-screen and copied whole to the window; whatever is
// drawn directly on the window lasts only until the next copy.
class ISurfacePresenter {
public:
    virtual ~ISurfacePresenter() = default;

    // The picture starts as the clean background. While there is none,
    // drawing into it and copying it are skipped.
    virtual void CreatePictureIfMissing() = 0;
    virtual void DiscardPicture() = 0;
    virtual void UseSquareImages(bool dark) = 0;
    virtual void DrawFrame(LogicalPoint at) = 0;
    // The top-left 37 x 37 of the image for a square code.
    virtual void DrawSquare(SquareCode code, LogicalPoint at) = 0;
    // A captured piece, drawn transparently; codes other than pieces draw nothing.
    virtual void DrawTrayPiece(SquareCode code, LogicalPoint at) = 0;
    virtual void DrawPictureOutline(const Outline& outline) = 0;

    virtual void CopyPictureToWindow() = 0;
    virtual void DrawWindowOutline(const Outline& outline) = 0;
    virtual void DrawWindowEllipse(const LogicalRect& bounds, const Pen& pen, std::optional<Rgb> fill) = 0;
    virtual void DrawWindowRectangle(const LogicalRect& bounds, const Pen& pen, std::optional<Rgb> fill) = 0;
    virtual void DrawWindowPolyline(std::span<const LogicalPoint> points, const Pen& pen) = 0;
    // UTF-8 text with its top-left corner at `topLeft`, transparent background.
    virtual void DrawWindowText(LogicalPoint topLeft, std::string_view text) = 0;

    virtual void SetCursor(CursorShape shape) = 0;
    // A modal message box with an OK button; returns when it is closed.
    virtual void ShowMessage(std::string_view text) = 0;
    // Asks for a paint of the whole window without erasing it: one turn step.
    virtual void RequestRepaint() = 0;
};
