/*
 * Lets the player pick a colour and a difficulty for a new game. m_settings holds the truth: each
 * click changes it first, then ShowColour() or ShowLevel() redraws the radio buttons from it. The
 * difficulty comes either from a named level or from the detailed dialog, whose result may match
 * none of the radio buttons.
 */
#include "new_game_dlg.h"

#include "dialog_buttons.h"
#include "resources/title_width.h"
#include "resources/translated_text.h"

#include <QCoreApplication>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One per entry of kLevelChoices; the runs of spaces line the levels up in
// the dialog's original font.
constexpr std::array<const char*, kLevelChoices.size()> kLevelRadioTexts{
    QT_TRANSLATE_NOOP("CNewGameDlg", "Très Facile    (Niveau 1)"),
    QT_TRANSLATE_NOOP("CNewGameDlg", "Facile            (Niveau 3)"),
    QT_TRANSLATE_NOOP("CNewGameDlg", "Moyen           (Niveau 5)"),
    QT_TRANSLATE_NOOP("CNewGameDlg", "Assez difficile (Niveau 7)"),
    QT_TRANSLATE_NOOP("CNewGameDlg", "Difficile           (Niveau 9)"),
    QT_TRANSLATE_NOOP("CNewGameDlg", "Expert            (Niveau 11)"),
};

// Automatic exclusion would not let the last checked button be cleared, yet no level may be
// checked at all. Without it, clicking a checked button turns it off, and the click handlers put
// it back.
QRadioButton* ManualRadio(const char* text)
{
    auto* radio = new QRadioButton(QCoreApplication::translate("CNewGameDlg", text));
    radio->setAutoExclusive(false);
    return radio;
}

} // namespace

CNewGameDlg::CNewGameDlg(const NewGameSettings& initial, QWidget* parent) : QDialog(parent), m_settings(initial)
{
    setWindowTitle(tr("Démarrer une nouvelle partie."));

    m_whiteRadio = ManualRadio(QT_TRANSLATE_NOOP("CNewGameDlg", "Blancs : vous commencez."));
    m_blackRadio = ManualRadio(QT_TRANSLATE_NOOP("CNewGameDlg", "Noirs    : l'ordinateur commence."));
    // clicked comes from the user alone, while toggled would also fire on each setChecked() made
    // by the Show methods.
    connect(m_whiteRadio, &QRadioButton::clicked, this, [this] { OnColour(Colour::White); });
    connect(m_blackRadio, &QRadioButton::clicked, this, [this] { OnColour(Colour::Black); });
    auto* colourBox = new QGroupBox(tr("Choisissez votre couleur:"));
    auto* colourLayout = new QVBoxLayout(colourBox);
    colourLayout->addWidget(m_whiteRadio);
    colourLayout->addWidget(m_blackRadio);

    auto* levelBox = new QGroupBox(tr("Choisissez le niveau de difficulté:"));
    auto* levelLayout = new QVBoxLayout(levelBox);
    // The index ties a radio button to its text and to its entry in kLevelChoices, so both tables
    // must keep the same order.
    for (std::size_t i = 0; i < m_levelRadios.size(); ++i) {
        m_levelRadios[i] = ManualRadio(kLevelRadioTexts[i]);
        connect(m_levelRadios[i], &QRadioButton::clicked, this, [this, i] { OnLevel(i); });
        levelLayout->addWidget(m_levelRadios[i]);
    }
    m_thinkingTimeLabel = new QLabel;
    levelLayout->addWidget(m_thinkingTimeLabel);

    auto* difficultyButton = new QPushButton(tr("Paramétrer la difficulté"));
    // Keeps Return from opening the difficulty dialog.
    difficultyButton->setAutoDefault(false);
    connect(difficultyButton, &QPushButton::clicked, this, &CNewGameDlg::OnSetDifficulty);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colourBox);
    layout->addWidget(levelBox);
    layout->addWidget(difficultyButton);
    layout->addWidget(OkCancelButtons(this));
    FitTitle(*this);

    ShowColour();
    ShowLevel();
}

void CNewGameDlg::OnColour(Colour colour)
{
    m_settings.m_colour = colour;
    ShowColour();
}

// The two times are left out of the braces and become empty, so a named level also ends a thinking
// time or the strong engine. Choice 2 gives level 5 with both options off.
void CNewGameDlg::OnLevel(std::size_t choice)
{
    const LevelChoice& level = kLevelChoices[choice];
    m_settings.m_difficulty = {level.m_level, level.m_aggressive, level.m_defensive};
    ShowLevel();
}

// Starts from the current difficulty; cancelling changes nothing.
void CNewGameDlg::OnSetDifficulty()
{
    CDifficultyDlg dialog(m_settings.m_difficulty, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.m_difficulty = dialog.Settings();
    ShowLevel();
}

void CNewGameDlg::ShowColour()
{
    m_whiteRadio->setChecked(m_settings.m_colour == Colour::White);
    m_blackRadio->setChecked(m_settings.m_colour != Colour::White);
}

// Checks a level only when no time is in force. Level 7 checks index 3, while level 4 has no index
// and leaves all unchecked. The options are not compared, so level 3 with one switched on still
// shows as Facile.
void CNewGameDlg::ShowLevel()
{
    const auto checked = LevelChoiceIndex(m_settings.m_difficulty.m_level);
    const std::optional<int> seconds = m_settings.m_difficulty.m_secondsPerMove;
    const std::optional<int> strongSeconds = m_settings.m_difficulty.m_strongSecondsPerMove;
    for (std::size_t i = 0; i < m_levelRadios.size(); ++i)
        m_levelRadios[i]->setChecked(!seconds && !strongSeconds && checked == i);
    QString text;
    if (strongSeconds)
        text = QString::fromStdString(StrongPlayText(*strongSeconds));
    else if (seconds)
        text = tr("Temps de réflexion: ") + Translated(kGameTextContext, ThinkingTimeText(*seconds));
    m_thinkingTimeLabel->setText(text);
    // Hidden when empty, so that it takes no room under the levels.
    m_thinkingTimeLabel->setVisible(!text.isEmpty());
}
