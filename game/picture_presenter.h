#pragma once

#include "clock.h"
#include "message_panel.h"
#include "move_selection.h"
#include "sound_player.h"
#include "surface_presenter.h"

#include "rules/position.h"

#include <string>
#include <vector>

// What the player sees and hears of the game: the picture composed from a
// position and the selection, the outlines and help drawn over the window,
// a move shown step by step with its sounds and pauses, the rings around the
// piece about to move, and the message panel. It changes nothing of the game.
class PicturePresenter {
public:
    PicturePresenter(ISurfacePresenter& surface, IClock& clock, ISoundPlayer& sound);

    void SetSoundOn(bool on) { m_soundOn = on; }
    [[nodiscard]] bool SoundOn() const { return m_soundOn; }
    // Moves shown at once, without the steps' pauses or the rings: while
    // the computer plays against another program's clock, every pause of
    // the show would be paid on Velmor's clock.
    void SetShowsMovesAtOnce(bool atOnce) { m_atOnce = atOnce; }

    // The background is the picture's own drawing target, so whatever is not
    // drawn again stays: the frame and the squares are redrawn completely every
    // time and the trays only grow within a game; the operations that shorten a
    // tray discard the picture first.
    void Compose(const Position& position, const MoveSelection& selection);
    void OutlineOnWindow(const CSquare& square);
    void DrawHelpPaths(const MoveList& moves);
    // While the player chooses between routes that end on one square, the panel says how.
    void ShowRouteChoice(const MoveSelection& selection);
    void ShowLines(std::vector<std::string> lines);

    // The piece on the move's first square walks its path from `before`,
    // then the captured pieces go to the mover's tray: drawn on a copy, the
    // game's position is the rules' to change.
    void ShowMove(const Position& before, const CMove& move);
    // Rings around the piece that is about to move.
    void RingAround(const CSquare& square);

    void PlayToEndOrWait(Sound sound, int silentWaitMs);
    void StartSound(Sound sound);

private:
    // Where the window shows a square of the position.
    [[nodiscard]] CSquare Seen(const CSquare& square) const;
    void Pause(int ms);

    ISurfacePresenter& m_surface;
    IClock& m_clock;
    ISoundPlayer& m_sound;
    MessagePanel m_messages;
    bool m_soundOn = true;
    bool m_atOnce = false;
    // The colour shown at the bottom: the last position composed or shown.
    Colour m_viewer = Colour::White;
};
