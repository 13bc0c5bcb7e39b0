#pragma once

#include "record/browse_cursor.h"

#include <cstddef>
#include <string>
#include <vector>

class GameCore;
class ISurfacePresenter;

// Looking back through the game on the board: which position is shown
// instead of the current one, and going on from it. It reads the game's
// record and never changes the game, except through "Reprendre ici". While
// it shows an earlier position the window runs no turn step, so the
// computer does not move and a network peer's moves wait to be played.
class StudyMode {
public:
    StudyMode(GameCore& game, ISurfacePresenter& surface) : m_game(game), m_surface(surface) {}

    void StepBack();
    void StepForward();
    void ShowStart();
    // Back to the game: the current position as the game shows it.
    void ShowCurrent();
    void ShowPly(std::size_t plies);
    // A click on the move in `colour`'s column of line `line` of the move list.
    void ShowListedMove(std::size_t line, Colour colour);

    // An earlier position is shown, not the game's own.
    [[nodiscard]] bool IsBrowsing() const;
    [[nodiscard]] std::size_t ShownPly() const { return m_cursor.ShownPly(Record()); }
    [[nodiscard]] Position ShownPosition() const { return m_cursor.ShownPosition(Record()); }
    [[nodiscard]] std::string Caption() const { return m_cursor.Caption(Record()); }
    // Only against the computer: a network game's moves belong to both players.
    [[nodiscard]] bool CanResume() const;
    // "Reprendre ici": the game goes on from the shown position, as that
    // many undos would take it back there. False when it cannot.
    bool Resume();

    // The shown position, its last move outlined and the caption beside it.
    void Draw() const;

private:
    [[nodiscard]] const GameRecord& Record() const;
    void Shown(bool wasBrowsing);

    GameCore& m_game;
    ISurfacePresenter& m_surface;
    BrowseCursor m_cursor;
};

// The lines beside a board shown while browsing.
std::vector<std::string> BrowseCaptionLines(const std::string& caption, bool canResume);
