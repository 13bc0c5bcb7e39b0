#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The computer's strength as the dialogs edit it: the evaluation options as
// two flags rather than their option letters, and instead of the level, when
// given, a thinking time per move, or the strong engine with its own.
struct DifficultySettings {
    int m_level = 0;
    bool m_aggressive = false;
    bool m_defensive = false;
    std::optional<int> m_secondsPerMove = std::nullopt;
    std::optional<int> m_strongSecondsPerMove = std::nullopt; // the strong engine plays, this long per move
    friend bool operator==(const DifficultySettings&, const DifficultySettings&) = default;
};

// Free choice of the search level, 1 to 99, and of the two evaluation
// options; or of a thinking time per move, 1 to 999 seconds, in which the
// computer searches level after level; or of the strong engine ("Jeu fort")
// with its thinking time per move, 1 to 999 seconds, typed in a field whose
// wrong value the dialog refuses in a line of its own.
class CDifficultyDlg : public QDialog {
    Q_OBJECT

public:
    explicit CDifficultyDlg(const DifficultySettings& initial, QWidget* parent = nullptr);

    // What the dialog was accepted with; the initial settings until then.
    [[nodiscard]] DifficultySettings Settings() const { return m_settings; }

    void accept() override;

private:
    DifficultySettings m_settings;
    QLineEdit* m_levelEdit = nullptr;
    QCheckBox* m_aggressiveBox = nullptr;
    QCheckBox* m_defensiveBox = nullptr;
    QRadioButton* m_byLevelRadio = nullptr;
    QRadioButton* m_byTimeRadio = nullptr;
    QSpinBox* m_secondsBox = nullptr;
    QRadioButton* m_strongRadio = nullptr;
    QLineEdit* m_strongSecondsEdit = nullptr;
    QLabel* m_strongError = nullptr;
    QLabel* m_timeError = nullptr;
};
