#pragma once

#include <QString>

#include <string_view>

// The toolkit-free code writes its texts in French, as UTF-8, and knows no
// catalogue; the window shows them through this lookup, in its language.
// A text is looked up whole in `context` first; a text built around names
// or numbers ("Partie terminée (2-0):") is matched against the patterns the
// window knows ("Partie terminée (%1):"), its pieces looked up in turn and
// set into the pattern's translation. A text found nowhere stays French.
QString Translated(const char* context, std::string_view french);

// The context of the game's own texts: the panel beside the board and the
// game's messages (game/, net/dxp_game/, record/).
inline constexpr char kGameTextContext[] = "GameText";
