// The spreadsheet cell dialog: cells, F4 key, symbols and the checks before OK.
#include "dialogs/ExcelCellDialog.h"

#include <fxkeys.h>

#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "dialogs/ExcelCellReference.h"
#include "dialogs/SelectionHighlighter.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/LimitedTextField.h"
#include "base/Utilities_zrk1.h"

// clang-format off
FXDEFMAP(ExcelCellDialog) ExcelCellDialogMap[] = {
    FXMAPFUNC(SEL_LEFTBUTTONPRESS, ExcelCellDialog::ID_CELL_FIELD, ExcelCellDialog::onFocusIn),
    FXMAPFUNC(SEL_KEYPRESS, ExcelCellDialog::ID_CELL_FIELD, ExcelCellDialog::onCmdKeyPress),
    FXMAPFUNC(SEL_KEYRELEASE, ExcelCellDialog::ID_CELL_FIELD, ExcelCellDialog::onCmdReturnKey),
    FXMAPFUNC(SEL_RIGHTBUTTONPRESS, ExcelCellDialog::ID_CELL_FIELD, ExcelCellDialog::onCmdTextFieldRightClick),
    FXMAPFUNC(SEL_COMMAND, ExcelCellDialog::ID_SYMBOL_RADIO, ExcelCellDialog::onCmdRadioButtonOptions),
    FXMAPFUNC(SEL_COMMAND, ExcelCellDialog::ID_OK, ExcelCellDialog::onCmdVerifyValue),
    FXMAPFUNC(SEL_COMMAND, ExcelCellDialog::ID_ADJACENT_COLUMNS, ExcelCellDialog::onCmdAdjacentColumns),
    FXMAPFUNC(SEL_COMMAND, ExcelCellDialog::ID_CANCEL_DIALOG, ExcelCellDialog::onCmdCancel),
};
// clang-format on

FXIMPLEMENT(ExcelCellDialog, FXDialogBox, ExcelCellDialogMap, ARRAYNUMBER(ExcelCellDialogMap))

namespace {

const int CELL_CHARACTERS = 10;
const FXColor INVALID_FIELD_COLOR = FXRGB(255, 0, 0);
const FXuint GROUP_STYLE = GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y;
const FXuint BUTTON_STYLE = BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;

}  // namespace

ExcelCellDialog::ExcelCellDialog(FXTopWindow* owner, EquationTypeEnums::EquationFitTypes equationType,
                                 int property, UIColorsStruct themeColors, ExcelOptions* record,
                                 bool twoCellMode)
    : FXDialogBox(owner, "Excel cell warning", DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 4, 4, 4, 4,
                  4, 4),
      options(record), twoCells(twoCellMode), colors(themeColors) {
  if (owner && owner->getIcon()) setIcon(owner->getIcon());
  FXString names[2];
  if (twoCells) {
    names[0] = "time";
    names[1] = "temperature";
  } else {
    names[0] = equationType == EquationTypeEnums::LMP
                   ? FXString("LMP")
                   : DefinePropNames::propName(DefinePropNames::X_AXIS_NAME, property);
  }
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0,
                                               0, 0, 0, 4, 6);
  FXHorizontalFrame* cells = new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int i = 0; i < (twoCells ? 2 : 1); ++i) {
    FXGroupBox* group = new FXGroupBox(cells, "Cell for the \"" + names[i] + "\"", GROUP_STYLE);
    cellFields[i] = new LimitedTextField(group, CELL_CHARACTERS, CELL_CHARACTERS, this, ID_CELL_FIELD,
                                         FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_X);
    cellFields[i]->setJustify(JUSTIFY_CENTER_X);  // the constructor cannot centre
  }
  if (twoCells) {
    FXString caption;
    caption.format("Make the %s column next to the %s column", names[1].text(), names[0].text());
    adjacentCheck = new FXCheckButton(frame, caption, this, ID_ADJACENT_COLUMNS);
  }
  FXHorizontalFrame* symbols = new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXGroupBox* decimal = new FXGroupBox(symbols, "Decimal symbol", GROUP_STYLE);
  decimalRadios[0] = new FXRadioButton(decimal, ". (standard in US)", this, ID_SYMBOL_RADIO);
  decimalRadios[1] = new FXRadioButton(decimal, ", (standard outside US)", this, ID_SYMBOL_RADIO);
  FXGroupBox* list = new FXGroupBox(symbols, "List symbol", GROUP_STYLE);
  listRadios[0] = new FXRadioButton(list, ", (standard in US)", this, ID_SYMBOL_RADIO);
  listRadios[1] = new FXRadioButton(list, "; (standard outside US)", this, ID_SYMBOL_RADIO);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(frame, LAYOUT_CENTER_X, 0, 0, 0, 0, 0, 0, 0, 0, 20);
  okButton = new FXButton(buttons, "OK", nullptr, this, ID_OK, BUTTON_STYLE | BUTTON_INITIAL | BUTTON_DEFAULT,
                          0, 0, 120, 30);
  new FXButton(buttons, "Cancel", nullptr, this, ID_CANCEL_DIALOG, BUTTON_STYLE, 0, 0, 120, 30);
  ChangeWidgetColors::changeWidgetColors(this, colors);
  highlighter = new SelectionHighlighter(getApp());
  okButton->setFocus();
}

ExcelCellDialog::~ExcelCellDialog() {
  cleanUpPopUpPane();
  delete highlighter;
}

FXString ExcelCellDialog::trimmedText(int field) const {
  FXString text = cellFields[field]->getText();
  text.trim();
  return text;
}

int ExcelCellDialog::fieldOf(FXObject* sender) const { return sender == cellFields[1] ? 1 : 0; }

void ExcelCellDialog::setData(bool useColors, bool useBoldFont) {
  options->column_for_excel_str.trim();
  cellFields[0]->setText(options->column_for_excel_str);
  if (twoCells) {
    options->column_for_excel_2_str.trim();
    cellFields[1]->setText(options->column_for_excel_2_str);
    setAdjacentColumns();
  }
  highlighter->configure(useColors, useBoldFont, colors.windowBackgroundColor,
                         colors.highlight_color);
  setRadioButtons();
}

void ExcelCellDialog::getData(ExcelOptions* record) {
  options = record;
  options->column_for_excel_str = ExcelCellReference::normalized(cellFields[0]->getText());
  if (twoCells)
    options->column_for_excel_2_str = ExcelCellReference::normalized(cellFields[1]->getText());
}

void ExcelCellDialog::setRadioButtons() {
  if (options->excelDecimalSymbol != 1) options->excelDecimalSymbol = 0;
  if (options->excelSeparator != 1) options->excelSeparator = 0;
  decimalRadios[0]->setCheck(options->excelDecimalSymbol == 0);
  decimalRadios[1]->setCheck(options->excelDecimalSymbol == 1);
  listRadios[0]->setCheck(options->excelSeparator == 0);
  listRadios[1]->setCheck(options->excelSeparator == 1);
  updateHighlightSelections();
}

void ExcelCellDialog::setAdjacentColumns() {
  if (!twoCells) return;
  adjacentCheck->setCheck(options->adjacentColumnsForLPM_timeTemp);
  if (options->adjacentColumnsForLPM_timeTemp)
    cellFields[1]->disable();
  else
    cellFields[1]->enable();
}

void ExcelCellDialog::updateHighlightSelections() {
  highlighter->apply(this);
}

void ExcelCellDialog::markInvalid(FXTextField* field) {
  field->setBackColor(INVALID_FIELD_COLOR);
  field->setFocus();
}

void ExcelCellDialog::showError(const FXString& text) {
  Utilities_voru::ThemedMessageBox(this, colors, "Excel error", text);
}

bool ExcelCellDialog::checkExcelColumns(const FXString& firstCell) {
  if (!Utilities_zrk1::isValidExcelCell(firstCell)) {
    markInvalid(cellFields[0]);
    return false;
  }
  cellFields[0]->setBackColor(colors.widgetBackgroundColor);
  if (!twoCells) return true;
  cellFields[1]->setBackColor(colors.widgetBackgroundColor);
  if (adjacentCheck->getCheck()) {
    cellFields[1]->setText(ExcelCellReference::nextColumn(firstCell));
    return true;
  }
  const FXString secondCell = trimmedText(1);
  if (!Utilities_zrk1::isValidExcelCell(secondCell)) {
    markInvalid(cellFields[1]);
    return false;
  }
  if (ExcelCellReference::normalized(firstCell) == ExcelCellReference::normalized(secondCell)) {
    cellFields[0]->setBackColor(INVALID_FIELD_COLOR);
    cellFields[1]->setBackColor(INVALID_FIELD_COLOR);
    showError("The cells are the same. They must be different. (1)");
    cellFields[0]->setFocus();
    return false;
  }
  return true;
}

bool ExcelCellDialog::checkExcelSymbols() {
  if (options->excelSeparator == 0 && options->excelDecimalSymbol == 1) {
    showError("The symbols are the same. They must be different. (0)");
    return false;
  }
  return true;
}

void ExcelCellDialog::handleF4KeyForExcel(int field) {
  const FXString text = cellFields[field]->getText();
  if (!Utilities_zrk1::isValidExcelCell(text)) return;
  const FXString cycled = ExcelCellReference::cycleDollarSigns(text, f4Presses[field]);
  cellFields[field]->setText(cycled);
  if (field == 0 && twoCells && adjacentCheck->getCheck()) {
    cellFields[1]->setText(ExcelCellReference::nextColumn(cycled));
    cellFields[1]->setBackColor(colors.widgetBackgroundColor);
  }
}

// ---- handlers ---------------------------------------------------------------------------------

long ExcelCellDialog::onFocusIn(FXObject* sender, FXSelector, void*) {
  f4Presses[0] = f4Presses[1] = 0;
  const int field = fieldOf(sender);
  f4Presses[field] = ExcelCellReference::pressesForForm(cellFields[field]->getText());
  return 0;  // the field takes the click as usual
}

long ExcelCellDialog::onCmdKeyPress(FXObject* sender, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  if (!event || event->code != KEY_F4) return 0;
  const int field = fieldOf(sender);
  ++f4Presses[field];
  handleF4KeyForExcel(field);
  return 1;
}

// Return and the keypad's Enter differ only in bit 7 of the key code.
long ExcelCellDialog::onCmdReturnKey(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  if (event && (event->code & ~0x80) == KEY_Return &&
      (!twoCells || adjacentCheck->getCheck()))
    onCmdVerifyValue(this, FXSEL(SEL_COMMAND, ID_OK), nullptr);
  return 1;
}

long ExcelCellDialog::onCmdTextFieldRightClick(FXObject* sender, FXSelector, void* ptr) {
  FXTextField* field = cellFields[fieldOf(sender)];
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  cleanUpPopUpPane();
  popUpPane = new FXMenuPane(this);
  new FXMenuCommand(popUpPane, "Paste", nullptr, field, FXTextField::ID_PASTE_SEL);
  new FXMenuCommand(popUpPane, "Clear", nullptr, field, FXTextField::ID_DELETE_ALL);
  new FXMenuSeparator(popUpPane);
  new FXMenuCommand(popUpPane, "Dismiss");
  ChangeWidgetColors::changeWidgetColors(popUpPane, colors);
  popUpPane->create();
  popUpPane->popup(nullptr, event ? event->root_x : 0, event ? event->root_y : 0);
  getApp()->runModalWhileShown(popUpPane);
  return 1;
}

void ExcelCellDialog::cleanUpPopUpPane() {
  delete popUpPane;
  popUpPane = nullptr;
}

long ExcelCellDialog::onCmdRadioButtonOptions(FXObject* sender, FXSelector, void*) {
  if (sender == decimalRadios[0]) options->excelDecimalSymbol = 0;
  if (sender == decimalRadios[1]) options->excelDecimalSymbol = 1;
  if (sender == listRadios[0]) options->excelSeparator = 0;
  if (sender == listRadios[1]) options->excelSeparator = 1;
  setRadioButtons();
  return 1;
}

long ExcelCellDialog::onCmdVerifyValue(FXObject*, FXSelector, void*) {
  if (checkExcelColumns(trimmedText(0)) && checkExcelSymbols())
    handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

long ExcelCellDialog::onCmdAdjacentColumns(FXObject*, FXSelector, void*) {
  options->adjacentColumnsForLPM_timeTemp = adjacentCheck->getCheck() == TRUE;
  setAdjacentColumns();
  checkExcelColumns(trimmedText(0));
  updateHighlightSelections();
  return 1;
}

long ExcelCellDialog::onCmdCancel(FXObject*, FXSelector, void*) {
  handle(this, FXSEL(SEL_COMMAND, ID_CANCEL), nullptr);
  return 1;
}
