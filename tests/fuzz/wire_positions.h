#pragma once

#include "rules/position.h"

#include <vector>

// Receivers' boards with the peer to move, against which received moves are
// checked: both openings, a double capture, a king's capture of seventeen
// pieces, and kings of both colours with long and short routes.
const std::vector<Position>& WirePositions();
