// The database window: its controls, the table and the commands that
// start, finish and cancel databases and materials.  Opening and saving
// are in DatabaseWindowFiles.cpp.
#include "export/DatabaseWindow.h"

#include <algorithm>

#include "base/TypedNumber.h"
#include "catalog/GlobalUnits.h"
#include "datasheet/ThemeHighlighting.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ComboBox_zrk1.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/ScreenFit.h"
#include "widgets/ScreenToolTip.h"

// The title bar's close box and the Close button lead to the same handler, so both ways out run
// the same steps.
FXDEFMAP(DatabaseWindow) DatabaseWindowMap[] = {
    FXMAPFUNC(SEL_CLOSE, 0, DatabaseWindow::onCmdCloseDialog),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_CLOSE, DatabaseWindow::onCmdCloseDialog),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_OPEN, DatabaseWindow::onCmdOpen),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_TEMP_TYPE, DatabaseWindow::onCmdTempType),
    FXMAPFUNC(SEL_LEFTBUTTONRELEASE, DatabaseWindow::ID_TABLE, DatabaseWindow::onCmdTableLeftButton),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_START, DatabaseWindow::onCmdStartNewMatNewDB),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_CANCEL, DatabaseWindow::onCmdCancelNewMatNewDB),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_FINISH_MAT, DatabaseWindow::onCmdFinishNewMat),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_DISPLAY, DatabaseWindow::onCmdDisplayMats),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_REMOVE, DatabaseWindow::onCmdRemoveMats),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_APPEND, DatabaseWindow::onCmdAppendMat),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_FINISH_APPEND, DatabaseWindow::onCmdFinishAppendMat),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_CANCEL_APPEND, DatabaseWindow::onCmdCancelAppendMat),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_RENAME, DatabaseWindow::onCmdRenameMat),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_UNITS_CHECK, DatabaseWindow::onCmdDisplayDatabaseUnitsInUI),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_NAME_CHECK, DatabaseWindow::onCmdUseDatabaseMatName),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::ID_SAVE, DatabaseWindow::onCmdSave),
};

FXIMPLEMENT(DatabaseWindow, FXDialogBox, DatabaseWindowMap, ARRAYNUMBER(DatabaseWindowMap))

namespace {

// The leading blanks are only for display; incrementOf trims them before reading the number.
const char* const INCREMENTS[] = {" 1", " 2", " 5", " 10"};
// setData and getData pass the range as an index into this list, so changing the order changes
// what a range number kept by the caller means.
const char* const RANGES[] = {"All temperatures", "20C and above", "20C and below"};

// A 16 x 16 tick in the colour given on a transparent ground.
FXIcon* tickIcon(FXApp* app, FXColor ink, FXColor ground) {
  // With no pixel data given, IMAGE_OWNED makes the icon allocate its own buffer, so setPixel
  // works before create. The ground colour doubles as the transparent colour. The caller owns the
  // icon.
  FXIcon* icon = new FXIcon(app, nullptr, ground, IMAGE_OWNED | IMAGE_KEEP | IMAGE_ALPHACOLOR, 16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) icon->setPixel(x, y, ground);
  for (int x = 2; x < 14; ++x) {
    // The stroke falls from y = 7 at x = 2 to y = 11 at x = 6, then climbs to y = 4 at x = 13.
    // Each column is two pixels tall, so the lowest pixel is at y = 12, inside the 16.
    const int y = x < 6 ? 7 + x - 2 : 11 - (x - 6);  // down to the corner, then up
    for (int t = 0; t < 2; ++t) icon->setPixel(x, y + t, ink);
  }
  return icon;
}

}  // namespace

// The dialog is built on the application, not on the owner window; owner is kept only as the
// receiver of commands sent by tell. build must run before the calls after it, since they use the
// labels, the table and the buttons it makes.
DatabaseWindow::DatabaseWindow(FXApp* app, FXMainWindow* owner, int osType, const FXString& versionMajor,
                               const FXString& versionMinor)
    : FXDialogBox(app, "Manage XML Databases", DECOR_TITLE | DECOR_BORDER | DECOR_MENU | DECOR_RESIZE, 0, 0,
                  1000, 600),
      owner(owner),
      removeFlags(XmlMaterialsDatabase::MAX_MATERIALS, false),
      versionMajor(versionMajor),
      versionMinor(versionMinor),
      osType(osType) {
  windowIcon = tickIcon(app, FXRGB(0, 90, 160), FXRGB(192, 192, 192));
  setIcon(windowIcon);
  build();
  updateNumMaterialsLabel();
  updateNumToRemoveLabel();
  // Made after build because its transparent ground is taken from the table's background colour.
  checkIcon = tickIcon(app, FXRGB(0, 128, 0), table->getBackColor());
  setColumnWidths(false);
  resetChecks();
  setInitialButtonStates();
  database.resetIds();
  boldFont = Utilities_voru::getBoldFont(app);
}

// The highlighter goes before the bold font, because it was handed that font in
// updateColorsAndFonts.
DatabaseWindow::~DatabaseWindow() {
  delete highLighter;
  // A detached font has let go of its display resource, so the delete that follows has none left
  // to destroy.
  if (osType == 0 && boldFont) boldFont->detach();
  delete boldFont;
  delete windowIcon;
  delete checkIcon;
  // A tip left behind each opening would keep the font it was made with.
  delete toolTip;
}

// The base class creates the icon given to setIcon along with the window; the tick was not given
// to it and needs its own call.
void DatabaseWindow::create() {
  FXDialogBox::create();
  checkIcon->create();
}

// Makes a push button that reports to this window and files it under its id. FOX splits the text
// at the tab into caption and tip. The button is returned so that a caller can disable it in the
// same statement.
FXButton* DatabaseWindow::button(FXComposite* parent, const char* caption, const char* tip, int id) {
  FXButton* b = new FXButton(parent, FXStringFormat("%s\t%s", caption, tip), nullptr, this, id,
                             BUTTON_NORMAL);
  // The slot is the distance from ID_OPEN, so the button ids must start there and stay within the
  // array's length. getButton uses the same sum, and gives a usable pointer only for ids that went
  // through here.
  buttons[id - ID_OPEN] = b;
  return b;
}

FXButton* DatabaseWindow::getButton(int id) const { return buttons[id - ID_OPEN]; }

// Lays the window out from top to bottom: the table, a two-column grid with the database controls,
// and the row of general buttons. It runs once, from the constructor, and fills the widget members
// that the other methods use without checking them.
void DatabaseWindow::build() {
  FXVerticalFrame* all = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  table = new FXTable(all, this, ID_TABLE,
                      TABLE_READONLY | TABLE_COL_SIZABLE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Rows and titles as tall as their text with its margins and the grid's
  // line: the toolkit's keep the height of its usual font whatever the font.
  const int GRID_LINE = 1;
  // For example, a font 20 pixels high with margins of 2 above and below needs 20 + 2 + 2 + 1 =
  // 25. The larger of this and the toolkit's height is used, so a small font does not shrink the
  // rows.
  const int textHeight = table->getFont()->getFontHeight() + table->getMarginTop() + table->getMarginBottom() + GRID_LINE;
  table->setDefRowHeight(std::max(table->getDefRowHeight(), textHeight));
  table->setColumnHeaderHeight(std::max(table->getColumnHeaderHeight(), textHeight));
  // The size comes before the headings, since the rows and columns must exist before they can be
  // given text.
  table->setTableSize(FIRST_ROWS, 4);
  table->setVisibleRows(10);
  table->setVisibleColumns(4);
  table->setGridColor(FXRGB(0, 0, 0));
  table->setRowHeaderWidth(40);
  const char* headings[] = {"Material", "Remove", "Display", "Properties"};
  for (int c = 0; c < 4; ++c) table->setColumnText(c, headings[c]);
  // Rows count from 0 in the code but from 1 on the screen.
  for (int r = 0; r < FIRST_ROWS; ++r) table->setRowText(r, FXStringFormat("%d", r + 1));
  new FXLabel(all, "");

  // The matrix fills row by row: the two group boxes take the first row, and the labels and check
  // boxes added later take the second. The order in which they are made therefore decides their
  // place.
  FXMatrix* grid = new FXMatrix(all, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  FXGroupBox* existingBox = new FXGroupBox(grid, "Existing databases", GROUPBOX_TITLE_LEFT | FRAME_GROOVE);
  FXVerticalFrame* existing = new FXVerticalFrame(existingBox);
  button(existing, "Open existing",
         "Open an existing database for editing.\nA copy of the existing database with a \"bak\" added will "
         "be automatically saved.",
         ID_OPEN);
  FXHorizontalFrame* appendRow = new FXHorizontalFrame(existing);
  button(appendRow, "Append mat",
         "Append a new material to the current database.\nThe database will automatically be saved.",
         ID_APPEND);
  button(appendRow, "Finish append", "Add appended material to the current database.", ID_FINISH_APPEND);
  button(existing, "Cancel append", "Cancel the append operation.", ID_CANCEL_APPEND)->disable();

  FXGroupBox* freshBox = new FXGroupBox(grid, "New databases", GROUPBOX_TITLE_LEFT | FRAME_GROOVE);
  FXVerticalFrame* fresh = new FXVerticalFrame(freshBox);
  FXHorizontalFrame* newRow = new FXHorizontalFrame(fresh);
  button(newRow, "Start DB", "Start a new database.", ID_START);
  button(newRow, "Finish mat", "Add the material and properties selected in the main program to the database.",
         ID_FINISH_MAT);
  new FXVerticalSeparator(newRow, SEPARATOR_GROOVE | LAYOUT_FILL_Y);
  button(newRow, "Save DB", "Write the current new or edited database to a file.", ID_SAVE)->disable();
  new FXVerticalSeparator(newRow, SEPARATOR_GROOVE | LAYOUT_FILL_Y);
  button(newRow, "Cancel DB", "Cancel the database.", ID_CANCEL);
  FXGroupBox* type = new FXGroupBox(fresh, "Data type", GROUPBOX_TITLE_LEFT | FRAME_GROOVE);
  FXVerticalFrame* typeRows = new FXVerticalFrame(type);
  FXHorizontalFrame* typeRow = new FXHorizontalFrame(typeRows);
  // Both radios share one id, and the handler tells them apart by the sender.
  temperatureRadio = new FXRadioButton(typeRow, "Temperature dependent values\tWrite temperature dependent data "
                                                "to the database.",
                                       this, ID_TEMP_TYPE);
  roomRadio = new FXRadioButton(typeRow, "Room temperature values only\tOnly write the room temperature values "
                                         "to the database.",
                                this, ID_TEMP_TYPE);
  // The lists take a row of their own: in one row with the radios they
  // would not fit the window's width.
  typeRow = new FXHorizontalFrame(typeRows);
  new FXLabel(typeRow, "   Temp. increment");
  // Neither list has a target, so a new choice sends no command; getData reads the current entries
  // when it is called.
  incrementList = new ComboBox_zrk1(typeRow, 5, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN);
  for (const char* i : INCREMENTS) incrementList->appendItem(i);
  incrementList->setNumVisible(4);
  incrementList->setTipText("The temperature increment at which the data will be written to the database.");
  new FXLabel(typeRow, "   Temp. range");
  rangeList = new ComboBox_zrk1(typeRow, 16, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN);
  for (const char* r : RANGES) rangeList->appendItem(r);
  rangeList->setNumVisible(3);
  rangeList->setTipText("You can restrict the temperature range of the the data written to the database.");

  // The third child of the grid, so it stands under the existing databases box.
  FXVerticalFrame* labels = new FXVerticalFrame(grid);
  countLabel = new FXLabel(labels, "0 materials in database", nullptr, JUSTIFY_LEFT);
  removeLabel = new FXLabel(labels, "Number of materials to remove: 0", nullptr, JUSTIFY_LEFT);
  FXVerticalFrame* checks = new FXVerticalFrame(grid);
  nameCheck = new FXCheckButton(checks, "Use material name from database", this, ID_NAME_CHECK);
  unitsCheck = new FXCheckButton(
      checks,
      "Display the database units in the UI\tThe data is written the database in predetermined units depending "
      "on the database type (ZADAR/SOLIDWORKS).\nCheck this option to also use the database units in the "
      "UI.\nLeave this unchecked to display the data in the UI in the units you've selected in the UI.\nIn "
      "either case the data written to the database will not be effected.",
      this, ID_UNITS_CHECK);

  new FXLabel(all, "");
  FXHorizontalFrame* bottom = new FXHorizontalFrame(all, LAYOUT_CENTER_X);
  button(bottom, "Display",
         "Display XML material definitions of the materials in the database in a new window.\nOnly the checked "
         "ones will be displayed, if none are checked than all will be displayed.",
         ID_DISPLAY);
  button(bottom, "Remove",
         "Remove the selected materials from the current database. These changes will not take effect until "
         "the database is saved.",
         ID_REMOVE);
  button(bottom, "Rename", "Change the name of the currently selected material in the table.", ID_RENAME)
      ->disable();
  button(bottom, "Close",
         "Close this window without saving any databases.\nThis will also cancel any database being built that "
         "is not yet saved.",
         ID_CLOSE);
  new FXLabel(all, "");
  toolTip = new ScreenToolTip(getApp());
}

// ---- settings ---------------------------------------------------------------------------

double DatabaseWindow::incrementOf(const FXString& entry) {
  // The limits match the smallest and largest entries of the list. " 5" is trimmed to "5" and
  // gives 5.0.
  double value = DEFAULT_INCREMENT;
  TypedNumber::read(FXString(entry).trim(), {1.0, 10.0}, &value);
  return value;
}

// Loads the caller's settings into the window. The order matters: setUnits needs the units check,
// the format and the saved units, while setDataTempType needs the workbench flag and
// roomTemperatureOnly.
void DatabaseWindow::setData(const FXString& directory, int format, bool temperatureDependent, int range,
                             double increment, bool useDatabaseMatName, bool displayDatabaseUnits,
                             UIColorsStruct themeColors, bool bold, bool useThemeColors, int width,
                             int height) {
  // A width up to 600 or a height up to 300 is ignored and the present size kept, so a stored 0
  // does not collapse the window. Each is judged by itself.
  ScreenFit::resizeWithin(this, width > 600 ? width : getWidth(), height > 300 ? height : getHeight());
  databaseFormat = format;
  unitsCheck->setCheck(displayDatabaseUnits);
  databaseDirectory = directory;
  nameCheck->setCheck(useDatabaseMatName);
  __global_unitsIndexClass.saveUnits();
  // This copy is what setUnits puts back when the units check is off. It has to be taken before
  // the setUnits call below, which may replace the program-wide units with the database's.
  savedUnits = __global_unitsIndexClass;
  colors = themeColors;
  useBoldFont = bold;
  useColors = useThemeColors;
  // Every format other than SOLIDWORKS_FORMAT is handled as Workbench.
  database.workbench = format != SOLIDWORKS_FORMAT;
  if (!database.workbench) {
    setTitle("SolidWorks XML Database");
    roomTemperatureOnly = !temperatureDependent;
  } else {
    setTitle("ZADAR Workbench 12+ (MatML3.1) Database");
    // Workbench databases are written with temperature dependent data, so the caller's
    // temperatureDependent is not used here.
    roomTemperatureOnly = false;
  }
  setUnits();
  // The first entry stands if none matches.
  incrementList->setCurrentItem(0);
  for (int i = 0; i < incrementList->getNumItems(); ++i) {
    const double value = incrementOf(incrementList->getItemText(i));
    // The values count as equal when less than 0.1 apart either way, which avoids an exact
    // comparison of doubles. An increment of 5.0 picks " 5"; 3.0 matches nothing and leaves " 1".
    if (value - increment < 0.1 && increment - value < 0.1) {
      incrementList->setCurrentItem(i);
      break;
    }
  }
  // An index outside the list leaves the present choice as it is.
  if (range >= 0 && range < rangeList->getNumItems()) rangeList->setCurrentItem(range);
  setDataTempType();
  updateColorsAndFonts(colors, useColors, useBoldFont);
}

// Each pointer is written without a check, so the caller must pass a variable for every one. The
// range is the index into the list, as setData takes it.
void DatabaseWindow::getData(FXString* directory, bool* temperatureDependent, int* range, double* increment,
                             bool* useDatabaseMatName, bool* displayDatabaseUnits, int* width,
                             int* height) const {
  *directory = databaseDirectory;
  *width = getWidth();
  *height = getHeight();
  *temperatureDependent = !roomTemperatureOnly;
  *range = rangeList->getCurrentItem();
  *increment = incrementOf(incrementList->getText());
  *useDatabaseMatName = nameCheck->getCheck() != FALSE;
  *displayDatabaseUnits = unitsCheck->getCheck() != FALSE;
}

void DatabaseWindow::updateColorsAndFonts(UIColorsStruct themeColors, bool useThemeColors, bool bold) {
  colors = themeColors;
  ChangeWidgetColors::changeWidgetColors(this, colors);
  useColors = useThemeColors;
  useBoldFont = bold;
  // The new font is made and handed to the highlighter before the old one is deleted, so the
  // highlighter is not left with a freed font in between.
  FXFont* fresh = Utilities_voru::getBoldFont(getApp());
  ThemeHighlighting::prepare(&highLighter, useColors, useBoldFont, colors, getApp()->getNormalFont(), fresh);
  delete boldFont;
  boldFont = fresh;
  highlight();
}

// The pointer can still be null here, as setData reaches this through setUnits before
// updateColorsAndFonts has prepared a highlighter.
void DatabaseWindow::highlight() {
  if (highLighter) highLighter->highLightWidgets(this);
}

// Switches the program-wide units, not just this window's, between the set for the database format
// and the copy saved by setData.
void DatabaseWindow::setUnits() {
  if (unitsCheck->getCheck())
    __global_unitsIndexClass.setXMLUnits(databaseFormat);
  else
    __global_unitsIndexClass = savedUnits;
  highlight();
}

// Brings the radios and both lists into line with roomTemperatureOnly, forcing it to false for
// Workbench first. Code that changes the flag or the format must call this afterwards.
void DatabaseWindow::setDataTempType() {
  if (database.workbench) {
    roomTemperatureOnly = false;
    temperatureRadio->disable();
    roomRadio->disable();
  } else {
    temperatureRadio->enable();
    roomRadio->enable();
  }
  temperatureRadio->setCheck(!roomTemperatureOnly);
  roomRadio->setCheck(roomTemperatureOnly);
  // Increment and range describe a series of temperatures, so they have no use when only room
  // temperature values are written.
  if (roomTemperatureOnly) {
    incrementList->disable();
    rangeList->disable();
  } else {
    incrementList->enable();
    rangeList->enable();
  }
  highlight();
}

long DatabaseWindow::onCmdTempType(FXObject* sender, FXSelector, void*) {
  // Only the two radios send this command, so any sender other than the temperature one is the
  // room temperature radio.
  roomTemperatureOnly = sender != temperatureRadio;
  setDataTempType();
  return 1;
}

bool DatabaseWindow::showsDatabaseUnits() const { return unitsCheck->getCheck() != FALSE; }

long DatabaseWindow::onCmdDisplayDatabaseUnitsInUI(FXObject*, FXSelector, void*) {
  setUnits();
  return 1;
}

void DatabaseWindow::setUseDatabaseMatName(bool use) {
  nameCheck->setCheck(use);
  // setCheck from code sends no command by default, so the handler that would refresh the
  // highlighting does not run and it is done here.
  highlight();
}

long DatabaseWindow::onCmdUseDatabaseMatName(FXObject*, FXSelector, void*) {
  highlight();
  return 1;
}

// ---- messages ---------------------------------------------------------------------------

void DatabaseWindow::message(const FXString& title, const FXString& text) {
  Utilities_voru::ThemedMessageBox(this, colors, Utilities_voru::INFORMATION_ICON, MBOX_OK, title, text);
}

// Only Yes goes on: a box closed by Escape or by the window manager is no
// yes to deleting a file or dropping materials.
bool DatabaseWindow::question(const FXString& title, const FXString& text) {
  return Utilities_voru::ThemedMessageBox(this, colors, Utilities_voru::QUESTION_ICON, MBOX_YES_NO, title,
                                          text) == MBOX_CLICKED_YES;
}

// Shows the notices gathered by the database one box at a time, in the order they were added, then
// empties the list so that the next call does not repeat them.
void DatabaseWindow::showNotices() {
  for (const XmlMaterialsDatabase::Notice& n : database.notices) message(n.title, n.text);
  database.notices.clear();
}

void DatabaseWindow::tell(FXSelector id) {
  // handle calls the owner directly, so its work is done before tell returns. Without an owner the
  // command is dropped.
  if (owner) owner->handle(this, FXSEL(SEL_COMMAND, id), nullptr);
}
