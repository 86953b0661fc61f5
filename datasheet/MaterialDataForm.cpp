// The data sheet window: message map, construction and layout, the commands
// of its own (open file, converter, fit to screen, exit) and its timers.
#include "datasheet/MaterialDataForm.h"

#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataSheetIcons.h"
#include "dialogs/RadeVovurezod.h"
#include "widgets/TableText.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/MenuItemButtons.h"
#include "widgets/RowScrollWindow.h"
#include "widgets/ScreenFit.h"
#include "widgets/StackedPanesFrame.h"
#include "base/Utilities_zrk1.h"
#include "widgets/WidgetIcons.h"

// Indexed by Tab, so the order must follow that enum. The blanks pad the tab captions; menus and
// tool tips trim them, which leaves the spacer's name empty.
const char* const MaterialDataForm::TAB_NAMES[NUM_TABS] = {"  Reference  ", "  Note  ",
                                                           "  Data  ", " ", "  User Fields  "};
const char* const MaterialDataForm::PHASE_LABEL = "      ";
const char* const MaterialDataForm::ORIENTATION_LABEL = "           ";
// The index is the format number used for formatButtons, so a new name has to go in at the place
// of its UserOptionsEnums value. Otherwise a button would show one format and stand for another.
const char* const MaterialDataForm::FORMAT_NAMES[NUM_FORMATS] = {
    "Excel", "C/C++", "Fortran", "C#", "Python", "Data", "Raw data", "FLOW-3D", "Abaqus", "ZADAR",
    "ZADAR (XML)", "ZADAR (classic)", "SOLIDWORKS (XML)"};

namespace {
// Delays of the position and double-click timers.
constexpr long long TIMER_DELAY_NS = 100000000LL;
// Packed as alpha, red, green, blue: opaque, with red 255 and green and blue 200, a pale red. It
// goes through FoxCompat::fromARGB because FOX orders its colour bytes differently.
constexpr FXuint EXIT_BUTTON_BACKGROUND = 0xffffc8c8;
constexpr int PROPERTY_COLUMNS = 5;
// Rows of the phase matrix and of the orientation matrix alike. A matrix by rows fills downwards,
// so buttons 0 to 5 make the first column and button 6 heads the second.
constexpr int PHASE_ROWS = 6;
constexpr int FORMAT_ROWS = 4;
}  // namespace

// Messages without an entry here, ID_CANCEL among them, go on to FXDialogBox. The FXMAPFUNCS
// entries cover ranges of ids: the radio presses rely on property, format, phase and orientation
// being consecutive in the enum, and the tab texts on ID_TEXT_REFERENCE to ID_TEXT_LAST_UNUSED. An
// id inserted inside such a range would reach the range's handler as well.
FXDEFMAP(MaterialDataForm) MaterialDataFormMap[] = {
    FXMAPFUNC(SEL_PAINT, 0, MaterialDataForm::onCmdResized),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_OPEN, MaterialDataForm::onCmdOpen),
    FXMAPFUNC(SEL_KEYPRESS, MaterialDataForm::ID_SINGLE_TEMPERATURE,
              MaterialDataForm::onKeyPressSingleTemperature),
    FXMAPFUNC(SEL_MOUSEWHEEL, MaterialDataForm::ID_SINGLE_TEMPERATURE,
              MaterialDataForm::onMouseSingleTemperature),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_UNITS, MaterialDataForm::onCmdUnits),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_OPTIONS, MaterialDataForm::onCmdOptions),
    FXMAPFUNC(SEL_UPDATE, MaterialDataForm::ID_OPTIONS, MaterialDataForm::onUpdUnits),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_SELECT_PROPERTY,
              MaterialDataForm::onCmdSelectProperty),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_SELECT_FORMAT, MaterialDataForm::onCmdSelectFormat),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_SELECT_PHASE, MaterialDataForm::onCmdSelectPhase),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_SELECT_ORIENTATION,
              MaterialDataForm::onCmdSelectOrientation),
    FXMAPFUNCS(SEL_LEFTBUTTONPRESS, MaterialDataForm::ID_SELECT_PROPERTY,
               MaterialDataForm::ID_SELECT_ORIENTATION, MaterialDataForm::onCmdRadioPress),
    FXMAPFUNCS(SEL_RIGHTBUTTONPRESS, MaterialDataForm::ID_SELECT_PROPERTY,
               MaterialDataForm::ID_SELECT_ORIENTATION, MaterialDataForm::onCmdRadioPress),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_CONVERTER, MaterialDataForm::onCmdRadeVovurezod),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_WRITE_APPEND,
              MaterialDataForm::onCmdWriteAppendToFile),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_ALL_ORIENTATIONS,
              MaterialDataForm::onCmdOutputOrientationsData),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_LMP, MaterialDataForm::onCmdLMP),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_HIGHLIGHT_TABS, MaterialDataForm::onCmdHighLightTabs),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_SHOW_HIDE_TOOLBAR,
              MaterialDataForm::onCmdShowHideToolbar),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_FIT_TO_SCREEN,
              MaterialDataForm::onCmdFitToScreenSize),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_SHOW_CONSISTENT_UNITS,
              MaterialDataForm::onCmdShowConsistentUnits),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_EXIT_PROGRAM, MaterialDataForm::onCmdExitProgram),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_BOLD_HIGHLIGHTING,
              MaterialDataForm::onCmdBoldForHighlighting),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_COLOR_HIGHLIGHTING,
              MaterialDataForm::onCmdColorsForHighlighting),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_AUTO_COPY, MaterialDataForm::onCmdAutoCopyDataTab),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_AT_ONE_TEMPERATURE,
              MaterialDataForm::onCmdOutputAt1Temp),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_COPY_DATA, MaterialDataForm::onCmdCopyData),
    FXMAPFUNCS(SEL_RIGHTBUTTONPRESS, MaterialDataForm::ID_TEXT_REFERENCE,
               MaterialDataForm::ID_TEXT_LAST_UNUSED, MaterialDataForm::onCmdOpenWebSite),
    FXMAPFUNCS(SEL_COMMAND, MaterialDataForm::ID_TEXT_REFERENCE,
               MaterialDataForm::ID_TEXT_USER_FIELDS, MaterialDataForm::onCmdCopyTab),
    FXMAPFUNC(SEL_TIMEOUT, MaterialDataForm::ID_PLOT_TIMER,
              MaterialDataForm::onCmdDoubleClickPlotDataTimer),
    FXMAPFUNC(SEL_TIMEOUT, MaterialDataForm::ID_DISPLAY_TIMER,
              MaterialDataForm::onCmdDoubleClickOutputFormatTimer),
    FXMAPFUNC(SEL_TIMEOUT, MaterialDataForm::ID_POSITION_TIMER,
              MaterialDataForm::onCmdYPositionTimer),
    FXMAPFUNC(SEL_CHORE, MaterialDataForm::ID_WIDEN_TO_CAPTIONS,
              MaterialDataForm::onChoreWidenToCaptions),
    FXMAPFUNC(SEL_TIMEOUT, MaterialDataForm::ID_DISPLAY_FROM_FORMAT_TIMER,
              MaterialDataForm::onCmdDoubleClickOutputFormatTimer),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_PLOT, MaterialDataForm::onCmdPlot),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_MULTI_PLOT, MaterialDataForm::onCmdMultiPlot),
    FXMAPFUNC(SEL_COMMAND, MaterialDataForm::ID_DISPLAY, MaterialDataForm::onCmdDisplayData),
};

FXIMPLEMENT(MaterialDataForm, FXDialogBox, MaterialDataFormMap, ARRAYNUMBER(MaterialDataFormMap))

MaterialDataForm::MaterialDataForm() {}

// Builds the whole window but fills in no material; setData does that. The order matters: the
// icons come before the menus and tool bar that show them, the menu bar before its titles, and the
// tabs before the least height that is measured from them. Colours are applied once the widgets
// exist. The options record is held by pointer and edited in place, so it must outlive the sheet.
MaterialDataForm::MaterialDataForm(FXTopWindow* ownerWindow, int dbFormat, UIColorsStruct theme,
                                   MaterialDataFormOptions* record, int platform)
    : FXDialogBox(ownerWindow, " ", DECOR_ALL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      owner(ownerWindow),
      options(record),
      databaseFormat(dbFormat),
      osType(platform),
      colors(theme) {
  setIcon(ownerWindow ? ownerWindow->getIcon() : nullptr);
  // Each sheet opens on "Don't change tab", whatever the record held.
  options->autoSwitchToTabIndex = 0;
  // The target is bound to the record's field itself, so choosing a radio entry of the Options
  // menu writes straight into the caller's record without a handler here.
  tabSwitchTarget.connect(options->autoSwitchToTabIndex);
  for (int i = 0; i < 10; ++i) consistentSystems[i].setConsistentUnits(i);

  // The order fixes the numbers by which the menus and the tool bar pick their icons: 0 open, 1
  // units, 2 output options, 3 converter, 4 copy, 5 save.
  const unsigned char* pictures[6] = {DataSheetIcons::OPEN_FILE,   DataSheetIcons::UNITS,
                                      DataSheetIcons::OUTPUT_OPTIONS,
                                      DataSheetIcons::TEMPERATURE_CONVERTER,
                                      DataSheetIcons::COPY, DataSheetIcons::SAVE_FILE};
  for (int i = 0; i < 6; ++i) icons[i] = WidgetIcons::make(getApp(), pictures[i]);

  menuBar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  buildMenus();
  buildToolBar();

  // The selection area as tall as its groups, the tabs below it the rest.
  StackedPanesFrame* body = new StackedPanesFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXHorizontalFrame* upper = new FXHorizontalFrame(body, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXVerticalFrame* left = new FXVerticalFrame(upper, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0,
                                              0, 0, 0, 0);
  selectionScroll = new RowScrollWindow(left, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  selectionScroll->setAsksForContentHeight(true);
  buildSelectionGroups(new FXVerticalFrame(selectionScroll, LAYOUT_FILL_X | LAYOUT_FILL_Y));
  // The buttons show whole where the tabs keep a couple of lines of text;
  // at a large font they scroll, leaving the tabs the lines they ask.
  buttonScroll = new RowScrollWindow(upper, LAYOUT_FILL_Y);
  buttonScroll->setAsksForContentWidth(true);
  buttonScroll->setAsksForContentHeight(true);
  buttonScroll->setWidensForScrollBar(true);
  buildButtonColumn(new FXVerticalFrame(buttonScroll, LAYOUT_FILL_Y));
  body->setWholePart(buttonScroll);
  FXVerticalFrame* lower = new FXVerticalFrame(body, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  buildTabs(lower);
  FXText* text = tabTexts[REFERENCE_TAB];
  const int FEWEST_LINES = 2;
  // The least height of the lower part is its own default height with the text's share replaced by
  // two lines. If the part asks 200 pixels, 60 of them for the text, and two lines need 40, the
  // limit is 200 - 60 + 40 = 180. The Reference text stands for all tabs.
  body->setLowerLeast(lower->getDefaultHeight() - text->getDefaultHeight() + linesHeight(text, FEWEST_LINES));

  ChangeWidgetColors::changeWidgetColors(this, colors);
  // Menu panes are popup windows owned by the sheet, not children of it, so each one is coloured
  // by a call of its own.
  ChangeWidgetColors::changeWidgetColors(fileMenu, colors);
  ChangeWidgetColors::changeWidgetColors(optionsMenu, colors);
  ChangeWidgetColors::changeWidgetColors(copyMenu, colors);
  // Set after the theme has been applied, which could otherwise paint over it. The text colour is
  // then chosen to suit the background read back from the button.
  exitButton->setBackColor(FoxCompat::fromARGB(EXIT_BUTTON_BACKGROUND));
  exitButton->setTextColor(ChangeWidgetColors::getFontColor(exitButton->getBackColor()));
  boldFont = Utilities_voru::getBoldFont(getApp());
  closeButton->setFocus();
  // Positions on the screen can be measured only once the window is shown and laid out, so the
  // check waits 100,000,000 ns, which is 100 ms. A FOX timeout fires once and is not repeated.
  getApp()->addTimeout(this, ID_POSITION_TIMER, FoxCompat::timeoutMs(TIMER_DELAY_NS));
}

// Timeouts and the chore hold a pointer to this sheet, so they are removed first; one still
// pending would be delivered to a destroyed object. The menu panes and the tool bar shell are
// top-level windows, which the toolkit does not delete along with the sheet's children. Members
// that were never set are null, and deleting null does nothing.
MaterialDataForm::~MaterialDataForm() {
  getApp()->removeTimeout(this, ID_POSITION_TIMER);
  getApp()->removeTimeout(this, ID_PLOT_TIMER);
  getApp()->removeTimeout(this, ID_DISPLAY_TIMER);
  getApp()->removeTimeout(this, ID_DISPLAY_FROM_FORMAT_TIMER);
  getApp()->removeChore(this, ID_WIDEN_TO_CAPTIONS);
  delete fileMenu;
  delete optionsMenu;
  delete copyMenu;
  delete highlighter;
  delete boldFont;
  delete toolBarShell;
  for (FXIcon* icon : icons) delete icon;
  delete selection;
  delete collector;
}

// Makes the three panes and hangs each in the menu bar with a title. Commands are sent to the
// sheet by id, and the entries whose state changes later are kept in members.
void MaterialDataForm::buildMenus() {
  fileMenu = new FXMenuPane(this);
  new FXMenuCommand(fileMenu, "Open file...", icons[0], this, ID_OPEN);
  new FXMenuSeparator(fileMenu);
  // Saving and appending share one id, here and on the two buttons of the button column, so the
  // selector does not tell them apart; the sender does. That is why the widgets are kept in
  // members.
  saveCommand = new FXMenuCommand(fileMenu, "Save file...", icons[5], this, ID_WRITE_APPEND);
  appendCommand = new FXMenuCommand(fileMenu, "Append to existing file...", nullptr, this,
                                    ID_WRITE_APPEND);
  new FXMenuSeparator(fileMenu);
  // ID_CANCEL belongs to FXDialogBox, which ends the modal execute.
  new FXMenuCommand(fileMenu, "Close", nullptr, this, ID_CANCEL);
  new FXMenuTitle(menuBar, "File", nullptr, fileMenu);

  // FOX takes the text after the tab in a menu caption as the accelerator and installs it. On
  // platforms other than 0 the captions leave it out, so no such keys exist there.
  const bool keys = osType == 0;
  optionsMenu = new FXMenuPane(this);
  new FXMenuCommand(optionsMenu, keys ? "&Units...\tCtl-U" : "&Units...", icons[1], this,
                    ID_UNITS);
  new FXMenuCommand(optionsMenu, keys ? "&Output options...\tCtl-O" : "&Output options...",
                    icons[2], this, ID_OPTIONS);
  new FXMenuSeparator(optionsMenu);
  allOrientationsCommand =
      new FXMenuCommand(optionsMenu, "Output all orientations data...", nullptr, this,
                        ID_ALL_ORIENTATIONS);
  new FXMenuSeparator(optionsMenu);
  colorTabsCheck = MenuItemButtons::addCheck(optionsMenu, "Color the tabs", this, ID_HIGHLIGHT_TABS);
  new FXMenuSeparator(optionsMenu);
  consistentUnitsCheck = MenuItemButtons::addCheck(
      optionsMenu, "Show red/green bar to indicate if consistent units are selected", this,
      ID_SHOW_CONSISTENT_UNITS);
  new FXMenuSeparator(optionsMenu);
  const char* const switches[4] = {"Don't change tab",
                                   "Switch to \"Reference\" tab when displaying data or plot",
                                   "Switch to \"Note\" tab when displaying data or plot",
                                   "Switch to \"Data\" tab when displaying data or plot"};
  // Entry i sends ID_OPTION + i, and the data target stores i in the record. The stored value is
  // therefore the tab number plus one: "Data" stores 3 while DATA_TAB is 2, and 0 means stay on
  // the current tab.
  for (int i = 0; i < 4; ++i)
    MenuItemButtons::addRadio(optionsMenu, switches[i], &tabSwitchTarget, FXDataTarget::ID_OPTION + i);
  new FXMenuSeparator(optionsMenu);
  // Unlike its neighbours this check is given no target or id, so the sheet gets no command when
  // it is toggled and its state has to be read from the widget.
  plainNoteCheck = MenuItemButtons::addCheck(optionsMenu, "Always write the note in plain text");
  autoCopyCheck = MenuItemButtons::addCheck(
      optionsMenu, "Automatically copy the contents of the \"Data\" tab when displaying data ",
      this, ID_AUTO_COPY);
  new FXMenuSeparator(optionsMenu);
  boldCheck = MenuItemButtons::addCheck(optionsMenu, "Use bold font for highlighting", this,
                                        ID_BOLD_HIGHLIGHTING);
  colorsCheck = MenuItemButtons::addCheck(
      optionsMenu,
      "Use colors for highlighting (\"Options->Color\" from the main menu to set color) ", this,
      ID_COLOR_HIGHLIGHTING);
  new FXMenuSeparator(optionsMenu);
  hideToolbarCommand =
      new FXMenuCommand(optionsMenu, "Hide the toolbar", nullptr, this, ID_SHOW_HIDE_TOOLBAR);
  new FXMenuSeparator(optionsMenu);
  // Platform 2 offers no temperature converter. The tool bar applies the same condition, and the
  // two must agree.
  if (osType != 2) {
    new FXMenuCommand(optionsMenu, "Show the temperature converter...", icons[3], this,
                      ID_CONVERTER);
    new FXMenuSeparator(optionsMenu);
  }
  new FXMenuCommand(optionsMenu, "Resize window height to fit screen", nullptr, this,
                    ID_FIT_TO_SCREEN);
  new FXMenuTitle(menuBar, "Options", nullptr, optionsMenu);

  copyMenu = new FXMenuPane(this);
  // One entry per tab, so that copyCommands can be indexed by Tab. The id is ID_TEXT_REFERENCE +
  // t, which relies on the five text ids standing in tab order.
  for (int t = 0; t < NUM_TABS; ++t) {
    const FXString name = FXString(TAB_NAMES[t]).trim();
    FXString caption;
    // "  Note  " is trimmed to "Note" and gives the accelerator Ctl-N. The spacer's name is empty
    // after trimming, so a blank replaces its first letter, which does not exist.
    if (keys)
      caption.format("Copy from the \"&%s\" tab\tCtl-%c", name.text(), name.empty() ? ' ' : name[0]);
    else
      caption.format("Copy from the \"%s\" tab", name.text());
    copyCommands[t] = new FXMenuCommand(copyMenu, caption, icons[4], this, ID_TEXT_REFERENCE + t);
  }
  // The spacer's entry is made only to keep the indices in step with the tabs; it is not shown.
  copyCommands[SPACER_TAB]->hide();
  // Reference, Note and Data cannot be copied at the start; the User Fields entry is left enabled.
  for (int t = REFERENCE_TAB; t <= DATA_TAB; ++t) copyCommands[t]->disable();
  new FXMenuTitle(menuBar, "Copy", nullptr, copyMenu);
}

// The tool bar starts docked in the sheet; the shell is the window it moves into when the user
// drags it off by its grip. Each button's caption begins with a tab, so it shows no text and the
// rest becomes its tool tip.
void MaterialDataForm::buildToolBar() {
  toolBarShell = new FXToolBarShell(this, FRAME_RAISED);
  toolBar = new FXToolBar(this, toolBarShell, LAYOUT_SIDE_TOP | LAYOUT_FILL_X | FRAME_RAISED);
  new FXToolBarGrip(toolBar, toolBar, FXToolBar::ID_TOOLBARGRIP, TOOLBARGRIP_DOUBLE);
  const FXuint style = BUTTON_TOOLBAR | FRAME_RAISED;
  new FXButton(toolBar, "\tOpen text file", icons[0], this, ID_OPEN, style);
  new FXButton(toolBar, "\tUnits", icons[1], this, ID_UNITS, style);
  // A button used as a coloured bar, 16 pixels wide: it has no target and is disabled, so it
  // cannot be pressed.
  consistencyIndicator = new FXButton(
      toolBar, "\tA consistent group of units is selected: green = yes, red = no", nullptr,
      nullptr, 0, style | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 16, 0);
  consistencyIndicator->disable();
  new FXButton(toolBar, "\tOutput options", icons[2], this, ID_OPTIONS, style);
  if (osType != 2) new FXButton(toolBar, "\tTemperature converter", icons[3], this, ID_CONVERTER, style);
  toolBarCopyButton = new FXButton(
      toolBar, FXString().format("\tCopy from the \"%s\" tab", FXString(TAB_NAMES[DATA_TAB]).trim().text()),
      icons[4], this, ID_COPY_DATA, style);
  // Disabled at the start, like the Data entry of the Copy menu that does the same job.
  toolBarCopyButton->disable();
}

// Stacks the three groups of radio buttons. All buttons of a group send the same id, so a handler
// has to find the chosen one by comparing the sender with the stored pointers.
void MaterialDataForm::buildSelectionGroups(FXComposite* parent) {
  propertiesGroup = new FXGroupBox(parent, "Properties",
                                   GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXMatrix* properties = new FXMatrix(propertiesGroup, PROPERTY_COLUMNS, MATRIX_BY_COLUMNS);
  for (int i = 0; i < DataSheetSelection::NUM_PROPERTIES; ++i) {
    // i is the place on the screen and id the property number, and the button is stored under the
    // property. The order table must therefore name each property exactly once; a property left
    // out would keep a null button. The matrix goes by columns, so i = 5 starts the second row.
    const int id = DefinePropNames::propertyOrderInUI[i];
    propertyButtons[id] = new FXRadioButton(
        properties, DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, id), this,
        ID_SELECT_PROPERTY);
  }
  phaseGroup = new FXGroupBox(parent, "Phase/Condition",
                              GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXMatrix* phases = new FXMatrix(phaseGroup, PHASE_ROWS, MATRIX_BY_ROWS);
  // Phase buttons start with a blank caption, as the names depend on the material, which is not
  // known yet. The orientation buttons below are made the same way.
  for (int j = 0; j < DataSheetSelection::NUM_PHASES; ++j)
    phaseButtons[j] = new FXRadioButton(phases, PHASE_LABEL, this, ID_SELECT_PHASE);

  orientationGroup = new FXGroupBox(parent, "Orientation/Condition",
                                    GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* row = new FXHorizontalFrame(orientationGroup, LAYOUT_FILL_X);
  FXMatrix* orientations = new FXMatrix(row, PHASE_ROWS, MATRIX_BY_ROWS);
  for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k)
    orientationButtons[k] =
        new FXRadioButton(orientations, ORIENTATION_LABEL, this, ID_SELECT_ORIENTATION);
  // Fixed at 120 by 30 pixels and centred vertically, so it does not stretch with the orientation
  // matrix beside it.
  lmpButton = new FXButton(row, "LMP", nullptr, this, ID_LMP,
                           BUTTON_NORMAL | BUTTON_DEFAULT | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT |
                               LAYOUT_CENTER_Y,
                           0, 0, 120, 30);
}

// Fills the column from top to bottom: display, the four plot and file buttons, close, the
// formats, the single temperature and exit. In captions the first tab parts the label from its
// tool tip, and a line break before it gives a label of two lines.
void MaterialDataForm::buildButtonColumn(FXComposite* parent) {
  // A matrix column stretches only when every child in it carries LAYOUT_FILL_COLUMN, so all four
  // buttons use this style. One without it would keep its whole column narrow.
  const FXuint cell = BUTTON_NORMAL | JUSTIFY_CENTER_X | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN;
  displayButton = new FXButton(parent, "Display data", nullptr, this, ID_DISPLAY,
                               BUTTON_NORMAL | LAYOUT_FILL_X);
  FXMatrix* buttons = new FXMatrix(parent, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  plotButton = new FXButton(buttons, "Plot data", nullptr, this, ID_PLOT, cell);
  multiPlotButton = new FXButton(
      buttons,
      "Multi-plot\tThis is only enabled if there is more than 1 dataset available for this "
      "property, otherwise, what's the use?",
      nullptr, this, ID_MULTI_PLOT, cell);
  writeButton = new FXButton(buttons, "Write\nto file\tWrite the data to a new file.", nullptr,
                             this, ID_WRITE_APPEND, cell);
  writeButton->disable();
  appendButton = new FXButton(buttons,
                              "Append\nto file\tWrite the data to the end of an existing file.",
                              nullptr, this, ID_WRITE_APPEND, cell);
  // BUTTON_INITIAL makes Close the initial default button, the one Enter activates; the
  // constructor also gives it the focus.
  closeButton = new FXButton(parent, "Close", nullptr, this, ID_CANCEL,
                             BUTTON_NORMAL | BUTTON_DEFAULT | BUTTON_INITIAL | LAYOUT_FILL_X);

  formatGroup = new FXGroupBox(parent, "Output format",
                               GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXVerticalFrame* frame = new FXVerticalFrame(formatGroup, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* languages = new FXMatrix(frame, FORMAT_ROWS, MATRIX_BY_ROWS);
  // The formats up to raw data go into a matrix of four rows, filled downwards: Excel to C# make
  // the first column, Python, Data and Raw data the second.
  for (int f = 0; f <= UserOptionsEnums::RAW_DATA_FORMAT; ++f)
    formatButtons[f] = new FXRadioButton(languages, FORMAT_NAMES[f], this, ID_SELECT_FORMAT);
  new FXHorizontalSeparator(frame);
  // The remaining formats stand one to a line. This loop must begin right after the last format of
  // the matrix, because a number that neither loop covers would have no button.
  for (int f = UserOptionsEnums::FLOW_3D_FORMAT; f < NUM_FORMATS; ++f) {
    // This format shares its line with the 3 column check, which is created nowhere else, so the
    // format has to stay within this loop for threeColumnCheck to exist.
    if (f == UserOptionsEnums::ZADAR_FORMAT) {
      FXHorizontalFrame* zadar = new FXHorizontalFrame(frame, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      formatButtons[f] = new FXRadioButton(zadar, FORMAT_NAMES[f], this, ID_SELECT_FORMAT);
      threeColumnCheck = new FXCheckButton(
          zadar, "3 column\tWrite out the elastic modulus data as 3 tab delimited columns: T, E, v",
          this, ID_THREE_COLUMN);
    } else {
      formatButtons[f] = new FXRadioButton(frame, FORMAT_NAMES[f], this, ID_SELECT_FORMAT);
    }
  }
  FXHorizontalFrame* single = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  atTemperatureCheck = new FXCheckButton(single, "at T = ", this, ID_AT_ONE_TEMPERATURE);
  // TEXTFIELD_REAL limits typing to the characters of a real number. Key presses and the mouse
  // wheel in this field have handlers of their own in the message map.
  temperatureField = new FXTextField(single, 6, this, ID_SINGLE_TEMPERATURE,
                                     TEXTFIELD_REAL | TEXTFIELD_NORMAL | JUSTIFY_RIGHT);
  temperatureUnitLabel = new FXLabel(single, "???");
  clipboardField = new FXTextField(single, 5);
  // A hidden child takes no room when the row is laid out, so this field leaves no gap after the
  // unit.
  clipboardField->hide();
  exitButton = new FXButton(parent,
                            "Exit program\tExit the program immediately, do not return to the "
                            "main window",
                            nullptr, this, ID_EXIT_PROGRAM,
                            BUTTON_NORMAL | BUTTON_DEFAULT | LAYOUT_FILL_X | LAYOUT_SIDE_BOTTOM);
}

// Makes a tab and a page for each Tab value, in enum order, with one text in each page.
void MaterialDataForm::buildTabs(FXComposite* parent) {
  tabBook = new FXTabBook(parent, this, ID_TAB_BOOK, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  for (int t = 0; t < NUM_TABS; ++t) {
    // A tab book pairs its children by turns, tab then page, so the two must be created in this
    // order, with nothing else put into the book between them.
    tabItems[t] = new FXTabItem(tabBook, TAB_NAMES[t]);
    FXVerticalFrame* page = new FXVerticalFrame(tabBook, FRAME_THICK | FRAME_RAISED);
    FXuint style = TEXT_READONLY | TEXT_WORDWRAP | LAYOUT_FILL_X | LAYOUT_FILL_Y;
    // Table lines must not be wrapped, or their columns would fall apart, so the Data tab scrolls
    // sideways instead.
    if (t == DATA_TAB) style = TEXT_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y;
    if (t == SPACER_TAB) style = TEXT_WORDWRAP | LAYOUT_FILL_X | LAYOUT_FILL_Y;
    // The Data tab shows tables whose columns a tab parts.
    tabTexts[t] = t == DATA_TAB ? new TableText(page, this, ID_TEXT_REFERENCE + t, style)
                                : new FXText(page, this, ID_TEXT_REFERENCE + t, style);
    keepReadableLines(tabTexts[t]);
    // The spacer only parts User Fields from the other tabs. Its tab is disabled so that it cannot
    // be opened, and its page is hidden.
    if (t == SPACER_TAB) {
      tabItems[t]->disable();
      page->hide();
    }
  }
}

// However short the window, the tabs keep the lines of text the usual font
// gives them; a text's own height does not grow with its font.
void MaterialDataForm::keepReadableLines(FXText* text) {
  const int READABLE_LINES = 3;
  // A text that is already tall enough keeps its own height. With a font 16 pixels high and
  // margins of 2 above and below, the limit is 3 * 16 + 4 = 52, and a lower default is raised to
  // three rows.
  if (text->getDefaultHeight() < linesHeight(text, READABLE_LINES)) text->setVisibleRows(READABLE_LINES);
}

int MaterialDataForm::linesHeight(FXText* text, int lines) {
  return lines * text->getFont()->getFontHeight() + text->getMarginTop() + text->getMarginBottom();
}

// ---- commands of the window itself ----------------------------------------------

long MaterialDataForm::onCmdOpen(FXObject*, FXSelector, void*) {
  // Each line of the pattern text is one choice of the file dialog, a description with its
  // wildcard in brackets; the first is the program's own data type.
  const FXString ext = MaterialDataFormOptions::VORU_DATA_FILE_EXTENSION.text();
  const FXString patterns = "VORU data (*." + ext + ")\nText files (*.txt)\nAll files (*)";
  // The last path and the editor's window size are passed by address, so what the call stores
  // there lasts beyond it; getData hands the path back to the caller.
  Utilities_zrk1::openFileInTextEditor(this, patterns, colors, dataDirectory, &lastFilePath,
                                       options->useLinuxOSXSystemTextEditor_Chk,
                                       &options->editorWindowWidth, &options->editorWindowHeight);
  tabBook->setFocus();
  return 1;
}

long MaterialDataForm::onCmdRadeVovurezod(FXObject*, FXSelector, void*) {
  RadeVovurezod::run(this, colors);
  tabBook->setFocus();
  return 1;
}

long MaterialDataForm::onCmdFitToScreenSize(FXObject*, FXSelector, void*) {
  // Keeps the left edge and the width, and leaves 50 pixels free above and below. On a screen 1080
  // high the sheet gets 980 and reaches from 50 to 1030.
  position(getX(), 50, getWidth(), getApp()->getRootWindow()->getHeight() - 100);
  return 1;
}

long MaterialDataForm::onCmdExitProgram(FXObject*, FXSelector, void*) {
  // The flag has to be set before the cancel, which ends the modal loop; the caller then learns of
  // the wish to quit from getData. Cancelling in this way closes the sheet just as the Close
  // button does.
  exitProgram = true;
  handle(this, FXSEL(SEL_COMMAND, ID_CANCEL), nullptr);
  return 1;
}

long MaterialDataForm::onChoreWidenToCaptions(FXObject*, FXSelector, void*) {
  // Done in a chore, so the window is not resized from inside its own layout. The screen fit is
  // needed only when the width really changed.
  if (widenToCaptions()) ScreenFit::fit(this);
  return 1;
}

// Runs once, shortly after construction, and may move the sheet down. It adds the text's height to
// the screen position of the Reference tab and takes the sum from the window's height; the rest is
// the new top edge.
long MaterialDataForm::onCmdYPositionTimer(FXObject*, FXSelector, void*) {
  const int below = Utilities_zrk1::getWidget_Y_InRoot(tabItems[REFERENCE_TAB]) +
                    tabTexts[REFERENCE_TAB]->getHeight();
  const int gap = getHeight() - below;
  // Only a move downwards by this rule is made, to a top edge from 1 to 99. With a height of 700,
  // the tab at 230 and a text 440 high, the gap is 30: a sheet at 10 moves to 30, one at 40 stays.
  // The fit follows because moving down can push the lower edge off the screen.
  if (gap > getY() && gap >= 1 && gap <= 99) {
    move(getX(), gap);
    ScreenFit::fit(this);
  }
  return 1;
}
