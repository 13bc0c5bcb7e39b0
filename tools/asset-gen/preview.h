#pragma once

#include "board_set.h"

#include <QImage>

// A game in progress as the game window would show it at 1920 x 1248,
// composed the way the game composes it, to judge the artwork by eye.
[[nodiscard]] QImage ComposePreview(const BoardSet& set, bool darkBoard);
