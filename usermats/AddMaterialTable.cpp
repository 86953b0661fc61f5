// The editor's x-y table rows (right-click menu with one level of undo),
// the "Parse equation" buttons and the plot of the data set being edited.
#include <memory>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "plot/MakePlotImage.h"
#include "plot/PlotWindow.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatEquationParser.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ComboBox_zrk1.h"

namespace {
// Handles row editing in the x-y table, the parsing of a typed equation into one zone's
// coefficient fields, and the plotting of the form as it stands. Each row command copies the
// table's text into rowCommandRows, calls rowCommands, and writes rowCommandRows back. The calls
// to rowCommands pass no rows, so the copy has to come first and the write-back last. The parse
// handler works on the coefficient fields alone, while plotting reads the form through
// UserMatDataSet and exchanges settings with the plot window through PlotOptions.
constexpr double NO_NECKING = 1e10;  ///< true strain at the onset of necking: none, no mark
constexpr int PARSE_FIELD_COLUMNS = 75;
}  // namespace

// Takes the cells of columns 0 and 1 as raw text, so half-typed or non-numeric entries survive a
// row command unchanged.
std::vector<UserMatForm::Row> AddMaterial::tableRows() const {
  std::vector<UserMatForm::Row> rows(dataTable->getNumRows());
  for (int r = 0; r < (int)rows.size(); ++r) {
    rows[r][0] = dataTable->getItemText(r, 0);
    rows[r][1] = dataTable->getItemText(r, 1);
  }
  return rows;
}

void AddMaterial::putTableRows(const std::vector<UserMatForm::Row>& rows) {
  // An insert or delete changes the row count, so the table is resized before the loop addresses
  // rows by index; with an equal count only the texts are rewritten.
  if ((int)rows.size() != dataTable->getNumRows()) setTableRows((int)rows.size());
  for (int r = 0; r < (int)rows.size(); ++r) {
    dataTable->setItemText(r, 0, rows[r][0]);
    dataTable->setItemText(r, 1, rows[r][1]);
  }
}

/// The one row the selection lies in; -1 without a selection or over rows.
int AddMaterial::selectedSingleRow() const {
  if (!dataTable->isAnythingSelected()) return -1;
  const int start = dataTable->getSelStartRow();
  // A selection over rows 2 to 4 has start 2 and end 4 and gives -1; one lying within row 3 gives
  // 3.
  return start >= 0 && start == dataTable->getSelEndRow() ? start : -1;
}

long AddMaterial::onCmdTableRightButton(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  // No menu opens in single-point mode, without a current row, or when the mouse moved during the
  // press, which makes it a drag and not a click.
  if (singlePointCheck->getCheck() || dataTable->getCurrentRow() < 0 || (event && event->moved))
    return 1;
  std::unique_ptr<FXMenuPane> menu(new FXMenuPane(this));
  // Both insert entries send the same ID, so their pointers are kept for onCmdTableInsertRow to
  // tell them apart by sender.
  insertAboveCommand = new FXMenuCommand(menu.get(), "Insert an empty line above this one", nullptr,
                                         this, ID_TABLE_INSERT_ROW);
  insertBelowCommand = new FXMenuCommand(menu.get(), "Insert an empty line below this one", nullptr,
                                         this, ID_TABLE_INSERT_ROW);
  new FXMenuSeparator(menu.get());
  new FXMenuCommand(menu.get(), "Clear this row", nullptr, this, ID_TABLE_CLEAR_ROW);
  new FXMenuCommand(menu.get(), "Delete this row", nullptr, this, ID_TABLE_DELETE_ROW);
  new FXMenuSeparator(menu.get());
  FXMenuCommand* undo = new FXMenuCommand(menu.get(), "Undo clear/delete", nullptr, this, ID_TABLE_UNDELETE_ROW);
  if (!rowCommands.canUndo()) undo->disable();
  new FXMenuSeparator(menu.get());
  new FXMenuCommand(menu.get(), "Cancel");
  ChangeWidgetColors::changeWidgetColors(menu.get(), uiColors);
  menu->create();
  FXint x = 0, y = 0;
  FXuint buttons = 0;
  // The cursor position stands in for the event's root coordinates when the handler is called
  // without an event.
  getRoot()->getCursorPosition(x, y, buttons);
  menu->popup(nullptr, event ? event->root_x : x, event ? event->root_y : y);
  // Blocks until the menu closes, which keeps the pane alive while it is in use; the unique_ptr
  // deletes it, with its entries, on return.
  getApp()->runModalWhileShown(menu.get());
  // The entries die with the pane, so the members must not keep pointing at them.
  insertAboveCommand = insertBelowCommand = nullptr;
  return 1;
}

long AddMaterial::onCmdTableInsertRow(FXObject* sender, FXSelector, void*) {
  const int r = selectedSingleRow();
  if (r < 0) return 0;
  // The copy is taken anew for each command because cells may have been edited since the last one.
  rowCommandRows = tableRows();
  // The flag is true for the "below" entry; any other sender inserts above row r.
  rowCommands.insert(r, sender == insertBelowCommand);
  putTableRows(rowCommandRows);
  return 1;
}

long AddMaterial::onCmdTableClearRow(FXObject*, FXSelector, void*) {
  const int r = selectedSingleRow();
  if (r < 0) return 1;
  rowCommandRows = tableRows();
  rowCommands.clear(r);
  putTableRows(rowCommandRows);
  return 1;
}

long AddMaterial::onCmdTableDeleteRow(FXObject*, FXSelector, void*) {
  const int r = selectedSingleRow();
  if (r < 0) return 0;
  rowCommandRows = tableRows();
  rowCommands.remove(r);
  putTableRows(rowCommandRows);
  return 1;
}

// Unlike the other row commands, undo needs no selected row.
long AddMaterial::onCmdTableUndeleteRow(FXObject*, FXSelector, void*) {
  rowCommandRows = tableRows();
  rowCommands.undo();
  putTableRows(rowCommandRows);
  return 1;
}

long AddMaterial::onCmdParseEquation(FXObject* sender, FXSelector, void*) {
  // The zone is the index of the button that sent the command; an unknown sender leaves -1 and
  // nothing happens.
  int zone = -1;
  for (int z = 0; z < MAX_ZONES; ++z)
    if (parseEquationButtons[z] == sender) zone = z;
  if (zone < 0) return 1;
  FXInputDialog dialog(this, "Enter equation to parse",
                       "Equation (Excel style in the form: 9.663075E-12x3 - 1.136227E-08x2 + "
                       "1.617317E-05x - 4.006362E-03)");
  dialog.setNumColumns(PARSE_FIELD_COLUMNS);
  ChangeWidgetColors::changeWidgetColors(&dialog, uiColors);
  if (!dialog.execute(PLACEMENT_OWNER)) return 1;
  const UserMatEquationParser::Result r = UserMatEquationParser::parse(dialog.getText());
  // The fields are written only after a successful parse, so a rejected equation leaves the zone's
  // old coefficients in place. An empty message means the failure is not reported.
  if (!r.ok) {
    if (!r.message.empty())
      message("Equation error", UserMatEquationParser::messageWithAddress(r, errorReportAddress));
    return 1;
  }
  // A field shows the end of a new text; a coefficient typed with more
  // digits than its field holds shows its start, the sign in view.
  for (int p = 0; p < NUM_COEFFICIENTS; ++p) {
    FXTextField* field = zoneCoefficientFields[zone][p];
    field->setText(r.coefficients[p]);
    field->setCursorPos(0);
    field->makePositionVisible(0);
  }
  return 1;
}

// ---- the plot -----------------------------------------------------------------------------------

long AddMaterial::onCmdPlotDataSet(FXObject*, FXSelector, void*) {
  plotData();
  return 1;
}

void AddMaterial::plotData() {
  int property = UserMatSelection::NO_PROPERTY;
  for (int p = 0; p < NUM_PROPERTIES; ++p)
    if (propertyRadioButtons[p]->getCheck()) property = p;
  const UserMatDataSet::PlotCurve curve = UserMatDataSet::plotCurve(form(), property, dataCheck);
  // A zone message alone does not stop the plot; only a curve that is not ok does.
  if (!curve.zoneMessage.empty()) message("Input error", curve.zoneMessage);
  if (!curve.ok) {
    message("Data error", curve.message);
    return;
  }
  // Used when no shared options were supplied; it is declared before the window so that it
  // outlives it.
  PlotOptions ownOptions;
  PlotOptions* options = plotOptions ? plotOptions : &ownOptions;
  FXString name = FXString(nameText->getText()).trim();
  if (name.empty()) name = "User Material";
  // Keeps the directory of the last plot path but always uses the file name "user_mat".
  const FXString path = FXPath::directory(plotFilePath) + PATHSEPSTRING + "user_mat";
  options->plotFilePath = path;
  // As every plot: the note is the plotted set's own (the editor's has
  // none), not the one the last plot elsewhere left in the options.
  options->plotNote = FXString();
  const int scale = unitsCombos[UserMatUnitsChoice::TEMPERATURE]->getCurrentItem();
  // Only combo items 0 to 3 are accepted; no selection, -1, becomes 0.
  options->temperatureUnits = scale >= 0 && scale < 4 ? scale : 0;
  options->trueStrainAtOnsetOfNecking = NO_NECKING;
  // Coefficients are entered in stored units and x in kelvin; pairs in the chosen units.
  int unitIndices[UserMatUnitsChoice::NUM_SLOTS] = {};
  if (eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA) {
    for (int slot = 0; slot < UserMatUnitsChoice::NUM_SLOTS; ++slot)
      unitIndices[slot] = std::max(0, units.unitIndex(slot));
  } else {
    // Looks up the unit whose factor is 1.0, the stored unit; a negative result becomes 0, and the
    // other entries stay 0.
    unitIndices[property] = std::max(0, UnitsDefinitions().getUnitsIndex(property, 1.0));
  }
  FXString xLabel, yLabel;
  MakePlotImage::getPlotAxisLabels(property, useUnicodeSymbols, unitIndices, "", "", "", xLabel, yLabel);
  std::unique_ptr<PlotWindow> window(new PlotWindow(
      this, curve.x, curve.y, name, "", "", "", eqnType, property, uiColors, false,
      static_cast<ProgramOSTypes::OS_TYPE>(osType), options, nullptr));
  window->setData(useUnicodeSymbols, dataDirectory, xLabel, yLabel);
  window->execute(PLACEMENT_OWNER);
  // Has to follow execute, since the check below looks at the options as the closed window leaves
  // them.
  window->getData(options);
  if (!options->plotFilePath.empty()) plotFilePath = path;
}
