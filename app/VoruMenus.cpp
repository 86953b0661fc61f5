// The menu bar, its eight menus and the tool bar of the main window.
#include "app/Voru.h"

#include "app/VoruConstants.h"
#include "app/VoruIcons.h"
#include "catalog/DefinePropNames.h"
#include "search/QuickSearchHistory.h"
#include "widgets/LimitedTextField.h"
#include "widgets/MenuButtonWin10Style.h"
#include "widgets/MenuItemButtons.h"
#include "widgets/MenuTitleWin10Style.h"
#include "widgets/WidgetIcons.h"

namespace {

// Multi-plot: the name of the window and of the set in the menu labels.
const char* const MULTI_PLOT_CONTROL_NAME = "Multi-plot";
// Each letter becomes an entry of the UNS submenu, and its position becomes part of the command
// id. onCmdSearchUNS turns the id back into a letter with its own equal string, so a change to one
// must be made in the other.
const char* const UNS_LETTERS = "ACFGHJKLMNPRSTZ";

// The format must hold exactly one %s and no other conversion, since a single argument is passed.
// The name itself may contain a percent sign, because it is an argument and not part of the
// format.
FXString withName(const char* format, const char* name) {
  FXString text;
  text.format(format, name);
  return text;
}

// Must give the same text as versionText() in VoruListingCommands.cpp, since the tips below
// announce the file name which that command builds from it.
FXString version() {
  return VoruConstants::VERSION_MAJOR + "." + VoruConstants::VERSION_MINOR;
}

}  // namespace

// Fills the icons array that the menu and tool bar functions read while they construct their
// widgets, so it has to run before createMenus and createToolBar.
void Voru::createIcons() {
  // The order must follow the ICON_ constants, because icons[ICON_...] picks by position. A
  // surplus picture doesn't compile, but a missing one leaves a null pointer at the end of the
  // array, so a new constant needs its picture in the same place.
  const unsigned char* const pictures[NUM_ICONS] = {
      VoruIcons::OPEN_FILE, VoruIcons::SAVE_FILE,    VoruIcons::UNITS,
      VoruIcons::OUTPUT_OPTIONS, VoruIcons::TEMPERATURE_CONVERTER, VoruIcons::SEARCH_REPORT,
      VoruIcons::FIND,      VoruIcons::ABOUT,        VoruIcons::FONT,
      VoruIcons::COLORS,    VoruIcons::ADD,          VoruIcons::EDIT,
      VoruIcons::COPY,      VoruIcons::CLEAR,        VoruIcons::SPACER_BEFORE,
      VoruIcons::SPACER_AFTER, VoruIcons::DATABASE};
  for (int i = 0; i < NUM_ICONS; ++i) icons[i] = WidgetIcons::make(getApp(), pictures[i]);
}

// With id 0 the check box gets no target and sends no message: it just holds its state until some
// code calls getCheck(), as listingRequest does with separateListingsCheck. With another id the
// main window is told of each click.
FXCheckButton* Voru::addMenuCheck(FXComposite* pane, const FXString& text, FXSelector id,
                                  bool leftAligned) {
  if (leftAligned) return MenuItemButtons::addCheck(pane, text, id ? this : nullptr, id);
  return new FXCheckButton(pane, text, id ? this : nullptr, id, CHECKBUTTON_NORMAL);
}

// Unlike addMenuCheck this has no form without a target: the main window receives the message for
// the id given.
FXRadioButton* Voru::addMenuRadio(FXComposite* pane, const FXString& text, FXSelector id) {
  return MenuItemButtons::addRadio(pane, text, this, id);
}

// Builds the eight panes first and the titles on the menu bar last, since a title needs the pane
// it opens. The order of the titles in the array is their order on the bar.
void Voru::createMenus() {
  menuBar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X, 0, 0, 0, 0, 3, 3, 2, 2, 4, 4);
  createFileMenu();
  createMaterialsMenu();
  createSearchMenu();
  createOptionsMenu();
  createMultiPlotMenu();
  createUserMaterialsMenu();
  createSolidWorksZadarMenu();
  createHelpMenu();
  // The pointers are copied here, so a pane created after this point would go in as whatever the
  // member held before. Position i must mean the same menu in panes, titles and menuTitles.
  FXMenuPane* const panes[8] = {fileMenu,      materialsMenu,     searchMenu,
                                optionsMenu,   multiPlotMenu,     userMaterialsMenu,
                                solidWorksZadarMenu, helpMenu};
  const char* const titles[8] = {"File", "Materials", "Search", "Options", MULTI_PLOT_CONTROL_NAME,
                                 "User Materials", "SOLIDWORKS/ZADAR/FLOW-3D", "Help"};
  for (int i = 0; i < 8; ++i)
    menuTitles[i] = new MenuTitleWin10Style(menuBar, titles[i], nullptr, panes[i], 0);
}

// As in the other menus, a FOX widget adds itself to the parent given to its constructor, which
// then owns it. That is why the results of new can be dropped here, and why the order of the
// statements is the order on the screen.
void Voru::createFileMenu() {
  fileMenu = new FXMenuPane(this);
  new FXMenuCommand(fileMenu, "Open file...", icons[ICON_OPEN_FILE], this, ID_OPEN);
  new FXMenuSeparator(fileMenu);
  new FXMenuCommand(fileMenu, "Exit", nullptr, this, ID_QUIT);
}

void Voru::createMaterialsMenu() {
  materialsMenu = new FXMenuPane(this);
  // The reference to the pointer makes the assignment store into the member array. The entries
  // share one id and start empty and hidden, at the top of the menu above the command that clears
  // them.
  for (FXMenuCommand*& entry : recentMaterialEntries) {
    entry = new FXMenuCommand(materialsMenu, "", nullptr, this, ID_GET_RECENT_MAT);
    entry->hide();  // shown once it names a material
  }
  new FXMenuSeparator(materialsMenu);
  new FXMenuCommand(materialsMenu, "Clear the list of materials (above)", icons[ICON_CLEAR], this,
                    ID_CLEAR_RECENT_MAT_LIST);
  new FXMenuSeparator(materialsMenu);

  // The submenu is built before the cascade entry that takes its pointer. Its first command has
  // the bare ID_SEARCH_UNS_FIRST, which onCmdSearchUNS reads as the whole set.
  unsMenu = new FXMenuPane(this);
  new FXMenuCommand(unsMenu, "all UNS numbers...", nullptr, this, ID_SEARCH_UNS_FIRST);
  // Runs to the terminating zero of the string. For i = 0 the label is "Axxxxx..." and the id is
  // ID_SEARCH_UNS_FIRST + 1; the added 1 keeps clear of the entry for the whole set.
  for (int i = 0; UNS_LETTERS[i]; ++i) {
    FXString label;
    label.format("%cxxxxx...", UNS_LETTERS[i]);
    new FXMenuCommand(unsMenu, label, nullptr, this, ID_SEARCH_UNS_FIRST + 1 + i);
  }
  new FXMenuCascade(materialsMenu, "List materials by UNS number...", nullptr, unsMenu);
  // The commands share one id, and onCmdListByStandards finds the standard from the position of
  // the sender in listByStandardEntries. The index must therefore stay the standard's number,
  // which is why the UNS entry is created and then hidden rather than left out.
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s) {
    listByStandardEntries[s] = new FXMenuCommand(
        materialsMenu, withName("List materials by %s number...",
                                MaterialStandardsEnums::STANDARD_NAMES[s].text()),
        nullptr, this, ID_LIST_BY_STANDARDS);
  }
  listByStandardEntries[MaterialStandardsEnums::UNS]->hide();  // the cascade stands for it
  new FXMenuSeparator(materialsMenu);

  // The path already ends in a slash, so the tips below put the file name straight after it.
  const FXString listingFolder = getPathForMatAndPropFiles();
  FXString text, tip;
  text.format("Write materials file (%s_v%s.%s.txt)",
              VoruConstants::ROOT_FILE_NAME_FOR_MAT_LISTING_FILE.text(),
              VoruConstants::VERSION_MAJOR.text(), VoruConstants::VERSION_MINOR.text());
  tip.format("A listing of the materials and properties will be written to:\n\n\"%s%s_v%s.%s.txt\"",
             listingFolder.text(), VoruConstants::ROOT_FILE_NAME_FOR_MAT_LISTING_FILE.text(),
             VoruConstants::VERSION_MAJOR.text(), VoruConstants::VERSION_MINOR.text());
  (new FXMenuCommand(materialsMenu, text, nullptr, this, ID_WRITE_MATERIALS_FILE))->setTipText(tip);
  text.format("Write the datasets for each of the %d properties to text files",
              DefinePropNames::NUM_PROPERTIES);
  tip.format("A listing of each dataset for all of the materials and %d properties will be "
             "written to:\n\n\"%s\"",
             DefinePropNames::NUM_PROPERTIES, listingFolder.text());
  (new FXMenuCommand(materialsMenu, text, nullptr, this, ID_WRITE_PROPERTY_FILES))->setTipText(tip);
  // It has no id and so no handler; listingRequest reads its state when a listing is written.
  separateListingsCheck = addMenuCheck(
      materialsMenu, "Separate the materials in the property listings by an empty line ", 0);
  new FXMenuSeparator(materialsMenu);
  // Three parallel arrays: index 0 is the text file and index 1 the html page. For i = 1 the label
  // says "an html file", the tip ends in ".html" and the command is ID_WRITE_CHANGES_HTML.
  const char* const kinds[2] = {"a text", "an html"};
  const char* const extensions[2] = {"txt", "html"};
  const FXSelector ids[2] = {ID_WRITE_CHANGES_TEXT, ID_WRITE_CHANGES_HTML};
  for (int i = 0; i < 2; ++i) {
    text.format("Write a list of the changes in version %s as %s file", version().text(),
                kinds[i]);
    // This repeats the name that onCmdWriteChangesFile puts together from folder, root name,
    // version and extension. If the pattern changes there, the tip has to follow or it announces a
    // file that isn't written.
    tip.format("A list of the changes in version %s to:\n\n\"%s%s_v%s.%s\"", version().text(),
               listingFolder.text(), VoruConstants::ROOT_FILE_NAME_FOR_CHANGES_FILE.text(),
               version().text(), extensions[i]);
    (new FXMenuCommand(materialsMenu, text, nullptr, this, ids[i]))->setTipText(tip);
  }
  openChangesFileCheck = addMenuCheck(materialsMenu, "Open the changes file after writing", 0);
  // FOX's setCheck sends no message unless asked to, so this sets just the starting state.
  // onCmdWriteChangesFile reads it after a successful write.
  openChangesFileCheck->setCheck(TRUE);
}

void Voru::createSearchMenu() {
  searchMenu = new FXMenuPane(this);
  // In a FOX label the ampersand marks the hot key, F here and R in "Search/&Report". A literal
  // ampersand has to be written twice.
  new FXMenuCommand(searchMenu, "&Find by name...", icons[ICON_FIND], this, ID_SEARCH_BY_NAME);
  new FXMenuCommand(searchMenu, "Find by composition...", icons[ICON_FIND], this,
                    ID_SEARCH_BY_COMPOSITION);
  new FXMenuSeparator(searchMenu);
  new FXMenuCommand(searchMenu, "Search/&Report values...", icons[ICON_SEARCH_REPORT], this,
                    ID_SEARCH_REPORT);
  new FXMenuSeparator(searchMenu);
  new FXMenuCommand(searchMenu, "Clear the \"Quick search\" history", icons[ICON_CLEAR], this,
                    ID_CLEAR_QUICK_SEARCH_HISTORY);
  clearQuickSearchAtStartCheck =
      addMenuCheck(searchMenu, "Clear the \"Quick search\" text at startup", 0);
  saveQuickSearchIfFoundCheck =
      addMenuCheck(searchMenu, "Only save to search history if a match is found", 0);
  new FXMenuSeparator(searchMenu);
  // The index i is the exclusion group throughout: it chooses the label, the slot in excludeChecks
  // and the offset of the id. It is also the index into settings.excludeFromSearch that
  // getExcludedMatsList uses, so the order of the groups must not differ between them.
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    excludeChecks[i] =
        addMenuCheck(searchMenu, MatsToExcludeEnum::getLabel(i), ID_EXCLUDE_FROM_SEARCH_FIRST + i);
}

void Voru::createOptionsMenu() {
  optionsMenu = new FXMenuPane(this);
  new FXMenuCommand(optionsMenu, "&Units...", icons[ICON_UNITS], this, ID_UNITS);
  new FXMenuCommand(optionsMenu, "&Output options...", icons[ICON_OUTPUT_OPTIONS], this,
                    ID_OPTIONS);
  new FXMenuSeparator(optionsMenu);
  // One check for each standard, stored under the standard's number. The ids are equal, so the id
  // in a message doesn't tell which standard was clicked; the position in showStandardChecks does.
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s)
    showStandardChecks[s] = addMenuCheck(
        optionsMenu,
        withName("Show the %s designation in the material name",
                 MaterialStandardsEnums::STANDARD_NAMES[s].text()),
        ID_SHOW_STANDARD_IN_NAME);
  new FXMenuSeparator(optionsMenu);
  // Besides sending its own message, this check is read directly by onCmdSearchReport, which
  // copies it into the datasheet options before the window opens.
  showAllDesignationsInNoteCheck = addMenuCheck(
      optionsMenu, "Show all designations in the material note", ID_SHOW_ALL_DESIGNATIONS_IN_NOTE);
  new FXMenuSeparator(optionsMenu);
  showToolbarCheck = addMenuCheck(optionsMenu, "Show the toolbar", ID_SHOW_TOOLBAR);
  showAvailablePropertyCheck =
      addMenuCheck(optionsMenu, "Show the available properties listing at bottom of the window  ",
                   ID_SHOW_AVAILABLE_PROPERTIES);
  showCompositionCheck = addMenuCheck(
      optionsMenu, "Show the composition listing at bottom of the window", ID_SHOW_COMPOSITION);
  showMaterialNoteCheck = addMenuCheck(
      optionsMenu, "Show the material note listing at bottom of the window", ID_SHOW_MATERIAL_NOTE);
  new FXMenuSeparator(optionsMenu);
  splashScreenCheck = addMenuCheck(optionsMenu, "Show the splash screen at startup", 0);
  new FXMenuSeparator(optionsMenu);
  alternatePeriodicTableCheck =
      addMenuCheck(optionsMenu, "Use alternate periodic table layout (requires restart)  ", 0);
  new FXMenuSeparator(optionsMenu);

  scrollWheelMenu = new FXMenuPane(this);
  // The id encodes the number of lines less one: "1 line" has ID_SCROLL_WHEEL_LINES_FIRST itself
  // and "3 lines" has that plus 2. Code that turns the id back into a count must add the 1 again.
  for (int lines = 1; lines <= 5; ++lines) {
    FXString label;
    label.format(lines == 1 ? "%d line" : "%d lines", lines);
    new FXMenuCommand(scrollWheelMenu, label, nullptr, this, ID_SCROLL_WHEEL_LINES_FIRST + lines - 1);
  }
  FXString caption;
  // The number is taken from the settings while the menu is being built, so they must be loaded by
  // then. The cascade is kept in a member, which lets the caption be changed later.
  caption.format("Number of lines on scroll wheel (%d)", settings.mouseScrollWheelLines);
  scrollWheelCascade = new FXMenuCascade(optionsMenu, caption, nullptr, scrollWheelMenu);
  boldForHighlightingCheck =
      addMenuCheck(optionsMenu, "Use bold font for highlighting", ID_BOLD_FOR_HIGHLIGHTING);
  colorsForHighlightingCheck =
      addMenuCheck(optionsMenu, "Use colors for highlighting", ID_COLORS_FOR_HIGHLIGHTING);
  // The last argument turns off left alignment, so this entry is a plain FXCheckButton and not one
  // made by MenuItemButtons.
  useUnicodeCheck = addMenuCheck(
      optionsMenu, "Use Unicode characters in names (may not work properly with all fonts) ",
      ID_USE_UNICODE_SYMBOLS, false);
  new FXMenuSeparator(optionsMenu);
  // Has no handler: onCmdWriteChangesFile and onCmdSearchReport ask for its state when they run.
  useSystemProgramCheck =
      addMenuCheck(optionsMenu, "Use the default system program to open files", 0);
  new FXMenuSeparator(optionsMenu);
  new FXMenuCommand(optionsMenu, "Font...", icons[ICON_FONT], this, ID_FONT);
  new FXMenuCommand(optionsMenu, "Colors...", icons[ICON_COLORS], this, ID_COLOR_WINDOW);
  new FXMenuSeparator(optionsMenu);
  new FXMenuCommand(optionsMenu, "Show the temperature converter...",
                    icons[ICON_TEMPERATURE_CONVERTER], this, ID_RADE_VOVUREZOD);
  // Called at the end, when the two highlighting checks and the rest of this menu exist.
  setHighlightingCmdLabel();
}

// Puts the commands for the multi-plot set above a grid with one entry for each slot of
// multiPlotEntries. The labels take the name from MULTI_PLOT_CONTROL_NAME, as the title on the
// menu bar does, so renaming it there changes them together.
void Voru::createMultiPlotMenu() {
  multiPlotMenu = new FXMenuPane(this);
  const char* name = MULTI_PLOT_CONTROL_NAME;
  openMultiPlotWindowCommand = new FXMenuCommand(multiPlotMenu, withName("Open %s window...", name),
                                                 nullptr, this, ID_OPEN_MULTI_PLOT_WINDOW);
  reorderMultiPlotCommand =
      new FXMenuCommand(multiPlotMenu, withName("Reorder/delete %s materials...", name), nullptr,
                        this, ID_REORDER_MULTI_PLOT_MATS);
  new FXMenuSeparator(multiPlotMenu);
  rememberMultiPlotMatsCheck =
      addMenuCheck(multiPlotMenu, withName("Remember %s materials for your next session", name), 0);
  new FXMenuSeparator(multiPlotMenu);
  new FXMenuCommand(multiPlotMenu, withName("Open %s materials file...", name),
                    icons[ICON_OPEN_FILE], this, ID_OPEN_MULTI_PLOT_MATS_FILE);
  saveMultiPlotFileCommand =
      new FXMenuCommand(multiPlotMenu, withName("Save %s materials to file...", name),
                        icons[ICON_SAVE_FILE], this, ID_SAVE_MULTI_PLOT_MATS_FILE);
  new FXMenuSeparator(multiPlotMenu);
  clearMultiPlotCommand = new FXMenuCommand(multiPlotMenu, withName("Clear all %s materials", name),
                                            icons[ICON_CLEAR], this, ID_CLEAR_MULTI_PLOT_MATS);
  new FXMenuSeparator(multiPlotMenu);
  // The matrix has a fixed 25 rows and grows by columns, filling each column downwards. Entry 24
  // ends the first column, and entry 30 stands sixth in the second.
  FXMatrix* grid =
      new FXMatrix(multiPlotMenu, 25, MATRIX_BY_ROWS, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  for (FXMenuCommand*& entry : multiPlotEntries)
    entry = new FXMenuCommand(grid, Material::BREAK_STRING, nullptr, this, ID_GET_MULTI_PLOT_MAT);
  // Must stay last, since the entries and the commands of this menu have to exist before the
  // listing is brought up to date.
  updateMultiPlotMenuListing();
}

// Except for the separators, each item of this menu is stored in userMatMenuItems under its
// UserMatCommandState index, so that commands and check boxes can be reached alike as windows. A
// new item needs an index of its own there.
void Voru::createUserMaterialsMenu() {
  userMaterialsMenu = new FXMenuPane(this);
  // Points into the buffer of the constant string, so nothing is to be freed; withName copies the
  // characters into each label.
  const char* file = VoruConstants::USER_MAT_FILE.text();
  typedef UserMatCommandState S;
  FXWindow** items = userMatMenuItems;
  // The assignment runs from right to left: the member keeps the check-button pointer, needed for
  // getCheck and setCheck, and the array gets the same widget as an FXWindow pointer.
  items[S::USE_LOCAL] = useLocalUserMatFileCheck =
      addMenuCheck(userMaterialsMenu, withName("Use local %s file", file), ID_LOCAL_USER_MAT_FILE);
  items[S::SET_REMOTE] = new FXMenuCommand(userMaterialsMenu, withName("Set remote %s file...", file),
                                           nullptr, this, ID_SET_REMOTE_USER_MAT_PATH);
  new FXMenuSeparator(userMaterialsMenu);
  items[S::ADD] = new FXMenuCommand(userMaterialsMenu, "Add new material...", icons[ICON_ADD], this,
                                    ID_ADD_USER_MATERIAL);
  items[S::EDIT] = new FXMenuCommand(userMaterialsMenu, "Edit material...", icons[ICON_EDIT], this,
                                     ID_EDIT_USER_MATERIAL);
  items[S::DELETE] = new FXMenuCommand(userMaterialsMenu, "Delete material...", icons[ICON_CLEAR],
                                       this, ID_DELETE_MATERIAL);
  items[S::CANCEL] = new FXMenuCommand(userMaterialsMenu, "Cancel current edit/delete command",
                                       nullptr, this, ID_CANCEL_USER_MAT_COMMAND);
  new FXMenuSeparator(userMaterialsMenu);
  items[S::SPACER_BEFORE] =
      new FXMenuCommand(userMaterialsMenu, "Insert spacer before selection",
                        icons[ICON_SPACER_BEFORE], this, ID_INSERT_SPACER_BEFORE);
  items[S::SPACER_AFTER] =
      new FXMenuCommand(userMaterialsMenu, "Insert spacer after selection",
                        icons[ICON_SPACER_AFTER], this, ID_INSERT_SPACER_AFTER);
  new FXMenuSeparator(userMaterialsMenu);
  items[S::REORDER] = new FXMenuCommand(userMaterialsMenu, "Reorder materials...", nullptr, this,
                                        ID_REORDER_USER_MATS);
  new FXMenuSeparator(userMaterialsMenu);
  items[S::COPY] = new FXMenuCommand(userMaterialsMenu, VoruConstants::COPY_TO_USER_MAT,
                                     icons[ICON_COPY], this, ID_COPY_MAT_TO_USER_MATS);
  new FXMenuSeparator(userMaterialsMenu);
  items[S::BACKUP_LOCAL] = backupLocalUserMatFileCheck = addMenuCheck(
      userMaterialsMenu, withName("Back-up local %s file", file), ID_BACKUP_LOCAL_USER_MAT_FILE);
  // Unlike the back-up check above it, this one has id 0 and sends no message, so a click changes
  // just the state of the box.
  items[S::PARANOID] = paranoidModeCheck =
      addMenuCheck(userMaterialsMenu, "Paranoid mode (back-up before every change) ", 0);
}

void Voru::createSolidWorksZadarMenu() {
  FXMenuPane* menu = solidWorksZadarMenu = new FXMenuPane(this);
  // Both entries send ID_CREATE_NEW_DB; what tells them apart is their place in
  // createEditDatabaseCommands, 0 for SOLIDWORKS and 1 for ZADAR.
  createEditDatabaseCommands[0] = new FXMenuCommand(menu, "Create/Edit a SOLIDWORKS XML database...",
                                                    icons[ICON_DATABASE], this, ID_CREATE_NEW_DB);
  createEditDatabaseCommands[1] =
      new FXMenuCommand(menu, "Create/Edit an ZADAR Workbench 12+ (MatML 3.1) database...",
                        icons[ICON_DATABASE], this, ID_CREATE_NEW_DB);
  new FXMenuSeparator(menu);
  new FXMenuSeparator(menu);
  createDatabaseCommand = new FXMenuCommand(menu, "Create a new ZADAR/FLOW-3D database...",
                                            icons[ICON_DATABASE], this, ID_CREATE_SOLIDWORKS_ZADAR_DB);
  closeDatabaseCommand = new FXMenuCommand(menu, "Close database", icons[ICON_DATABASE], this,
                                           ID_CLOSE_SOLIDWORKS_ZADAR_DB);
  new FXMenuSeparator(menu);
  beginMaterialCommand = new FXMenuCommand(menu, "Create a new ZADAR/FLOW-3D material...", nullptr,
                                           this, ID_BEGIN_SOLIDWORKS_ZADAR_MAT);
  closeMaterialCommand =
      new FXMenuCommand(menu, "Close material", nullptr, this, ID_END_SOLIDWORKS_ZADAR_MAT);
  new FXMenuSeparator(menu);
  // This pane holds two separate sets of radio buttons, these two and the database formats further
  // down. Each set has one id for its buttons, so the array position identifies the choice.
  temperatureDataRadios[0] =
      addMenuRadio(menu, "Temperature dependent data", ID_SOLIDWORKS_TEMPERATURE_DATA);
  temperatureDataRadios[1] = addMenuRadio(menu, "Room temperature data", ID_SOLIDWORKS_TEMPERATURE_DATA);
  new FXMenuSeparator(menu);
  temperatureIncrementMenu = new FXMenuPane(this);
  // Button i stands for TEMP_INC_SOLIDWORKS_ZADAR[i]. The label shows one decimal, so an increment
  // of 25 reads "25.0"; the position, not the text, is the link to the value.
  for (int i = 0; i < VoruConstants::NUM_TEMP_INC_SOLIDWORKS_ZADAR; ++i) {
    FXString label;
    label.format("%.1lf", VoruConstants::TEMP_INC_SOLIDWORKS_ZADAR[i]);
    temperatureIncrementRadios[i] =
        addMenuRadio(temperatureIncrementMenu, label, ID_SOLIDWORKS_ZADAR_TEMP_INC);
  }
  temperatureIncrementCascade =
      new FXMenuCascade(menu, "Temperature increment...", nullptr, temperatureIncrementMenu);
  temperatureRangeMenu = new FXMenuPane(this);
  // The text order fixes the meaning of the slots in temperatureRangeRadios: 0 is the full range,
  // 1 is 20 C and above, 2 is 20 C and below. Reordering the texts would change what a slot stands
  // for.
  const char* const ranges[3] = {"all temperatures", "20 C and above", "20 C and below"};
  for (int i = 0; i < 3; ++i)
    temperatureRangeRadios[i] =
        addMenuRadio(temperatureRangeMenu, ranges[i], ID_SOLIDWORKS_ZADAR_TEMP_RANGE);
  temperatureRangeCascade =
      new FXMenuCascade(menu, "Temperature range...", nullptr, temperatureRangeMenu);
  new FXMenuSeparator(menu);
  new FXMenuSeparator(menu);
  // The slots run solids, fluids, csv. The buttons share ID_XML_DB_FORMAT, so this order is what
  // distinguishes one format from another.
  databaseFormatRadios[0] =
      addMenuRadio(menu, "FLOW-3D solids database format (*.f3d_dbs)", ID_XML_DB_FORMAT);
  databaseFormatRadios[1] =
      addMenuRadio(menu, "FLOW-3D fluids database format (*.f3d_dbf)", ID_XML_DB_FORMAT);
  databaseFormatRadios[2] = addMenuRadio(menu, "FLOW-3D format (*.csv)", ID_XML_DB_FORMAT);
  new FXMenuSeparator(menu);
  new FXMenuSeparator(menu);
  useDatabaseMatNameCheck =
      addMenuCheck(menu, "Use database material name", ID_SET_SOLID_MAT_NAME_METHOD);
}

void Voru::createHelpMenu() {
  helpMenu = new FXMenuPane(this);
  new FXMenuCommand(helpMenu, "WEXO Software web site (opens a browser)", nullptr, this,
                    ID_OPEN_WEB_SITE);
  new FXMenuSeparator(helpMenu);
  new FXMenuCommand(helpMenu, "Check the web site for updates now", nullptr, this,
                    ID_CHECK_FOR_UPDATES);
  // A FOX FXMenuCheck made directly, not a button from addMenuCheck, so its member has a different
  // type from the other checks. It does have an id, and a click sends the main window a message.
  checkForUpdatesEvery30DaysCheck = new FXMenuCheck(
      helpMenu, "Check for updates at start-up every 30 days", this, ID_CHECK_FOR_UPDATES_EVERY_X_DAYS);
  checkForUpdatesEvery30DaysCheck->setCheck(TRUE);
  new FXMenuSeparator(helpMenu);
  new FXMenuCommand(helpMenu, "About VORU...", icons[ICON_ABOUT], this, ID_ABOUT);
}

// Builds the tool bar with its buttons on the left and the quick search on the right. It must run
// before setQuickSearchLabel and focusQuickSearch, which use the label and field created here
// without testing the pointers.
void Voru::createToolBar() {
  // The shell and the dock site come first because the tool bar's constructor takes both: it is
  // docked in the site and moves to the shell when it floats.
  toolBarShell = new FXToolBarShell(this, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 4, 4);
  dockSite = new FXDockSite(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  toolBar = new FXToolBar(dockSite, toolBarShell, LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | LAYOUT_FILL_X,
                          0, 0, 0, 0, 3, 3, 2, 2, 4, 4);
  struct ToolButton {
    const char* text;
    int icon;
    FXSelector id;
  };
  // FOX shows the text before the tab on the button and uses the text after it as the tip, so
  // "\tUnits" gives a bare icon and "T\t..." a T beside its icon. Apart from the database button,
  // the ids are those of menu commands, so a button and its menu entry reach the same handler.
  const ToolButton buttons[] = {
      {"\tOpen file", ICON_OPEN_FILE, ID_OPEN},
      {"\tUnits", ICON_UNITS, ID_UNITS},
      {"\tOutput options", ICON_OUTPUT_OPTIONS, ID_OPTIONS},
      {"\tTemperature converter", ICON_TEMPERATURE_CONVERTER, ID_RADE_VOVUREZOD},
      {"\tSearch/Report values", ICON_SEARCH_REPORT, ID_SEARCH_REPORT},
      {"T\tFind material by text", ICON_FIND, ID_SEARCH_BY_NAME},
      {"C\tFind material by composition", ICON_FIND, ID_SEARCH_BY_COMPOSITION},
      {"DB\tRaise the database window", -1, ID_RAISE_DATABASE_WINDOW}};
  const FXuint style = BUTTON_TOOLBAR | FRAME_RAISED | ICON_BEFORE_TEXT | JUSTIFY_NORMAL;
  for (const ToolButton& b : buttons) {
    // An icon of -1 means none and is turned into a null pointer, which keeps it from being used
    // as an index into icons.
    FXButton* button = new MenuButtonWin10Style(toolBar, b.text, b.icon >= 0 ? icons[b.icon] : nullptr,
                                                this, b.id, style, 0, 0, 0, 0, 6, 6, 6, 6);
    // The pointer is picked up in passing and used right after the loop, so the table must keep
    // its ID_RAISE_DATABASE_WINDOW entry.
    if (b.id == ID_RAISE_DATABASE_WINDOW) databaseWindowButton = button;
  }
  databaseWindowButton->disable();

  // Widgets with LAYOUT_RIGHT are packed inwards from the right edge in the order of creation.
  // This button therefore stands outermost, the field to its left and the label left of the field;
  // creating them in another order would rearrange them.
  clearQuickSearchButton = new FXButton(toolBar, "X\tClear the search field", nullptr, this,
                                        ID_CLEAR_QUICK_SEARCH,
                                        BUTTON_TOOLBAR | FRAME_RAISED | LAYOUT_RIGHT | LAYOUT_CENTER_Y,
                                        0, 0, 0, 0, 3, 3, 1, 1);
  clearQuickSearchButton->disable();
  // It holds what the search dialog's name field holds: a paste of
  // thousands of characters drew nothing, and a pasted line break stood in
  // its one line.
  LimitedTextField* field = new LimitedTextField(
      toolBar, 30, QuickSearchHistory::FIELD_CHARACTERS, this, ID_QUICK_SEARCH,
      FRAME_SUNKEN | FRAME_THICK | LAYOUT_FIX_WIDTH | LAYOUT_RIGHT | LAYOUT_CENTER_Y, 0, 0, 300, 0,
      4, 4, 2, 2);
  field->setLineBreaksAsBlanks(true);
  quickSearchField = field;
  quickSearchField->setTipText(
      "Enter search text and press the Enter/Return key.\nThe name and standard designations will "
      "be searched.\nThe search is case-insensitive, spaces and special characters\nare ignored, "
      "only letters and numbers are used in the search.");
  // The text here is the starting one; setQuickSearchLabel replaces it and adds the excluded
  // classes in brackets when there are some.
  quickSearchLabel = new FXLabel(toolBar, "Quick search", nullptr,
                                 LAYOUT_RIGHT | LAYOUT_CENTER_Y | JUSTIFY_NORMAL, 0, 0, 0, 0, 2, 2,
                                 2, 2);
}
