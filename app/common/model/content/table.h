#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Vantor {

template <class Row>
using Rows = std::vector<std::shared_ptr<Row>>;

/// A table of the settings; none of its rows is null. When documents are merged, absent differs from empty.
template <class Row>
using Table = std::optional<Rows<Row>>;

/// An absent table reads as an empty one.
template <class Row>
const Rows<Row>& RowsOf(const Table<Row>& table) {
    static const Rows<Row> kNone;
    return table ? *table : kNone;
}

/// Makes an absent table present.
template <class Row>
Rows<Row>& EnsureRows(Table<Row>& table) {
    return table ? *table : table.emplace();
}

/// The first row that matches, or null.
template <class Row, class Predicate>
std::shared_ptr<Row> FindRow(const Table<Row>& table, Predicate match) {
    for (const auto& row : RowsOf(table)) {
        if (match(*row)) return row;
    }
    return nullptr;
}

template <class Row>
std::shared_ptr<Row> FindById(const Table<Row>& table, int id) {
    return FindRow(table, [id](const Row& row) { return row.id == id; });
}

}  // namespace Vantor
