#pragma once

#include "rules/types.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

inline constexpr int kDefaultDxpPort = 27531;

// What "Partie DXP..." asks: the connection, the part, the terms as
// initiator and who plays Velmor's side.
struct DxpSetupFields {
    bool m_listen = true;
    QString m_host = QStringLiteral("127.0.0.1");
    int m_port = kDefaultDxpPort;
    bool m_initiator = true;
    Colour m_localColour = Colour::White; // as initiator
    int m_minutes = 10;
    int m_moves = 50;
    bool m_computerPlays = false;
    int m_level = 3;                     // the computer's level...
    std::optional<int> m_secondsPerMove; // ...or its thinking time per move
};

// "Partie DXP": a form in groups, French like the rest.
class CDxpSetupDlg : public QDialog {
    Q_OBJECT

public:
    // The next game of a connection keeps the connection and the part.
    enum class Kind { NewConnection, NextGame };

    explicit CDxpSetupDlg(const DxpSetupFields& initial, QWidget* parent = nullptr, Kind kind = Kind::NewConnection);

    [[nodiscard]] DxpSetupFields Fields() const;

private:
    void UpdateEnabled();

    Kind m_kind;
    QRadioButton* m_listenRadio = nullptr;
    QRadioButton* m_connectRadio = nullptr;
    QLineEdit* m_hostEdit = nullptr;
    QSpinBox* m_portSpin = nullptr;
    QRadioButton* m_initiatorRadio = nullptr;
    QRadioButton* m_followerRadio = nullptr;
    QComboBox* m_colourCombo = nullptr;
    QSpinBox* m_minutesSpin = nullptr;
    QSpinBox* m_movesSpin = nullptr;
    QRadioButton* m_mouseRadio = nullptr;
    QRadioButton* m_computerRadio = nullptr;
    QRadioButton* m_levelRadio = nullptr;
    QRadioButton* m_timeRadio = nullptr;
    QSpinBox* m_levelSpin = nullptr;
    QSpinBox* m_secondsSpin = nullptr;
};
