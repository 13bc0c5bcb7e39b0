#pragma once

#include "analysis/game_analysis.h"
#include "background_work.h"
#include "record/game_record.h"

#include <QDialog>

#include <optional>

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;

// "Analyser la partie": the engine judges every move of the game on the
// board, on a thread, at the time per move chosen here; the window stays
// drawn and the analysis can be cancelled. The dialog is modal, so the game
// cannot change under it.
class CAnalysisDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAnalysisDlg(QWidget* parent);

    // The game to judge, before the dialog is shown.
    void SetGame(const GameRecord& record);
    // The strong engine on every core but one unless tests fix its search.
    void SetEngineSettings(const analysis::Settings& settings) { m_fixed = settings; }
    void Start();
    void Cancel();
    [[nodiscard]] bool IsWorking() const { return m_working; }
    [[nodiscard]] QString Status() const;
    [[nodiscard]] QDoubleSpinBox& TimePerMove() const { return *m_pTime; }

signals:
    // The game with its moves judged, as marks and comments.
    void Analysed(const GameRecord& annotated);

protected:
    void reject() override;

private:
    void Done(const analysis::GameAnalysis& judged);
    void ShowIdle();

    GameRecord m_game;
    std::optional<analysis::Settings> m_fixed;
    QDoubleSpinBox* m_pTime = nullptr; // children, owned by the dialog
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pClose = nullptr;
    bool m_working = false;
    BackgroundWork m_work; // last: its thread is joined before the rest goes
};
