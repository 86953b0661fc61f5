// The Search/Report window's results table: running the engine, ordering,
// "Go to material", the pop-up menu, saving and the table options.
#include <fxkeys.h>

#include "base/AtomicFileWriter.h"
#include "base/Utilities_zrk1.h"
#include "datasheet/MaterialDataForm.h"
#include "search/ResultsTableOrdering.h"
#include "search/SearchReport.h"
#include "search/SearchReportEngine.h"
#include "utilities/MyError.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/WaitCursor.h"
#include "widgets/WidgetIcons.h"

namespace {

const FXColor ERROR_BACK = FXRGB(255, 0, 0);
const FXColor PLAIN_EVEN_ROWS = FXRGB(255, 255, 255);
const FXColor PLAIN_ODD_ROWS = FXRGB(200, 255, 200);
const int VISIBLE_ROWS = 20, VISIBLE_COLUMNS = 8;

}  // namespace

// Clears the table, reads the window into a query, runs the engine on it and then shows either the
// refusals or the rows. Other handlers call it directly with null arguments, so it must not use
// them.
long SearchReport::onCmdSearchReportValues(FXObject*, FXSelector, void*) {
  // The old rows and their material indices go first, so that no early return below leaves results
  // that don't belong to the present choices.
  onCmdClearTable(nullptr, 0, nullptr);
  setOrderValuesBtnLabel(true);
  if (!materials) return 1;
  if (!anyChecked()) {
    message("Material selection error", "You must include at least 1 type of material type. (E6)");
    return 1;
  }
  WaitCursor wait(getApp());
  // Going to a material and saving stay off during the run and come back only at the end, when it
  // gave rows without an internal error.
  gotoMaterialButton->disable();
  saveFileMenuCommand->disable();
  for (int i = 0; i < numProperties(); ++i) {
    // Takes away the red that a refused run left on the limit fields.
    lowerLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
    upperLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
  }
  // The limit fields are read trimmed.
  if (options->searchReportWindowType == SearchReportOptions::SEARCH)
    for (int i = 0; i < numProperties(); ++i)
      if (includeChecks[i]->getCheck()) {
        lowerLimitFields[i]->setText(FXString(lowerLimitFields[i]->getText()).trim());
        upperLimitFields[i]->setText(FXString(upperLimitFields[i]->getText()).trim());
      }
  timeTempCyclesEnable();
  const SearchReportQuery q = readQuery();
  SearchReportEngine::Table t = SearchReportEngine::run(q, *materials, units, unitIndexByProperty, options);
  if (!t.failures.empty()) {
    // The wait cursor has to end before the message boxes, which wait for the user.
    wait.end();
    auto paint = [&](const std::vector<int>& positions, const std::vector<SearchReportQuery::Included>& list, bool custom) {
      for (int pos : positions) {
        // The positions count within the query's list, not within the window's rows. The custom
        // properties follow the database ones there, so custom id 2 is row NUM_DATABASE_PROPERTIES
        // + 2.
        const int row = custom ? NUM_DATABASE_PROPERTIES + list[pos].id : list[pos].id;
        lowerLimitFields[row]->setBackColor(ERROR_BACK);
        upperLimitFields[row]->setBackColor(ERROR_BACK);
      }
    };
    paint(t.badLimitStandard, q.standard, false);
    paint(t.badLimitCustom, q.custom, true);
    // Indexed by f.field, so the order has to follow SearchReportEngine::Field; an entry out of
    // place would mark the wrong field. The null entry has no widget, and NO_FIELD is tested
    // before the array is used.
    FXTextField* fields[] = {nullptr, temperatureField, timeField, cyclesField, temperatureRangeField,
                             magneticFluxField, magneticFieldField, shearRateField, creepRateField,
                             frequencyField, wavelengthField, wavelengthRangeField};
    // Each failure gets its own message before its field is marked. With several failures the
    // focus ends on the field of the last one that names a field.
    for (const auto& f : t.failures) {
      message(f.title.text(), f.message);
      if (f.field != SearchReportEngine::NO_FIELD) {
        fields[f.field]->setFocus();
        fields[f.field]->setBackColor(ERROR_BACK);
      }
    }
    setInputFieldTextColor();
    return 1;
  }
  // Leaves the last property evaluated in the data sheet's options, which the sheet opened from a
  // row is given. It must come before the error branch, which reads it back for its report. A
  // negative value changes nothing.
  if (context.materialDataFormOptions && t.lastPropertyEvaluated >= 0)
    context.materialDataFormOptions->iMaterialProperty = t.lastPropertyEvaluated;
  showTable(t.titles, t.rows(), t.hasCompositionColumn);
  // Entry i belongs to table row i + 1, because row 0 holds the titles. Ordering and going to a
  // material depend on this shift.
  rowMaterial = t.rowMaterial;
  // The rows found before the error are already in the table at this point; the error window comes
  // on top of them.
  if (t.internalError) {
    wait.end();
    // The engine's index may point to no material. The report then uses number 12 and a null
    // material instead of 11 and the record.
    const bool known = t.errorMaterial >= 0 && t.errorMaterial < materials->no();
    const int property = context.materialDataFormOptions ? context.materialDataFormOptions->iMaterialProperty : 0;
    MyError error(this, "Unknown search/report error", known ? 11 : 12,
                  known ? &(*materials)[t.errorMaterial] : nullptr, property, 0, 0,
                  (UserOptionsEnums::EquationOutputFormatTypes)0, "", context.lastDatabaseIndex,
                  context.errorReportAddress);
    ChangeWidgetColors::changeWidgetColors(&error, colors);
    error.execute(PLACEMENT_OWNER);
    // Only ordering is offered for these rows; the other two commands stay disabled from the start
    // of the run.
    if (t.rowCount() > 0) orderValuesButton->enable();
    return 1;
  }
  if (t.rowCount() > 0) {
    gotoMaterialButton->enable();
    saveFileMenuCommand->enable();
    orderValuesButton->enable();
  }
  wait.end();
  return 1;
}

// Puts the titles in row 0 and the results below it. With composition set, the last column is
// aligned left and the others are centred.
void SearchReport::showTable(const std::vector<FXString>& titles,
                             const std::vector<std::vector<FXString>>& rows, bool composition) {
  const int columns = (int)titles.size();
  // Sized once for all rows: inserting row by row is quadratic.
  resultsTable->setTableSize(1 + (int)rows.size(), columns);
  numberRows();
  resultsTable->setVisibleRows(VISIBLE_ROWS);
  resultsTable->setVisibleColumns(VISIBLE_COLUMNS);
  resultsTable->setDefRowHeight(tableRowHeight());
  resultsTable->setColumnHeaderHeight(tableRowHeight());
  for (int c = 0; c < columns; ++c) {
    resultsTable->setColumnText(c, titles[c]);
    // The titles are also written as cells, since saving reads only cells: this row becomes the
    // first line of the file.
    resultsTable->setItemText(0, c, titles[c]);
    if (!(composition && c == columns - 1)) resultsTable->setItemJustify(0, c, FXTableItem::CENTER_X);
  }
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < columns; ++c) {
      // Each row must have at least as many cells as there are titles; the index is not checked.
      resultsTable->setItemText((int)r + 1, c, rows[r][c]);
      resultsTable->setItemJustify((int)r + 1, c,
                                   composition && c == columns - 1 ? FXTableItem::LEFT : FXTableItem::CENTER_X);
    }
  // The widths are fitted last, when the texts they are measured from are all in place.
  for (int c = 0; c < columns; ++c) resultsTable->fitColumnsToContents(c);
}

void SearchReport::numberRows() {
  // Row 0 repeats the column titles; the results count from 1.
  resultsTable->setRowText(0, "");
  for (int r = 1; r < resultsTable->getNumRows(); ++r) resultsTable->setRowText(r, FXStringVal(r));
}

// Blanks the cells but keeps the table's size, so a row count above 1 does not mean that there are
// results. Code that needs to know must look at a cell's text or at rowMaterial.
long SearchReport::onCmdClearTable(FXObject*, FXSelector, void*) {
  for (int r = 0; r < resultsTable->getNumRows(); ++r)
    for (int c = 0; c < resultsTable->getNumColumns(); ++c) resultsTable->setItemText(r, c, "");
  rowMaterial.clear();
  orderValuesButton->disable();
  return 1;
}

// Succeeds only when the selection lies within one column, whatever rows it covers; otherwise
// *column is -1.
bool SearchReport::getSelectedTableColumn(int* column) const {
  *column = -1;
  if (resultsTable->getNumRows() < 1 || resultsTable->getNumColumns() < 1) return false;
  const int first = resultsTable->getSelStartColumn(), last = resultsTable->getSelEndColumn();
  if (first < 0 || first != last) return false;
  *column = first;
  return true;
}

void SearchReport::setOrderValuesBtnLabel(bool reset) {
  int column = -1;
  FXString name = "-----";
  if (!reset && getSelectedTableColumn(&column)) {
    // Drops the part of the title from the first bracket on: "Density (kg/m3)" is shown on the
    // button as "Density".
    name = resultsTable->getColumnText(column).before('(');
    name.trim();
  }
  orderValuesButton->setText("Order values\n(" + name + ")");
}

void SearchReport::setOrderButtonIcon() {
  WidgetIcons::setIcon(orderValuesButton, getOrderValuesIcon(orderAscending));
}

long SearchReport::onCmdTableSelection(FXObject*, FXSelector, void*) {
  setOrderValuesBtnLabel(false);
  return 1;
}

long SearchReport::onCmdOrderValues(FXObject*, FXSelector, void*) {
  const int rows = resultsTable->getNumRows(), columns = resultsTable->getNumColumns();
  int column = -1;
  if (!getSelectedTableColumn(&column)) {
    message("Column selection error", "You must 1 column to order the data by. (E5)");
    return 1;
  }
  if (showCompositionCheck->getCheck() && column == columns - 1) {
    message("Column selection error",
            "You must 1 column to order the data by (not the Composition column). (E4)");
    return 1;
  }
  getApp()->beginWaitCursor();
  std::vector<FXString> keys(rows);
  // The title row is among the keys, so that positions in the keys and in the resulting order are
  // table row numbers.
  for (int r = 0; r < rows; ++r) keys[r] = resultsTable->getItemText(r, column);
  const std::vector<int> from = ResultsTableOrdering::order(keys, column == 0, orderAscending);
  std::vector<std::vector<FXString>> cells(rows, std::vector<FXString>(columns));
  // All cells are copied before any is written; moving rows within the table would overwrite some
  // that are still to be read.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) cells[r][c] = resultsTable->getItemText(r, c);
  std::vector<long> materialOfRow = rowMaterial;
  // Row 0 keeps the titles. from[r] is the old row that moves to row r: with from[1] = 5, row 5
  // goes to row 1 and rowMaterial[4] to rowMaterial[0].
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) resultsTable->setItemText(r, c, cells[from[r]][c]);
    // The material index has to move with its row, or "Go to material" would open another
    // material. The bounds leave out rows without an index, as in a cleared table.
    if (r - 1 < (int)rowMaterial.size() && from[r] - 1 < (int)materialOfRow.size())
      rowMaterial[r - 1] = materialOfRow[from[r] - 1];
  }
  // The next press sorts the other way, and the icon is changed to show that coming direction.
  orderAscending = !orderAscending;
  setOrderButtonIcon();
  getApp()->endWaitCursor();
  return 1;
}

// Returns the selected row, -1 when nothing is selected, or -2 when the selection covers more than
// one row. Callers have to tell the two negative values apart.
int SearchReport::rowOfSelection() const {
  const int first = resultsTable->getSelStartRow(), last = resultsTable->getSelEndRow();
  if (first < 0 && last < 0) return -1;
  return first == last ? first : -2;
}

long SearchReport::onCmdGotoMaterial(FXObject*, FXSelector, void*) {
  // Stays -1 when the request is refused below, so the index of an earlier request is not kept.
  gotoMaterialIndex = -1;
  // The row of the cursor decides, so a selection is not required; it is only refused when it
  // covers several rows.
  const int row = resultsTable->getCurrentRow();
  if (row < 1) {
    message("Material goto error", "You must put the cursor in a row that has data. (E1)");
    return 1;
  }
  if (rowOfSelection() == -2) {
    message("Material goto error", "You can only select 1 material (row) at a time. (E2)");
    return 1;
  }
  FXString name = resultsTable->getItemText(row, 0);
  name.trim();
  // A cleared table still has its rows, but with blank names and no material indices, and ends
  // here.
  if (name.empty() || row - 1 >= (int)rowMaterial.size()) {
    message("Material goto error", "You must put the cursor in a row that has data. (E3)");
    return 1;
  }
  // Each row keeps the index of its material: names repeat in the database.
  const long index = rowMaterial[row - 1];
  // The index was kept from an earlier run, so it is compared with the present number of materials
  // before the record is read.
  if (!materials || index < 0 || index >= materials->no()) return 1;
  gotoMaterialIndex = index;
  const Material& m = (*materials)[index];
  if (FXString(m.getFullName()).trim() == Material::BREAK_STRING) return 1;
  // The data sheet edits the main window's options; without them there is no sheet to open.
  if (!context.materialDataFormOptions) return 1;
  MaterialDataForm sheet(this, context.databaseFormat, colors, context.materialDataFormOptions, osType);
  sheet.setData(m, true, context.useColorsForHighlighting, context.datacheckRunning,
                context.flow3dUnits, context.solidWorksTemperatureDependentData,
                context.coefficientFlag, context.lastFileWritten, context.solidWorksZadarXML_dt,
                context.feaTemperatureRange, context.presetSystemsEnabled, context.lastDatabaseIndex,
                context.databaseFile, index, context.userDirectory, context.useBoldFont,
                context.lastFilePath, context.databaseCreated, context.errorReportAddress,
                context.useUnicodeSymbols, context.outputOptions, context.iterationOptions,
                context.unitOptions);
  sheet.setExcelOptions(context.excelOptions);
  sheet.setPlotRecords(context.plotOptions, context.multiPlotOptions);
  sheet.setPlotWindowLauncher(context.plotLauncher);
  sheet.setDatabaseOutputLauncher(context.databaseLauncher);
  // Runs until the sheet is closed. Everything it needs is set before, and what the user changed
  // in it is read back afterwards.
  sheet.execute(PLACEMENT_OWNER);
  bool exitProgram = false;
  sheet.getData(&context.useBoldFont, &context.useColorsForHighlighting, &exitProgram, &context.lastFilePath);
  // The sheet's own Units may have changed the units: the captions follow,
  // and the typed numbers with them.
  unitsChanged = true;
  updateUnitCaptions();
  return 1;
}

void SearchReport::cleanUpPopUpPane() {
  delete popUpPane;
  // Clearing the pointer allows a second call without a menu in between, as deleting null does
  // nothing.
  popUpPane = nullptr;
}

long SearchReport::onCmdRightClickTable(FXObject*, FXSelector, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  // The mouse moved while the button was down, so this was a drag and no click. Returning 0 tells
  // FOX that the event was not handled.
  if (e && e->moved) return 0;
  // The menu of the previous right click lives until here, as nothing deletes it when it closes.
  cleanUpPopUpPane();
  const int row = rowOfSelection();
  if (row == -2) {
    message("Selection error", "You can only select 1 row at a time. (E19)");
    return 1;
  }
  // Without a selected row there is nothing to go to (and no cell to read).
  if (row < 0 || row >= resultsTable->getNumRows()) return 1;
  FXString name = resultsTable->getItemText(row, 0);
  name.trim();
  popUpPane = new FXMenuPane(this);
  new FXMenuCommand(popUpPane, "Goto " + FoxCompat::labelText(name), nullptr, this,
                    ID_GOTO_MATERIAL);
  new FXMenuSeparator(popUpPane);
  // It has no target, so choosing it only closes the menu.
  new FXMenuCommand(popUpPane, "Dismiss");
  ChangeWidgetColors::changeWidgetColors(popUpPane, colors);
  // The pane is built after its window, so it has to be created by hand before it can be shown.
  popUpPane->create();
  // The pop-up is placed in root window coordinates, hence root_x and root_y and not the position
  // within the table.
  popUpPane->popup(nullptr, e ? e->root_x : 0, e ? e->root_y : 0);
  getApp()->runModalWhileShown(popUpPane);
  return 1;
}

long SearchReport::onKeyReleaseReportTemperature(FXObject*, FXSelector, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  // Either Enter key starts a run in Report mode; in Search mode the key does nothing here.
  if (e && (e->code == KEY_Return || e->code == KEY_KP_Enter) &&
      options->searchReportWindowType == SearchReportOptions::REPORT)
    onCmdSearchReportValues(nullptr, 0, nullptr);
  return 1;
}

// Writes one line per row with a tab after every cell, the last one included. Rows with an empty
// first cell are left out, so a cleared table gives no text and is refused instead of replacing a
// file with an empty one.
bool SearchReport::saveSearchReportResults(const FXString& path) {
  FXString text;
  for (int r = 0; r < resultsTable->getNumRows(); ++r) {
    if (resultsTable->getItemText(r, 0).empty()) continue;
    for (int c = 0; c < resultsTable->getNumColumns(); ++c) text += resultsTable->getItemText(r, c) + "\t";
    text += "\n";
  }
  if (text.empty()) {
    message("Write error", "There is nothing to write. (E21)");
    return false;
  }
  int errorNumber = 0;
  if (!AtomicFileWriter::writeFile(path, text, AtomicFileWriter::KEEP_MODE, &errorNumber)) {
    message("Write error",
            AtomicFileWriter::failureText(
                errorNumber,
                FXString().format("Cannot open file \"%s\" for writing, it may be open in Excel. (E20)", path.text()),
                "results file", path));
    return false;
  }
  return true;
}

long SearchReport::onCmdWriteFile(FXObject*, FXSelector, void*) {
  const FXString name = options->searchReportWindowType == SearchReportOptions::SEARCH ? "searchResults" : "reportResults";
  // The directory kept from the last save or open may be gone by now; the user's directory then
  // takes its place.
  if (!FXStat::isDirectory(resultsDirectory)) resultsDirectory = context.userDirectory;
  FXString path;
  if (!Utilities_zrk1::saveFile(this, "Save file", "Excel (*.xls)", name, resultsDirectory, &path, false, colors))
    return 1;
  // Remembered before the file is written, so it can name a file that does not exist;
  // onCmdOpenExcelFile tests for that.
  lastResultsFile = path;
  resultsDirectory = FXPath::directory(path);
  saveSearchReportResults(path);
  return 1;
}

long SearchReport::onCmdOpenExcelFile(FXObject*, FXSelector, void*) {
  if (!FXStat::isDirectory(resultsDirectory)) resultsDirectory = context.userDirectory;
  FXFileDialog dialog(this, "Open file", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 500, 300);
  ChangeWidgetColors::changeWidgetColors(&dialog, colors);
  dialog.setSelectMode(SELECTFILE_EXISTING);
  dialog.setDirectory(resultsDirectory);
  if (!lastResultsFile.empty() && FXStat::exists(lastResultsFile)) dialog.setFilename(lastResultsFile);
  dialog.setPatternList("Excel (*.xls)\nExcel(*.xlsx)\n");
  if (!dialog.execute(PLACEMENT_OWNER)) return 1;
  getApp()->beginWaitCursor();
  // Shared with saving: the next "Save file" starts in the directory chosen here, even if Excel
  // was not found.
  resultsDirectory = dialog.getDirectory();
  const bool opened = Utilities_zrk1::openExcelxlsFile(dialog.getFilename());
  getApp()->endWaitCursor();
  if (!opened) message("Excel error", "Couldn't find Excel. (E23)");
  return 1;
}

long SearchReport::onCmdSelectAll(FXObject*, FXSelector, void*) {
  // Without rows or columns the last index would be -1, which is no cell to select.
  if (resultsTable->getNumRows() > 0 && resultsTable->getNumColumns() > 0)
    resultsTable->selectRange(0, resultsTable->getNumRows() - 1, 0, resultsTable->getNumColumns() - 1, false);
  return 1;
}

void SearchReport::setTableRowColors() {
  const bool theme = options->searchReportTableRowColorsFollowScheme;
  const FXColor even = theme ? colors.widgetBackgroundColor : PLAIN_EVEN_ROWS;
  const FXColor odd = theme ? colors.windowBackgroundColor : PLAIN_ODD_ROWS;
  // FXTable repeats these four colours by even and odd row and column. Both columns of a row get
  // the same colour, which gives stripes across the table.
  resultsTable->setCellColor(0, 0, even);
  resultsTable->setCellColor(0, 1, even);
  resultsTable->setCellColor(1, 0, odd);
  resultsTable->setCellColor(1, 1, odd);
  resultsTable->setTextColor(ChangeWidgetColors::getFontColor(resultsTable->getBackColor()));
}

long SearchReport::onCmdTableRowColors(FXObject*, FXSelector, void*) {
  // FOX check buttons can also be in a MAYBE state; comparing with TRUE counts that as off.
  options->searchReportTableRowColorsFollowScheme = tableRowColorsCheck->getCheck() == TRUE;
  setTableRowColors();
  highlightChecked();
  return 1;
}

long SearchReport::onCmdDecimalComma(FXObject*, FXSelector, void*) {
  options->replaceDecimalCommaSearch = decimalCommaCheck->getCheck() == TRUE;
  // Runs again only when results are shown, as the texts in the cells were made with the old
  // setting. The cell is tested too because a cleared table keeps its rows.
  if (resultsTable->getNumRows() > 1 && !resultsTable->getItemText(1, 0).empty())
    onCmdSearchReportValues(nullptr, 0, nullptr);
  highlightChecked();
  return 1;
}

long SearchReport::onCmdDisplayComposition(FXObject*, FXSelector, void*) {
  highlightChecked();
  bool anyProperty = false;
  for (FXCheckButton* c : includeChecks) anyProperty = anyProperty || c->getCheck();
  // Without a property or a material class the run would only bring up message E7 or E6. Unlike
  // the decimal comma, this check starts a run even when the table is still empty.
  if (anyProperty && anyChecked()) onCmdSearchReportValues(nullptr, 0, nullptr);
  return 1;
}
