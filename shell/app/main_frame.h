#pragma once

#include <QMainWindow>

#include <map>
#include <memory>

class CAnalysisDlg;
class CCollectionWindow;
class CDxpGame;
class GameRecord;
class CMoveListDlg;
class CNetworkSession;
class CPositionEditorDlg;
class CVelmor1View;
class CViewNetworkHost;
class QAction;
class QMenu;
class QSettings;
struct DifficultySettings;
struct LevelChoice;
struct MenuContext;

// The main window: the title bar, the menu and the accelerator keys around
// the game's view. No status bar and no toolbar.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    [[nodiscard]] CVelmor1View& View() const { return *m_pView; }
    [[nodiscard]] CNetworkSession& NetworkSession() const { return *m_pNetworkSession; }
    [[nodiscard]] CDxpGame& DxpGame() const { return *m_pDxpGame; }
    [[nodiscard]] CMoveListDlg& MoveList() const { return *m_pMoveList; }
    [[nodiscard]] CPositionEditorDlg& PositionEditor() const { return *m_pEditor; }
    [[nodiscard]] CCollectionWindow& Collection() const { return *m_pCollection; }
    [[nodiscard]] CAnalysisDlg& Analysis() const { return *m_pAnalysis; }

    // The action carrying a command number: a menu item, or for the
    // new-document command the Ctrl+N accelerator. Null for any other number.
    [[nodiscard]] QAction* Action(int command) const;

    // Where the window's own choices live from one run to the next (the
    // strong engine): read at once, written at each change. None until
    // given, and then nothing is kept.
    void KeepSettingsIn(std::unique_ptr<QSettings> settings);

    // The state rules, as they stand now; the menus run them before showing.
    [[nodiscard]] MenuContext CurrentMenuContext() const;
    void UpdateCommandStates(const QMenu& menu) const;

private:
    void BuildMenuBar();
    void BuildAccelerators();
    void FitNormalSize();
    QAction* AddAccelerator(int command, const QKeySequence& keys);
    void OnCommand(int command);

    void OnNewGame();
    void OnLoadGame();
    void OnSaveGame();
    void OnLevel(const LevelChoice& choice);
    void ChooseDifficulty(const DifficultySettings& difficulty);
    void KeepStrongChoice(const DifficultySettings& difficulty);
    void OnSetDifficulty();
    void OnRules();
    void OnMoveList();
    void RefreshMoveList();
    void ShowBrowsing();
    void OnEditPosition();
    void OnResumeHere();
    // The collection window and the analysis.
    void OnOpenCollection();
    void OpenCollectionGame(const GameRecord& record);
    void OnAnalyseGame();
    void ShowAnalysis(const GameRecord& annotated);
    void BrowsePly(std::size_t plies);

    CVelmor1View* m_pView = nullptr;     // the central widget, owned by the window
    CMoveListDlg* m_pMoveList = nullptr; // child windows, owned by this one
    CPositionEditorDlg* m_pEditor = nullptr;
    CCollectionWindow* m_pCollection = nullptr;
    CAnalysisDlg* m_pAnalysis = nullptr;
    std::unique_ptr<CViewNetworkHost> m_pNetworkHost;
    std::unique_ptr<CNetworkSession> m_pNetworkSession;
    std::unique_ptr<CDxpGame> m_pDxpGame;
    std::map<int, QAction*> m_actions;
    QString m_lastFolder; // where the last file dialog found its file, for the next one
    std::unique_ptr<QSettings> m_settings;
};
