// The Search/Report window: message map and construction.
#include "search/SearchReport.h"

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"

FXDEFMAP(SearchReport) SearchReportMap[] = {
    FXMAPFUNC(SEL_PAINT, 0, SearchReport::onCmdMyPaint),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_SPLITTER, SearchReport::onCmdMyPaint),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_INCLUDE, SearchReport::onCmdPropertyCheck),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_OPTIONAL, SearchReport::onCmdOptionalCheck),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_SAVE_FILE, SearchReport::onCmdWriteFile),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_OPEN_EXCEL_FILE, SearchReport::onCmdOpenExcelFile),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_TEMPERATURE_CONVERTER, SearchReport::onCmdRadeVovurezod),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_ROW_COLORS, SearchReport::onCmdTableRowColors),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_DECIMAL_COMMA, SearchReport::onCmdDecimalComma),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_PROGRAM_OPTION, SearchReport::onCmdCheckedProgramOption),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_GOTO_MATERIAL, SearchReport::onCmdGotoMaterial),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_UNITS, SearchReport::onCmdUnits),
    FXMAPFUNC(SEL_SELECTED, SearchReport::ID_TABLE, SearchReport::onCmdTableSelection),
    FXMAPFUNC(SEL_RIGHTBUTTONPRESS, SearchReport::ID_TABLE, SearchReport::onCmdRightClickTable),
    FXMAPFUNC(SEL_KEYRELEASE, SearchReport::ID_TEMPERATURE_FIELD, SearchReport::onKeyReleaseReportTemperature),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_CLEAR_TABLE, SearchReport::onCmdClearTable),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_CLEAR_SELECTIONS, SearchReport::onCmdClearSelections),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_SEARCH_RADIO, SearchReport::onCmdSearchReportCheck),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_REPORT_RADIO, SearchReport::onCmdSearchReportCheck),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_MATERIAL_TYPE, SearchReport::onCmdIncludeMaterialType),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_ORDER_VALUES, SearchReport::onCmdOrderValues),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_SHOW_COMPOSITION, SearchReport::onCmdDisplayComposition),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_ABOUT, SearchReport::onCmdAboutSearch),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_SELECT_ALL, SearchReport::onCmdSelectAll),
    FXMAPFUNC(SEL_COMMAND, SearchReport::ID_GET_RESULTS, SearchReport::onCmdSearchReportValues),
};

FXIMPLEMENT(SearchReport, FXDialogBox, SearchReportMap, ARRAYNUMBER(SearchReportMap))

namespace {

const int PROPERTY_COLUMNS = 5;
const int LIMIT_COLUMNS = 7;
const int CONDITION_COLUMNS = 10;
const int BUTTON_SPACING = 14;
const int MAX_DECIMALS = 6;
const FXColor SPLITTER_BACK = FXRGB(200, 200, 200);

}  // namespace

SearchReport::SearchReport(FXTopWindow* owner, FXString title, const FXArray<Material>* mats,
                           int tab, int listBox, UIColorsStruct theme,
                           SearchReportOptions* opts, unsigned char, int os)
    : FXDialogBox(owner, "Search/Report", DECOR_ALL, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0),
      materials(mats),
      currentTab(tab),
      currentListBox(listBox),
      colors(theme),
      options(opts),
      osType(os) {
  title.substitute("&&", "&");
  setTitle(FoxCompat::drawableText(title));
  if (owner && owner->getIcon()) setIcon(owner->getIcon());
  FXVerticalFrame* body = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  menuBar = new FXMenuBar(body, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  FXMenuPane* file = new FXMenuPane(this);
  saveFileMenuCommand = new FXMenuCommand(file, "Save file...", nullptr, this, ID_SAVE_FILE);
  saveFileMenuCommand->disable();
  if (osType == 0) new FXMenuCommand(file, "Open Excel file...", nullptr, this, ID_OPEN_EXCEL_FILE);
  new FXMenuSeparator(file);
  new FXMenuCommand(file, "Close", nullptr, this, ID_ACCEPT);
  new FXMenuTitle(menuBar, "File", nullptr, file);
  FXMenuPane* opt = new FXMenuPane(this);
  new FXMenuCommand(opt, "&Units", nullptr, this, ID_UNITS);
  if (osType <= 1) new FXMenuCommand(opt, "Show the temperature converter", nullptr, this, ID_TEMPERATURE_CONVERTER);
  new FXMenuTitle(menuBar, "Options", nullptr, opt);
  FXMenuPane* copy = new FXMenuPane(this);
  new FXMenuCommand(copy, "&Select all", nullptr, this, ID_SELECT_ALL);
  FXMenuCommand* copyCommand = new FXMenuCommand(copy, "&Copy to clipboard");
  new FXMenuTitle(menuBar, "Copy", nullptr, copy);
  FXMenuPane* help = new FXMenuPane(this);
  new FXMenuCommand(help, "&About Search/Report", nullptr, this, ID_ABOUT);
  new FXMenuTitle(menuBar, "Help", nullptr, help);
  menuPanes = {file, opt, copy, help};

  splitter = new FXSplitter(body, this, ID_SPLITTER, SPLITTER_VERTICAL | SPLITTER_TRACKING | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  splitter->setBackColor(SPLITTER_BACK);
  FXVerticalFrame* upper = new FXVerticalFrame(splitter, FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXScrollWindow* scroll = new FXScrollWindow(upper, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  propertyMatrix = new FXMatrix(scroll, PROPERTY_COLUMNS, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  buildPropertyRows(propertyMatrix);
  FXHorizontalFrame* below = new FXHorizontalFrame(upper, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXVerticalFrame* leftColumn = new FXVerticalFrame(below, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  buildConstraints(leftColumn);
  FXGroupBox* format = new FXGroupBox(leftColumn, "Numeric format", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* formatRow = new FXHorizontalFrame(format);
  decimalCommaCheck = new FXCheckButton(formatRow, "Replace decimals with commas", this, ID_DECIMAL_COMMA);
  outputAsDecimalCheck = new FXCheckButton(formatRow, "Output data as decimal", this, ID_PROGRAM_OPTION);
  expansionAsPpmCheck = new FXCheckButton(formatRow, "Expansion values as ppm", this, ID_PROGRAM_OPTION);
  new FXLabel(formatRow, "   Number of decimals");
  numDecimalsListBox = new FXListBox(formatRow, nullptr, 0, FRAME_SUNKEN | FRAME_THICK);
  for (int d = 0; d <= MAX_DECIMALS; ++d) numDecimalsListBox->appendItem(FXString().format("    %d    ", d));
  numDecimalsListBox->setNumVisible(MAX_DECIMALS + 1);
  buildMaterialChecks(below);

  FXVerticalFrame* lower = new FXVerticalFrame(splitter, FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  resultsTable = new FXTable(lower, this, ID_TABLE, TABLE_READONLY | TABLE_COL_SIZABLE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  resultsTable->setTableSize(10, NUM_DATABASE_PROPERTIES);
  resultsTable->setRowHeaderWidth(40);
  resultsTable->setGridColor(FXRGB(0, 0, 0));
  resultsTable->setMarginLeft(10);
  resultsTable->setMarginRight(10);
  copyCommand->setTarget(resultsTable);
  copyCommand->setSelector(FXTable::ID_COPY_SEL);

  FXHorizontalFrame* bottom = new FXHorizontalFrame(body, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, BUTTON_SPACING, 0);
  FXGroupBox* mode = new FXGroupBox(bottom, "Search/Report", GROUPBOX_TITLE_LEFT | FRAME_GROOVE);
  FXHorizontalFrame* radios = new FXHorizontalFrame(mode);
  searchRadio = new FXRadioButton(radios, "Search", this, ID_SEARCH_RADIO);
  reportRadio = new FXRadioButton(radios, "Report", this, ID_REPORT_RADIO);
  FXVerticalFrame* checks = new FXVerticalFrame(bottom, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  multipleValuesCheck = new FXCheckButton(checks, "Report multiple values (single property only)", this, ID_PROGRAM_OPTION);
  multipleValuesCheck->setTipText(
      "If this is checked and only 1 property is selected, the values for\nevery phase/condition "
      "that meets your criteria will be written to the\ntable. Otherwise, only 1 value for a "
      "material will be written.");
  tableRowColorsCheck = new FXCheckButton(checks, "Table row colors follow theme", this, ID_ROW_COLORS);
  showCompositionCheck = new FXCheckButton(checks, "Show material composition", this, ID_SHOW_COMPOSITION);
  windowSizeWarningLabel = new FXLabel(bottom, "Warning, you should\nincrease the height\nof this window");
  windowSizeWarningLabel->hide();
  // The buttons get a line of their own, so a narrow window does not lay them over the checks.
  FXHorizontalFrame* buttons = new FXHorizontalFrame(body, LAYOUT_RIGHT | PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 4, 4, 0, 4, BUTTON_SPACING, 0);
  new FXButton(buttons, "Get results", nullptr, this, ID_GET_RESULTS);
  orderValuesButton = new FXButton(buttons, "Order values\n", nullptr, this, ID_ORDER_VALUES);
  gotoMaterialButton = new FXButton(buttons, "Go to material", nullptr, this, ID_GOTO_MATERIAL);
  new FXButton(buttons, "Clear table", nullptr, this, ID_CLEAR_TABLE);
  new FXButton(buttons, " Clear selections ", nullptr, this, ID_CLEAR_SELECTIONS);
  new FXButton(buttons, "Close", nullptr, this, ID_ACCEPT);
  boldFont = Utilities_voru::getBoldFont(getApp());
  orderValuesButton->disable();
  setOrderValuesBtnLabel(true);
}

SearchReport::~SearchReport() {
  cleanUpPopUpPane();
  for (FXMenuPane* p : menuPanes) delete p;
  delete highlighter;
  delete boldFont;
}

void SearchReport::addPropertyRow(FXComposite* matrix, const FXString& caption, int index) {
  FXGroupBox* g = new FXGroupBox(matrix, caption, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* row = new FXHorizontalFrame(g, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXCheckButton* include = new FXCheckButton(row, "include", this, ID_INCLUDE);
  if (index < NUM_DATABASE_PROPERTIES)
    include->setTipText(FXString().format(
        "Property symbol: %s", DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, index).text()));
  FXCheckButton* optional = new FXCheckButton(row, "optional", this, ID_OPTIONAL);
  FXTextField* lo = new FXTextField(row, LIMIT_COLUMNS, this, ID_LOWER_LIMIT, TEXTFIELD_REAL | JUSTIFY_CENTER_X | FRAME_SUNKEN | FRAME_THICK);
  lo->setTipText("lower search limit");
  FXTextField* hi = new FXTextField(row, LIMIT_COLUMNS, this, ID_UPPER_LIMIT, TEXTFIELD_REAL | JUSTIFY_CENTER_X | FRAME_SUNKEN | FRAME_THICK);
  hi->setTipText("upper search limit");
  propertyGroupBoxes.push_back(g);
  includeChecks.push_back(include);
  optionalChecks.push_back(optional);
  lowerLimitFields.push_back(lo);
  upperLimitFields.push_back(hi);
}

void SearchReport::buildPropertyRows(FXComposite* matrix) {
  // Rows are indexed by property id but laid out in the display order.
  std::vector<int> slotOf(NUM_DATABASE_PROPERTIES);
  for (int k = 0; k < NUM_DATABASE_PROPERTIES; ++k) {
    const int id = DefinePropNames::propertyOrderInUI[k];
    slotOf[id] = k;
    addPropertyRow(matrix, DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, id), id);
  }
  // The rows were made in display order; put the widgets back in id order.
  auto reorder = [&](auto& v) {
    auto copy = v;
    for (int id = 0; id < NUM_DATABASE_PROPERTIES; ++id) v[id] = copy[slotOf[id]];
  };
  reorder(propertyGroupBoxes);
  reorder(includeChecks);
  reorder(optionalChecks);
  reorder(lowerLimitFields);
  reorder(upperLimitFields);
  for (int id = 0; id < NUM_DATABASE_PROPERTIES; ++id) {
    includeChecks[id]->setTipText(FXString().format(
        "Property symbol: %s", DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, id).text()));
    disableProperty(id);
  }
}

void SearchReport::buildConstraints(FXComposite* parent) {
  FXGroupBox* g = new FXGroupBox(parent, "Search/Report constraints", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto field = [&](FXComposite* row, const FXString& label, FXuint style, FXSelector id = 0) {
    if (!label.empty()) new FXLabel(row, label);
    return new FXTextField(row, CONDITION_COLUMNS, id ? this : nullptr, id, style | JUSTIFY_CENTER_X | FRAME_SUNKEN | FRAME_THICK);
  };
  const FXString unitB = UnitsDefinitions::getUnitLabel(23, unitIndexByProperty);
  const FXString unitH = UnitsDefinitions::getUnitLabel(31, unitIndexByProperty);
  FXHorizontalFrame* r1 = new FXHorizontalFrame(g);
  temperatureLabel = new FXLabel(r1, "Temperature");
  temperatureField = field(r1, "", TEXTFIELD_REAL, ID_TEMPERATURE_FIELD);
  new FXLabel(r1, "    ");
  temperatureRangeLabel = new FXLabel(r1, "Temperature range");
  temperatureRangeField = field(r1, "", TEXTFIELD_INTEGER);
  temperatureRangeField->setTipText("Enter a value greater than 0, data at temperatures within +/- of this value will be returned.");
  new FXLabel(r1, "    ");
  timeField = field(r1, "Time (h) ", TEXTFIELD_REAL);
  new FXLabel(r1, "    ");
  cyclesField = field(r1, "Cycles ", TEXTFIELD_REAL);
  FXHorizontalFrame* r2 = new FXHorizontalFrame(g);
  magneticFluxField = field(r2, FXString().format("Magnetic flux - B (%s) ", unitB.text()), TEXTFIELD_REAL);
  new FXLabel(r2, "    ");
  magneticFieldField = field(r2, FXString().format("Magnetic field - H (%s) ", unitH.text()), TEXTFIELD_REAL);
  new FXLabel(r2, "    ");
  shearRateField = field(r2, "Shear rate (1/s) ", TEXTFIELD_REAL);
  new FXLabel(r2, "    ");
  FXHorizontalFrame* r3 = new FXHorizontalFrame(g);
  creepRateField = field(r3, "Creep rate (1/s) ", TEXTFIELD_REAL);
  frequencyField = field(r3, "Frequency (Hz) ", TEXTFIELD_REAL);
  new FXLabel(r3, "    ");
  wavelengthField = field(r3, "Wavelength (nm) ", TEXTFIELD_REAL);
  new FXLabel(r3, "    ");
  wavelengthRangeField = field(r3, "Wavelength range (nm) ", TEXTFIELD_REAL);
}

void SearchReport::buildMaterialChecks(FXComposite* parent) {
  FXGroupBox* g = new FXGroupBox(parent, "Materials to include", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto check = [&](FXComposite* p, int i) {
    const FXString caption = i == 0 ? FXString("Current list only ()") : FXString(SearchReportRanges::caption(i));
    materialTypeChecks[i] = new FXCheckButton(p, caption, this, ID_MATERIAL_TYPE);
  };
  check(g, 0);
  check(g, 1);
  FXHorizontalFrame* side = new FXHorizontalFrame(g, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* left = new FXMatrix(side, 2, MATRIX_BY_COLUMNS);
  for (int i : {2, 3, 17, 4, 8, 9, 13, 12}) check(left, i);
  FXVerticalFrame* right = new FXVerticalFrame(side, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* rightGrid = new FXMatrix(right, 2, MATRIX_BY_COLUMNS);
  for (int i : {14, 10, 5, 6, 11, 7}) check(rightGrid, i);
  check(right, 16);
  check(g, 15);
}

long SearchReport::onCmdMyPaint(FXObject* sender, FXSelector sel, void* ptr) {
  const long painted = FXSELTYPE(sel) == SEL_PAINT ? FXDialogBox::onPaint(sender, sel, ptr) : 1;
  // A table lower than this shows no row: the window asks to be made taller.
  const int LOWEST_USEFUL_TABLE = 31;
  if (resultsTable->getHeight() < LOWEST_USEFUL_TABLE) windowSizeWarningLabel->show();
  else windowSizeWarningLabel->hide();
  return painted;
}

void SearchReport::message(const char* title, const FXString& text) {
  Utilities_voru::ThemedMessageBox(this, colors, title, text);
}
