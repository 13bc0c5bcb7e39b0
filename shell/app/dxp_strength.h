#pragma once

#include "game/search_runner.h"
#include "net/dxp/dialogue.h"
#include "net/ui/dxp_setup_dlg.h"
#include "record/game_record.h"

#include <chrono>
#include <optional>

// The computer on Velmor's side of a DXP game, for its move now: the strong
// engine when the window plays with it, within its thinking time and told
// the DXP clock it has left (it shares that out itself), after the game's
// earlier positions; otherwise the set-up's level, or its thinking time
// within the move's share of the clock.
ComputerStrength DxpStrength(const DxpSetupFields& fields, const dxp::Dialogue& dialogue, dxp::Millis now,
                             std::optional<std::chrono::milliseconds> strongMoveTime, const GameRecord& record);
