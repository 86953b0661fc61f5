// The row commands of the editor's x-y table, apart from the table widget:
// insert an empty row above or below, clear a row, delete a row, and undo
// the last clear or delete (one level).  The table keeps its row count: an
// insert drops the last row's content, a delete empties the last row.
#pragma once

#include <array>
#include <vector>

#include "base/FoxCompat.h"

class UserMatTableRows {
public:
  typedef std::array<FXString, 2> Row;

  explicit UserMatTableRows(std::vector<Row>& rows) : rows(rows) {}

  /// An empty row at r (above) or r + 1 (below); nothing below the last row.
  void insert(int r, bool below);
  void clear(int r);
  void remove(int r);
  /// Puts the last cleared or deleted row back in its place.
  void undo();
  bool canUndo() const { return savedRowIndex >= 0; }

private:
  bool valid(int r) const { return r >= 0 && r < (int)rows.size(); }
  void save(int r, bool cleared);

  std::vector<Row>& rows;
  Row savedRowCells;
  int savedRowIndex = -1;
  bool savedRowWasCleared = false;
};
