#pragma once

// What a desktop session may set to scale every Qt window. The tests that
// read a window's pixels expect one device pixel per logical pixel on the
// screen they set up, so these are cleared for them and for the programs
// they start.
inline constexpr const char* kScreenScalingVariables[]{
    "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_ENABLE_HIGHDPI_SCALING",
};
