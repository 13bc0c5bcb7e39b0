#pragma once

#include "player.h"
#include "search_runner.h"

#include <functional>

// The computer, on either side of the board: across it from the local
// player, or in the local player's place (a match against another program).
// It searches on the runner it is given, with the strength the game holds at
// the moment it is asked, for the side to move of the position it is handed,
// so the same player serves both seats.
class ComputerPlayer : public IPlayer {
public:
    // Where it sits: across from the local player its moves are ringed and
    // paced for the person watching, and it speaks of the result; in the
    // local player's place it plays at once, as the other program's clock
    // runs, and the window's undo goes back to its turn. A game record
    // names it by its seat too.
    enum class Seat { Across, Local };

    ComputerPlayer(ISearchRunner& search, std::function<ComputerStrength()> strength, Seat seat = Seat::Across)
        : m_search(search), m_strength(std::move(strength)), m_seat(seat)
    {
    }

    [[nodiscard]] std::string_view Name() const override { return m_seat == Seat::Across ? "Ordinateur" : "Velmor"; }
    [[nodiscard]] PlayerCapabilities Capabilities() const override
    {
        return m_seat == Seat::Across ? kComputerCapabilities : kLocalSideCapabilities;
    }
    PlayerAnswer Answer(const Position& position) override;
    // Its move is the search's, one of the legal moves: a refused one is a
    // fault the game stops on, with nothing played, and nothing to tell.
    void MoveRefused(const CMove&) override {}

    [[nodiscard]] std::vector<std::string> ResultMessage(bool localPlayerWon) const override;

private:
    ISearchRunner& m_search;
    std::function<ComputerStrength()> m_strength;
    Seat m_seat;
};

// The move a search chose (`m_chosen`), as an answer of the computer.
PlayerAnswer ComputerAnswer(const SearchOutcome& outcome);
// The computer's answer for the side to move of `position`, as `strength`
// says: the strong engine's move when it plays, otherwise a level's or a
// timed search's; either reads the position as it is.
PlayerAnswer AnswerOf(ISearchRunner& search, const Position& position, const ComputerStrength& strength);
