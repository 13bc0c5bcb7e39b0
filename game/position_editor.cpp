/*
 * Each edit changes the stored setup first and then requests a repaint; Draw later lays out the
 * board and the side-to-move line from that setup.
 */
#include "position_editor.h"

#include "hit_test.h"
#include "still_picture.h"
#include "surface_presenter.h"

#include <array>

bool PositionEditor::Click(const CSquare& square, bool rightButton)
{
    // Tested before the numbering below, since only dark squares have a standard number.
    if (!IsBoardSquare(square) || !IsDarkSquare(square.m_row, square.m_col))
        return false;
    // Converted from window to board for the colour at the bottom; the reference edits the setup
    // in place.
    char& code = m_setup.At(StandardNumber(BoardSquareOf(square, m_humanColour)));
    code = rightButton ? PreviousSetupCode(code) : NextSetupCode(code);
    Changed();
    return true;
}

void PositionEditor::SetSideToMove(Colour colour)
{
    m_setup.m_sideToMove = colour;
    Changed();
}

void PositionEditor::SetSetup(const PositionSetup& setup)
{
    m_setup = setup;
    Changed();
}

void PositionEditor::Draw() const
{
    const std::array<std::string, 5> lines{
        "Édition d'une position",
        m_setup.m_sideToMove == Colour::White ? "Trait aux blancs" : "Trait aux noirs",
        " ",
        "Clic gauche: vide, pion blanc,",
        "dame blanche, pion noir, dame noire",
    };
    DrawStillPosition(m_surface, LaidOut(m_setup, m_humanColour), {}, lines);
}

// Any new edit must end here, or the window keeps the old position.
void PositionEditor::Changed() { m_surface.RequestRepaint(); }
