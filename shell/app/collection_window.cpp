/*
 * Indexes and checks a PDN file on a thread and lets the user open its games one by one. Open()
 * starts a single task that builds the index, hands it to Indexed(), then replays the games and
 * sends the verdicts to Checked() in batches, with Finished() at the end. The task reaches the
 * widgets and the model only through the functions it posts. OpenRow() reads its game from the
 * file again, so games can be opened while the check still runs. m_opened holds a game number, not
 * a row, and so outlives filtering and sorting.
 */
#include "collection_window.h"

#include "beside_board.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto kFileKey = "collection/fichier";
constexpr auto kGameKey = "collection/partie";
constexpr QSize kWantedSize(1000, 560);
// Replaying posts what it found this many games at a time.
constexpr std::size_t kCheckBatch = 2048;
constexpr int kProgressSteps = 1000;

using Checks = std::vector<std::pair<std::size_t, std::optional<std::string>>>;

// The file functions called here take a byte string, so the path is put in the encoding of the
// local file system.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QPushButton* Button(const QString& text)
{
    auto* button = new QPushButton(text);
    // In a dialog Enter presses an auto-default button; typed in the filter or the table, it must
    // not set off "Annuler" or a step.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CCollectionWindow::CCollectionWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Collection PDN"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    m_pFilter = new QLineEdit;
    m_pFilter->setPlaceholderText(tr("Joueur, événement ou date"));
    m_pFilter->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("Filtre :"));
    filterLabel->setBuddy(m_pFilter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_pFilter);
    layout->addLayout(filterRow);

    m_pTable = new QTableView;
    m_pTable->setModel(&m_model);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().height() + 6);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    constexpr std::pair<int, int> kWidths[] = {
        {CCollectionModel::Number, 64}, {CCollectionModel::White, 130}, {CCollectionModel::Black, 130},
        {CCollectionModel::Event, 210}, {CCollectionModel::Date, 90},   {CCollectionModel::Result, 64},
        {CCollectionModel::Moves, 56},  {CCollectionModel::Fault, 200},
    };
    for (const auto& [column, width] : kWidths)
        m_pTable->setColumnWidth(column, width);
    m_pTable->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current indicator, so the wanted order is set
    // after it.
    m_pTable->sortByColumn(CCollectionModel::Number, Qt::AscendingOrder);
    layout->addWidget(m_pTable, 1);

    auto* progressRow = new QHBoxLayout;
    m_pProgress = new QProgressBar;
    m_pProgress->setRange(0, kProgressSteps);
    m_pCancel = Button(tr("Annuler"));
    m_pCancel->setEnabled(false);
    progressRow->addWidget(m_pProgress, 1);
    progressRow->addWidget(m_pCancel);
    layout->addLayout(progressRow);
    m_pStatus = new QLabel;
    layout->addWidget(m_pStatus);

    auto* steps = new QHBoxLayout;
    m_pPrevious = Button(tr("Partie précédente"));
    m_pNext = Button(tr("Partie suivante"));
    steps->addStretch(1);
    steps->addWidget(m_pPrevious);
    steps->addWidget(m_pNext);
    layout->addLayout(steps);

    connect(m_pFilter, &QLineEdit::textChanged, this, [this](const QString& text) { m_model.SetFilter(text); });
    // Each filter or sort resets the model and clears the selection, so the opened game is
    // selected again. Connected after setModel(), this runs once the view has handled the reset
    // itself.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_opened)
            ShowGame(*m_opened);
    });
    // A double click, or Enter on the current row.
    connect(m_pTable, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { OpenRow(index.row()); });
    connect(m_pCancel, &QPushButton::clicked, this, &CCollectionWindow::Cancel);
    connect(m_pPrevious, &QPushButton::clicked, this, [this] { OpenNext(-1); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { OpenNext(+1); });
    resize(kWantedSize);
}

void CCollectionWindow::PlaceBeside(const QWidget& window, const QWidget& board)
{
    PlaceBesideBoard(*this, kWantedSize, window, board);
}

QString CCollectionWindow::LastCollection() const
{
    return m_settings ? m_settings->value(QLatin1String(kFileKey)).toString() : QString();
}

QString CCollectionWindow::Status() const { return m_pStatus->text(); }

void CCollectionWindow::Open(const QString& path)
{
    // The former task goes first: its results belong to the former file and would not fit the new
    // path and model.
    m_work.Cancel();
    m_path = path;
    // Forgotten before any new collection comes in, or the modelReset handler would select the old
    // file's game number among the new games.
    m_opened.reset();
    m_model.SetCollection(PdnCollection());
    setWindowTitle(tr("Collection PDN - %1").arg(QFileInfo(path).fileName()));
    m_pProgress->setValue(0);
    m_pStatus->setText(tr("Lecture du fichier..."));
    m_pCancel->setEnabled(true);
    m_working = true;
    // The path is captured as a copy, so the thread does not read m_path, which the window may
    // change.
    m_work.Start([this, file = LocalPath(path)](const std::atomic<bool>& stop, const BackgroundWork::Post& post) {
        IndexOutcome indexed = IndexPdnFile(
            file,
            [&](const IndexProgress& done) {
                // The progress is copied into the posted function, which may run after this
                // callback has returned.
                post([this, done] {
                    // At least 1, so that an empty file does not divide by zero. With 3000 of
                    // 12000 bytes read the bar stands at 3000 * 1000 / 12000 = 250.
                    const auto total = std::max<std::uint64_t>(done.m_totalBytes, 1);
                    m_pProgress->setValue(static_cast<int>(done.m_bytesRead * kProgressSteps / total));
                    m_pStatus->setText(tr("Lecture du fichier : %1 parties").arg(done.m_games));
                });
            },
            &stop);
        if (indexed.m_cancelled)
            return;
        if (!indexed.m_collection) {
            post([this, error = QString::fromUtf8(indexed.m_error.c_str())] {
                Finished(tr("Impossible de lire le fichier : %1").arg(error));
            });
            return;
        }
        // The thread marks its own copy while the window shows and marks another. The copy must be
        // made before the next line moves the index away.
        PdnCollection checking = *indexed.m_collection;
        // Through the pointer the index can be moved out inside a lambda whose captures are const,
        // and copying the posted function does not copy the index.
        auto shown = std::make_shared<PdnCollection>(std::move(*indexed.m_collection));
        post([this, shown] { Indexed(std::move(*shown)); });
        std::size_t posted = 0;
        const auto report = [&](std::size_t done) {
            // Waits for a full batch, except at the last game, whose remainder must go out too.
            // Called after each of 5000 games, this posts at 2048, 4096 and 5000.
            if (done - posted < kCheckBatch && done != checking.Size())
                return;
            auto checks = std::make_shared<Checks>();
            for (std::size_t game = posted; game < done; ++game) {
                // The fault's text is copied, so the window does not read from a collection the
                // thread is still marking.
                const auto fault = checking.Fault(game);
                checks->emplace_back(game, fault ? std::optional<std::string>(std::string(*fault)) : std::nullopt);
            }
            posted = done;
            post([this, checks, done] { Checked(*checks, done); });
        };
        std::string error;
        if (CheckCollection(file, checking, report, &stop, &error))
            post([this] {
                // Counted from the model when the function runs, so the batches posted earlier
                // must have been applied by then.
                std::size_t faulty = 0;
                for (std::size_t game = 0; game < m_model.Collection().Size(); ++game)
                    faulty += m_model.Collection().Fault(game) ? 1 : 0;
                Finished(
                    tr("%1 parties, dont %2 refusées par les règles.").arg(m_model.Collection().Size()).arg(faulty));
            });
        else if (!stop)
            post([this, error = QString::fromUtf8(error.c_str())] {
                // Only for a real failure: after a stop nothing is posted, and the status set by
                // whoever cancelled stays.
                Finished(tr("Impossible de relire le fichier : %1").arg(error));
            });
    });
}

void CCollectionWindow::Indexed(PdnCollection collection)
{
    m_model.SetCollection(std::move(collection));
    m_pProgress->setValue(0);
    m_pStatus->setText(tr("%1 parties. Vérification des coups...").arg(m_model.Collection().Size()));
    if (m_settings && LastCollection() == m_path) {
        // Games are stored counting from 1, so a missing or unreadable value, which toInt() turns
        // into 0, selects nothing. A stored 12 selects game 11. The game is only selected, not
        // opened.
        const int remembered = m_settings->value(QLatin1String(kGameKey)).toInt();
        if (remembered >= 1 && static_cast<std::size_t>(remembered) <= m_model.Collection().Size())
            ShowGame(static_cast<std::size_t>(remembered - 1));
    }
}

void CCollectionWindow::Checked(const Checks& checks, std::size_t done)
{
    m_model.SetChecks(checks);
    const std::size_t total = std::max<std::size_t>(m_model.Collection().Size(), 1);
    m_pProgress->setValue(static_cast<int>(done * kProgressSteps / total));
    m_pStatus->setText(tr("%1 parties. Vérification des coups : %2 / %1").arg(m_model.Collection().Size()).arg(done));
}

void CCollectionWindow::Finished(const QString& status)
{
    m_working = false;
    m_pCancel->setEnabled(false);
    // The bar is filled after a failure too; the status text alone tells the two apart.
    m_pProgress->setValue(kProgressSteps);
    m_pStatus->setText(status);
}

void CCollectionWindow::Cancel()
{
    // Once the work has ended, its final status is not replaced by a message of cancellation.
    if (!m_working)
        return;
    m_work.Cancel();
    m_working = false;
    m_pCancel->setEnabled(false);
    // An empty model means the index had not arrived; otherwise the games are listed and can still
    // be opened, checked or not.
    m_pStatus->setText(m_model.Collection().Size() == 0
                           ? tr("Lecture annulée.")
                           : tr("Vérification annulée : les parties restent utilisables."));
}

void CCollectionWindow::ShowGame(std::size_t game)
{
    // A game the filter hides has no row, and the selection is then left alone.
    const auto row = m_model.RowOf(game);
    if (!row)
        return;
    m_pTable->selectRow(*row);
    m_pTable->scrollTo(m_model.index(*row, 0), QAbstractItemView::PositionAtCenter);
}

void CCollectionWindow::OpenRow(int row)
{
    // OpenNext() relies on this test: stepping off either end gives -1 or rowCount(), and GameAt()
    // does not check its row.
    if (row < 0 || row >= m_model.rowCount())
        return;
    const std::size_t game = m_model.GameAt(row);
    const Parsed<GameRecord> record =
        ReadCollectionGame(LocalPath(m_path), m_model.Collection().Game(game), Colour::White);
    // Set and remembered before the outcome is looked at, so that "Partie suivante" can step past
    // a game that was refused.
    m_opened = game;
    ShowGame(game);
    Remember();
    if (!record) {
        // SetChecks() ignores this when the game already has a verdict.
        m_model.SetChecks({{game, record.m_error}});
        m_pStatus->setText(tr("Partie %1 : %2").arg(game + 1).arg(QString::fromUtf8(record.m_error.c_str())));
        return;
    }
    m_pStatus->setText(tr("Partie %1 sur le damier.").arg(game + 1));
    emit GameOpened(*record.m_value);
}

void CCollectionWindow::OpenNext(int step)
{
    const QModelIndex current = m_pTable->currentIndex();
    // Steps from the opened game's row, or from the current row when none is opened or the filter
    // hides it. With neither, row 0 is opened whichever the step: an opened game on row 4 leads to
    // 5 or 3, no row at all to 0.
    std::optional<int> row = m_opened ? m_model.RowOf(*m_opened) : std::nullopt;
    if (!row && current.isValid())
        row = current.row();
    const int next = row ? *row + step : 0;
    OpenRow(next);
}

void CCollectionWindow::Remember() const
{
    if (!m_settings || !m_opened)
        return;
    // The file is written along with the game, so LastCollection() names the file of the last game
    // opened, not one that was merely listed. The number counts from 1, as Indexed() expects.
    m_settings->setValue(QLatin1String(kFileKey), m_path);
    m_settings->setValue(QLatin1String(kGameKey), static_cast<int>(*m_opened + 1));
}
