#pragma once

#include "rules/types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameCore;
class IHintSearch;
class IStrongHintSearch;

// "Conseil": the move the computer would play in the player's place, at the
// game's level and options, or the strong engine's with its judgement and
// expected line when the game plays with it (and a strong search is given),
// searched while the window goes on. It is shown
// until the player moves, takes a move back or starts another game, or
// until it has been seen long enough (the window's timer).
class HintController {
public:
    HintController(const GameCore& game, IHintSearch& search, IStrongHintSearch* strong = nullptr)
        : m_game(game), m_search(search), m_strong(strong)
    {
    }
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // Against the computer, the player to move, nothing pending, the game not over.
    [[nodiscard]] bool CanAsk() const;
    void Ask();
    // The search stops and the hint goes.
    void Cancel();

    [[nodiscard]] bool IsSearching() const { return m_searching || m_searchingStrong; }
    // In the game's board coordinates.
    [[nodiscard]] const std::optional<CMove>& Shown() const { return m_shown; }
    // What the strong engine said of the shown hint, for the message panel;
    // empty for a level's hint.
    [[nodiscard]] const std::vector<std::string>& ShownLines() const { return m_lines; }
    // For the message panel: that the computer thinks while it does (it can
    // take long at a high level), then what ShownLines says.
    [[nodiscard]] std::vector<std::string> PanelLines() const;
    // Called when a hint appears or goes, and when a search starts or ends.
    void SetChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

private:
    void AskLevels();
    void AskStrong();
    // Shows `move`, given in the game's board coordinates, if it is one of the player's legal moves.
    void Show(const CMove& move, const MoveList& legal, std::vector<std::string> lines);
    void Changed();

    const GameCore& m_game;
    IHintSearch& m_search;
    IStrongHintSearch* m_strong;
    bool m_searching = false;
    bool m_searchingStrong = false;
    std::optional<CMove> m_shown;
    std::vector<std::string> m_lines;
    std::function<void()> m_changed;
};
