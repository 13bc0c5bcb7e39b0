#pragma once

#include <string>

// Direct requests to an X display, for what the X tools cannot do.

// The display takes clients.
bool AcceptsClients(const std::string& display);

// Gives each character of `text` a key of its own on the keyboard of the X
// display `display`, unless one already types it. Typing a character that no
// key has makes xdotool remap a key for a moment, and a busy program may read
// the keystroke after the key has been mapped back, losing the character.
// False when the display cannot be opened or no key is left.
bool GiveKeysTo(const std::string& display, const std::u32string& text);
