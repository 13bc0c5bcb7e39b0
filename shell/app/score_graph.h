#pragma once

#include <QWidget>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The score of an analysed game move after move, from White's side (up is
// good for White), the marked moves as dots; a click shows the position
// after the move under it.
class CScoreGraph : public QWidget {
    Q_OBJECT

public:
    // Scores beyond this many hundredths of a man are drawn at the edge.
    static constexpr int kDrawnCap = 500;

    explicit CScoreGraph(QWidget* parent = nullptr);

    // One score (or none) and one mark per move.
    void SetScores(std::vector<std::optional<int>> whiteScores, std::vector<std::string> marks);
    // The move whose position the board shows; none for the game's own.
    void SetShownPly(std::optional<std::size_t> plies);
    [[nodiscard]] bool HasScores() const;
    // Where the move ending ply `plies` (1 for the first) is drawn.
    [[nodiscard]] QPoint PointOfPly(std::size_t plies) const;

    QSize sizeHint() const override { return {240, 110}; }

signals:
    void PlyClicked(std::size_t plies);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] double XOf(std::size_t plies) const;
    [[nodiscard]] double YOf(int score) const;
    [[nodiscard]] QRectF Plot() const;

    std::vector<std::optional<int>> m_scores;
    std::vector<std::string> m_marks;
    std::optional<std::size_t> m_shown;
};
