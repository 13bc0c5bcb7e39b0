#pragma once

#include "rules/types.h"

#include <functional>
#include <optional>

class GameCore;
class IHintSearch;

// "Conseil": the move the computer would play in the player's place, at the
// game's level and options, searched while the window goes on. It is shown
// until the player moves, takes a move back or starts another game, or
// until it has been seen long enough (the window's timer).
class HintController {
public:
    HintController(const GameCore& game, IHintSearch& search) : m_game(game), m_search(search) {}
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // Against the computer, the player to move, nothing pending, the game not over.
    [[nodiscard]] bool CanAsk() const;
    void Ask();
    // The search stops and the hint goes.
    void Cancel();

    [[nodiscard]] bool IsSearching() const { return m_searching; }
    // In the game's board coordinates.
    [[nodiscard]] const std::optional<CMove>& Shown() const { return m_shown; }
    // Called when a hint appears or goes.
    void SetChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

private:
    void Changed();

    const GameCore& m_game;
    IHintSearch& m_search;
    bool m_searching = false;
    std::optional<CMove> m_shown;
    std::function<void()> m_changed;
};
