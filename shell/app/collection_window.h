#pragma once

#include "background_work.h"
#include "collection_model.h"
#include "record/game_record.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSettings;
class QTableView;

// "Ouvrir une collection PDN...": the games of a PDN file in a table, to
// find one and study it on the board. The file is indexed on a thread, then
// every game is replayed there to mark those the rules refuse; the window
// never waits for either, and either can be cancelled.
class CCollectionWindow : public QDialog {
    Q_OBJECT

public:
    explicit CCollectionWindow(QWidget* parent);

    // Where the last collection and game are kept; none: nothing is kept.
    void KeepSettingsIn(QSettings* settings) { m_settings = settings; }
    // The collection last opened, if any.
    [[nodiscard]] QString LastCollection() const;

    // Beside the main window `window` when the screen has room, else in the
    // board's free corner, so that the first game opened is not hidden.
    void PlaceBeside(const QWidget& window, const QWidget& board);
    void Open(const QString& path);
    void Cancel();
    [[nodiscard]] bool IsWorking() const { return m_working; }
    [[nodiscard]] const CCollectionModel& Model() const { return m_model; }
    [[nodiscard]] QTableView& Table() const { return *m_pTable; }
    [[nodiscard]] QLineEdit& Filter() const { return *m_pFilter; }
    [[nodiscard]] QString Status() const;
    // The game on the row, read and replayed; a fault marks it in the table.
    void OpenRow(int row);
    // "Partie suivante" / "Partie précédente": the next or previous row of the table.
    void OpenNext(int step);
    [[nodiscard]] std::optional<std::size_t> OpenedGame() const { return m_opened; }

signals:
    // A sound game chosen: the board shows it for browsing.
    void GameOpened(const GameRecord& record);

private:
    void Indexed(PdnCollection collection);
    void Checked(const std::vector<std::pair<std::size_t, std::optional<std::string>>>& checks, std::size_t done);
    void Finished(const QString& status);
    void ShowGame(std::size_t game);
    void Remember() const;

    CCollectionModel m_model;
    QLineEdit* m_pFilter = nullptr; // children, owned by the window
    QTableView* m_pTable = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pPrevious = nullptr;
    QPushButton* m_pNext = nullptr;
    QLabel* m_pStatus = nullptr;
    QSettings* m_settings = nullptr;
    QString m_path;
    std::optional<std::size_t> m_opened;
    bool m_working = false;
    BackgroundWork m_work; // last: its thread is joined before the rest goes
};
