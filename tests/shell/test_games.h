#pragma once

#include "record/saved_game.h"

// A position that no start-up or new game can show: men and kings of both
// colours scattered unevenly, both trays filled.
SavedGame ScatteredGame();
