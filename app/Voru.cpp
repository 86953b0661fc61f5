// Construction, message map and destruction of the main window.
#include "app/Voru.h"
#include "usermats/ReadWriteUserMats.h"
#include "base/AtomicFileWriter.h"

#include <cstring>

#include "loader/SetUpTabsAndListboxes.h"
#include "utilities/Utilities_voru.h"
#include "app/VoruConstants.h"
#include "data/DataClassRegistry.h"
#include "widgets/MenuTitleWin10Style.h"
#include "app/CadFeaMenuRules.h"
#include "export/DatabaseWindow.h"
#include "export/ZadarClassicFile.h"
#include "widgets/ScreenToolTip.h"

// clang-format off
FXDEFMAP(Voru) VoruMap[] = {
    FXMAPFUNC(SEL_UPDATE, 0, Voru::onCmdSizeOtherEls),
    FXMAPFUNC(SEL_CLOSE, 0, Voru::onCmdQuit),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_QUIT, Voru::onCmdQuit),
    FXMAPFUNC(SEL_TIMEOUT, Voru::ID_MAIN_WINDOW_POSITION_TIMER, Voru::onCmdMainWindowPosition),
    FXMAPFUNC(SEL_CLICKED, Voru::ID_MAT_LIST, Voru::onCmdClickMatList),
    FXMAPFUNC(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST, Voru::onCmdDoubleClickMatList),
    FXMAPFUNC(SEL_KEYPRESS, Voru::ID_MAT_LIST, Voru::onCmdKeyPressList),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_ELEMENT_FIRST, Voru::ID_ELEMENT_LAST, Voru::onCmdElementClick),
    FXMAPFUNCS(SEL_ENTER, Voru::ID_ELEMENT_FIRST, Voru::ID_ELEMENT_LAST, Voru::onEnterElement),
    FXMAPFUNCS(SEL_LEAVE, Voru::ID_ELEMENT_FIRST, Voru::ID_ELEMENT_LAST, Voru::onLeaveElement),
    FXMAPFUNC(SEL_ENTER, Voru::ID_PHASE_COLOR, Voru::onEnterPhaseColor),
    FXMAPFUNC(SEL_LEAVE, Voru::ID_PHASE_COLOR, Voru::onLeavePhaseColor),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON, Voru::onCmdMatTabButton),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_CHANGE_TAB_FROM_COLOR_WINDOW_FIRST,
               Voru::ID_CHANGE_TAB_FROM_COLOR_WINDOW_LAST, Voru::onCmdChangeTabFromColorWindow),

    // Dialogs: units, output options, temperature converter, font, colours
    // (menu and legend buttons) and their previews, open file.
    FXMAPFUNC(SEL_COMMAND, Voru::ID_UNITS, Voru::onCmdUnits),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_OPTIONS, Voru::onCmdOptions),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_RADE_VOVUREZOD, Voru::onCmdRadeVovurezod),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_FONT, Voru::onCmdFont),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_COLOR_WINDOW, Voru::ID_PHASE_COLOR, Voru::onCmdColorWindow),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_COLORS_WINDOW_BACKGROUND, Voru::ID_COLORS_LAST, Voru::onCmdColors),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_OPEN, Voru::onCmdOpen),

    // View commands of the Options menu.
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SHOW_TOOLBAR, Voru::onCmdShowHideToolbar),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SHOW_AVAILABLE_PROPERTIES, Voru::onCmdShowHideAvailableProp_TF),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SHOW_COMPOSITION, Voru::onCmdShowHideComposition_TF),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SHOW_MATERIAL_NOTE, Voru::onCmdShowHideMaterialNote_TF),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SHOW_STANDARD_IN_NAME, Voru::onCmdShowHideStandardNamesInDisplayName),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SHOW_ALL_DESIGNATIONS_IN_NOTE, Voru::onCmdShowAllDesignationsInMatNote),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_USE_UNICODE_SYMBOLS, Voru::onCmdUseUnicodeSymbols),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_BOLD_FOR_HIGHLIGHTING, Voru::onCmdBoldForHighlighting),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_COLORS_FOR_HIGHLIGHTING, Voru::onCmdColorsForHighlighting),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_SCROLL_WHEEL_LINES_FIRST, Voru::ID_SCROLL_WHEEL_LINES_LAST, Voru::onCmdScrollWheelLines),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SMOOTH_SCROLLING, Voru::onCmdSmoothScrolling),

    // Right-click menus and what their entries copy.
    FXMAPFUNCS(SEL_RIGHTBUTTONRELEASE, Voru::ID_ELEMENT_FIRST, Voru::ID_ELEMENT_LAST, Voru::onCmdElementRightClick),
    FXMAPFUNC(SEL_RIGHTBUTTONRELEASE, Voru::ID_MAT_LIST, Voru::onCmdRightClickMatList),
    FXMAPFUNC(SEL_RIGHTBUTTONRELEASE, Voru::ID_MAT_TAB_BUTTON, Voru::onCmdMatTabButtonRightClick),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_MAT_LIST_MENU_FIRST, Voru::ID_MAT_LIST_MENU_LAST, Voru::onCmdMatList),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_COPY_ELEMENT_NAME_FIRST, Voru::ID_COPY_ELEMENT_NAME_LAST, Voru::onCmdCopyElementName),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_ELEMENT_ATOMIC_WEIGHT_FIRST, Voru::ID_ELEMENT_ATOMIC_WEIGHT_LAST, Voru::onCmdElementAtomicWeight),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_COPY_MAT_NAME, Voru::ID_COPY_MAT_NAME_QUOTED, Voru::onCmdCopyMatNameFromListToClipboard),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_COPY_MAT_LIST_NAMES, Voru::onCmdCopyMatListNamesToClipboard),

    // Searches, the quick search and the lists without a query.
    FXMAPFUNC(SEL_KEYRELEASE, Voru::ID_QUICK_SEARCH, Voru::onCmdSearchFromMenu),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SEARCH_FROM_MENU, Voru::onCmdSearchFromMenu),
    FXMAPFUNC(SEL_RIGHTBUTTONRELEASE, Voru::ID_QUICK_SEARCH, Voru::onCmdSearchFromMenuRightClick),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SEARCH_MENU_PASTE, Voru::onCmdSearchFromMenuPaste),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SEARCH_MENU_PASTE_AND_GO, Voru::onCmdSearchFromMenuPasteAndGo),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SEARCH_MENU_CLEAR, Voru::onCmdSearchFromMenuClear),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CLEAR_QUICK_SEARCH_HISTORY, Voru::onCmdClearQuickSearchHistory),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_EXCLUDE_FROM_SEARCH_FIRST, Voru::ID_EXCLUDE_FROM_SEARCH_LAST, Voru::onCmdExcludeIncludeInSearch),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_SEARCH_HISTORY_FIRST, Voru::ID_SEARCH_HISTORY_LAST, Voru::onCmdSearchFromHistoryList),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CLEAR_QUICK_SEARCH, Voru::onCmdClearQuickSearch),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_QUICK_SEARCH_FROM_LIST_BOX, Voru::onCmdQuickSearchFromListBox),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_SEARCH_BY_NAME, Voru::ID_SEARCH_BY_COMPOSITION, Voru::onCmdSearchByNameOrComposition),
    FXMAPFUNC(SEL_TIMEOUT, Voru::ID_QUICK_SEARCH_AGAIN_TIMER, Voru::onQuickSearchAgainTimer),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SEARCH_REPORT, Voru::onCmdSearchReport),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_ELEMENT_MATERIALS_FIRST, Voru::ID_ELEMENT_MATERIALS_LAST, Voru::onCmdDisplayMatsWithSelectedElement),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_LIST_BY_STANDARDS, Voru::onCmdListByStandards),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_SEARCH_UNS_FIRST, Voru::ID_SEARCH_UNS_LAST, Voru::onCmdSearchUNS),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_LIST_FILLED_POLYMERS, Voru::ID_LIST_UNFILLED_POLYMERS, Voru::onCmdListFilledPolymers),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_POPUP_PROPERTIES_FIRST, Voru::ID_POPUP_PROPERTIES_LAST, Voru::onCmdPopUpMenu_Properties),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_DEVELOPER_FIRST, Voru::ID_DEVELOPER_LAST, Voru::onCmdNothing),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_DEVELOPER_DATA_CHECK, Voru::ID_DEVELOPER_LAST_VALUES, Voru::onCmdNothing),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_DEVELOPER_REPORT, Voru::onCmdNothing),

    // User materials.
    FXMAPFUNC(SEL_COMMAND, Voru::ID_LOCAL_USER_MAT_FILE, Voru::onCmdLocalUserMatMenu),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_BACKUP_LOCAL_USER_MAT_FILE, Voru::onCmdBackupLocalUserMatMenu),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SET_REMOTE_USER_MAT_PATH, Voru::onCmdSetRemoteUserMatPath),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_REORDER_USER_MATS, Voru::onCmdReorderUserMats),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_DELETE_MATERIAL, Voru::onCmdDeleteMaterial),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_DELETE_MATERIAL_DIRECT, Voru::onCmdDeleteMaterialDirect),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CANCEL_USER_MAT_COMMAND, Voru::onCmdCancelUserMatCommand),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_INSERT_SPACER_BEFORE, Voru::ID_INSERT_SPACER_AFTER, Voru::onCmdInsertUserMatListSpacer),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_ADD_USER_MATERIAL, Voru::onCmdAddUserMaterial),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_EDIT_USER_MATERIAL, Voru::onCmdEditUserMaterial),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_EDIT_USER_MATERIAL_DIRECT, Voru::onCmdEditUserMaterialDirect),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_COPY_MAT_TO_USER_MATS, Voru::onCmdCopyMatToUserMatsFile),
    FXMAPFUNC(SEL_TIMEOUT, Voru::ID_USER_MAT_ERROR_TIMER, Voru::onCmdUserMatErrorTimer),

    // The multi-plot material set.
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST, Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_LAST, Voru::onCmdAddElementToMultiPlotWindow),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_GET_MULTI_PLOT_MAT, Voru::onCmdGetRecentMat),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST, Voru::ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST + 1, Voru::onCmdAddMaterialsToMultiPlotWindow),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST + 2, Voru::onCmdAddMaterialsAndPureSaltsToMultiPlotWindow),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CLEAR_MULTI_PLOT_MATS, Voru::onCmdClearMultiPlotMats),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_REORDER_MULTI_PLOT_MATS, Voru::onCmdReorderDeleteMultiPlotMats),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_OPEN_MULTI_PLOT_WINDOW, Voru::onCmdOpenMultiPlotWindow),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_OPEN_MULTI_PLOT_MATS_FILE, Voru::onCmdOpenMultiPlotMatsFile),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SAVE_MULTI_PLOT_MATS_FILE, Voru::onCmdSaveMultiPlotMatsFile),

    // Recently used materials and the listing files.
    FXMAPFUNC(SEL_COMMAND, Voru::ID_GET_RECENT_MAT, Voru::onCmdGetRecentMat),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CLEAR_RECENT_MAT_LIST, Voru::onCmdClearRecentMatList),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_WRITE_MATERIALS_FILE, Voru::ID_WRITE_PROPERTY_FILES, Voru::onCmdWriteMaterialsFile),
    FXMAPFUNCS(SEL_COMMAND, Voru::ID_WRITE_CHANGES_HTML, Voru::ID_WRITE_CHANGES_TEXT, Voru::onCmdWriteChangesFile),

    // CAD/FEA databases.
    FXMAPFUNC(SEL_COMMAND, Voru::ID_RAISE_DATABASE_WINDOW, Voru::onCmdRaiseDatabaseWindow),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_XML_DB_FORMAT, Voru::onCmdXML_DB_Format),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SOLIDWORKS_TEMPERATURE_DATA, Voru::onCmdSolidWorksTemperatureData),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CREATE_SOLIDWORKS_ZADAR_DB, Voru::onCmdCreateSolidWorksZadarDB),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CLOSE_SOLIDWORKS_ZADAR_DB, Voru::onCmdCloseSolidWorksZadarDB),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_BEGIN_SOLIDWORKS_ZADAR_MAT, Voru::onCmdBeginSolidWorksZadarMat),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_END_SOLIDWORKS_ZADAR_MAT, Voru::onCmdEndSolidWorksZadarMat),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_HIDING_DATABASE_WINDOW, Voru::onCmdHidingDatabaseNonmodalWindow),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SET_SOLIDWORKS_COLOR, Voru::onCmdSetSolidWorksColor),
    FXMAPFUNC(SEL_CHANGED, Voru::ID_SET_SOLIDWORKS_COLOR, Voru::onCmdSetSolidWorksColor),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SET_SOLID_MAT_NAME_METHOD, Voru::onCmdSetSolidMatNameMethod),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SOLIDWORKS_ZADAR_TEMP_INC, Voru::onCmdSolidWorksZadarTempInc),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_SOLIDWORKS_ZADAR_TEMP_RANGE, Voru::onCmdSolidWorksZadarTempRange),
    FXMAPFUNC(SEL_CHORE, Voru::ID_SHOW_DATABASE_MENU_AGAIN, Voru::onChoreShowDatabaseMenuAgain),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CREATE_NEW_DB, Voru::onCmdCreateNewDB),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_DATABASE_CLOSED, Voru::onCmdCancelNewDB),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_WINDOW_CLOSING, Voru::onCmdGetDataFromDatabase),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_FINISH_MATERIAL, Voru::onCmdMaterialForNonmodal),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_FINISH_APPEND, Voru::onCmdMaterialForNonmodal),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_START_SOLIDWORKS_MATERIAL, Voru::onCmdBeginSolidWorksXML_Mat_fromNonmodal),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_START_WORKBENCH_MATERIAL, Voru::onCmdBeginWorkBenchXML_31_Mat_fromNonmodal),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_CANCEL_MATERIAL, Voru::onCmdEndSolidWorks_WorkBench_31_XML_Mat_fromNonmodal),
    FXMAPFUNC(SEL_COMMAND, DatabaseWindow::MSG_WORKBENCH_METADATA, Voru::onCmdGetWorkBench31MetadataFromNonmodal),

    // About, web site and update check.
    FXMAPFUNC(SEL_COMMAND, Voru::ID_ABOUT, Voru::onCmdAbout),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_OPEN_WEB_SITE, Voru::onCmdOpenWebSite),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CHECK_FOR_UPDATES, Voru::onCmdCheckForUpdates),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CHECK_FOR_UPDATES_EVERY_X_DAYS, Voru::onCmdCheckForUpdatesEveryXDays),
    FXMAPFUNC(SEL_TIMEOUT, Voru::ID_CHECK_FOR_UPDATES_TIMER, Voru::onCmdCheckForUpdatesEvery30DaysTimer),
    FXMAPFUNC(SEL_COMMAND, Voru::ID_CHECK_WEB_UPDATES_THREAD_ENDED, Voru::onCmdCheckWebUpdatesThreadEnded),
    FXMAPFUNC(SEL_TIMEOUT, Voru::ID_UPDATE_CHECK_ANSWER_TIMER, Voru::onUpdateCheckAnswerTimer),

};
// clang-format on

FXIMPLEMENT(Voru, FXMainWindow, VoruMap, ARRAYNUMBER(VoruMap))

Voru::Voru() { initMembers(); }

// Leaves the data source null, so loadDatabase never calls setDataSource and the loader keeps its
// default, the compiled-in classes. The window is passed zeros for position and size here; the
// start-up geometry comes from the settings, which construct reads.
Voru::Voru(FXApp* app)
    : FXMainWindow(app, VoruConstants::APP_NAME, nullptr, nullptr, DECOR_ALL, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0) {
  construct(nullptr);
}

// The LoadSource itself is only read while construct runs, because loadDatabase hands its three
// fields to the loader and this class keeps no pointer to the struct.
Voru::Voru(FXApp* app, const LoadSource& source)
    : FXMainWindow(app, VoruConstants::APP_NAME, nullptr, nullptr, DECOR_ALL, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0) {
  construct(&source);
}

// Does the whole start-up for both public constructors, and the order matters: plain members, then
// directories, widgets, database, user materials, highlighting and last the timers. Each stage
// reads what an earlier one stored; useDatabase, for example, writes the list titles and so needs
// the layout to be done. A null source means the default database.
void Voru::construct(const LoadSource* source) {
  // Has to be first: it sets the raw pointers to null, so running it after any step below would
  // lose what that step had stored.
  initMembers();
  // Nothing before this call sets dataDirectory, and the clean-up, the listing folder and the
  // settings below all depend on it.
  setDirectoriesForDifferentVersions();
  // What saves cut short by a kill or a crash left behind: only files of
  // the writer's own marked names, so a user's ".voru.ini.backup" stays.
  // The listing folder holds the unfinished files of a listing run killed
  // half-way.
  AtomicFileWriter::removeStaleTemporaryFiles(dataDirectory);
  AtomicFileWriter::removeStaleTemporaryFiles(getPathForMatAndPropFiles());
  // These two point into the settings member and own nothing, which is why the destructor does not
  // delete them. Code that writes through them changes the settings directly.
  outputOptions = &settings.outputOptions;
  unitOptions = &settings.unitOptions;
  settings.dataDirectory = dataDirectory;
  // No real window has a size of -1, so the first comparison with the actual size finds a
  // difference and the f-block counts as not yet placed.
  rememberedWidth = -1;
  rememberedHeight = -1;
  // The trailing parentheses set every weight to 0.0, so a read before useDatabase copies the real
  // values finds zeros and not random memory. The array form of new calls for the delete[] in the
  // destructor.
  atomicWeights = new double[Elements::NUM_ELEMENTS]();
  setDefaultFont();
  setTitleAndFileNames();
  mainToolTip = new ScreenToolTip(getApp());
  // Sets how long a tip stays on the screen, for the whole application; the pause before a tip
  // appears is a separate setting.
  getApp()->setTooltipTime(20000);

  // The tabs are filled first because defineListBoxes is given them on the next line.
  SetUpTabsAndListboxes::defineTabs(tabs);
  // A false result is only reported; start-up then goes on with the definitions as they are.
  if (!SetUpTabsAndListboxes::defineListBoxes(tabs, _listBoxDefinition))
    Utilities_voru::ThemedMessageBox(this, getUIColors(),
                                     "_listBoxDefinition[listBox_i].index error",
                                     "numFound != ListBoxIDs::LIST_BOX_INDEX::NUM_LIST_BOXES");
  createIcons();
  // Must come before loadDatabase, which asks splashScreenCheck for its state, and before the
  // timers at the end, which ask checkForUpdatesEvery30DaysCheck. initMembers left both of these
  // pointers null.
  createMenus();
  createToolBar();

  // This early pass reads the keys that decide the layout, so it has to come before the client
  // area is built; the widgets would otherwise be placed without knowing them.
  readIniFile(INI_LAYOUT_KEYS);
  // After the four zeros for position and size come a padding of 4 on the left, right, top and
  // bottom, a horizontal spacing of 4 and a vertical spacing of 0. The frame is a child of this
  // window, which deletes it, so no pointer to it is kept.
  FXVerticalFrame* clientArea = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0,
                                                    0, 4, 4, 4, 4, 4, 0);
  // A vertical frame stacks its children in the order they are added, so the tabs are laid out
  // before the information fields to stand above them.
  layoutMaterialsTabs(clientArea);
  addInformationFields(clientArea);
  setDefaults();
  // The start-up position and size have to be checked before loadDatabase, since they are passed
  // on to the loader there.
  checkWindowPositionValues();

  loadDatabase(source);
  // Valid indices run from 0 to no() - 1: with 500 records, 499 is kept and 500 is replaced by 0.
  // The array holds just what the loader delivered at this point, because the user materials are
  // read further down.
  if (materialIndexToGetDataFor < 0 || materialIndexToGetDataFor >= materialsArray.no()) {
    // The saved index names no material of this database.
    materialIndexToGetDataFor = 0;
    // Index 0 is only a fallback that keeps later array reads in range, not the user's choice, so
    // its element is not to be marked in the periodic table.
    materialIndexChosen = false;
  }
  // From here on the steps work on the loaded records and element values, so none of them may move
  // above loadDatabase. Naming the materials also empties the lists, each of which is then filled
  // when it is first shown or used.
  setElementColors();
  setDisplayNames();
  setElementButtonsToolTips();
  setSaltListBoxTitles();

  // A starting value for the case that the read below finds no version: equal to the limit, it is
  // not less than it, so the rewrite further down is skipped. Only a version really read from an
  // old file can fall below the limit.
  userMatFileVersion = ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS;
  // The argument turns the warning off. The read also settles userMatFileReadFailed, which the
  // condition below tests so that a file that could not be read is never overwritten.
  readUserMatFile(false);
  // A file of the oldest layouts is rewritten at once in today's; the
  // first write of the run backs it up before.
  if (userMatFileVersion < ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS &&
      settings.readLocalUserMatFile && !userMatFileReadFailed &&
      !AtomicFileWriter::isReadOnly(getPathToRemoteUserMatCompletePathName()))
    writeLocalUserMatsFile(true, -1, 0, false, Material());

  // boldFont is null until this line, so it has to be set before the bold highlighting is applied.
  // This window owns the font and releases it in the destructor.
  boldFont = Utilities_voru::getBoldFont(getApp());
  setBoldForHighlighting();
  // Comes this late because it shows the current material in its tab, list and fields, and so
  // needs the final index, the display names and the fonts. True has the element buttons coloured
  // again as well.
  highlightLastSelectedMaterial(true);
  rememberSavedMultiPlotMats();

  // A FOX timeout fires once, and only from the event loop, so the handler cannot run before the
  // constructor has returned. Every timer started here must be removed in the destructor.
  getApp()->addTimeout(this, ID_MAIN_WINDOW_POSITION_TIMER, FoxCompat::timeoutMs(500000LL));
  // The update check is scheduled only when its menu check is set. Its delay is given as 200 times
  // the one above (100000000 against 500000), so the position timer is due first.
  if (checkForUpdatesEvery30DaysCheck->getCheck())
    getApp()->addTimeout(this, ID_CHECK_FOR_UPDATES_TIMER, FoxCompat::timeoutMs(100000000LL));
}

// Gives the plain members and raw pointers a known value, since most have no initialiser in the
// class. The protected default constructor does nothing else. Call it once per object: it also
// allocates classicFile, and a second call would leak the first one. A new pointer member needs a
// line here, because the destructor deletes and tests pointers without knowing whether start-up
// got that far.
void Voru::initMembers() {
  atomicWeights = nullptr;
  std::memset(elementPhases, 0, sizeof(elementPhases));
  lastBuiltInIndex = -1;
  for (int j = 0; j < ListBoxIDs::NUM_LIST_BOXES; ++j) {
    // First 0 with last -1 is the empty range: a loop from first to last does not run, and last -
    // first + 1 gives 0. List boxes that useDatabase does not cover keep this state.
    firstIndices[j] = 0;
    lastIndices[j] = -1;
    matLists[j] = nullptr;
    // True means that no filling is due. There is neither a list widget nor a display name to fill
    // it with yet; setDisplayNames later decides which lists have to be filled.
    listFilled[j] = true;
    countLabels[j] = nullptr;
    listBoxFrames[j] = nullptr;
    listBoxPanels[j] = nullptr;
  }
  // This array needs its own loop because it has NUM_DATABASE_LIST_BOXES entries and not
  // NUM_LIST_BOXES like the arrays above. useDatabase replaces every entry.
  for (MaterialTypes::MatType& type : listBoxTypes) type = MaterialTypes::UNKNOWN;
  materialIndexToGetDataFor = 0;
  materialIndexChosen = false;
  offerSearchAgain = false;
  noteExcludedClasses = true;
  // -1 stands for no current list box, since 0 is already a valid one.
  currentListBoxIndex = -1;
  programOSType = 1;
  // Only a placeholder for a window started normally: construct sets the version again just before
  // it reads the user-material file.
  userMatFileVersion = 5.46;
  labelEncoding = UserLabels::UNICODE_ENCODING;
  userMatCommand.reset();
  for (FXWindow*& item : userMatMenuItems) item = nullptr;
  // Quitting is refused while any of these is true, so all of them have to start as false.
  for (bool& open : databaseOpen) open = false;
  databaseWindow = nullptr;
  // The one object allocated in this method; the destructor frees it.
  classicFile = new ZadarClassicFile;
  solidWorksMaterialColor = CadFeaMenuRules::START_MATERIAL_COLOR;
  withBulkAndShearModuli = true;
  databaseBeingBuilt = false;
  databaseMaterialStarted = false;
  outputOptions = nullptr;
  unitOptions = nullptr;
  loader = nullptr;

  defaultButtonColor = 0;
  userMatFileBackupArmed = false;
  userMatUnitsMissing = false;
  // Once a read sets this to true, the user-material file is not written for the rest of the run,
  // which protects contents that could not be read.
  userMatFileReadFailed = false;
  userMatFileWrittenThisRun = false;
  userMatFolderUnlockedSaid = false;
  lastFileWrittenType = 3;

  boldFont = nullptr;
  mainToolTip = nullptr;
  // The loop variable is a reference to the pointer, so the assignment reaches the array element.
  // Without the & only a copy would be set and the array would stay uninitialised; the same holds
  // for the loops below.
  for (FXIcon*& icon : icons) icon = nullptr;
  windowIcon = nullptr;
  menuBar = nullptr;
  // A chained assignment passes each pointer on to the one on its left, so the members of one
  // chain must have the same type. Put a member of another widget type in a statement of its own.
  fileMenu = materialsMenu = searchMenu = optionsMenu = nullptr;
  multiPlotMenu = userMaterialsMenu = solidWorksZadarMenu = helpMenu = nullptr;
  unsMenu = temperatureIncrementMenu = temperatureRangeMenu = scrollWheelMenu = nullptr;
  for (MenuTitleWin10Style*& title : menuTitles) title = nullptr;
  toolBarShell = nullptr;
  dockSite = nullptr;
  toolBar = nullptr;
  for (FXMenuCommand*& entry : recentMaterialEntries) entry = nullptr;
  for (FXMenuCommand*& entry : multiPlotEntries) entry = nullptr;
  for (FXMenuCommand*& entry : listByStandardEntries) entry = nullptr;
  for (FXCheckButton*& check : showStandardChecks) check = nullptr;
  for (FXCheckButton*& check : excludeChecks) check = nullptr;
  showToolbarCheck = showAvailablePropertyCheck = showCompositionCheck = nullptr;
  showMaterialNoteCheck = showAllDesignationsInNoteCheck = splashScreenCheck = nullptr;
  alternatePeriodicTableCheck = boldForHighlightingCheck = colorsForHighlightingCheck = nullptr;
  useUnicodeCheck = useSystemProgramCheck = useLocalUserMatFileCheck = nullptr;
  backupLocalUserMatFileCheck = rememberMultiPlotMatsCheck = separateListingsCheck = nullptr;
  clearQuickSearchAtStartCheck = saveQuickSearchIfFoundCheck = openChangesFileCheck = nullptr;
  paranoidModeCheck = useDatabaseMatNameCheck = nullptr;
  for (FXRadioButton*& radio : temperatureDataRadios) radio = nullptr;
  for (FXRadioButton*& radio : temperatureIncrementRadios) radio = nullptr;
  for (FXRadioButton*& radio : databaseFormatRadios) radio = nullptr;
  for (FXMenuCommand*& command : createEditDatabaseCommands) command = nullptr;
  createDatabaseCommand = closeDatabaseCommand = beginMaterialCommand = closeMaterialCommand = nullptr;
  temperatureIncrementCascade = temperatureRangeCascade = nullptr;
  for (FXRadioButton*& radio : temperatureRangeRadios) radio = nullptr;
  scrollWheelCascade = nullptr;
  openMultiPlotWindowCommand = reorderMultiPlotCommand = saveMultiPlotFileCommand = nullptr;
  clearMultiPlotCommand = nullptr;
  // Stands apart from the chains above because it is an FXMenuCheck, while the other checks are
  // FXCheckButton objects.
  checkForUpdatesEvery30DaysCheck = nullptr;
  webUpdatesStatus = 0;
  webVersionNumber = 0.0;
  databaseWindowButton = clearQuickSearchButton = nullptr;
  quickSearchField = nullptr;
  quickSearchLabel = nullptr;

  tabSwitcher = nullptr;
  for (FXButton*& button : tabButtons) button = nullptr;
  for (FXMatrix*& page : tabPages) page = nullptr;
  periodicTablePage = nullptr;
  periodicTableMatrix = nullptr;
  fBlockMatrix = nullptr;
  for (FXButton*& button : elementButtons) button = nullptr;
  for (FXLabel*& label : periodicTableLabels) label = nullptr;
  for (FXButton*& button : phaseColorButtons) button = nullptr;
  availablePropertiesField = compositionField = materialNoteField = nullptr;
  clipboardNameField = clipboardWeightField = nullptr;
  // Null also later on, whenever no right-click menu is shown.
  popUpPane = nullptr;
  popUpListBoxIndex = 0;
  rememberedWidth = -1;
  rememberedHeight = -1;
}

// Creates the loader, gives it the other data source if there is one, and passes the result to
// useDatabase. It needs the menu checks, the checked window geometry and the list-box definitions,
// so construct calls it after all of these.
void Voru::loadDatabase(const LoadSource* source) {
  // The loader stays alive until the destructor deletes it. Any non-zero state of the
  // splash-screen check is passed on as 1.
  loader = new LoadMaterials(getApp(), splashScreenCheck->getCheck() ? 1 : 0,
                             settings.mainWindowStartUpX, settings.mainWindowStartUpY,
                             settings.mainWindowStartUpWidth, settings.mainWindowStartUpHeight,
                             VoruConstants::EXPECTED_DATABASE_ENTRIES, VoruConstants::VERSION_MAJOR,
                             VoruConstants::VERSION_MINOR);
  // Has to come before loadMaterialData, which would otherwise already have loaded from the
  // default source.
  if (source) loader->setDataSource(source->families, source->numFamilies, source->lookup);
  useDatabase(loader->loadMaterialData(_listBoxDefinition));
}

// The parameter is passed by value, so this method has a database of its own and can hand its
// materials over without touching an object of the caller. atomicWeights must already be
// allocated, as initMembers leaves it null, and the title labels must exist.
void Voru::useDatabase(MaterialDatabase db) {
  // Nothing below reads db.materials again, so it does not matter what adopt leaves behind in it.
  materialsArray.adopt(db.materials);
  // Marks where the built-in records end, so that they can still be told from user materials once
  // those are in the same array.
  lastBuiltInIndex = db.lastDatabaseIndex;
  // One element index serves both arrays: entry j of the weights and entry j of the phases belong
  // to the same element.
  for (int j = 0; j < Elements::NUM_ELEMENTS; ++j) {
    atomicWeights[j] = db.atomicWeights[j];
    elementPhases[j] = db.elementPhases[j];
  }
  // Covers only the list boxes filled from the database; the remaining ones keep the empty range
  // from initMembers.
  for (int j = 0; j < LoadMaterials::NUM_DATABASE_LIST_BOXES; ++j) {
    const MaterialDatabase::ListBoxRange& range = db.listBoxes[j];
    ListBoxStruct& box = _listBoxDefinition[j];
    // The range is kept twice, in the list-box definition and in the index arrays. With a range of
    // 120 to 179, box.firstIndex and firstIndices[j] both become 120, and the next line sets both
    // last values to 179. Code that changes one copy must change the other as well.
    box.firstIndex = firstIndices[j] = range.firstIndex;
    box.lastIndex = lastIndices[j] = range.lastIndex;
    // Taken as the loader reports it and not worked out from the range. It has to be set before
    // the title below is built from it.
    box.count = range.count;
    listBoxTypes[j] = range.type;
    // Only the label gets the text with the count; box.title stays as defined, so a later count
    // can be added to the bare title again.
    showListTitle(j, LoadMaterials::getCountLabelText(box.title, box.count));
  }
}

// The base class creates the native windows first, because show needs one to act on. The
// constructor only builds the objects, so nothing appears until this call.
void Voru::create() {
  FXMainWindow::create();
  show();
}

// Stops pending messages first, then frees what the window owns. Widgets of the client area are
// not listed, because the base class deletes the children that are still there. Members that were
// never set are null, and delete accepts that.
Voru::~Voru() {
  // The application keeps a pointer to this window for each pending timeout and would send the
  // message to a deleted object. Removing one that is not pending does no harm. The five ids are
  // those mapped to SEL_TIMEOUT in VoruMap, so a new timer there needs a line here too.
  getApp()->removeTimeout(this, ID_MAIN_WINDOW_POSITION_TIMER);
  getApp()->removeTimeout(this, ID_CHECK_FOR_UPDATES_TIMER);
  getApp()->removeTimeout(this, ID_UPDATE_CHECK_ANSWER_TIMER);
  getApp()->removeTimeout(this, ID_QUICK_SEARCH_AGAIN_TIMER);
  getApp()->removeTimeout(this, ID_USER_MAT_ERROR_TIMER);
  // A setting chosen in the CAD/FEA pane just before the window closes leaves
  // the pane's re-post pending; it must not reach a window that is gone.
  getApp()->removeChore(this, ID_SHOW_DATABASE_MENU_AGAIN);
  cleanUpPopUpPane();
  delete databaseWindow;
  delete classicFile;
  delete loader;
  // The null test is for destroy, which is called through the pointer; the delete below would
  // accept null. destroy releases the system's font before the object itself goes.
  if (boldFont) boldFont->destroy();
  delete boldFont;
  delete[] atomicWeights;
  // A plain copy of each pointer is enough here, as the array is only read and is gone once the
  // destructor ends.
  for (FXIcon* icon : icons) {
    if (icon) icon->destroy();
    delete icon;
  }
  if (windowIcon) windowIcon->destroy();
  delete windowIcon;
  // Menu panes are pop-up windows under the root window and not children of this one, so the base
  // class would not free them.
  delete fileMenu;
  delete materialsMenu;
  delete searchMenu;
  delete optionsMenu;
  delete multiPlotMenu;
  delete userMaterialsMenu;
  delete solidWorksZadarMenu;
  delete helpMenu;
  // These panes open from entries of other menus. A cascade entry only points to its pane and does
  // not own it, so each needs a delete of its own, after the menus above.
  delete unsMenu;
  delete temperatureIncrementMenu;
  delete temperatureRangeMenu;
  delete scrollWheelMenu;
  // Goes from the inside out, because a FOX window deletes its children. Were the dock site
  // deleted first, a tool bar docked in it would go too and toolBar would point to freed memory.
  // Deleting a child first takes it off its parent's list, so it is not deleted twice.
  delete toolBar;
  delete dockSite;
  delete toolBarShell;
  delete menuBar;
  delete mainToolTip;
}
