// The database window's table: labels, column widths, the Remove and
// Display marks, and the Rename, Remove and Display commands.
#include "export/DatabaseWindow.h"
#include "widgets/ChangeWidgetColors.h"

namespace {
const int MATERIAL_COLUMN = 0, REMOVE_COLUMN = 1, DISPLAY_COLUMN = 2, PROPERTIES_COLUMN = 3;
// The text width serves both as the width of an unfitted text column and as the least width of a
// fitted one.
const int MARK_COLUMN_WIDTH = 80, TEXT_COLUMN_WIDTH = 300;
// A fitted name column stops here, so that however long a name is, the
// Remove and Display cells stay in view beside it.
const int MAX_FITTED_NAME_WIDTH = 500;
}

void DatabaseWindow::updateNumMaterialsLabel() {
  const int n = database.count();
  // The file the table belongs to: the opened one, else the one a new database was saved to.
  const FXString& file = openedFile.empty() ? savedFile : openedFile;
  if (!appendingMaterial && !file.empty())
    countLabel->setText(FXStringFormat("%d materials in database\n\"%s\"", n, FoxCompat::labelText(FXPath::name(file)).text()));
  else
    countLabel->setText(FXStringFormat("%d materials in database", n));
  if (n >= 1)
    getButton(ID_DISPLAY)->enable();
  else
    getButton(ID_DISPLAY)->disable();
}

void DatabaseWindow::updateNumToRemoveLabel() {
  // Recounted from the flags instead of adjusted by one, so the number and the Remove button agree
  // with them whatever changed the marks.
  numToRemove = 0;
  for (bool f : removeFlags) numToRemove += f ? 1 : 0;
  removeLabel->setText(FXStringFormat("Number of materials to remove: %d", numToRemove));
  if (numToRemove >= 1)
    getButton(ID_REMOVE)->enable();
  else
    getButton(ID_REMOVE)->disable();
}

void DatabaseWindow::setColumnWidths(bool fit) {
  table->setColumnWidth(REMOVE_COLUMN, MARK_COLUMN_WIDTH);
  table->setColumnWidth(DISPLAY_COLUMN, MARK_COLUMN_WIDTH);
  // Fitting is bounded: contents 220 wide give a column of 300, while contents 640 wide give 500
  // for the name column but stay 640 for the properties, which have no upper limit.
  for (int c : {MATERIAL_COLUMN, PROPERTIES_COLUMN}) {
    if (fit) table->fitColumnsToContents(c);
    if (!fit || table->getColumnWidth(c) < TEXT_COLUMN_WIDTH) table->setColumnWidth(c, TEXT_COLUMN_WIDTH);
  }
  if (table->getColumnWidth(MATERIAL_COLUMN) > MAX_FITTED_NAME_WIDTH)
    table->setColumnWidth(MATERIAL_COLUMN, MAX_FITTED_NAME_WIDTH);
  // Goes over the whole table so that rows inserted since the last call are aligned too.
  for (int r = 0; r < table->getNumRows(); ++r) {
    table->setItemJustify(r, MATERIAL_COLUMN, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    table->setItemJustify(r, PROPERTIES_COLUMN, FXTableItem::LEFT | FXTableItem::CENTER_Y);
  }
}

void DatabaseWindow::fillTable() {
  updateNumMaterialsLabel();
  const int n = database.count();
  // Rows are only ever added here: 130 materials in a table of 100 rows append 30, while 20
  // materials leave 80 blank rows below them. The other table methods therefore take an empty name
  // cell as a row without a material.
  if (table->getNumRows() < n) {
    table->insertRows(table->getNumRows(), n - table->getNumRows());
    for (int r = 0; r < n; ++r) table->setRowText(r, FXStringFormat("%d", r + 1));
  }
  // Wipes the old texts and marks first, because a shorter list would otherwise leave the former
  // materials showing below its last row.
  clearTable();
  for (int k = 0; k < n; ++k) {
    table->setItemText(k, MATERIAL_COLUMN, FoxCompat::drawableText(database.shownName(k)));
    // Element names of the file: outside text, like the name.
    table->setItemText(k, PROPERTIES_COLUMN, FoxCompat::drawableText(database.materials[k].properties));
  }
  setColumnWidths(true);
}

void DatabaseWindow::clearTable() {
  for (int r = 0; r < table->getNumRows(); ++r)
    for (int c = 0; c < 4; ++c) table->setItemText(r, c, "");
  // No name is left to rename; a caller that refills the table has to call setRenameBtnState
  // afterwards.
  getButton(ID_RENAME)->disable();
  resetChecks();
  setColumnWidths(false);
}

void DatabaseWindow::resetChecks() {
  // Keeps the length of the vector and clears only its values, since the click handler uses that
  // length as a bound for the row.
  removeFlags.assign(removeFlags.size(), false);
  for (int r = 0; r < table->getNumRows(); ++r) {
    table->setItemIcon(r, REMOVE_COLUMN, nullptr);
    table->setItemIcon(r, DISPLAY_COLUMN, nullptr);
  }
  numToRemove = 0;
  // The flags are already false, so this sets no check icon and only restores the alignment of the
  // two mark columns.
  drawIconsInTable();
  updateNumToRemoveLabel();
}

void DatabaseWindow::drawIconsInTable() {
  for (int r = 0; r < table->getNumRows(); ++r) {
    if (r < (int)removeFlags.size() && removeFlags[r]) table->setItemIcon(r, REMOVE_COLUMN, checkIcon);
    for (int c : {REMOVE_COLUMN, DISPLAY_COLUMN}) {
      table->setItemJustify(r, c, FXTableItem::CENTER_X | FXTableItem::CENTER_Y);
      table->setItemIconPosition(r, c, FXTableItem::BEFORE);
    }
  }
}

// The icon is itself the state of a mark. Display marks are kept nowhere else, and
// onCmdDisplayMats reads them back from the cells.
void DatabaseWindow::toggleIcon(int row, int column) {
  table->setItemIcon(row, column, table->getItemIcon(row, column) ? nullptr : checkIcon);
}

// Current and anchor cell are set to the same place, as a single click leaves them, and the null
// event skips the drag test in the handler.
void DatabaseWindow::clickCell(int row, int column) {
  table->setCurrentItem(row, column);
  table->setAnchorItem(row, column);
  onCmdTableLeftButton(table, FXSEL(SEL_LEFTBUTTONRELEASE, ID_TABLE), nullptr);
}

long DatabaseWindow::onCmdTableLeftButton(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  if (event && event->moved) return 1;  // a drag marks nothing
  // Comes before the early returns, so that a click on a blank row or outside the name column also
  // switches Rename off.
  setRenameBtnState();
  const int row = table->getCurrentRow(), column = table->getCurrentColumn();
  if (row < 0 || row >= table->getNumRows() || row >= (int)removeFlags.size()) return 1;
  if (table->getItemText(row, MATERIAL_COLUMN).empty()) return 1;
  if (column == REMOVE_COLUMN) {
    toggleIcon(row, column);
    // Copied from the icon after the toggle instead of being flipped separately, so flag and
    // picture cannot drift apart.
    removeFlags[row] = table->getItemIcon(row, column) != nullptr;
    updateNumToRemoveLabel();
  } else if (column == DISPLAY_COLUMN) {
    toggleIcon(row, column);
  }
  return 1;
}

void DatabaseWindow::setRenameBtnState() {
  const int row = table->getCurrentRow();
  // The row is checked before its text is read, because the current row is negative when no cell
  // is current.
  if (database.count() > 0 && table->getCurrentColumn() == MATERIAL_COLUMN && row >= 0 &&
      row < table->getNumRows() && !table->getItemText(row, MATERIAL_COLUMN).empty())
    getButton(ID_RENAME)->enable();
  else
    getButton(ID_RENAME)->disable();
}

long DatabaseWindow::onCmdRenameMat(FXObject*, FXSelector, void*) {
  const int row = table->getCurrentRow();
  if (row < 0) {
    message("Material name", "You must highlight the material in the table which you want to change the name of.");
    return 1;
  }
  // The anchor is where a selection began: anchor row 2 with current row 5 means several rows are
  // highlighted, and the name to change would be ambiguous.
  if (row != table->getAnchorRow()) {
    message("Material name", "You can highlight only 1 material at a time.");
    return 1;
  }
  if (row >= database.count() || table->getItemText(row, MATERIAL_COLUMN).empty()) return 1;
  // A name too long to draw is offered cut short; given back unchanged, the
  // whole name is kept.
  const FXString current = database.shownName(row);
  const FXString offered = FoxCompat::drawableText(current);
  FXString name = offered;
  for (;;) {
    FXInputDialog dialog(this, "Material name", "Enter a name for this material");
    dialog.setText(name);
    dialog.setNumColumns(75);
    ChangeWidgetColors::changeWidgetColors(&dialog, colors);
    if (!dialog.execute(PLACEMENT_OWNER)) return 1;
    name = dialog.getText();
    if (name == offered && offered != current) return 1;
    // A refused name shows its notices and the dialog opens again with the text just typed;
    // cancelling it is the way out without a change.
    if (database.rename(row, name)) break;
    showNotices();
  }
  markChanged();
  table->setItemText(row, MATERIAL_COLUMN, FoxCompat::drawableText(database.shownName(row)));
  return 1;
}

void DatabaseWindow::markChanged() {
  databaseModified = true;
  databaseSaved = false;
  if (!appendingMaterial) getButton(ID_SAVE)->enable();
}

long DatabaseWindow::onCmdRemoveMats(FXObject*, FXSelector, void*) {
  // Sized by the materials and not by the rows, with false as the default, so a material that has
  // no row is kept.
  std::vector<bool> flags(database.count(), false);
  for (int r = 0; r < database.count() && r < table->getNumRows(); ++r)
    flags[r] = table->getItemIcon(r, REMOVE_COLUMN) != nullptr;
  if (!database.remove(flags)) return 1;
  markChanged();
  // Materials behind a removed one move up, so the whole table is written again; this also clears
  // the marks, which would otherwise sit on the wrong rows.
  fillTable();
  setRenameBtnState();
  updateNumMaterialsLabel();
  return 1;
}

long DatabaseWindow::onCmdDisplayMats(FXObject*, FXSelector, void*) {
  if (database.count() == 0) {
    message("Materials", "There are no materials to display.");
    return 1;
  }
  getApp()->beginWaitCursor();
  FXString shown, all;
  for (int r = 0; r < database.count(); ++r) {
    // A material that shares its line with other tags in its file starts a line here.
    FXString text = database.encoding().toUtf8(database.materials[r].text);
    if (!text.empty() && text[text.length() - 1] != '\n') text += "\n";
    all += text;
    // Both texts are gathered in one pass: with 2 of 12 materials marked the dialog shows those 2,
    // and with none marked it falls back to all 12.
    if (r < table->getNumRows() && table->getItemIcon(r, DISPLAY_COLUMN)) shown += text;
  }
  FXDialogBox dialog(this, "Materials", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE | DECOR_RESIZE, 0, 0, 800, 600);
  dialog.setIcon(getIcon());
  // The frame and the widgets in it are created with new but belong to their parent, so they go
  // when the dialog on the stack does.
  FXVerticalFrame* frame = new FXVerticalFrame(&dialog, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXText* text = new FXText(frame, nullptr, 0, TEXT_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXString lines = shown.empty() ? all : shown;
  lines.substitute("\r\n", "\n", true);  // a file of CR LF lines shown as lines
  text->setText(lines);
  new FXButton(frame, "OK", nullptr, &dialog, FXDialogBox::ID_ACCEPT, BUTTON_NORMAL | LAYOUT_CENTER_X);
  ChangeWidgetColors::changeWidgetColors(&dialog, colors);
  getApp()->endWaitCursor();
  dialog.execute(PLACEMENT_OWNER);
  return 1;
}
