#pragma once

#include "parsed.h"
#include "standard_notation.h"

#include "rules/position.h"

#include <array>
#include <string>
#include <string_view>

// A position being set up by hand: what stands on each square, by its
// standard number, and the side to move. Nothing is checked until it is
// played, so any board can be built on the way to the one wanted.
struct PositionSetup {
    // Square n is at n - 1: 'X' empty, 'B'/'D' white man/king, 'N'/'M' black man/king.
    std::array<SquareCode, kLastSquareNumber> m_squares = [] {
        std::array<SquareCode, kLastSquareNumber> empty{};
        empty.fill('X');
        return empty;
    }();
    Colour m_sideToMove = Colour::White;

    [[nodiscard]] SquareCode At(int number) const { return m_squares[number - kFirstSquareNumber]; }
    SquareCode& At(int number) { return m_squares[number - kFirstSquareNumber]; }
    friend bool operator==(const PositionSetup&, const PositionSetup&) = default;
};

// Twenty men a side on squares 1-20 (black) and 31-50 (white), white to move.
PositionSetup InitialSetup();

// What a click puts on a square: empty, white man, white king, black man,
// black king, then empty again; the right button goes the other way.
SquareCode NextSetupCode(SquareCode code);
SquareCode PreviousSetupCode(SquareCode code);

// The board of a position as it stands, whichever side is at the bottom.
PositionSetup SetupOf(const Position& position);
// The setup laid out with `humanColour` at the bottom and empty trays, checked or not.
Position LaidOut(const PositionSetup& setup, Colour humanColour);

std::string SetupFen(const PositionSetup& setup);
Parsed<PositionSetup> ParseSetupFen(std::string_view text);

// The setup as a game can start from it, or the sentence naming what no
// game could reach or play on from: more than 20 pieces of a colour, a man
// on the row where it would have been crowned, a side without pieces, the
// side to move without a legal move.
Parsed<Position> PositionToPlay(const PositionSetup& setup, Colour humanColour);
