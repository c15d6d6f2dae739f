/*
 * An in-memory list view: rows are kept as cell texts, and the selection as an ordered set of row
 * indexes beside them. Clearing the rows drops the selection too, so no index outlives its row.
 */
#pragma once

#include <QStringList>
#include <set>
#include <vector>

#include "services/PhantomRows.h"

namespace carvelle_test {

// A list as the phantom store fills it, with a selection of several rows;
// the first selected row is the list's selected row.
struct FakePhantomList : carvelle::PhantomListView {
  std::vector<QStringList> rows;
  std::set<int> selected;
  void ClearRows() override { rows.clear(), selected.clear(); }
  void AddRow(const QStringList& cells) override { rows.push_back(cells); }
  // Replaces an existing row and checks no range, so the row must have been added before.
  void SetRow(int row, const QStringList& cells) override {
    rows[static_cast<size_t>(row)] = cells;
  }
  int RowCount() const override { return static_cast<int>(rows.size()); }
  // The set is sorted, so this is the lowest index, not the one chosen first: selecting 4 and then
  // adding 2 gives 2.
  int SelectedRow() const override { return selected.empty() ? -1 : *selected.begin(); }
  void SelectRow(int row) override {
    // The old selection goes even when the new row is out of range, so -1 deselects everything.
    selected.clear();
    if (row >= 0 && row < RowCount()) selected.insert(row);
  }
  void AddToSelection(int row) override {
    if (row >= 0 && row < RowCount()) selected.insert(row);
  }
  bool IsRowSelected(int row) const override { return selected.count(row) > 0; }
  QString CellText(int row, int column) const override {
    if (row < 0 || row >= RowCount() || column >= rows[static_cast<size_t>(row)].size())
      return QString();
    return rows[static_cast<size_t>(row)][column];
  }
  std::vector<int> Selection() const { return {selected.begin(), selected.end()}; }
};

}  // namespace carvelle_test
