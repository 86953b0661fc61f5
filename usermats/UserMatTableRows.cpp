/*
 * Edits the caller's rows in place; clear and remove first keep the row's cells and index, which
 * one undo uses up.
 */
#include "usermats/UserMatTableRows.h"

void UserMatTableRows::insert(int r, bool below) {
  const int at = below ? r + 1 : r;
  if (!valid(r) || !valid(at)) return;
  // Goes from the end down so that no row is overwritten before it is copied: with 4 rows and at =
  // 1, row 2 moves to 3, then 1 to 2.
  for (int i = (int)rows.size() - 1; i > at; --i) rows[(size_t)i] = rows[(size_t)i - 1];
  rows[(size_t)at] = Row();
}

void UserMatTableRows::save(int r, bool cleared) {
  savedRowCells = rows[(size_t)r];
  savedRowIndex = r;
  savedRowWasCleared = cleared;
}

void UserMatTableRows::clear(int r) {
  if (!valid(r)) return;
  save(r, true);
  rows[(size_t)r] = Row();
}

void UserMatTableRows::remove(int r) {
  if (!valid(r)) return;
  save(r, false);
  for (size_t i = (size_t)r; i + 1 < rows.size(); ++i) rows[i] = rows[i + 1];
  rows.back() = Row();
}

void UserMatTableRows::undo() {
  if (!valid(savedRowIndex)) {
    savedRowIndex = -1;
    return;
  }
  // A removed row needs its place opened again; a cleared one still has it.
  if (!savedRowWasCleared) insert(savedRowIndex, false);
  rows[(size_t)savedRowIndex] = savedRowCells;
  savedRowIndex = -1;
}
