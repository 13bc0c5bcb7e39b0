/*
 * Lets the user choose a time per move, runs the analysis of the stored game on a worker thread
 * and shows its progress. SetGame comes first; Start hands the worker copies of the settings and
 * the game, and the worker reaches the widgets only through posted reports. A run ends either in
 * Done, which emits the annotated game, or in Cancel, which emits nothing. Both clear m_working
 * and then call ShowIdle, which sets the buttons from it.
 */
#include "analysis_dlg.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

QPushButton* Button(const QString& text)
{
    auto* button = new QPushButton(text);
    // Otherwise Enter typed in the time box could press one of the dialog's buttons.
    button->setAutoDefault(false);
    return button;
}

analysis::Settings WindowSettings(double seconds)
{
    analysis::Settings settings;
    settings.timePerMove = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    // One core is left for the window. hardware_concurrency may return 0 when the count is
    // unknown, which gives -1 here and is raised to 1.
    settings.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    return settings;
}

} // namespace

CAnalysisDlg::CAnalysisDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Analyser la partie"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pTime = new QDoubleSpinBox;
    m_pTime->setRange(0.1, 60.0);
    m_pTime->setDecimals(1);
    m_pTime->setSingleStep(0.5);
    m_pTime->setValue(1.0);
    m_pTime->setSuffix(tr(" s"));
    form->addRow(tr("Temps par coup (jeu fort) :"), m_pTime);
    layout->addLayout(form);
    m_pProgress = new QProgressBar;
    layout->addWidget(m_pProgress);
    m_pStatus = new QLabel;
    m_pStatus->setWordWrap(true);
    layout->addWidget(m_pStatus);
    auto* buttons = new QHBoxLayout;
    m_pStart = Button(tr("Analyser"));
    m_pCancel = Button(tr("Annuler"));
    m_pClose = Button(tr("Fermer"));
    buttons->addStretch(1);
    for (QPushButton* button : {m_pStart, m_pCancel, m_pClose})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(m_pStart, &QPushButton::clicked, this, &CAnalysisDlg::Start);
    connect(m_pCancel, &QPushButton::clicked, this, &CAnalysisDlg::Cancel);
    // Closing goes through the override below, so it also stops a running analysis.
    connect(m_pClose, &QPushButton::clicked, this, &CAnalysisDlg::reject);
    ShowIdle();
    // The end's summary stands on one or two lines.
    setMinimumWidth(460);
}

void CAnalysisDlg::SetGame(const GameRecord& record)
{
    m_game = record;
    // A game of n moves has n + 1 positions, counting the one before the first move: 40 moves give
    // a range of 0 to 41.
    m_pProgress->setRange(0, static_cast<int>(record.Size()) + 1);
    m_pProgress->setValue(0);
    m_pStatus->setText(tr("%1 coups à juger.").arg(record.Size()));
}

QString CAnalysisDlg::Status() const { return m_pStatus->text(); }

void CAnalysisDlg::ShowIdle()
{
    m_pStart->setEnabled(!m_working);
    m_pTime->setEnabled(!m_working);
    m_pCancel->setEnabled(m_working);
}

void CAnalysisDlg::Start()
{
    const analysis::Settings settings = m_fixed.value_or(WindowSettings(m_pTime->value()));
    m_working = true;
    ShowIdle();
    m_pStatus->setText(tr("Analyse en cours..."));
    m_work.Start([this, settings, game = m_game](const std::atomic<bool>& stop, const BackgroundWork::Post& post) {
        // Held by a shared pointer because the posted closure must be copyable and outlives this
        // call; copying it then copies no analysis.
        auto judged = std::make_shared<analysis::GameAnalysis>(analysis::AnalyseGame(
            game, settings,
            [&](std::size_t done, std::size_t total) {
                post([this, done, total] {
                    m_pProgress->setValue(static_cast<int>(done));
                    m_pStatus->setText(tr("Analyse : position %1 sur %2").arg(done).arg(total));
                });
            },
            &stop));
        // A cancelled run is partial and posts no result; Cancel itself has put the window back to
        // idle.
        if (!judged->cancelled)
            post([this, judged] { Done(*judged); });
    });
}

void CAnalysisDlg::Done(const analysis::GameAnalysis& judged)
{
    m_working = false;
    ShowIdle();
    int blunders = 0;
    int mistakes = 0;
    int dubious = 0;
    for (const analysis::MoveJudgement& move : judged.moves) {
        blunders += move.mark == "??" ? 1 : 0;
        mistakes += move.mark == "?" ? 1 : 0;
        dubious += move.mark == "?!" ? 1 : 0;
    }
    // The question marks are escaped because two of them followed by a closing bracket form a
    // trigraph.
    m_pStatus->setText(tr("Analyse terminée : %1 gaffes (\?\?), %2 erreurs (?), %3 coups douteux (?!).")
                           .arg(blunders)
                           .arg(mistakes)
                           .arg(dubious));
    emit Analysed(analysis::Annotated(m_game, judged));
}

void CAnalysisDlg::Cancel()
{
    if (!m_working)
        return;
    // Joins the worker, so the window waits here until the analysis notices the stop flag. Reports
    // still queued are dropped afterwards and cannot overwrite the text set below.
    m_work.Cancel();
    m_working = false;
    ShowIdle();
    m_pProgress->setValue(0);
    m_pStatus->setText(tr("Analyse annulée."));
}

// Escape and the window's close button arrive here too, so no way of dismissing the dialog leaves
// the worker running.
void CAnalysisDlg::reject()
{
    Cancel();
    QDialog::reject();
}
