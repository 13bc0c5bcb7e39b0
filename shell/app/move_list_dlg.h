#pragma once

#include "analysis/game_analysis.h"
#include "rules/types.h"

#include <QDialog>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CScoreGraph;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A small window beside the board with the game's moves in standard
// notation, one line per move number. A click on a move shows the position
// after it on the board; the list never plays anything itself, it only
// tells the frame what was clicked.
class CMoveListDlg : public QDialog {
    Q_OBJECT

public:
    explicit CMoveListDlg(QWidget* parent);

    void SetLines(const std::vector<std::string>& lines);
    // The move shown on the board, marked in the list: its line and colour
    // column; nothing while the game's own position is shown.
    void MarkShownMove(std::optional<std::size_t> line, Colour colour);
    // "Reprendre ici" only while an earlier position is shown and the game may go on from it.
    void SetBrowsing(bool browsing, bool canResume);
    // To the right of `window` when the screen has room there, else to its
    // left, otherwise inside `board`, the view, where it covers neither the
    // squares nor the message panel.
    void PlaceBeside(const QWidget& window, const QWidget& board);
    [[nodiscard]] QString Text() const;
    // An analysed game's scores under the moves, one per move; hidden while none has one.
    void SetScores(const std::vector<std::optional<int>>& whiteScores, const std::vector<std::string>& marks);
    void MarkShownPly(std::optional<std::size_t> plies);
    // Under the graph, the engine's judgement of the move shown ("12. 35-30??");
    // nothing without one.
    void ShowJudgement(const std::string& move, const std::optional<analysis::MoveJudgement>& judgement);
    [[nodiscard]] QString JudgementText() const;
    [[nodiscard]] CScoreGraph& Graph() const { return *m_pGraph; }
    // Where the move of `line` in `colour`'s column is drawn, in the list's
    // own coordinates; for the tests that click it.
    [[nodiscard]] QPoint MovePoint(std::size_t line, Colour colour) const;

signals:
    void MoveClicked(std::size_t line, Colour colour);
    void ResumeClicked();
    void ReturnClicked();
    // A click on the graph: the position after that many moves.
    void PlyClicked(std::size_t plies);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepOnScreen();

    QPlainTextEdit* m_pText = nullptr; // children, owned by the window
    QPushButton* m_pResume = nullptr;
    QPushButton* m_pReturn = nullptr;
    CScoreGraph* m_pGraph = nullptr;
    QLabel* m_pJudgement = nullptr;
};

// The column of a move list line where Black's move starts: "  1. 32-28       19-23".
int BlackMoveColumn(const QString& line);
