#pragma once

#include "game/layout.h"
#include "tests/support/board_builder.h"
#include "tests/support/core_fakes.h"
#include "view/velmor1_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << "(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

// Flat colours for every image, four pixels per logical pixel like the real
// artwork, so a test can tell from one window pixel what was drawn there.
inline const std::map<QString, QColor>& ArtColours()
{
    static const std::map<QString, QColor> colours{
        {"background", {20, 120, 20}},
        {"frame", {120, 60, 20}},
        {"light", {240, 240, 200}},
        {"empty", {200, 100, 0}},
        {"white_man", {255, 255, 255}},
        {"white_king", {255, 255, 100}},
        {"black_man", {0, 0, 0}},
        {"black_king", {80, 0, 80}},
        {"dark_empty", {90, 50, 20}},
        {"dark_white_man", {220, 220, 255}},
        {"dark_white_king", {220, 220, 100}},
        {"dark_black_man", {40, 40, 60}},
        {"dark_black_king", {100, 40, 100}},
        {"tray_white_man", {250, 250, 240}},
        {"tray_black_man", {10, 10, 30}},
        {"tray_white_king", {250, 250, 120}},
        {"tray_black_king", {60, 10, 60}},
    };
    return colours;
}

inline QImage FlatArt(const QString& name)
{
    static const std::map<QString, QSize> logical{
        {"background", {800, 582}}, {"frame", {439, 452}}, {"light", {53, 53}}, {"dark_empty", {53, 53}}};
    QSize size(40, 40);
    if (const auto it = logical.find(name); it != logical.end())
        size = it->second;
    else if (name.startsWith("tray_"))
        size = QSize(32, 32);
    QImage image(size * 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(ArtColours().at(name));
    return image;
}

inline QColor Art(const char* name) { return ArtColours().at(name); }

// The real view on fakes, shown on the offscreen platform.
class ViewTest : public ::testing::Test {
protected:
    explicit ViewTest(Artwork::Loader art = FlatArt)
        : view(CVelmor1View::Services{&clock, &sound, &search, std::move(art), {}})
    {
        view.resize(kLogicalWidth, kLogicalHeight);
        view.show();
        Settle();
    }

    // Runs every queued turn step and whatever they queue in turn.
    static void Settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    // The window pixel at the centre of a square, at the view's current size.
    QPoint Centre(const CSquare& s) const
    {
        const LogicalPoint c = SquareCentre(s);
        return {c.m_x * view.width() / kLogicalWidth, c.m_y * view.height() / kLogicalHeight};
    }
    void MoveMouse(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }
    void Click(const CSquare& s)
    {
        MoveMouse(Centre(s));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, Centre(s));
        Settle();
    }
    [[nodiscard]] QColor Pixel(int x, int y) const { return view.WindowSurface().pixelColor(x, y); }
    [[nodiscard]] QColor Pixel(QPoint p) const { return Pixel(p.x(), p.y()); }

    EventLog log;
    FakeClock clock{log};
    RecordingSoundPlayer sound{log, clock};
    ScriptedSearch search{log, clock};
    CVelmor1View view;
};

// How many pixels of a band of the window differ from `background`.
inline int InkIn(const QImage& image, QRect band, QColor background)
{
    int ink = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            ink += image.pixelColor(x, y) != background;
    return ink;
}
