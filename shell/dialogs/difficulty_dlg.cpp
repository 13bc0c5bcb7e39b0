/*
 * Builds the form for the computer's strength and turns what is entered back into a
 * DifficultySettings. The constructor fills the fields from the initial settings and ties the
 * three radio buttons into one choice, which also decides which seconds field is enabled.
 * Validators and ranges only limit what can be typed; the real checks wait for accept(), which
 * either refuses and keeps the dialog open or stores all values at once. Settings() therefore
 * returns either the untouched initial values or a fully checked set.
 */
#include "difficulty_dlg.h"

#include "dialog_buttons.h"
#include "resources/message_box.h"
#include "resources/title_width.h"
#include "rules/level.h"
#include "shell/core/levels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Without word wrap a QLabel puts its text on one line, and these paragraphs would stretch the
// dialog to their full length.
QLabel* WrappedLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Widgets are created without a parent and get one when their layout goes into a box or the
// dialog, which then deletes them. The members only point to them.
CDifficultyDlg::CDifficultyDlg(const DifficultySettings& initial, QWidget* parent)
    : QDialog(parent), m_settings(initial)
{
    setWindowTitle(tr("Paramétrage de la difficulté"));

    m_levelEdit = new QLineEdit(QString::number(initial.m_level));
    // Keeps out signs and letters, but lets through an empty field and any number of digits;
    // accept() has to deal with both.
    m_levelEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_levelEdit));
    // Room for five digits plus 12 pixels for the frame and margins, measured in the field's own
    // font.
    m_levelEdit->setMaximumWidth(m_levelEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);

    auto* levelRow = new QHBoxLayout;
    auto* levelLabel = new QLabel(tr("Niveau de recherche de l'ordinateur:"));
    levelLabel->setBuddy(m_levelEdit);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(m_levelEdit);
    levelRow->addStretch();

    auto* depthBox = new QGroupBox(tr("Profondeur de recherche"));
    auto* depthLayout = new QVBoxLayout(depthBox);
    depthLayout->addLayout(levelRow);
    depthLayout->addWidget(new QLabel(tr("Ce niveau doit être >= 1 (Niveau Très facile) ")));
    depthLayout->addWidget(WrappedLabel(
        tr("          Aux niveaux impairs l'ordinateur cherche ses meilleurs coups (à partir du niveau précédent), "
           "les pairs sont ceux où il repère les meilleures réponses du joueur pour les éviter. Augmenter le "
           "niveau d'une "
           "unité multiplie environ par 4 le temps de recherche: au delà du niveau 13, le temps est supérieur à "
           "10mn. ")));

    // The check boxes carry no text of their own: the grid sets a label on the left, the box in
    // the middle and a note on the right.
    m_aggressiveBox = new QCheckBox;
    m_aggressiveBox->setChecked(initial.m_aggressive);
    m_defensiveBox = new QCheckBox;
    m_defensiveBox->setChecked(initial.m_defensive);

    auto* optionGrid = new QGridLayout;
    auto* aggressiveLabel = new QLabel(tr("Activer l'agressivité"));
    aggressiveLabel->setBuddy(m_aggressiveBox);
    optionGrid->addWidget(aggressiveLabel, 0, 0);
    optionGrid->addWidget(m_aggressiveBox, 0, 1);
    optionGrid->addWidget(new QLabel(tr("(Cherche la dame)")), 0, 2);
    auto* defensiveLabel = new QLabel(tr("Activer la défense"));
    defensiveLabel->setBuddy(m_defensiveBox);
    optionGrid->addWidget(defensiveLabel, 1, 0);
    optionGrid->addWidget(m_defensiveBox, 1, 1);
    optionGrid->addWidget(new QLabel(tr("(Défend ses arrières)")), 1, 2);
    // Column 3 is empty and takes all the spare width, which keeps the other three together on the
    // left.
    optionGrid->setColumnStretch(3, 1);

    auto* evaluationBox = new QGroupBox(tr("Paramètres de l'évaluation statique"));
    auto* evaluationLayout = new QVBoxLayout(evaluationBox);
    evaluationLayout->addWidget(WrappedLabel(
        tr("         L'activation de l'agressivité ou de la défense, change le style de jeu de l'ordinateur mais "
           "ralentit la recherche et son efficacité n'est pas évidente.")));
    evaluationLayout->addLayout(optionGrid);

    m_byLevelRadio = new QRadioButton(tr("Chercher jusqu'au niveau de recherche choisi"));
    m_byTimeRadio = new QRadioButton(tr("Réfléchir un temps fixe par coup:"));
    m_secondsBox = new QSpinBox;
    // 0 is typed like any number and refused on OK: out of the range, the
    // box would put its last value back when Return or the focus leaves it.
    m_secondsBox->setRange(0, kMaxSecondsPerMove);
    // With no time in force the box still gets a usable value, 5, ready for when its radio button
    // is chosen.
    m_secondsBox->setValue(initial.m_secondsPerMove.value_or(kDefaultSecondsPerMove));
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_byTimeRadio);
    timeRow->addWidget(m_secondsBox);
    timeRow->addWidget(new QLabel(tr("secondes")));
    timeRow->addStretch();
    (initial.m_secondsPerMove ? m_byTimeRadio : m_byLevelRadio)->setChecked(true);
    // The radio button was checked before the connection below exists, so its signal was missed
    // and the first state is set by hand.
    m_secondsBox->setEnabled(initial.m_secondsPerMove.has_value());
    connect(m_byTimeRadio, &QRadioButton::toggled, m_secondsBox, &QSpinBox::setEnabled);

    auto* timeBox = new QGroupBox(tr("Temps de réflexion"));
    auto* timeLayout = new QVBoxLayout(timeBox);
    timeLayout->addWidget(m_byLevelRadio);
    timeLayout->addLayout(timeRow);
    m_timeError = new QLabel;
    m_timeError->setObjectName(QStringLiteral("timeError"));
    m_timeError->setStyleSheet(QStringLiteral("color: #b00000"));
    m_timeError->hide();
    timeLayout->addWidget(m_timeError);
    timeLayout->addWidget(WrappedLabel(
        tr("          Avec un temps par coup, l'ordinateur cherche niveau après niveau et joue le meilleur coup "
           "du niveau le plus profond qu'il a achevé dans ce temps. C'est un temps au plus: un niveau qui "
           "ne pourrait s'achever à temps n'est pas commencé, et le coup vient souvent plus tôt.")));

    m_strongRadio = new QRadioButton(tr("Jeu fort"));
    // Filled like the seconds box: the strong engine's time if there is one, otherwise the default
    // of 5.
    m_strongSecondsEdit =
        new QLineEdit(QString::number(initial.m_strongSecondsPerMove.value_or(kDefaultSecondsPerMove)));
    m_strongSecondsEdit->setObjectName(QStringLiteral("strongSeconds"));
    // At most three digits, so nothing above 999 can be typed; an empty field and 0 still pass and
    // are refused in accept().
    m_strongSecondsEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_strongSecondsEdit));
    m_strongSecondsEdit->setMaximumWidth(m_strongSecondsEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000"))
                                         + 12);
    // Starts disabled and is connected before the strong radio button can be checked further down,
    // so that checking it enables the field.
    m_strongSecondsEdit->setEnabled(false);
    connect(m_strongRadio, &QRadioButton::toggled, m_strongSecondsEdit, &QLineEdit::setEnabled);
    auto* strongRow = new QHBoxLayout;
    auto* strongLabel = new QLabel(tr("Temps de réflexion par coup (secondes):"));
    strongLabel->setBuddy(m_strongSecondsEdit);
    // Indents the row by the radio button's height, which follows the font.
    strongRow->addSpacing(m_strongRadio->sizeHint().height());
    strongRow->addWidget(strongLabel);
    strongRow->addWidget(m_strongSecondsEdit);
    strongRow->addStretch();
    m_strongError = new QLabel;
    m_strongError->setObjectName(QStringLiteral("strongError"));
    m_strongError->setStyleSheet(QStringLiteral("color: #b00000"));
    m_strongError->hide();

    auto* strongBox = new QGroupBox(tr("Jeu fort"));
    auto* strongLayout = new QVBoxLayout(strongBox);
    strongLayout->addWidget(m_strongRadio);
    strongLayout->addLayout(strongRow);
    strongLayout->addWidget(m_strongError);
    strongLayout->addWidget(WrappedLabel(
        tr("          Le moteur fort, un autre ordinateur que celui des niveaux, réfléchit ce temps à chaque coup "
           "et donne aussi les conseils. Ce choix reste celui du programme: une partie enregistrée garde son "
           "niveau.")));

    // One choice among the three, across their boxes; the strong engine's
    // stands over a thinking time.
    auto* choices = new QButtonGroup(this);
    // By themselves radio buttons exclude only those with the same parent, and the strong one sits
    // in another box.
    for (QRadioButton* radio : {m_byLevelRadio, m_byTimeRadio, m_strongRadio})
        choices->addButton(radio);
    // Comes after the grouping: if a plain thinking time was also given, this unchecks its button,
    // and the toggled signal disables the seconds box.
    if (initial.m_strongSecondsPerMove)
        m_strongRadio->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(depthBox);
    layout->addWidget(evaluationBox);
    layout->addWidget(timeBox);
    layout->addWidget(strongBox);
    layout->addWidget(OkCancelButtons(this));
    FitTitle(*this);

    // Wrapped labels could otherwise be squeezed into very narrow columns.
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    m_levelEdit->setFocus();
    m_levelEdit->selectAll();
}

// Runs when OK is pressed. The level is checked first, whichever radio button is chosen, then the
// time that goes with the choice. Each failure puts the focus on the wrong field and returns
// before m_settings is touched.
void CDifficultyDlg::accept()
{
    bool isNumber = false;
    // The conversion fails on an empty field and on digits too many for an int, such as
    // 99999999999; leading zeros are fine, so 007 gives 7.
    const int level = m_levelEdit->text().toInt(&isNumber);
    if (!isNumber || level < kMinLevel || level > kMaxLevel) {
        // The limits are spelled out in this text, so a change to kMinLevel or kMaxLevel has to be
        // made here too.
        ShowMessage(this, tr("Entrez un entier compris entre 1 et 99."));
        m_levelEdit->setFocus();
        m_levelEdit->selectAll();
        return;
    }
    // Both tests are needed: an emptied box can still report its last number through value(),
    // while a typed 0 is acceptable to the box but below the minimum.
    if (m_byTimeRadio->isChecked()
        && (!m_secondsBox->hasAcceptableInput() || m_secondsBox->value() < kMinSecondsPerMove)) {
        m_timeError->setText(tr("Le temps de réflexion doit être un nombre de secondes "
                                "entre %1 et %2.")
                                 .arg(kMinSecondsPerMove)
                                 .arg(kMaxSecondsPerMove));
        m_timeError->show();
        adjustSize();
        m_secondsBox->setFocus();
        m_secondsBox->selectAll();
        return;
    }
    // Stays empty unless the strong engine is chosen, so a number left in its disabled field is
    // ignored.
    std::optional<int> strongSeconds;
    if (m_strongRadio->isChecked()) {
        bool isSeconds = false;
        const int seconds = m_strongSecondsEdit->text().toInt(&isSeconds);
        if (!isSeconds || seconds < kMinSecondsPerMove || seconds > kMaxSecondsPerMove) {
            m_strongError->setText(tr("Le temps de réflexion doit être un nombre de secondes "
                                      "entre 1 et 999."));
            m_strongError->show();
            // The line takes room of its own: the texts above keep theirs.
            adjustSize();
            m_strongSecondsEdit->setFocus();
            m_strongSecondsEdit->selectAll();
            return;
        }
        strongSeconds = seconds;
    }
    // The radio buttons exclude each other, so at most one of the two times is set. The level is
    // kept in any case: level 7 with 8 seconds per move gives a level of 7, a time of 8 and no
    // strong time.
    m_settings = {level, m_aggressiveBox->isChecked(), m_defensiveBox->isChecked(),
                  m_byTimeRadio->isChecked() ? std::optional<int>(m_secondsBox->value()) : std::nullopt, strongSeconds};
    QDialog::accept();
}
