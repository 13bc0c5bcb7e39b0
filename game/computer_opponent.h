#pragma once

#include "opponent.h"
#include "search_runner.h"

#include <functional>

// The computer: it searches on the runner it is given, with the settings the
// game holds at the moment it is asked.
class ComputerOpponent : public IOpponent {
public:
    ComputerOpponent(ISearchRunner& search, std::function<SearchSettings()> settings)
        : m_search(search), m_settings(std::move(settings))
    {
    }

    [[nodiscard]] std::string_view Name() const override { return "Ordinateur"; }
    [[nodiscard]] bool IsRemote() const override { return false; }
    [[nodiscard]] bool IsAwaitedToJoin() const override { return false; }
    [[nodiscard]] bool HasLeft() const override { return false; }

    bool HearMove(const CMove&) override { return true; }
    OpponentAnswer Answer(const Position& position) override;
    std::optional<CMove> TakeArrivedMove(const Position&, bool) override { return std::nullopt; }

    void HearResult(bool) override {}
    [[nodiscard]] std::vector<std::string> ResultMessage(bool localPlayerWon) const override;

private:
    ISearchRunner& m_search;
    std::function<SearchSettings()> m_settings;
};
