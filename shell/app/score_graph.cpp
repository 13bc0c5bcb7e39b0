/*
 * Draws a game's scores as a filled curve around a middle line, with a vertical line at the shown
 * move and dots on the marked ones. The setters store their data and ask for a repaint. Painting
 * and the public point lookup share the same two coordinate functions, so curve, line and dots
 * stay aligned. A click runs the horizontal mapping backwards and emits the nearest move's number;
 * the graph itself does not change the shown move.
 */
#include "score_graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 4.0;

QColor MarkColour(const std::string& mark)
{
    if (mark == "??")
        return {200, 0, 0};
    if (mark == "?")
        return {235, 120, 0};
    return {220, 190, 0};
}

} // namespace

CScoreGraph::CScoreGraph(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(80);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Score après chaque coup, du côté des blancs ; un clic montre la position"));
}

void CScoreGraph::SetScores(std::vector<std::optional<int>> whiteScores, std::vector<std::string> marks)
{
    m_scores = std::move(whiteScores);
    m_marks = std::move(marks);
    // Keeps one mark slot per score, missing ones empty and extra ones dropped, because painting
    // indexes both vectors with the same ply.
    m_marks.resize(m_scores.size());
    update();
}

void CScoreGraph::SetShownPly(std::optional<std::size_t> plies)
{
    m_shown = plies;
    update();
}

bool CScoreGraph::HasScores() const
{
    return std::any_of(m_scores.begin(), m_scores.end(), [](const auto& score) { return score.has_value(); });
}

QRectF CScoreGraph::Plot() const { return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin); }

double CScoreGraph::XOf(std::size_t plies) const
{
    const QRectF plot = Plot();
    // Plies count from 1, so with five scores ply 3 lies 2/4 of the way across. A lone score is
    // centred, as its divisor would be zero.
    if (m_scores.size() <= 1)
        return plot.center().x();
    return plot.left() + plot.width() * static_cast<double>(plies - 1) / static_cast<double>(m_scores.size() - 1);
}

// Widget y grows downwards, hence the subtraction: 250 is drawn a quarter of the plot's height
// above the middle, while 900 is held at 500, the top edge.
double CScoreGraph::YOf(int score) const
{
    const QRectF plot = Plot();
    const double held = std::clamp(score, -kDrawnCap, kDrawnCap);
    return plot.center().y() - held / kDrawnCap * plot.height() / 2.0;
}

QPoint CScoreGraph::PointOfPly(std::size_t plies) const
{
    // The ply must lie between 1 and the number of scores; a move without a score sits on the
    // middle line.
    const auto& score = m_scores[plies - 1];
    return QPointF(XOf(plies), YOf(score.value_or(0))).toPoint();
}

void CScoreGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(70, 60, 50));
    const QRectF plot = Plot();
    const double zero = YOf(0);
    if (HasScores()) {
        QPainterPath area;
        area.moveTo(XOf(1), zero);
        for (std::size_t plies = 1; plies <= m_scores.size(); ++plies)
            area.lineTo(XOf(plies), YOf(m_scores[plies - 1].value_or(0)));
        area.lineTo(XOf(m_scores.size()), zero);
        area.closeSubpath();
        // White's advantage light, Black's dark: the area above the middle is White's.
        painter.save();
        // The same outline is filled twice, clipped first to the part above the middle and then to
        // the part below, which gives each side its colour.
        painter.setClipRect(QRectF(plot.left() - kMargin, 0, width(), zero));
        painter.fillPath(area, QColor(240, 232, 215));
        painter.restore();
        painter.save();
        painter.setClipRect(QRectF(plot.left() - kMargin, zero, width(), height() - zero));
        painter.fillPath(area, QColor(25, 20, 15));
        painter.restore();
    }
    painter.setPen(QPen(QColor(150, 140, 120), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    if (m_shown && *m_shown >= 1 && *m_shown <= m_scores.size()) {
        painter.setPen(QPen(QColor(255, 210, 60), 2));
        painter.drawLine(QPointF(XOf(*m_shown), plot.top()), QPointF(XOf(*m_shown), plot.bottom()));
    }
    painter.setPen(Qt::NoPen);
    for (std::size_t plies = 1; plies <= m_scores.size(); ++plies) {
        if (m_marks[plies - 1].empty())
            continue;
        painter.setBrush(MarkColour(m_marks[plies - 1]));
        painter.drawEllipse(QPointF(PointOfPly(plies)), 4.0, 4.0);
    }
}

void CScoreGraph::mousePressEvent(QMouseEvent* event)
{
    if (m_scores.empty())
        return;
    const QRectF plot = Plot();
    const double share = (event->position().x() - plot.left()) / std::max(plot.width(), 1.0);
    const double last = static_cast<double>(m_scores.size() - 1);
    // Rounding picks the nearest move: with five scores, a click 60% across gives 2.4, rounded to
    // 2, hence ply 3. Clamping sends clicks in the margins to the first or last move.
    const auto plies = static_cast<std::size_t>(std::lround(std::clamp(share, 0.0, 1.0) * last)) + 1;
    emit PlyClicked(plies);
}
