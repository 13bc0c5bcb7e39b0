#pragma once

#include "rules/position.h"
#include "surface_presenter.h"

#include <span>
#include <string>

// The frame, the squares with their pieces and both trays, into the picture.
void DrawBoardAndTrays(ISurfacePresenter& surface, const Position& position);

// A position that is looked at rather than played (an earlier position of
// the game, a board being set up): composed from scratch, since its trays
// may be shorter than the game's, with a few squares outlined and a few
// lines of text beside the board.
void DrawStillPosition(ISurfacePresenter& surface, const Position& position, std::span<const CSquare> outlined,
                       std::span<const std::string> lines);
