#pragma once

#include "record/pdn_collection.h"

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <vector>

// The games of a collection as the table shows them: those the filter
// keeps, in the order of the sorted column. It reads the index only; a
// game's text stays in its file.
class CCollectionModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, White, Black, Event, Date, Result, Moves, Fault, ColumnCount };

    explicit CCollectionModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetCollection(PdnCollection collection);
    [[nodiscard]] const PdnCollection& Collection() const { return m_collection; }
    void SetFilter(const QString& text);
    // What replaying found, game by game.
    void SetChecks(const std::vector<std::pair<std::size_t, std::optional<std::string>>>& checks);

    // The game shown on a row, and the row showing a game (none when the filter hides it).
    [[nodiscard]] std::size_t GameAt(int row) const { return m_order[static_cast<std::size_t>(row)]; }
    [[nodiscard]] std::optional<int> RowOf(std::size_t game) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void Reorder();

    PdnCollection m_collection;
    std::vector<std::size_t> m_order;
    std::string m_filter;
    CollectionColumn m_sortColumn = CollectionColumn::Number;
    bool m_descending = false;
};
