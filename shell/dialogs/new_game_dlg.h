#pragma once

#include "difficulty_dlg.h"
#include "rules/types.h"
#include "shell/core/levels.h"

#include <QDialog>

#include <array>

class QLabel;
class QRadioButton;

struct NewGameSettings {
    DifficultySettings m_difficulty;
    Colour m_colour = Colour::White; // the local player's
    friend bool operator==(const NewGameSettings&, const NewGameSettings&) = default;
};

// Colour and strength of a game against the computer. The radio buttons never
// check themselves: each click sets every check mark from the settings, so a
// level without a name (set through "Paramétrer la difficulté") shows none,
// and a thinking time shows none but a line that names it.
class CNewGameDlg : public QDialog {
    Q_OBJECT

public:
    explicit CNewGameDlg(const NewGameSettings& initial, QWidget* parent = nullptr);

    // The settings as the dialog's buttons have left them.
    [[nodiscard]] NewGameSettings Settings() const { return m_settings; }

private:
    void OnColour(Colour colour);
    void OnLevel(std::size_t choice);
    void OnSetDifficulty();
    void ShowColour();
    void ShowLevel();

    NewGameSettings m_settings;
    QRadioButton* m_whiteRadio = nullptr;
    QRadioButton* m_blackRadio = nullptr;
    std::array<QRadioButton*, kLevelChoices.size()> m_levelRadios{};
    QLabel* m_thinkingTimeLabel = nullptr;
};
