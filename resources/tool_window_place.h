#pragma once

#include <QRect>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QWidget;

// Where a tool window goes inside `area` (screen pixels, window frames
// included) without covering any of `taken`: the area's top right first,
// else left of or below the windows already there; as wide and tall as
// `wanted`, or smaller down to `least` where the area is short of room.
// Nothing when no spot of at least `least` is free.
std::optional<QRect> FreeSpotIn(QRect area, QSize wanted, QSize least, std::span<const QRect> taken);

// The frames of the program's shown top-level windows but `leftOut`'s:
// what a tool window being placed must keep clear of.
std::vector<QRect> ShownWindowsBut(std::initializer_list<const QWidget*> leftOut);

// What a window manager adds around a window before it has framed it: a
// title bar (counted in the height) and a thin border.
inline constexpr QSize kFrameBeforeShown(10, 34);

// What the window manager adds around `window`: measured once it has been
// shown, kFrameBeforeShown before.
QSize FrameAround(const QWidget& window);
