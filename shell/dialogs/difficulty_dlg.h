#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The computer's strength as the dialogs edit it: the evaluation options as
// two flags rather than their option letters.
struct DifficultySettings {
    int m_level = 0;
    bool m_aggressive = false;
    bool m_defensive = false;
    friend bool operator==(const DifficultySettings&, const DifficultySettings&) = default;
};

// Free choice of the search level, 1 to 99, and of the two evaluation options.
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
};
