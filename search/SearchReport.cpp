// The Search/Report window: message map and construction.
#include "search/SearchReport.h"

#include <algorithm>

#include "base/TypedNumber.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "search/SearchReportIcons.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/MenuButtonWin10Style.h"
#include "widgets/MenuTitleWin10Style.h"
#include "widgets/RowScrollWindow.h"
#include "widgets/WidgetIcons.h"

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
    FXMAPFUNC(SEL_CHANGED, SearchReport::ID_TEMPERATURE_FIELD, SearchReport::onChangedQueryNumber),
    FXMAPFUNC(SEL_CHANGED, SearchReport::ID_CONVERTED_CONDITION, SearchReport::onChangedQueryNumber),
    FXMAPFUNC(SEL_CHANGED, SearchReport::ID_LOWER_LIMIT, SearchReport::onChangedQueryNumber),
    FXMAPFUNC(SEL_CHANGED, SearchReport::ID_UPPER_LIMIT, SearchReport::onChangedQueryNumber),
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
const int CONDITION_COLUMNS = 10;
const int BUTTON_SPACING = 14;
const int GROUP_SPACING = 2;  ///< between and inside the property groups
const int MAX_DECIMALS = 6;
const FXColor SPLITTER_BACK = FXRGB(200, 200, 200);
/// The rows of results below the table's titles row the window keeps in
/// view when it opens, and the fewest it keeps when made shorter; the grid
/// of property groups keeps a row, the conditions scrolling where the
/// window is too low for them besides.
const int RESULT_ROWS_AT_OPENING = 6;
const int FEWEST_RESULT_ROWS = 1;
const int PROPERTY_ROWS_KEPT = 1;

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
  const unsigned char* const pictures[NUM_ICONS] = {
      SearchReportIcons::WINDOW, SearchReportIcons::TEMPERATURE_CONVERTER, SearchReportIcons::UNITS,
      SearchReportIcons::SAVE, SearchReportIcons::ABOUT, SearchReportIcons::COPY,
      SearchReportIcons::OPEN_SPREADSHEET, SearchReportIcons::SORT_ASCENDING,
      SearchReportIcons::SORT_DESCENDING};
  for (int i = 0; i < NUM_ICONS; ++i) icons[i] = WidgetIcons::make(getApp(), pictures[i]);
  setIcon(icons[ICON_WINDOW]);
  FXVerticalFrame* body = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  buildMenus(body);
  buildToolBar(body);
  splitter = new FXSplitter(body, this, ID_SPLITTER, SPLITTER_VERTICAL | SPLITTER_TRACKING | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  splitter->setBackColor(SPLITTER_BACK);
  buildQueryPane(splitter);
  buildResultsTable(splitter);
  buildBottomRows(body);
  boldFont = Utilities_voru::getBoldFont(getApp());
  orderValuesButton->disable();
  setOrderButtonIcon();
  setOrderValuesBtnLabel(true);
}

SearchReport::~SearchReport() {
  cleanUpPopUpPane();
  for (FXMenuPane* p : menuPanes) delete p;
  // The tool bar lives in the dock site or, once dragged out, in its shell.
  delete toolBar;
  delete dockSite;
  delete toolBarShell;
  delete highlighter;
  delete boldFont;
  for (FXIcon* icon : icons) delete icon;
}

void SearchReport::buildMenus(FXComposite* parent) {
  menuBar = new FXMenuBar(parent, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  FXMenuPane* file = new FXMenuPane(this);
  saveFileMenuCommand = new FXMenuCommand(file, "Save file...", icons[ICON_SAVE], this, ID_SAVE_FILE);
  saveFileMenuCommand->disable();
  if (osType == 0)
    new FXMenuCommand(file, "Open Excel file...", icons[ICON_OPEN_SPREADSHEET], this, ID_OPEN_EXCEL_FILE);
  new FXMenuSeparator(file);
  new FXMenuCommand(file, "Close", nullptr, this, ID_ACCEPT);
  new MenuTitleWin10Style(menuBar, "File", nullptr, file);
  FXMenuPane* opt = new FXMenuPane(this);
  if (osType == 0) new FXMenuCommand(opt, "&Units...\tCtl-U", icons[ICON_UNITS], this, ID_UNITS);
  else new FXMenuCommand(opt, "&Units", nullptr, this, ID_UNITS);
  if (osType <= 1)
    new FXMenuCommand(opt, "Show the temperature converter", icons[ICON_TEMPERATURE_CONVERTER], this,
                      ID_TEMPERATURE_CONVERTER);
  new MenuTitleWin10Style(menuBar, "Options", nullptr, opt);
  FXMenuPane* copy = new FXMenuPane(this);
  new FXMenuCommand(copy, osType == 0 ? "&Select all\tCtl-S" : "&Select all", nullptr, this, ID_SELECT_ALL);
  // Filled in once the table exists: the table copies its own selection.
  copyCommand = new FXMenuCommand(copy, osType == 0 ? "&Copy to clipboard\tCtl-C" : "&Copy to clipboard",
                                  icons[ICON_COPY]);
  new MenuTitleWin10Style(menuBar, "Copy", nullptr, copy);
  FXMenuPane* help = new FXMenuPane(this);
  new FXMenuCommand(help, osType == 0 ? "&About Search/Report\tCtl-A" : "&About Search/Report",
                    icons[ICON_ABOUT], this, ID_ABOUT);
  new MenuTitleWin10Style(menuBar, "Help", nullptr, help);
  menuPanes = {file, opt, copy, help};
}

void SearchReport::buildToolBar(FXComposite* parent) {
  toolBarShell = new FXToolBarShell(this, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 4, 4);
  dockSite = new FXDockSite(parent, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  toolBar = new FXToolBar(dockSite, toolBarShell, LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | LAYOUT_FILL_X,
                          0, 0, 0, 0, 3, 3, 2, 2, 4, 4);
  new FXToolBarGrip(toolBar, toolBar, FXToolBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  const FXuint style = BUTTON_TOOLBAR | FRAME_RAISED;
  // On this platform the tool bar is the only way to "Open Excel file...".
  new MenuButtonWin10Style(toolBar, "\tOpen Excel file...", icons[ICON_OPEN_SPREADSHEET], this,
                           ID_OPEN_EXCEL_FILE, style, 0, 0, 0, 0, 6, 6, 6, 6);
  new MenuButtonWin10Style(toolBar, "\tUnits", icons[ICON_UNITS], this, ID_UNITS, style, 0, 0, 0, 0, 6, 6, 6, 6);
  if (osType <= 1)
    new MenuButtonWin10Style(toolBar, "\tTemperature converter", icons[ICON_TEMPERATURE_CONVERTER], this,
                             ID_TEMPERATURE_CONVERTER, style, 0, 0, 0, 0, 6, 6, 6, 6);
}

int SearchReport::tableRowHeight() const {
  const int TEXT_PADDING = 8;
  return getApp()->getNormalFont()->getTextHeight("0") + TEXT_PADDING;
}

int SearchReport::propertyRowPitch() const {
  return propertyGroupBoxes[0]->getDefaultHeight() + propertyMatrix->getVSpacing();
}

int SearchReport::queryPaneHeight() const {
  // Its frame, the conditions and classes, and the grid's scroll bar where
  // it shows, as the pane lays them out: what it needs however low a split
  // kept elsewhere left it.
  FXVerticalFrame* pane = static_cast<FXVerticalFrame*>(propertyScroll->getParent());
  FXScrollBar* bar = propertyScroll->horizontalScrollBar();
  return 2 * pane->getBorderWidth() + pane->getPadTop() + pane->getPadBottom() + pane->getVSpacing() +
         conditionsScroll->getDefaultHeight() + (bar->shown() ? bar->getDefaultHeight() : 0);
}

void SearchReport::layout() {
  // A wheel notch or an arrow click moves the grid by rows of groups.
  propertyScroll->setRowHeight(propertyRowPitch());
  for (RowScrollWindow* sideways : {conditionsScroll, optionsScroll})
    sideways->setRowHeight(temperatureField->getDefaultHeight());
  fitButtonRow();
  FXDialogBox::layout();
  // The rows that scroll sideways asked for their height at the width they
  // had: at a new width they ask again, with or without their scroll bar.
  if (getWidth() != laidOutWidth) {
    for (RowScrollWindow* sideways : {conditionsScroll, optionsScroll}) sideways->recalc();
    FXDialogBox::layout();
  }
  // The split at the opening, whatever was stored, and again when the window
  // is made shorter (the table had been left no room); a drag of the
  // splitter stays as the user left it.
  bool moved = false;
  if (splitToCheck) moved = keepRowsInView(RESULT_ROWS_AT_OPENING, true);
  else if (getHeight() < laidOutHeight) moved = keepRowsInView(FEWEST_RESULT_ROWS, false);
  splitToCheck = false;
  laidOutWidth = getWidth();
  laidOutHeight = getHeight();
  if (moved) FXDialogBox::layout();
  if (fitConditions()) FXDialogBox::layout();
}

void SearchReport::fitButtonRow() {
  // At a large font six buttons of the widest one's width are wider than
  // a narrow window, and the first of them, "Get results", left it; each
  // at its own width they fit.
  FXHorizontalFrame* line = static_cast<FXHorizontalFrame*>(buttonRow->getParent());
  int room = getWidth() - getPadLeft() - getPadRight() - line->getPadLeft() - line->getPadRight();
  if (windowSizeWarningLabel->shown()) room -= windowSizeWarningLabel->getDefaultWidth() + line->getHSpacing();
  buttonRow->setPackingHints(PACK_UNIFORM_WIDTH);
  if (buttonRow->getDefaultWidth() > room) buttonRow->setPackingHints(0);
}

bool SearchReport::keepRowsInView(int resultRows, bool opening) {
  // The table's frame, as it lays it out: the pane may be left no room yet.
  FXVerticalFrame* frame = static_cast<FXVerticalFrame*>(resultsTable->getParent());
  const int frames = 2 * frame->getBorderWidth() + frame->getPadTop() + frame->getPadBottom();
  auto table = [&](int results) {
    return frames + resultsTable->getColumnHeaderHeight() + (1 + results) * tableRowHeight() +
           resultsTable->horizontalScrollBar()->getDefaultHeight();
  };
  const int query = queryPaneHeight() + PROPERTY_ROWS_KEPT * propertyRowPitch();
  const int panes = splitter->getHeight() - splitter->getBarSize();
  // The upper pane keeps half the height, its conditions and classes and a
  // row of groups; the table has the rest, or as much as it asks for.
  int upper = std::min(splitter->getSplit(0), std::max({panes / 2, query, panes - table(resultRows)}));
  // A split kept at another font or size that left the grid no row grows
  // to it when the window opens.
  if (opening) upper = std::max(upper, query);
  // The table keeps its titles and a result: where the pane would leave it
  // less, the conditions scroll instead (fitConditions).
  upper = std::min(upper, std::max(query - conditionsScroll->getDefaultHeight(), panes - table(FEWEST_RESULT_ROWS)));
  if (upper == splitter->getSplit(0)) return false;
  splitter->setSplit(0, upper);
  return true;
}

bool SearchReport::fitConditions() {
  const int asked = conditionsScroll->getDefaultHeight();
  const int room = splitter->getSplit(0) - (queryPaneHeight() - asked) - PROPERTY_ROWS_KEPT * propertyRowPitch();
  const bool scrolls = room < asked;
  const FXuint hints = scrolls ? LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT : LAYOUT_FILL_X;
  const int height = scrolls ? std::max(room, 0) : conditionsScroll->getHeight();
  if (conditionsScroll->getLayoutHints() == hints && conditionsScroll->getHeight() == height) return false;
  conditionsScroll->setLayoutHints(hints);
  if (scrolls) conditionsScroll->setHeight(height);
  return true;
}

void SearchReport::buildQueryPane(FXComposite* parent) {
  FXVerticalFrame* upper = new FXVerticalFrame(parent, FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  propertyScroll = new RowScrollWindow(upper, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Groups packed closely: more rows of them show above the conditions.
  propertyMatrix = new FXMatrix(propertyScroll, PROPERTY_COLUMNS, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0,
                                GROUP_SPACING, GROUP_SPACING, GROUP_SPACING, GROUP_SPACING, GROUP_SPACING,
                                GROUP_SPACING);
  buildPropertyRows(propertyMatrix);
  // The conditions beside the classes, in label and field columns narrow
  // enough for the window's default width; a narrower window scrolls them
  // sideways.
  conditionsScroll = new RowScrollWindow(upper, LAYOUT_FILL_X);
  conditionsScroll->setAsksForContentHeight(true);
  FXHorizontalFrame* below = new FXHorizontalFrame(conditionsScroll, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  buildConstraints(below);
  buildMaterialChecks(below);
}

void SearchReport::buildResultsTable(FXComposite* parent) {
  FXVerticalFrame* lower = new FXVerticalFrame(parent, FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  resultsTable = new FXTable(lower, this, ID_TABLE, TABLE_READONLY | TABLE_COL_SIZABLE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  resultsTable->setDefRowHeight(tableRowHeight());
  resultsTable->setColumnHeaderHeight(tableRowHeight());
  resultsTable->setTableSize(10, NUM_DATABASE_PROPERTIES);
  numberRows();
  resultsTable->setRowHeaderWidth(40);
  resultsTable->setGridColor(FXRGB(0, 0, 0));
  resultsTable->setMarginLeft(10);
  resultsTable->setMarginRight(10);
  copyCommand->setTarget(resultsTable);
  copyCommand->setSelector(FXTable::ID_COPY_SEL);
}

void SearchReport::buildNumericFormat(FXComposite* parent) {
  FXGroupBox* format = new FXGroupBox(parent, "Numeric format", GROUPBOX_TITLE_LEFT | FRAME_GROOVE);
  FXMatrix* formatRows = new FXMatrix(format, 2, MATRIX_BY_COLUMNS, 0, 0, 0, 0, 0, 0, 0, 0, BUTTON_SPACING, 0);
  decimalCommaCheck = new FXCheckButton(formatRows, "Replace decimals with commas", this, ID_DECIMAL_COMMA);
  outputAsDecimalCheck = new FXCheckButton(formatRows, "Output data as decimal", this, ID_PROGRAM_OPTION);
  expansionAsPpmCheck = new FXCheckButton(formatRows, "Expansion values as ppm", this, ID_PROGRAM_OPTION);
  FXHorizontalFrame* decimals = new FXHorizontalFrame(formatRows, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(decimals, "Number of decimals", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
  numDecimalsListBox = new FXListBox(decimals, nullptr, 0, FRAME_SUNKEN | FRAME_THICK);
  for (int d = 0; d <= MAX_DECIMALS; ++d) numDecimalsListBox->appendItem(FXString().format("    %d    ", d));
  numDecimalsListBox->setNumVisible(MAX_DECIMALS + 1);
}

void SearchReport::buildBottomRows(FXComposite* parent) {
  // How the results are found and shown, under the table; a narrower
  // window than the default scrolls them sideways.
  optionsScroll = new RowScrollWindow(parent, LAYOUT_FILL_X);
  optionsScroll->setAsksForContentHeight(true);
  FXHorizontalFrame* bottom =
      new FXHorizontalFrame(optionsScroll, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, BUTTON_SPACING, 0);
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
  buildNumericFormat(bottom);
  // The buttons get a line of their own, so a narrow window does not lay
  // them over the checks; the height warning stands at its left.
  FXHorizontalFrame* line = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 0, 4, BUTTON_SPACING, 0);
  windowSizeWarningLabel = new FXLabel(line, "Warning, you should\nincrease the height\nof this window");
  windowSizeWarningLabel->hide();
  FXHorizontalFrame* buttons = new FXHorizontalFrame(line, LAYOUT_RIGHT | PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 0, 0, BUTTON_SPACING, 0);
  buttonRow = buttons;
  new FXButton(buttons, "Get results", nullptr, this, ID_GET_RESULTS);
  orderValuesButton = new FXButton(buttons, "Order values\n", nullptr, this, ID_ORDER_VALUES);
  gotoMaterialButton = new FXButton(buttons, "Go to material", nullptr, this, ID_GOTO_MATERIAL);
  new FXButton(buttons, "Clear table", nullptr, this, ID_CLEAR_TABLE);
  new FXButton(buttons, " Clear selections ", nullptr, this, ID_CLEAR_SELECTIONS);
  new FXButton(buttons, "Close", nullptr, this, ID_ACCEPT);
}

void SearchReport::addPropertyRow(FXComposite* matrix, const FXString& caption, int index) {
  FXGroupBox* g = new FXGroupBox(matrix, caption, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X, 0, 0, 0, 0,
                                 DEFAULT_SPACING, DEFAULT_SPACING, 0, GROUP_SPACING, 0, 0);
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
  // Two label and field pairs a row: a condition beside its partner.
  FXMatrix* m = new FXMatrix(g, 4, MATRIX_BY_COLUMNS, 0, 0, 0, 0, DEFAULT_SPACING, DEFAULT_SPACING,
                             DEFAULT_SPACING, DEFAULT_SPACING, BUTTON_SPACING, 2);
  auto label = [&](const FXString& text) { return new FXLabel(m, text, nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y); };
  auto field = [&](FXuint style, FXSelector id = 0) {
    return new FXTextField(m, CONDITION_COLUMNS, id ? this : nullptr, id,
                           style | JUSTIFY_CENTER_X | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  };
  temperatureLabel = label("Temperature");
  temperatureField = field(TEXTFIELD_REAL, ID_TEMPERATURE_FIELD);
  temperatureRangeLabel = label("Temperature range");
  temperatureRangeField = field(TypedNumber::INTEGER_FIELD_STYLE, ID_CONVERTED_CONDITION);
  temperatureRangeField->setTipText("Enter a value greater than 0, data at temperatures within +/- of this value will be returned.");
  label("Time (h) ");
  timeField = field(TEXTFIELD_REAL);
  label("Cycles ");
  cyclesField = field(TEXTFIELD_REAL);
  // Captioned with their units by setMagneticFieldsLabels.
  magneticFluxLabel = label("Magnetic flux - B ");
  magneticFluxField = field(TEXTFIELD_REAL, ID_CONVERTED_CONDITION);
  magneticFieldLabel = label("Magnetic field - H ");
  magneticFieldField = field(TEXTFIELD_REAL, ID_CONVERTED_CONDITION);
  label("Shear rate (1/s) ");
  shearRateField = field(TEXTFIELD_REAL);
  label("Creep rate (1/s) ");
  creepRateField = field(TEXTFIELD_REAL);
  label("Wavelength (nm) ");
  wavelengthField = field(TEXTFIELD_REAL);
  label("Wavelength range (nm) ");
  wavelengthRangeField = field(TEXTFIELD_REAL);
  label("Frequency (Hz) ");
  frequencyField = field(TEXTFIELD_REAL);
}

void SearchReport::buildMaterialChecks(FXComposite* parent) {
  // Checks packed without spacing: the group is the tallest below the properties.
  materialTypesGroup = new FXGroupBox(parent, "Materials to include", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X,
                                      0, 0, 0, 0, DEFAULT_SPACING, DEFAULT_SPACING, 2, 2, 0, 0);
  FXGroupBox* g = materialTypesGroup;
  auto check = [&](FXComposite* p, int i) {
    const FXString caption = i == 0 ? FXString("Current list only ()") : FXString(SearchReportRanges::caption(i));
    materialTypeChecks[i] = new FXCheckButton(p, caption, this, ID_MATERIAL_TYPE, JUSTIFY_LEFT | ICON_BEFORE_TEXT);
  };
  check(g, 0);
  check(g, 1);
  // The two blocks of classes one under the other, so the group fits beside the conditions.
  FXMatrix* classes = new FXMatrix(g, 2, MATRIX_BY_COLUMNS, 0, 0, 0, 0, 0, 0, 0, 0, BUTTON_SPACING, 0);
  for (int i : {2, 3, 17, 4, 8, 9, 13, 12, 14, 10, 5, 6, 11, 7, 16}) check(classes, i);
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
