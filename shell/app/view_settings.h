#pragma once

#include "game/computer_settings.h"
#include "shell/core/command_state.h"
#include "shell/dialogs/new_game_dlg.h"

class CVelmor1View;

// The view's options and strength as the menu and the dialogs see them:
// option letters become check-box flags and back, and a thinking time in
// milliseconds whole seconds.
MenuContext MenuContextOf(const CVelmor1View& view);
NewGameSettings NewGameSettingsOf(const CVelmor1View& view);
// How the computer plays at the difficulty chosen in a dialog.
ComputerSettings ComputerSettingsOf(const DifficultySettings& difficulty);
void ApplyDifficulty(CVelmor1View& view, const DifficultySettings& difficulty);
