/*
 * Offers the controls for setting up a position, while the position itself lives in the view's
 * editor. Start opens that editor and hiding the window closes it, so each action asks the view
 * for it again and does nothing when there is none. Changes that may alter the side to move are
 * followed by ShowSideToMove, which brings the radio buttons and the text under them back into
 * line.
 */
#include "position_editor_dlg.h"

#include "beside_board.h"

#include "resources/message_box.h"
#include "resources/title_width.h"
#include "resources/translated_text.h"
#include "resources/utf8.h"

#include "record/pasted_text.h"
#include "view/velmor1_view.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPositionEditorDlg::CPositionEditorDlg(CVelmor1View& view, QWidget* parent) : QDialog(parent), m_view(view)
{
    setWindowTitle(tr("Éditer une position"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* side = new QGroupBox(tr("Trait"));
    // Two columns, short enough for the free corner of a board that fills the screen.
    auto* sideLayout = new QHBoxLayout(side);
    m_pWhiteToMove = new QRadioButton(tr("Aux blancs"));
    m_pBlackToMove = new QRadioButton(tr("Aux noirs"));
    sideLayout->addWidget(m_pWhiteToMove);
    sideLayout->addWidget(m_pBlackToMove);
    layout->addWidget(side);
    // "Jouer" seats the player on the side to move: said before it is pressed.
    m_pWhoPlays = new QLabel;
    m_pWhoPlays->setWordWrap(true);
    layout->addWidget(m_pWhoPlays);
    // A change of side fires both buttons, one going off and one coming on; only the latter acts.
    // The text changes even without an editor.
    connect(m_pWhiteToMove, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        ShowWhoPlays(Colour::White);
        if (m_view.Editor())
            m_view.Editor()->SetSideToMove(Colour::White);
    });
    connect(m_pBlackToMove, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        ShowWhoPlays(Colour::Black);
        if (m_view.Editor())
            m_view.Editor()->SetSideToMove(Colour::Black);
    });
    // Neither button is checked yet, so no signal has filled the label.
    ShowWhoPlays(Colour::White);

    auto* buttons = new QGridLayout;
    layout->addLayout(buttons);
    // Fills the grid row by row from the number already placed: the fourth button, with three
    // before it, goes to row 1, column 1. The object name keeps the untranslated text, so a button
    // can be found whatever the language.
    const auto addButton = [this, buttons](const char* text, auto slot) {
        auto* button = new QPushButton(tr(text));
        button->setAutoDefault(false);
        button->setObjectName(QString::fromUtf8(text));
        connect(button, &QPushButton::clicked, this, slot);
        const int placed = buttons->count();
        buttons->addWidget(button, placed / 2, placed % 2);
        return button;
    };
    addButton(QT_TR_NOOP("Vider"), [this] {
        if (PositionEditor* editor = m_view.Editor()) {
            // Only the pieces go: the side to move is carried over, which is why the radio buttons
            // need no refresh here.
            PositionSetup empty;
            empty.m_sideToMove = editor->Setup().m_sideToMove;
            editor->SetSetup(empty);
        }
    });
    addButton(QT_TR_NOOP("Position initiale"), [this] {
        if (PositionEditor* editor = m_view.Editor()) {
            editor->SetSetup(InitialSetup());
            ShowSideToMove();
        }
    });
    addButton(QT_TR_NOOP("Coller FEN"), [this] { OnPasteFen(); });
    addButton(QT_TR_NOOP("Copier FEN"), [this] { OnCopyFen(); });
    // The other buttons have auto-default off, so Enter presses this one.
    addButton(QT_TR_NOOP("Jouer"), [this] { OnPlay(); })->setDefault(true);
    addButton(QT_TR_NOOP("Fermer"), [this] { hide(); });
    FitTitle(*this);
}

// The editor has to be open before the side is shown, as ShowSideToMove reads it from there.
// Showing the window is left to the caller.
void CPositionEditorDlg::Start()
{
    m_view.OpenPositionEditor(SetupOf(m_view.Core().CurrentPosition()));
    ShowSideToMove();
}

void CPositionEditorDlg::PlaceBeside(const QWidget& window, const QWidget& board)
{
    PlaceBesideBoard(*this, sizeHint(), window, board);
}

// Checking a button runs its toggled handler, which writes the same side back to the editor. If it
// was already checked no signal comes, and the text is already right.
void CPositionEditorDlg::ShowSideToMove()
{
    if (const PositionEditor* editor = m_view.Editor())
        (editor->Setup().m_sideToMove == Colour::Black ? m_pBlackToMove : m_pWhiteToMove)->setChecked(true);
}

void CPositionEditorDlg::ShowWhoPlays(Colour sideToMove)
{
    m_pWhoPlays->setText(sideToMove == Colour::White ? tr("Avec « Jouer », vous aurez les blancs.")
                                                     : tr("Avec « Jouer », vous aurez les noirs."));
}

// A position that can't be played leaves both window and editor open. Otherwise the game starts
// first, and hiding then closes the editor through hideEvent.
void CPositionEditorDlg::OnPlay()
{
    const PositionEditor* editor = m_view.Editor();
    if (editor == nullptr)
        return;
    const Parsed<Position> position = editor->ToPlay();
    // The player fixes what is wrong on the board still being edited.
    if (!position) {
        ShowMessage(this, Translated(kGameTextContext, position.m_error));
        return;
    }
    m_view.PlayPosition(*position.m_value);
    hide();
}

// The setup is replaced only once the text has parsed, so a bad paste loses nothing. The side is
// shown afterwards because the pasted text brings its own.
void CPositionEditorDlg::OnPasteFen()
{
    PositionEditor* editor = m_view.Editor();
    if (editor == nullptr)
        return;
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const Parsed<PositionSetup> setup = ParseSetupFen(TrimmedPaste(text));
    if (!setup) {
        ShowMessage(this, Translated(kGameTextContext, setup.m_error));
        return;
    }
    editor->SetSetup(*setup.m_value);
    ShowSideToMove();
}

// Copies the setup as it stands, without the check that OnPlay makes, so an unfinished position
// can be copied too.
void CPositionEditorDlg::OnCopyFen()
{
    if (const PositionEditor* editor = m_view.Editor())
        QGuiApplication::clipboard()->setText(QString::fromStdString(SetupFen(editor->Setup())));
}

// The one place where editing ends: "Fermer", "Jouer", Escape and the title bar's close button all
// hide the dialog and so arrive here.
void CPositionEditorDlg::hideEvent(QHideEvent* event)
{
    // The window system hides it with a minimised main window: the editing goes on.
    if (!event->spontaneous())
        m_view.ClosePositionEditor();
    QDialog::hideEvent(event);
}
