#pragma once

#include "opponent.h"
#include "search_runner.h"

#include <functional>

// The computer: it searches on the runner it is given, with the strength the
// game holds at the moment it is asked.
class ComputerOpponent : public IOpponent {
public:
    ComputerOpponent(ISearchRunner& search, std::function<ComputerStrength()> strength)
        : m_search(search), m_strength(std::move(strength))
    {
    }

    [[nodiscard]] std::string_view Name() const override { return "Ordinateur"; }
    [[nodiscard]] bool IsRemote() const override { return false; }
    [[nodiscard]] bool IsAwaitedToJoin() const override { return false; }
    [[nodiscard]] bool HasLeft() const override { return false; }

    bool HearMove(const CMove&) override { return true; }
    OpponentAnswer Answer(const Position& position) override;
    std::optional<CMove> TakeArrivedMove(const Position&, bool) override { return std::nullopt; }
    // Its move is the search's, one of the legal moves: a refused one is a
    // fault the game stops on, with nothing played, and nothing to tell.
    void MoveRefused(const CMove&) override {}

    void HearResult(bool) override {}
    [[nodiscard]] std::vector<std::string> ResultMessage(bool localPlayerWon) const override;

private:
    ISearchRunner& m_search;
    std::function<ComputerStrength()> m_strength;
};

// The move a search chose (`m_chosen`), as an answer of the computer.
OpponentAnswer ComputerAnswer(const SearchOutcome& outcome);
// The computer's answer for the side to move of `position`, as `strength`
// says: the strong engine's move when it plays, otherwise a level's or a
// timed search's; either reads the position as it is.
OpponentAnswer AnswerOf(ISearchRunner& search, const Position& position, const ComputerStrength& strength);
