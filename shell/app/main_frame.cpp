#include "main_frame.h"

#include "analysis_dlg.h"
#include "clipboard_commands.h"
#include "collection_window.h"
#include "file_failure.h"
#include "move_list_dlg.h"
#include "pdn_commands.h"
#include "position_editor_dlg.h"
#include "resources/message_box.h"
#include "resources/translated_text.h"
#include "shell/core/command_state.h"
#include "shell/core/commands.h"
#include "shell/core/levels.h"
#include "shell/dialogs/game_file_dialogs.h"
#include "shell/dialogs/new_game_dlg.h"
#include "shell/dialogs/rules_dlg.h"
#include "strong_choice_settings.h"
#include "view_network_host.h"
#include "view_settings.h"

#include "analysis/game_analysis.h"
#include "game/layout.h"
#include "record/saved_game.h"
#include "view/velmor1_view.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool IsBrowseCommand(int command)
{
    return command == kBrowseBackCommand || command == kBrowseForwardCommand || command == kBrowseStartCommand
           || command == kBrowseEndCommand;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    m_pView = new CVelmor1View;
    setCentralWidget(m_pView);
    m_pMoveList = new CMoveListDlg(this);
    m_pEditor = new CPositionEditorDlg(*m_pView, this);
    m_pCollection = new CCollectionWindow(this);
    m_pAnalysis = new CAnalysisDlg(this);
    connect(m_pCollection, &CCollectionWindow::GameOpened, this, &CMainFrame::OpenCollectionGame);
    connect(m_pAnalysis, &CAnalysisDlg::Analysed, this, &CMainFrame::ShowAnalysis);
    connect(m_pMoveList, &CMoveListDlg::PlyClicked, this, &CMainFrame::BrowsePly);
    connect(m_pView, &CVelmor1View::RecordChanged, this, &CMainFrame::RefreshMoveList);
    connect(m_pView, &CVelmor1View::BrowseChanged, this, &CMainFrame::ShowBrowsing);
    connect(m_pView, &CVelmor1View::TurnStepFinished, this, &CMainFrame::ShowBrowsing);
    connect(m_pMoveList, &CMoveListDlg::MoveClicked, m_pView, &CVelmor1View::BrowseListedMove);
    connect(m_pMoveList, &CMoveListDlg::ResumeClicked, this, &CMainFrame::OnResumeHere);
    connect(m_pMoveList, &CMoveListDlg::ReturnClicked, m_pView, &CVelmor1View::ReturnToGame);
    m_pNetworkHost = std::make_unique<CViewNetworkHost>(*m_pView, *this);
    m_pNetworkSession = std::make_unique<CNetworkSession>(*m_pNetworkHost);
    m_pDxpGame = std::make_unique<CDxpGame>(*m_pNetworkHost, m_pView->Clock());
    // A game of another kind on the board ends the network game's connection.
    connect(m_pView, &CVelmor1View::RecordChanged, this, [this] {
        if (!View().Core().IsOverConnection()) {
            m_pNetworkSession->OnGameReplaced();
            m_pDxpGame->OnGameReplaced();
        }
    });
    BuildMenuBar();
    BuildAccelerators();
    FitNormalSize();
}

// The connection goes before the view: the view must not keep a link to it.
CMainFrame::~CMainFrame()
{
    m_pView->SeatOpponent(nullptr);
    m_pView->SeatLocalPlayer(nullptr);
}

// Shown maximised, the window still needs a size of its own: the one it
// returns to when restored, and the one it keeps on a desktop without a
// window manager. The picture's own 800 x 520 fits it best.
void CMainFrame::FitNormalSize()
{
    QSize size(kLogicalWidth, kLogicalHeight + menuBar()->sizeHint().height());
    if (const QScreen* display = screen())
        size = size.boundedTo(display->availableGeometry().size());
    resize(size);
}

QAction* CMainFrame::Action(int command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainFrame::BuildMenuBar()
{
    for (const MenuPopup& popup : kMenuBar) {
        QMenu* menu = menuBar()->addMenu(Translated("Menu", popup.m_title));
        // The difficulty menu opens with a separator line; keep it.
        menu->setSeparatorsCollapsible(false);
        for (const MenuItem& item : popup.m_items) {
            if (item.m_command == kSeparator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(Translated("Menu", item.m_text));
            action->setData(item.m_command);
            action->setObjectName(QString::number(item.m_command));
            action->setCheckable(IsCheckableCommand(item.m_command));
            connect(action, &QAction::triggered, this, [this, command = item.m_command] { OnCommand(command); });
            m_actions.emplace(item.m_command, action);
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateCommandStates(*menu); });
        // A move received from the network can end a turn step while a menu
        // is open; its items must not stay as they were.
        connect(m_pView, &CVelmor1View::TurnStepFinished, menu, [this, menu] {
            if (menu->isVisible())
                UpdateCommandStates(*menu);
        });
    }
}

// The accelerators live apart from the menu items, as in an accelerator
// table: an item's text stays exactly its own, with no shortcut shown.
void CMainFrame::BuildAccelerators()
{
    connect(AddAccelerator(kNewDocumentCommand, QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered, this,
            [this] { OnCommand(kNewDocumentCommand); });
    connect(AddAccelerator(kLoadGameCommand, QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered, this,
            [this] { OnCommand(kLoadGameCommand); });
    // Ctrl+S saves the game, never an empty document over it.
    connect(AddAccelerator(kSaveGameCommand, QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            [this] { OnCommand(kSaveGameCommand); });
    constexpr std::pair<int, QKeyCombination> kStudyKeys[] = {
        {kBrowseBackCommand, QKeyCombination(Qt::Key_Left)},
        {kBrowseForwardCommand, QKeyCombination(Qt::Key_Right)},
        {kBrowseStartCommand, QKeyCombination(Qt::Key_Home)},
        {kBrowseEndCommand, QKeyCombination(Qt::Key_End)},
        {kHintCommand, QKeyCombination(Qt::Key_H)},
        {kCopyPositionCommand, QKeyCombination(Qt::CTRL | Qt::Key_C)},
        {kCopyGameCommand, QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {kPasteCommand, QKeyCombination(Qt::CTRL | Qt::Key_V)},
    };
    // Not a command of its own: Escape only stops what the hint is doing.
    auto* stopHint = new QAction(this);
    stopHint->setShortcut(QKeySequence(Qt::Key_Escape));
    stopHint->setShortcutContext(Qt::WindowShortcut);
    addAction(stopHint);
    connect(stopHint, &QAction::triggered, this, [this] { View().CancelHint(); });
    for (const auto& [command, keys] : kStudyKeys) {
        QAction* accelerator = AddAccelerator(command, QKeySequence(keys));
        connect(accelerator, &QAction::triggered, this, [this, command = command] { OnCommand(command); });
        // The list is a window of its own: once a click gives it the
        // keyboard, the browsing keys must still browse.
        if (IsBrowseCommand(command))
            m_pMoveList->addAction(accelerator);
    }
}

QAction* CMainFrame::AddAccelerator(int command, const QKeySequence& keys)
{
    auto* accelerator = new QAction(this);
    accelerator->setShortcut(keys);
    accelerator->setShortcutContext(Qt::WindowShortcut);
    accelerator->setData(command);
    addAction(accelerator);
    m_actions.emplace(command, accelerator); // no-op for a command that has a menu item
    return accelerator;
}

MenuContext CMainFrame::CurrentMenuContext() const
{
    MenuContext context = MenuContextOf(View());
    context.m_moveListShown = m_pMoveList->isVisible();
    context.m_dxpLocalTurn = m_pDxpGame->CanEndGameOnLocalTurn();
    return context;
}

void CMainFrame::UpdateCommandStates(const QMenu& menu) const
{
    const MenuContext context = CurrentMenuContext();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const int command = action->data().toInt();
        const CommandState state = CommandStateFor(command, context);
        action->setEnabled(state.m_enabled);
        action->setChecked(state.m_checked);
        if (command == kSetDifficultyCommand)
            action->setText(Translated("Menu", DifficultyItemText(context)));
    }
}

void CMainFrame::OnCommand(int command)
{
    // An accelerator reaches here whatever its menu item's state.
    if (!CommandStateFor(command, CurrentMenuContext()).m_enabled)
        return;
    if (const auto level = LevelChoiceForCommand(command)) {
        OnLevel(*level);
        return;
    }
    CVelmor1View& view = View();
    switch (command) {
    case kNewGameCommand: OnNewGame(); break;
    case kLoadGameCommand: OnLoadGame(); break;
    case kSaveGameCommand: OnSaveGame(); break;
    case kExportPdnCommand: OnExportPdn(this, view, m_lastFolder); break;
    case kImportPdnCommand: OnImportPdn(this, view, m_lastFolder); break;
    case kExitCommand: close(); break;
    case kSetDifficultyCommand: OnSetDifficulty(); break;
    case kUndoMoveCommand: view.OnUndoMove(); break;
    case kSoundCommand: view.SetSoundOn(!MenuContextOf(view).m_soundOn); break;
    case kHighlightLastMoveCommand: view.SetHighlightLastMove(!MenuContextOf(view).m_highlightLastMove); break;
    case kRightButtonHelpCommand: view.SetRightButtonHelp(!MenuContextOf(view).m_rightButtonHelp); break;
    case kDarkBoardCommand: view.SetDarkBoard(!MenuContextOf(view).m_darkBoard); break;
    case kMoveListCommand: OnMoveList(); break;
    case kNetworkGameCommand: m_pNetworkSession->OnStartNetworkGame(); break;
    case kDxpGameCommand: m_pDxpGame->OnDxpGameCommand(); break;
    case kDxpResignCommand: m_pDxpGame->EndGameOnLocalTurn(dxp::EndReason::GiveUp); break;
    case kDxpDrawCommand: m_pDxpGame->EndGameOnLocalTurn(dxp::EndReason::Draw); break;
    case kRulesCommand: OnRules(); break;
    case kEditPositionCommand: OnEditPosition(); break;
    case kCopyPositionCommand: OnCopyPosition(view); break;
    case kCopyGameCommand: OnCopyGame(view); break;
    case kPasteCommand: OnPaste(this, view, *m_pEditor); break;
    case kHintCommand: view.AskHint(); break;
    case kOpenCollectionCommand: OnOpenCollection(); break;
    case kAnalyseGameCommand: OnAnalyseGame(); break;
    case kBrowseBackCommand: view.BrowseBack(); break;
    case kBrowseForwardCommand: view.BrowseForward(); break;
    case kBrowseStartCommand: view.BrowseStart(); break;
    case kBrowseEndCommand: view.ReturnToGame(); break;
    default: break; // the application's commands (about, new document) are connected there
    }
}

void CMainFrame::OnNewGame()
{
    CNewGameDlg dialog(NewGameSettingsOf(View()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const NewGameSettings chosen = dialog.Settings();
    View().Start({chosen.m_colour, nullptr, nullptr, std::nullopt, ComputerSettingsOf(chosen.m_difficulty)});
    KeepStrongChoice(chosen.m_difficulty);
}

void CMainFrame::OnLoadGame()
{
    const auto path = ChooseGameToLoad(this, &m_lastFolder);
    if (!path)
        return;
    // An invalid file leaves the game in progress as it was, history included.
    if (!View().LoadGameFile(LocalPath(*path))) {
        ShowMessage(this, InvalidGameFileMessage());
        return;
    }
    View().ClearHistory();
}

void CMainFrame::OnSaveGame()
{
    const auto path = ChooseGameToSave(this, &m_lastFolder);
    if (!path)
        return;
    // The game stays as it is whatever becomes of the file.
    const FileOutcome saved = SaveGameFile(LocalPath(*path), View().CurrentSavedGame());
    if (!saved)
        ShowMessage(this, FileFailureMessage(
                              QT_TRANSLATE_NOOP("FileFailure", "Impossible d'enregistrer la partie dans le fichier"),
                              *path, saved.m_error));
}

// A level chosen by name is searched to, whatever thinking time was set.
void CMainFrame::OnLevel(const LevelChoice& choice)
{
    ChooseDifficulty({choice.m_level, choice.m_aggressive, choice.m_defensive, std::nullopt});
}

void CMainFrame::OnSetDifficulty()
{
    CDifficultyDlg dialog(NewGameSettingsOf(View()).m_difficulty, this);
    if (dialog.exec() == QDialog::Accepted)
        ChooseDifficulty(dialog.Settings());
}

void CMainFrame::ChooseDifficulty(const DifficultySettings& difficulty)
{
    ApplyDifficulty(View(), difficulty);
    KeepStrongChoice(difficulty);
}

// The strong engine's time is kept for the next run of the window.
void CMainFrame::KeepStrongChoice(const DifficultySettings& difficulty)
{
    if (m_settings)
        WriteStrongChoice(*m_settings, difficulty.m_strongSecondsPerMove);
}

void CMainFrame::KeepSettingsIn(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
    m_pCollection->KeepSettingsIn(m_settings.get());
    if (const auto threads = ReadStrongThreads(*m_settings))
        View().SetStrongThreads(*threads);
    DifficultySettings difficulty = NewGameSettingsOf(View()).m_difficulty;
    difficulty.m_strongSecondsPerMove = ReadStrongChoice(*m_settings);
    ApplyDifficulty(View(), difficulty);
}

void CMainFrame::OnRules()
{
    CRulesDlg dialog(this);
    dialog.exec();
}

void CMainFrame::OnMoveList()
{
    if (m_pMoveList->isVisible()) {
        m_pMoveList->hide();
        return;
    }
    m_pMoveList->PlaceBeside(*this, View());
    m_pMoveList->show();
    RefreshMoveList();
}

// A hidden list is filled when it is shown again.
void CMainFrame::RefreshMoveList()
{
    if (!m_pMoveList->isVisible())
        return;
    const GameRecord& record = View().Core().Record();
    m_pMoveList->SetLines(NumberedMoveLines(record));
    std::vector<std::string> marks;
    for (std::size_t plies = 1; plies <= record.Size(); ++plies)
        marks.emplace_back(record.MoveMark(plies));
    m_pMoveList->SetScores(analysis::WhiteScoresOf(record), marks);
    ShowBrowsing();
}

void CMainFrame::ShowBrowsing()
{
    if (!m_pMoveList->isVisible())
        return;
    const StudyMode& study = View().Study();
    m_pMoveList->SetBrowsing(study.IsBrowsing(), study.CanResume());
    const GameRecord& record = View().Core().Record();
    const std::size_t ply = study.ShownPly();
    m_pMoveList->MarkShownPly(study.IsBrowsing() ? std::optional<std::size_t>(ply) : std::nullopt);
    if (study.IsBrowsing() && ply > 0)
        m_pMoveList->ShowJudgement(NumberedMoveText(record, ply - 1) + std::string(record.MoveMark(ply)),
                                   analysis::JudgementsOf(record)[ply - 1]);
    else
        m_pMoveList->ShowJudgement({}, std::nullopt);
    if (!study.IsBrowsing() || ply == 0) {
        m_pMoveList->MarkShownMove(std::nullopt, Colour::White);
        return;
    }
    // The list's lines count moves from White's: a game Black opened starts with "...".
    const bool blackOpened = record.StartPosition().SideToMove() == Colour::Black;
    const std::size_t half = ply - 1 + (blackOpened ? 1 : 0);
    m_pMoveList->MarkShownMove(half / 2, half % 2 == 0 ? Colour::White : Colour::Black);
}

void CMainFrame::OnEditPosition()
{
    if (!m_pEditor->isVisible()) {
        m_pEditor->Start();
        m_pEditor->PlaceBeside(*this, View());
    }
    m_pEditor->show();
    m_pEditor->raise();
}

void CMainFrame::OnResumeHere()
{
    if (!View().ResumeHere())
        ShowBrowsing();
}

void CMainFrame::OnOpenCollection()
{
    if (m_lastFolder.isEmpty() && !m_pCollection->LastCollection().isEmpty())
        m_lastFolder = QFileInfo(m_pCollection->LastCollection()).absolutePath();
    const auto path = ChoosePdnCollection(this, &m_lastFolder);
    if (!path)
        return;
    if (!m_pCollection->isVisible())
        m_pCollection->PlaceBeside(*this, View());
    m_pCollection->show();
    m_pCollection->raise();
    m_pCollection->Open(*path);
}

// The game goes on the board from its start, for browsing; a network game
// or the position editor keeps the board.
void CMainFrame::OpenCollectionGame(const GameRecord& record)
{
    if (!CommandStateFor(kOpenCollectionCommand, CurrentMenuContext()).m_enabled || View().IsEditingPosition())
        return;
    View().ReturnToGame();
    View().InstallGameRecord(record);
    View().BrowseStart();
}

void CMainFrame::OnAnalyseGame()
{
    m_pAnalysis->SetGame(View().Core().Record());
    m_pAnalysis->show();
    m_pAnalysis->raise();
}

void CMainFrame::ShowAnalysis(const GameRecord& annotated)
{
    if (!View().AnnotateRecord(annotated))
        return;
    if (!m_pMoveList->isVisible())
        OnMoveList();
}

// A ply of the graph as the move list counts it.
void CMainFrame::BrowsePly(std::size_t plies)
{
    if (plies == 0) {
        View().BrowseStart();
        return;
    }
    const bool blackOpened = View().Core().Record().StartPosition().SideToMove() == Colour::Black;
    const std::size_t half = plies - 1 + (blackOpened ? 1 : 0);
    View().BrowseListedMove(half / 2, half % 2 == 0 ? Colour::White : Colour::Black);
}
