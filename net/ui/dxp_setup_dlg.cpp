/*
 * Shows a DxpSetupFields as a form and reads the form back into a new one. The constructor fills
 * the controls, UpdateEnabled greys those that do not apply to the current choices, and Fields
 * reads them whether enabled or not. Greying never changes a value, which is how the dialog for a
 * next game returns the connection and the part as it was given them.
 */
#include "dxp_setup_dlg.h"

#include "rules/level.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The range must be set before the value: a new QSpinBox stops at 99, so a port of 27531 set first
// would be cut to 99. A value outside the given range is brought to its nearest end.
QSpinBox* SpinBox(int minimum, int maximum, int value, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

} // namespace

CDxpSetupDlg::CDxpSetupDlg(const DxpSetupFields& initial, QWidget* parent, Kind kind) : QDialog(parent), m_kind(kind)
{
    setWindowTitle(kind == Kind::NextGame ? tr("Partie DXP suivante") : tr("Partie DXP"));

    auto* connection = new QGroupBox(tr("Connexion"), this);
    // The two buttons exclude each other because they share the group box as parent; the pair
    // under "Rôle" relies on the same rule.
    m_listenRadio = new QRadioButton(tr("Attendre l'autre programme sur le port"), connection);
    m_connectRadio = new QRadioButton(tr("Se connecter à l'autre programme"), connection);
    m_hostEdit = new QLineEdit(initial.m_host, connection);
    m_portSpin = SpinBox(1, 65535, initial.m_port, connection);
    (initial.m_listen ? m_listenRadio : m_connectRadio)->setChecked(true);
    auto* connectionForm = new QFormLayout(connection);
    connectionForm->addRow(m_listenRadio);
    connectionForm->addRow(m_connectRadio);
    connectionForm->addRow(tr("Adresse:"), m_hostEdit);
    connectionForm->addRow(tr("Port:"), m_portSpin);

    auto* part = new QGroupBox(tr("Rôle"), this);
    m_initiatorRadio = new QRadioButton(tr("Velmor propose les parties"), part);
    m_followerRadio = new QRadioButton(tr("L'autre programme propose les parties"), part);
    (initial.m_initiator ? m_initiatorRadio : m_followerRadio)->setChecked(true);
    m_colourCombo = new QComboBox(part);
    // The order is relied on below and in Fields: index 0 is White, index 1 is Black.
    m_colourCombo->addItem(tr("Blancs"));
    m_colourCombo->addItem(tr("Noirs"));
    m_colourCombo->setCurrentIndex(initial.m_localColour == Colour::Black ? 1 : 0);
    m_minutesSpin = SpinBox(1, 999, initial.m_minutes, part);
    m_movesSpin = SpinBox(0, 999, initial.m_moves, part);
    // Qt shows this text in place of the minimum, here 0, the value that RequestNextGame words as
    // no limit.
    m_movesSpin->setSpecialValueText(tr("sans limite"));
    auto* partForm = new QFormLayout(part);
    partForm->addRow(m_initiatorRadio);
    partForm->addRow(m_followerRadio);
    partForm->addRow(tr("Couleur de Velmor:"), m_colourCombo);
    partForm->addRow(tr("Temps de réflexion (minutes):"), m_minutesSpin);
    partForm->addRow(tr("Nombre de coups:"), m_movesSpin);

    auto* player = new QGroupBox(tr("Qui joue pour Velmor"), this);
    m_mouseRadio = new QRadioButton(tr("Le joueur, à la souris"), player);
    m_computerRadio = new QRadioButton(tr("L'ordinateur"), player);
    m_levelRadio = new QRadioButton(tr("Niveau:"), player);
    m_timeRadio = new QRadioButton(tr("Temps par coup (secondes):"), player);
    // Two choices in one box: who plays, and how the computer plays. The
    // groups come first: until then the four buttons exclude each other.
    for (auto [first, second] : {std::pair{m_mouseRadio, m_computerRadio}, std::pair{m_levelRadio, m_timeRadio}}) {
        auto* group = new QButtonGroup(player);
        group->addButton(first);
        group->addButton(second);
    }
    (initial.m_computerPlays ? m_computerRadio : m_mouseRadio)->setChecked(true);
    (initial.m_secondsPerMove ? m_timeRadio : m_levelRadio)->setChecked(true);
    m_levelSpin = SpinBox(kMinLevel, kMaxLevel, initial.m_level, player);
    // Without a time per move the box shows 5, but the level button is the one checked, so Fields
    // does not return that 5.
    m_secondsSpin = SpinBox(1, 600, initial.m_secondsPerMove.value_or(5), player);
    auto* playerForm = new QFormLayout(player);
    playerForm->addRow(m_mouseRadio);
    playerForm->addRow(m_computerRadio);
    playerForm->addRow(m_levelRadio, m_levelSpin);
    playerForm->addRow(m_timeRadio, m_secondsSpin);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Commencer"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(connection);
    layout->addWidget(part);
    layout->addWidget(player);
    layout->addWidget(buttons);

    // Connected only now, when all the controls exist and the first choices are made; an earlier
    // signal would reach UpdateEnabled with pointers still null. Changing a choice signals from
    // both buttons of a pair, which does no harm as the whole state is worked out afresh each
    // time.
    for (QRadioButton* radio : {m_listenRadio, m_connectRadio, m_initiatorRadio, m_followerRadio, m_mouseRadio,
                                m_computerRadio, m_levelRadio, m_timeRadio})
        connect(radio, &QRadioButton::toggled, this, &CDxpSetupDlg::UpdateEnabled);
    // The checks made above came before the connections, so the first state has to be set by hand.
    UpdateEnabled();
}

void CDxpSetupDlg::UpdateEnabled()
{
    const bool newConnection = m_kind == Kind::NewConnection;
    // For a next game these stay visible but fixed, while the choice of who plays for Velmor
    // remains open.
    for (QWidget* fixed :
         std::initializer_list<QWidget*>{m_listenRadio, m_connectRadio, m_portSpin, m_initiatorRadio, m_followerRadio})
        fixed->setEnabled(newConnection);
    m_hostEdit->setEnabled(newConnection && m_connectRadio->isChecked());
    // The terms are the initiator's to propose. A next game is offered only to the initiator, so
    // there they can still be changed.
    const bool initiator = m_initiatorRadio->isChecked();
    m_colourCombo->setEnabled(initiator);
    m_minutesSpin->setEnabled(initiator);
    m_movesSpin->setEnabled(initiator);
    const bool computer = m_computerRadio->isChecked();
    m_levelRadio->setEnabled(computer);
    m_timeRadio->setEnabled(computer);
    // Each box needs both its own button and the computer as player. With the computer on time per
    // move only the seconds are open; with the mouse, neither box nor button is.
    m_levelSpin->setEnabled(computer && m_levelRadio->isChecked());
    m_secondsSpin->setEnabled(computer && m_timeRadio->isChecked());
}

DxpSetupFields CDxpSetupDlg::Fields() const
{
    DxpSetupFields fields;
    fields.m_listen = m_listenRadio->isChecked();
    // Blanks around a pasted address would otherwise become part of the host name.
    fields.m_host = m_hostEdit->text().trimmed();
    fields.m_port = m_portSpin->value();
    fields.m_initiator = m_initiatorRadio->isChecked();
    fields.m_localColour = m_colourCombo->currentIndex() == 1 ? Colour::Black : Colour::White;
    fields.m_minutes = m_minutesSpin->value();
    fields.m_moves = m_movesSpin->value();
    fields.m_computerPlays = m_computerRadio->isChecked();
    fields.m_level = m_levelSpin->value();
    // Left empty when the level is chosen, since an empty value is what tells the two apart: level
    // 3 with 5 in the seconds box gives m_level 3 and no time. The button counts even when the
    // player uses the mouse.
    if (m_timeRadio->isChecked())
        fields.m_secondsPerMove = m_secondsSpin->value();
    return fields;
}
