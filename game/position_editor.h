#pragma once

#include "record/parsed.h"
#include "record/position_setup.h"

class ISurfacePresenter;

// A position set up by hand on the game's board: a left click puts the
// next piece of the cycle on a dark square, a right click the previous one.
// The board is shown with `humanColour` at the bottom, as the game showed
// it when the editor opened; nothing is checked until the position is played.
class PositionEditor {
public:
    PositionEditor(ISurfacePresenter& surface, const PositionSetup& setup, Colour humanColour)
        : m_surface(surface), m_setup(setup), m_humanColour(humanColour)
    {
    }

    // `square` as the window shows it; false on a light square or outside the board.
    bool Click(const CSquare& square, bool rightButton);
    void SetSideToMove(Colour colour);
    void SetSetup(const PositionSetup& setup);

    [[nodiscard]] const PositionSetup& Setup() const { return m_setup; }
    // The position a game would start from, with the side to move as the
    // player's colour at the bottom, or the sentence naming its fault.
    [[nodiscard]] Parsed<Position> ToPlay() const { return PositionToPlay(m_setup, m_setup.m_sideToMove); }

    void Draw() const;

private:
    void Changed();

    ISurfacePresenter& m_surface;
    PositionSetup m_setup;
    Colour m_humanColour;
};
