/*
 * Shows the games of a PDN index as table rows through m_order, a list of game numbers rebuilt
 * whenever the collection, the filter or the sort changes. A row is a position in that list, while
 * checks and faults go by the game's own number, which no reordering changes. Each rebuild resets
 * the model, so a view loses its selection and must be given it again. Check results only repaint:
 * they neither move nor hide rows.
 */
#include "collection_model.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <array>

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Indexed by Column, up to Result. The entry for Number is a filler, as data() answers that column
// itself; Moves and Fault lie past the end, so they must keep their own cases there.
constexpr std::array kTagOfColumn{CollectionTag::Event, CollectionTag::White, CollectionTag::Black,
                                  CollectionTag::Event, CollectionTag::Date,  CollectionTag::Result};

// One entry for each Column. Fault has no order of its own here and falls back to the game number.
constexpr std::array kSortOfColumn{CollectionColumn::Number, CollectionColumn::White, CollectionColumn::Black,
                                   CollectionColumn::Event,  CollectionColumn::Date,  CollectionColumn::Result,
                                   CollectionColumn::Moves,  CollectionColumn::Number};

} // namespace

void CCollectionModel::SetCollection(PdnCollection collection)
{
    // The reset covers both assignments: m_order holds indexes into m_collection, so no view may
    // read between them.
    beginResetModel();
    m_collection = std::move(collection);
    m_order = CollectionOrder(m_collection, m_filter, m_sortColumn, m_descending);
    endResetModel();
}

void CCollectionModel::SetFilter(const QString& text)
{
    m_filter = text.trimmed().toStdString();
    Reorder();
}

void CCollectionModel::SetChecks(const std::vector<std::pair<std::size_t, std::optional<std::string>>>& checks)
{
    for (const auto& [game, fault] : checks) {
        // The first verdict stays: a game already marked, for instance when it was opened by hand,
        // is not judged again.
        if (game >= m_collection.Size() || m_collection.Check(game) != GameCheck::NotChecked)
            continue;
        if (fault)
            m_collection.MarkFaulty(game, *fault);
        else
            m_collection.MarkSound(game);
    }
    // The games checked may stand on any rows, so the whole table is repainted; with no rows the
    // last index would be -1.
    if (!m_order.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

std::optional<int> CCollectionModel::RowOf(std::size_t game) const
{
    const auto found = std::find(m_order.begin(), m_order.end(), game);
    if (found == m_order.end())
        return std::nullopt;
    return static_cast<int>(found - m_order.begin());
}

int CCollectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int CCollectionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CCollectionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const std::size_t game = GameAt(index.row());
    const auto fault = m_collection.Fault(game);
    if (role == Qt::ForegroundRole && fault)
        return QBrush(QColor(170, 0, 0));
    if (role == Qt::ToolTipRole && fault)
        return Text(*fault);
    if (role == Qt::TextAlignmentRole && (index.column() == Number || index.column() == Moves))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Number: return QString::number(game + 1);
    // Plies are rounded up to full moves: 51 plies show as 26.
    case Moves: return QString::number((m_collection.Game(game).m_plies + 1) / 2);
    case Fault: return fault ? Text(*fault) : QString();
    default: return Text(m_collection.Tag(game, kTagOfColumn[static_cast<std::size_t>(index.column())]));
    }
}

QVariant CCollectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number: return tr("N°");
    case White: return tr("Blancs");
    case Black: return tr("Noirs");
    case Event: return tr("Événement");
    case Date: return tr("Date");
    case Result: return tr("Résultat");
    case Moves: return tr("Coups");
    case Fault: return tr("Défaut");
    default: return {};
    }
}

void CCollectionModel::sort(int column, Qt::SortOrder order)
{
    // Qt passes -1 for "no sorting"; the present order is then kept.
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = kSortOfColumn[static_cast<std::size_t>(column)];
    m_descending = order == Qt::DescendingOrder;
    Reorder();
}

void CCollectionModel::Reorder()
{
    beginResetModel();
    m_order = CollectionOrder(m_collection, m_filter, m_sortColumn, m_descending);
    endResetModel();
}
