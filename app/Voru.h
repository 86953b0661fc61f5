// The main window of VORU: menus and tool bar, the material-class tabs
// with the periodic table and the material list boxes, the information
// fields of the highlighted material, start-up and quit.
//
// The class is split over several files: Voru.cpp (construction, message
// map, destruction), VoruMenus.cpp (menu bar and tool bar), VoruLayout.cpp
// (tabs, periodic table, list boxes), VoruSelection.cpp (current material,
// tabs, hover), VoruAppearance.cpp (colours, fonts, visibility),
// VoruDialogs.cpp (the dialogs the menus open),
// VoruStartAndQuit.cpp (directories, defaults, title, geometry, settings
// file, quit), VoruUpdateCommands.cpp (About, web site, update check), the
// searches (VoruQuickSearch.cpp, VoruTextSearch.cpp, VoruSearchResults.cpp,
// VoruSearchDialog.cpp, VoruMaterialListCommands.cpp), the recent list and
// multi-plot set (VoruRecentAndMultiPlot.cpp), the CAD/FEA databases
// (VoruDatabaseCommands.cpp, VoruDatabaseFiles.cpp, VoruDatabaseMenu.cpp,
// VoruDatabaseWindowMessages.cpp) and small hooks (VoruMainWindowHooks.cpp).
#pragma once

#include <vector>

#include "loader/ListBoxStruct.h"
#include "export/WriteMaterialListingsFiles.h"
#include "app/LoadMaterials.h"
#include "app/UpdateCheckWorker.h"
#include "loader/LoadOrder.h"
#include "loader/TabIDs.h"
#include "app/VoruSettings.h"
#include "app/VoruPeriodicTable.h"
#include "catalog/ListBoxIDs.h"
#include "catalog/UserLabels.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/MatsToExcludeEnum.h"
#include "search/TextSearchEngine.h"
#include "usermats/UserMatCommandState.h"
#include "app/UnsavedUserMatChanges.h"
#include "app/UserMatFileSync.h"
#include "base/TextFileReader.h"
#include "widgets/FittedLabel.h"
#include "widgets/LimitedTextField.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class DatabaseWindow;
class ExportDatabaseLauncher;
class MenuTitleWin10Style;
class OutputOptions;
class PeriodicTablePage;
class SearchHitList;
class SearchResults;
struct ResultsListRequest;
class UnitOptions;
class ZadarClassicFile;

class Voru : public FXMainWindow {
  FXDECLARE(Voru)

public:
  /// Message ids.  Other windows send some of them by number, so every id
  /// has its fixed value.
  enum {
    ID_QUIT = 61,
    ID_OPEN = 62,
    ID_UNITS = 63,
    ID_OPTIONS = 64,
    ID_RADE_VOVUREZOD = 65,
    ID_SEARCH_REPORT = 66,
    ID_SEARCH_BY_NAME = 67,
    ID_SEARCH_BY_COMPOSITION = 68,
    ID_RAISE_DATABASE_WINDOW = 69,
    ID_CLEAR_QUICK_SEARCH = 70,
    ID_FONT = 71,
    ID_COLOR_WINDOW = 72,
    ID_PHASE_COLOR = 73,
    ID_SHOW_TOOLBAR = 74,
    ID_SHOW_AVAILABLE_PROPERTIES = 75,
    ID_SHOW_COMPOSITION = 76,
    ID_SHOW_MATERIAL_NOTE = 77,
    ID_LOCAL_USER_MAT_FILE = 78,
    ID_BACKUP_LOCAL_USER_MAT_FILE = 79,
    ID_SET_REMOTE_USER_MAT_PATH = 80,
    ID_ABOUT = 81,
    ID_DEVELOPER_FIRST = 82,
    ID_DEVELOPER_LAST = 91,
    ID_XML_DB_FORMAT = 92,
    ID_SOLIDWORKS_TEMPERATURE_DATA = 93,
    ID_CREATE_SOLIDWORKS_ZADAR_DB = 94,
    ID_CLOSE_SOLIDWORKS_ZADAR_DB = 96,
    ID_BEGIN_SOLIDWORKS_ZADAR_MAT = 97,
    ID_END_SOLIDWORKS_ZADAR_MAT = 98,
    ID_HIDING_DATABASE_WINDOW = 99,
    ID_SET_SOLIDWORKS_COLOR = 100,
    ID_SET_SOLID_MAT_NAME_METHOD = 101,
    ID_SOLIDWORKS_ZADAR_TEMP_INC = 102,
    ID_SOLIDWORKS_ZADAR_TEMP_RANGE = 103,
    ID_ADD_USER_MATERIAL = 104,
    ID_EDIT_USER_MATERIAL = 105,
    ID_EDIT_USER_MATERIAL_DIRECT = 106,
    ID_DELETE_MATERIAL = 107,
    ID_DELETE_MATERIAL_DIRECT = 108,
    ID_REORDER_USER_MATS = 109,
    ID_INSERT_SPACER_BEFORE = 110,
    ID_INSERT_SPACER_AFTER = 111,
    ID_COPY_MAT_TO_USER_MATS = 112,
    ID_CANCEL_USER_MAT_COMMAND = 113,
    ID_QUICK_SEARCH_AGAIN_TIMER = 114,
    ID_COPY_MAT_NAME = 115,
    ID_COPY_MAT_NAME_QUOTED = 116,
    ID_COPY_MAT_LIST_NAMES = 117,
    ID_BOLD_FOR_HIGHLIGHTING = 118,
    ID_COLORS_FOR_HIGHLIGHTING = 119,
    ID_SEARCH_MENU_PASTE = 120,
    ID_SEARCH_MENU_PASTE_AND_GO = 121,
    ID_SEARCH_MENU_CLEAR = 122,
    ID_CLEAR_QUICK_SEARCH_HISTORY = 123,
    ID_SHOW_ALL_DESIGNATIONS_IN_NOTE = 124,
    ID_USER_MAT_ERROR_TIMER = 126,
    ID_SMOOTH_SCROLLING = 127,
    ID_QUICK_SEARCH_FROM_LIST_BOX = 128,
    ID_SCROLL_WHEEL_LINES_FIRST = 129,  ///< one line; 130 to 133 two to five
    ID_SCROLL_WHEEL_LINES_LAST = 134,
    ID_EXCLUDE_FROM_SEARCH_FIRST = 135,  ///< + MatsToExcludeEnum class index
    ID_EXCLUDE_FROM_SEARCH_LAST = 141,
    ID_SEARCH_HISTORY_FIRST = 142,
    ID_SEARCH_HISTORY_LAST = 157,
    ID_ELEMENT_FIRST = 158,  ///< + element index; the range holds one spare id
    ID_ELEMENT_LAST = 261,
    ID_ELEMENT_MATERIALS_FIRST = 262,
    ID_ELEMENT_MATERIALS_LAST = 365,
    ID_ELEMENT_ATOMIC_WEIGHT_FIRST = 366,
    ID_ELEMENT_ATOMIC_WEIGHT_LAST = 469,
    ID_COPY_ELEMENT_NAME_FIRST = 470,
    ID_COPY_ELEMENT_NAME_LAST = 677,
    ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST = 678,
    ID_ADD_ELEMENT_TO_MULTI_PLOT_LAST = 781,
    ID_COLORS_WINDOW_BACKGROUND = 782,  ///< colour previews 782 to 787
    ID_COLORS_LAST = 787,
    ID_MAT_LIST_MENU_FIRST = 788,
    ID_MAT_LIST_MENU_LAST = 890,
    ID_MAT_LIST = 891,
    ID_GET_RECENT_MAT = 892,
    ID_CLEAR_RECENT_MAT_LIST = 893,
    ID_GET_MULTI_PLOT_MAT = 894,
    ID_LIST_BY_STANDARDS = 895,
    ID_WRITE_MATERIALS_FILE = 896,
    ID_WRITE_PROPERTY_FILES = 897,
    ID_WRITE_CHANGES_HTML = 898,
    ID_WRITE_CHANGES_TEXT = 899,
    ID_SEARCH_UNS_FIRST = 900,
    ID_SEARCH_UNS_LAST = 915,
    ID_SHOW_STANDARD_IN_NAME = 916,
    ID_MAT_TAB_BUTTON = 917,
    ID_OPEN_WEB_SITE = 918,
    ID_CREATE_NEW_DB = 919,
    ID_DATABASE_WINDOW_FIRST = 920,
    ID_DATABASE_WINDOW_LAST = 927,
    ID_DEVELOPER_DATA_CHECK = 932,
    ID_DEVELOPER_LAST_VALUES = 933,
    ID_QUICK_SEARCH = 934,
    ID_SEARCH_FROM_MENU = 935,
    ID_MAIN_WINDOW_POSITION_TIMER = 936,
    ID_DEVELOPER_REPORT = 937,
    ID_LIST_FILLED_POLYMERS = 938,
    ID_LIST_UNFILLED_POLYMERS = 939,
    ID_USE_UNICODE_SYMBOLS = 940,
    ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST = 941,  ///< 941 to 943 from the list menus
    ID_CLEAR_MULTI_PLOT_MATS = 944,
    ID_REORDER_MULTI_PLOT_MATS = 945,
    ID_OPEN_MULTI_PLOT_WINDOW = 946,
    ID_OPEN_MULTI_PLOT_MATS_FILE = 947,
    ID_SAVE_MULTI_PLOT_MATS_FILE = 948,
    ID_CHANGE_TAB_FROM_COLOR_WINDOW_FIRST = 949,  ///< + tab index
    ID_CHANGE_TAB_FROM_COLOR_WINDOW_LAST = 974,
    ID_CHECK_FOR_UPDATES = 975,
    ID_CHECK_FOR_UPDATES_EVERY_X_DAYS = 976,
    ID_CHECK_FOR_UPDATES_TIMER = 977,
    ID_CHECK_WEB_UPDATES_THREAD_ENDED = 980,
    ID_POPUP_PROPERTIES_FIRST = 982,
    ID_POPUP_PROPERTIES_LAST = 1034,
    ID_SHOW_DATABASE_MENU_AGAIN = 1035,  ///< a chore: the CAD/FEA pane, after its own unpost
    ID_UPDATE_CHECK_ANSWER_TIMER = 1036  ///< looks for the answer of the running update check
  };

  /// Modes of the settings read: the whole file, up to the e-mail key, or
  /// the early pass for the layout keys.
  enum INI_FILE_TYPE { INI_FULL = 0, INI_UNTIL_EMAIL = 1, INI_LAYOUT_KEYS = 2 };

  /// The CAD/FEA databases that can be open in the database window.
  enum OpenDatabaseType {
    SOLIDWORKS_DATABASE = 0,
    ZADAR_XML_DATABASE = 1,
    ZADAR_CLASSIC_DATABASE = 2,
    FLOW_3D_DATABASE = 3,
    NUM_DATABASE_TYPES = 4
  };

  /// Where the database comes from: by default the compiled-in classes in
  /// the program's load order.
  struct LoadSource {
    const LoadOrderFamily* families;
    int numFamilies;
    LoadMaterials::ClassLookup lookup;
  };

  explicit Voru(FXApp* app);
  /// Loads from another load order and class source (tests).
  Voru(FXApp* app, const LoadSource& source);
  virtual ~Voru();

  virtual void create();

  // ---- message handlers ----------------------------------------------------
  long onCmdQuit(FXObject*, FXSelector, void*);
  long onCmdSizeOtherEls(FXObject*, FXSelector, void*);
  long onCmdMainWindowPosition(FXObject*, FXSelector, void*);
  long onCmdClickMatList(FXObject*, FXSelector, void*);
  long onCmdDoubleClickMatList(FXObject*, FXSelector, void*);
  long onCmdKeyPressList(FXObject*, FXSelector, void*);
  long onCmdElementClick(FXObject*, FXSelector, void*);
  long onEnterElement(FXObject*, FXSelector, void*);
  long onLeaveElement(FXObject*, FXSelector, void*);
  long onEnterPhaseColor(FXObject*, FXSelector, void*);
  long onLeavePhaseColor(FXObject*, FXSelector, void*);
  long onCmdMatTabButton(FXObject*, FXSelector, void*);
  long onCmdChangeTabFromColorWindow(FXObject*, FXSelector, void*);
  // View commands of the Options menu (VoruViewCommands.cpp).
  long onCmdShowHideToolbar(FXObject*, FXSelector, void*);
  long onCmdShowHideAvailableProp_TF(FXObject*, FXSelector, void*);
  long onCmdShowHideComposition_TF(FXObject*, FXSelector, void*);
  long onCmdShowHideMaterialNote_TF(FXObject*, FXSelector, void*);
  long onCmdShowHideStandardNamesInDisplayName(FXObject*, FXSelector, void*);
  long onCmdShowAllDesignationsInMatNote(FXObject*, FXSelector, void*);
  long onCmdUseUnicodeSymbols(FXObject*, FXSelector, void*);
  long onCmdBoldForHighlighting(FXObject*, FXSelector, void*);
  long onCmdColorsForHighlighting(FXObject*, FXSelector, void*);
  long onCmdScrollWheelLines(FXObject*, FXSelector, void*);
  long onCmdSmoothScrolling(FXObject*, FXSelector, void*);
  // Right-click menus and the clipboard (VoruContextMenus.cpp).
  long onCmdElementRightClick(FXObject*, FXSelector, void*);
  long onCmdRightClickMatList(FXObject*, FXSelector, void*);
  long onCmdMatTabButtonRightClick(FXObject*, FXSelector, void*);
  long onCmdMatList(FXObject*, FXSelector, void*);
  long onCmdCopyElementName(FXObject*, FXSelector, void*);
  long onCmdElementAtomicWeight(FXObject*, FXSelector, void*);
  long onCmdCopyMatNameFromListToClipboard(FXObject*, FXSelector, void*);
  long onCmdCopyMatListNamesToClipboard(FXObject*, FXSelector, void*);
  // Dialogs opened from the main window (VoruDialogs.cpp).
  long onCmdUnits(FXObject*, FXSelector, void*);
  long onCmdOptions(FXObject*, FXSelector, void*);
  long onCmdColorWindow(FXObject*, FXSelector, void*);
  long onCmdColors(FXObject*, FXSelector, void*);
  long onCmdFont(FXObject*, FXSelector, void*);
  long onCmdRadeVovurezod(FXObject*, FXSelector, void*);
  long onCmdOpen(FXObject*, FXSelector, void*);
  // The user-material file (VoruUserMatFile.cpp).
  long onCmdUserMatErrorTimer(FXObject*, FXSelector, void*);
  long onCmdLocalUserMatMenu(FXObject*, FXSelector, void*);
  long onCmdBackupLocalUserMatMenu(FXObject*, FXSelector, void*);
  long onCmdSetRemoteUserMatPath(FXObject*, FXSelector, void*);
  // Spacers and the new order (VoruUserMatCommands.cpp).
  long onCmdInsertUserMatListSpacer(FXObject*, FXSelector, void*);
  long onCmdReorderUserMats(FXObject*, FXSelector, void*);
  long onCmdDeleteMaterial(FXObject*, FXSelector, void*);
  long onCmdDeleteMaterialDirect(FXObject*, FXSelector, void*);
  long onCmdCancelUserMatCommand(FXObject*, FXSelector, void*);
  // Add, edit and copy (VoruUserMatEditCommands.cpp).
  long onCmdAddUserMaterial(FXObject*, FXSelector, void*);
  long onCmdEditUserMaterial(FXObject*, FXSelector, void*);
  long onCmdEditUserMaterialDirect(FXObject*, FXSelector, void*);
  long onCmdCopyMatToUserMatsFile(FXObject*, FXSelector, void*);
  // The listing and changes files (VoruListingCommands.cpp).
  long onCmdWriteMaterialsFile(FXObject*, FXSelector, void*);
  long onCmdWriteChangesFile(FXObject*, FXSelector, void*);
  /// The listing folder of the data directory, ending in "/".
  FXString getPathForMatAndPropFiles() const;
  /// What every listing command writes from: the database, the list boxes
  /// and the label options of this window.
  WriteMaterialListingsFiles::Request listingRequest() const;
  // The CAD/FEA databases: create and close a ZADAR Classic or FLOW-3D
  // database, begin and close a database material (VoruDatabaseCommands.cpp).
  long onCmdCreateSolidWorksZadarDB(FXObject*, FXSelector, void*);
  long onCmdCloseSolidWorksZadarDB(FXObject*, FXSelector, void*);
  long onCmdBeginSolidWorksZadarMat(FXObject*, FXSelector, void*);
  long onCmdEndSolidWorksZadarMat(FXObject*, FXSelector, void*);
  // The export settings of the CAD/FEA menu (VoruDatabaseMenu.cpp).
  long onCmdSolidWorksTemperatureData(FXObject*, FXSelector, void*);
  long onCmdSolidWorksZadarTempInc(FXObject*, FXSelector, void*);
  long onCmdSolidWorksZadarTempRange(FXObject*, FXSelector, void*);
  long onCmdXML_DB_Format(FXObject*, FXSelector, void*);
  long onCmdSetSolidMatNameMethod(FXObject*, FXSelector, void*);
  long onChoreShowDatabaseMenuAgain(FXObject*, FXSelector, void*);
  long onCmdSetSolidWorksColor(FXObject*, FXSelector, void*);
  // The database window and its messages (VoruDatabaseWindowMessages.cpp).
  long onCmdCreateNewDB(FXObject*, FXSelector, void*);
  long onCmdRaiseDatabaseWindow(FXObject*, FXSelector, void*);
  long onCmdHidingDatabaseNonmodalWindow(FXObject*, FXSelector, void*);
  long onCmdCancelNewDB(FXObject*, FXSelector, void*);
  long onCmdGetDataFromDatabase(FXObject*, FXSelector, void*);
  long onCmdBeginSolidWorksXML_Mat_fromNonmodal(FXObject*, FXSelector, void*);
  long onCmdBeginWorkBenchXML_31_Mat_fromNonmodal(FXObject*, FXSelector, void*);
  long onCmdMaterialForNonmodal(FXObject*, FXSelector, void*);
  long onCmdEndSolidWorks_WorkBench_31_XML_Mat_fromNonmodal(FXObject*, FXSelector, void*);
  long onCmdGetWorkBench31MetadataFromNonmodal(FXObject*, FXSelector, void*);
  /// Asks for the FLOW-3D file of the database being closed; false when
  /// none is to be written.
  bool saveFlow3DFile();
  /// Makes sure the FLOW-3D materials folder exists and is writable.
  bool checkForFLOW3DDirectory();
  // The quick search (VoruQuickSearch.cpp).
  long onCmdSearchFromMenu(FXObject*, FXSelector, void*);
  long onCmdSearchFromMenuRightClick(FXObject*, FXSelector, void*);
  long onCmdSearchFromMenuPaste(FXObject*, FXSelector, void*);
  long onCmdSearchFromMenuPasteAndGo(FXObject*, FXSelector, void*);
  long onCmdSearchFromMenuClear(FXObject*, FXSelector, void*);
  long onCmdClearQuickSearchHistory(FXObject*, FXSelector, void*);
  long onCmdExcludeIncludeInSearch(FXObject*, FXSelector, void*);
  long onCmdSearchFromHistoryList(FXObject*, FXSelector, void*);
  long onCmdClearQuickSearch(FXObject*, FXSelector, void*);
  long onCmdQuickSearchFromListBox(FXObject*, FXSelector, void*);
  // The search dialog and the composition search (VoruSearchDialog.cpp).
  long onCmdSearchByNameOrComposition(FXObject*, FXSelector, void*);
  long onQuickSearchAgainTimer(FXObject*, FXSelector, void*);
  // Lists without a query and Search/Report (VoruMaterialListCommands.cpp).
  long onCmdDisplayMatsWithSelectedElement(FXObject*, FXSelector, void*);
  long onCmdListByStandards(FXObject*, FXSelector, void*);
  long onCmdSearchUNS(FXObject*, FXSelector, void*);
  long onCmdListFilledPolymers(FXObject*, FXSelector, void*);
  long onCmdPopUpMenu_Properties(FXObject*, FXSelector, void*);
  long onCmdSearchReport(FXObject*, FXSelector, void*);
  long onCmdNothing(FXObject*, FXSelector, void*);
  // The recently used list and the multi-plot set (VoruRecentAndMultiPlot.cpp).
  long onCmdGetRecentMat(FXObject*, FXSelector, void*);
  long onCmdClearRecentMatList(FXObject*, FXSelector, void*);
  long onCmdAddElementToMultiPlotWindow(FXObject*, FXSelector, void*);
  long onCmdAddMaterialsToMultiPlotWindow(FXObject*, FXSelector, void*);
  long onCmdAddMaterialsAndPureSaltsToMultiPlotWindow(FXObject*, FXSelector, void*);
  long onCmdClearMultiPlotMats(FXObject*, FXSelector, void*);
  long onCmdReorderDeleteMultiPlotMats(FXObject*, FXSelector, void*);
  long onCmdOpenMultiPlotWindow(FXObject*, FXSelector, void*);
  long onCmdOpenMultiPlotMatsFile(FXObject*, FXSelector, void*);
  long onCmdSaveMultiPlotMatsFile(FXObject*, FXSelector, void*);
  /// The one text search (VoruTextSearch.cpp): listBoxIndex -1 searches all
  /// materials; true when a hit was shown.
  bool searchByString(int listBoxIndex, int type, bool searchAnywhere, bool caseSensitive,
                      FXString text, bool showSearchAgain, int searchAgainTarget);
  // About, web site and update check (VoruUpdateCommands.cpp).
  long onCmdAbout(FXObject*, FXSelector, void*);
  long onCmdOpenWebSite(FXObject*, FXSelector, void*);
  /// Starts a check off the event loop; its answer is shown when it comes.
  /// A sender (the menu) shows every outcome; none (the schedule) only a
  /// newer version.
  long onCmdCheckForUpdates(FXObject*, FXSelector, void*);
  /// Takes the answer of the running check when it has come, else looks
  /// again a little later.
  long onUpdateCheckAnswerTimer(FXObject*, FXSelector, void*);
  /// A check has been started and its answer not yet shown.
  bool updateCheckRunning() const { return updateCheck.busy(); }
  long onCmdCheckForUpdatesEveryXDays(FXObject*, FXSelector, void*);
  long onCmdCheckForUpdatesEvery30DaysTimer(FXObject*, FXSelector, void*);
  /// Shows a result handed in through the two handlers below.
  long onCmdCheckWebUpdatesThreadEnded(FXObject*, FXSelector, void*);
  long onCmdWebUpdatesStatus(FXObject*, FXSelector, void*);
  long onCmdWebVersionNumber(FXObject*, FXSelector, void*);
  /// The silent start-up check, when more than `days` days have passed.
  void checkForUpdatesEveryXDays(int days);
  /// The download page: the web site's base URL and the release path.
  FXString getURLForUpdates() const;
  /// The user-material file in use: local or in the remote folder.
  FXString getPathToRemoteUserMatCompletePathName() const;
  /// Writes every user material to the local file: with a spacer before
  /// index spacerBefore, the material at target dropped (or replaced by the
  /// replacement when replace), in the order of the reorder numbers unless
  /// keepOrder.  False, after saying why, when the file was not written.
  bool writeLocalUserMatsFile(bool keepOrder, long spacerBefore, long target, bool replace,
                              const Material& replacement);
  /// Whether the file failed to read: it is then not written in this run.
  bool userMatFileIsReadOnly() const { return userMatFileReadFailed; }
  /// Whether the User materials list holds a change the file does not (a
  /// save that did not happen left it there).
  bool userMatListHoldsUnsavedChanges() const;
  /// The problems of the last read, shown by the error timer.
  const FXString& getUserMatErrorText() const { return userMatErrorText; }
  /// The user custom property names, each upper case framed by blanks.
  const FXString& getUserCustomProperties() const { return userCustomProperties; }

  // ---- what other parts of the program and the tests use ------------------
  /// Shows the current material: its tab, its selected row or the mixed
  /// colour of its element button, the information fields.
  void highlightLastSelectedMaterial(bool recolorElements);
  long getMaterialIndexToGetDataFor() const { return materialIndexToGetDataFor; }
  void setMaterialIndexToGetDataFor(long index) { materialIndexToGetDataFor = index; }
  /// Whether the element of the current material is marked in the table.
  void setMaterialIndexChosen(bool chosen) { materialIndexChosen = chosen; }
  /// Marks a CAD/FEA database as open or closed; quitting is refused while
  /// one is open.
  void setDatabaseOpen(OpenDatabaseType type, bool open);
  int getCurrentTab() const;
  const FXArray<Material>& getMaterials() const { return materialsArray; }
  const ListBoxStruct& getListBoxDefinition(int id) const { return _listBoxDefinition[id]; }
  const TabIDs::TabStruct& getTab(int tab) const { return tabs[tab]; }
  long getLastBuiltInIndex() const { return lastBuiltInIndex; }
  const FXString& getDataDirectory() const { return dataDirectory; }
  const FXString& getIniFilePathName() const { return iniFilePathName; }
  const FXString& getWindowTitle() const { return windowTitle; }
  FXList* getMatList(int listBoxId) { return materialList(listBoxId); }
  FittedLabel* getCountLabel(int listBoxId) const { return countLabels[listBoxId]; }
  FXButton* getTabButton(int tab) const { return tabButtons[tab]; }
  FXButton* getElementButton(int element) const { return elementButtons[element]; }
  FXButton* getPhaseColorButton(int legend) const { return phaseColorButtons[legend]; }
  FXLabel* getPeriodicTableLabel(int label) const { return periodicTableLabels[label]; }
  FXMatrix* getPeriodicTableMatrix() const { return periodicTableMatrix; }
  FXMatrix* getFBlockMatrix() const { return fBlockMatrix; }
  FXWindow* getListBoxPanel(int listBoxId) const { return listBoxPanels[listBoxId]; }
  FXTextField* getAvailablePropertiesField() const { return availablePropertiesField; }
  FXTextField* getCompositionField() const { return compositionField; }
  FXTextField* getMaterialNoteField() const { return materialNoteField; }
  FXTextField* getQuickSearchField() const { return quickSearchField; }
  FXMenuPane* getFileMenu() const { return fileMenu; }
  FXMenuBar* getMenuBar() const { return menuBar; }
  FXToolBar* getToolBar() const { return toolBar; }
  FXColor getElementColor(int phase) const;
  const VoruSettings& getSettings() const { return settings; }
  /// The right-click menu while it is shown (null otherwise).
  FXMenuPane* getPopUpPane() const { return popUpPane; }
  int getPopUpListBoxIndex() const { return popUpListBoxIndex; }
  FXMenuPane* getOptionsMenu() const { return optionsMenu; }
  FXMenuPane* getUserMaterialsMenu() const { return userMaterialsMenu; }
  FXCheckButton* getShowStandardCheck(int standard) const { return showStandardChecks[standard]; }
  FXMenuPane* getSearchMenu() const { return searchMenu; }
  FXMenuPane* getMaterialsMenu() const { return materialsMenu; }
  FXMenuPane* getMultiPlotMenu() const { return multiPlotMenu; }
  FXButton* getClearQuickSearchButton() const { return clearQuickSearchButton; }
  FXLabel* getQuickSearchLabel() const { return quickSearchLabel; }
  FXMenuCommand* getRecentMaterialEntry(int i) const { return recentMaterialEntries[i]; }
  FXMenuCommand* getMultiPlotEntry(int i) const { return multiPlotEntries[i]; }
  const FXArray<Material>& getMultiPlotMaterials() const { return materialsArrayForMultiPlot; }
  FXMenuCascade* getScrollWheelCascade() const { return scrollWheelCascade; }
  // The CAD/FEA menu and databases.
  FXMenuPane* getSolidWorksZadarMenu() const { return solidWorksZadarMenu; }
  MenuTitleWin10Style* getMenuTitle(int i) const { return menuTitles[i]; }
  FXButton* getDatabaseWindowButton() const { return databaseWindowButton; }
  DatabaseWindow* getDatabaseWindow() const { return databaseWindow; }
  const ZadarClassicFile* getZadarClassicFile() const { return classicFile; }
  bool isDatabaseBeingBuilt() const { return databaseBeingBuilt; }
  bool isDatabaseMaterialStarted() const { return databaseMaterialStarted; }
  bool isDatabaseOpen(OpenDatabaseType type) const { return databaseOpen[type]; }
  const FXString& getDatabaseFileName() const { return databaseFileName; }
  const FXString& getUsedZadarClassicMaterialIds() const { return usedZadarClassicMaterialIds; }
  FXuint getSolidWorksMaterialColor() const { return solidWorksMaterialColor; }
  const FXString& getFlow3DMaterialsDirectory() const { return flow3DMaterialsDirectory; }
  void setFlow3DMaterialsDirectory(const FXString& folder) { flow3DMaterialsDirectory = folder; }

  // ---- information texts (also used by the searches) ----------------------
  FXString getAvailablePropertyStr(long index) const;
  FXString getCompositionStr(long index) const;
  FXString getMatNoteForSearchAndDisplay(UserLabels::Encoding encoding, long index) const;
  FXString getDisplayName(long index) const;
  FXString getMaterialStandards(long index) const;

protected:
  Voru();

private:
  Voru(const Voru&) = delete;
  Voru& operator=(const Voru&) = delete;

  // ---- construction (Voru.cpp, VoruMenus.cpp, VoruLayout.cpp) -------------
  void construct(const LoadSource* source);
  void initMembers();
  void createIcons();
  void createMenus();
  void createFileMenu();
  void createMaterialsMenu();
  void createSearchMenu();
  void createOptionsMenu();
  void createMultiPlotMenu();
  void createUserMaterialsMenu();
  void createSolidWorksZadarMenu();
  void createHelpMenu();
  void createToolBar();
  FXCheckButton* addMenuCheck(FXComposite* pane, const FXString& text, FXSelector id,
                              bool leftAligned = true);
  FXRadioButton* addMenuRadio(FXComposite* pane, const FXString& text, FXSelector id);
  void layoutMaterialsTabs(FXVerticalFrame* frame);
  void layoutPeriodicTable(FXComposite* page);
  FXButton* addElementCell(FXComposite* grid, int element, const FXString& label);
  void layoutListBoxPages(FXVerticalFrame* frame, FXMatrix* tabButtonMatrix);
  void addInformationFields(FXVerticalFrame* frame);
  void loadDatabase(const LoadSource* source);
  /// Takes over the loaded database: the material array, the element values,
  /// the list-box ranges and the counts in the list-box titles.
  void useDatabase(MaterialDatabase db);

  // ---- selection, tabs and hover (VoruSelection.cpp) -----------------------
  int findMatList(FXObject* sender) const;
  int findTabButton(FXObject* sender) const;
  void fillInformationFields(long index);
  void clearInformationFields();
  void recalcInformationFields();
  void setSwitcherToTabWithCurrentMaterial(long index);
  void showMaterialInList(int listBoxId, long index);
  void switchToTab(int tab, FXObject* sender);
  /// Gives every material its display name and empties the lists: each is
  /// filled (and so measured) when it is first shown or used.
  void setDisplayNames();
  /// The list box of an id, filled first when it is still empty.
  FXList* materialList(int listBoxId);
  void fillList(int listBoxId);
  void fillListsOfTab(int tab);
  /// Shows a tab, its lists filled.
  void showTab(int tab);
  /// For a built-in record named from the compiled record index: its
  /// display name without designations, and the list text compiled for it,
  /// with plain-text or Unicode labels; false (nothing done) for any other.
  static bool setCompiledDisplayName(Material& m, bool unicode);
  static bool compiledListText(const Material& m, bool unicode, FXString* text);
  void setElementButtonsToolTips();
  void setSaltListBoxTitles();
  /// A list's title over it, written as the list definitions write it
  /// ("&&" for "&"), in as many lines as the list's width needs.
  void showListTitle(int listBoxId, const FXString& title);
  void fillMaterialNote(long index);
  void sizeOtherEls(bool force);
  bool elementTableComplete() const;
  bool isElementIndex(long index) const;
  FXFont* normalFontOfElementButtons(int except) const;

  // ---- colours, fonts, visibility (VoruAppearance.cpp) ---------------------
  UIColorsStruct getUIColors() const;
  void setHighlightCurrentTab();
  void setElementColors();
  void setPhaseColor(int phase, FXColor color);
  void setWidgetBackgroundColor();
  void setShowToolbar();
  void setShowAvailablePropCompositionMaterialNote();
  void setShowInformationField(FXTextField* field, bool show);
  void setUseUnicodeSymbols();
  void setBoldForHighlighting();
  void setHighlightingCmdLabel();
  void setColorsForHighlighting();
  void setShowAvailableProp();
  void setShowComposition();
  void setShowMaterialNote();
  void setShowHide_WNr_EN_DIN();
  void setScrollWheel();
  void setScrollWheelMenuTitle();
  void setGasColor(FXColor color);
  void setLiquidColor(FXColor color);
  void setSolidColor(FXColor color);
  void setWindowBackgroundColor();
  void setHighlightColor(FXColor color);
  void updateUIFont();

  // ---- right-click menus (VoruContextMenus.cpp) -------------------------------
  void cleanUpPopUpPane();
  void newPopUpPane();
  void showPopUpPane(FXint rootX, FXint rootY);
  void addDismissEntry();
  void copyToClipboard(FXTextField* field, const FXString& text);

  // ---- settings file (VoruSettingsApply.cpp) ------------------------------------
  /// A menu check whose state is a setting, with the member that keeps it.
  struct CheckSetting {
    FXCheckButton* check;
    bool* value;
  };
  static constexpr int NUM_CHECK_SETTINGS =
      12 + MaterialStandardsEnums::NUM_STANDARDS + MatsToExcludeEnum::NUM_GROUPS;
  int getCheckSettings(CheckSetting* list);
  void applyMenuChecksFromSettings();
  void applyReadSettings();
  void applyFullRead();
  void applyUnitsFromSettings();
  void applyProgramFont();
  /// The largest program font size (tenths of a point) in the face of
  /// `face` at which every fixed menu still fits the screen's height.
  FXushort largestFontSizeForScreen(const FXFontDesc& face);
  void collectSettingsFromWidgets();
  int tabOfCurrentMaterial() const;
  void updateExcludedTypesFromSearch();

  // ---- directories, defaults, title, geometry, quit (VoruStartAndQuit.cpp)
  void setDirectoriesForDifferentVersions();
  void setDefaultFont();
  void setDefaults();
  bool readIniFile(INI_FILE_TYPE mode);
  void writeIniFile();
  void setTitleAndFileNames();
  void setMyTitle();
  void checkWindowPositionValues();
  void setWindowSizePosition();
  int openDatabaseType() const;
  void showIniFileWriteError(int errorNumber);

  // ---- hooks between the parts of the window ----------------------------------
  void callMaterialDataForm();
  /// Tells the data sheet's options whether a CAD/FEA database (and one of
  /// its materials) is open now; every window that opens a sheet or changes
  /// the units reads them, the "at T = " text kept in the user's own unit
  /// while a database shows its units.
  void markOpenDatabaseInSheetOptions();
  void addMatToRecentlyUsedList(bool add, long index);
  void readUserMatFile(bool warn);
  /// The bytes of the user-material file at `path` (none when there is no
  /// file); the local file's are remembered as what this window read.
  /// NOT_READ, with the system's reason, for a file that is there but does
  /// not read whole.
  TextFileReader::Whole readUserMatBytes(const FXString& path, FXString* bytes, FXString* reason);
  FXString localUserMatFilePath() const;
  /// Writes the list, merged with what another VORU wrote since this
  /// window read the file; false, said to the user, when nothing was written
  /// (while another VORU keeps the folder locked, once the user stops waiting).
  bool writeUserMatList(const FXArray<Material>& list);
  /// A save that did not happen: the list takes `list` as the user left it
  /// (`placesChanged`: materials dropped, added between or moved, which
  /// renumbers them as the file read back would).
  void keepUnsavedUserMatList(const FXArray<Material>& list, bool placesChanged);
  /// The user materials as the list holds them.
  FXArray<Material> userMatList() const;
  /// Whether the User materials list may be left (the program ended,
  /// another file read in its place) `leaving` ("before VORU exits"): with
  /// changes the file does not hold the user saves them now, drops them or
  /// stays; true when the list may go.
  bool mayLeaveUserMatList(const char* leaving);
  /// Asks whether to save again after a save that wrote nothing (LOCKED,
  /// CHANGED_WHILE_SAVING).
  bool askToSaveUserMatsAgain(const FXString& path, UserMatFileSync::Outcome outcome);
  /// Says, once a run, that the data folder takes no lock.
  void warnOfUnlockedUserMatFolder(int errorNumber);
  void showUserMatSaveRefusal(const FXString& path, const UserMatFileSync::Saved& saved);
  void removeUserMatsFromArray();
  void reloadUserMatsFromFile();
  /// Deletes the current row of the User materials list from the file.
  void deleteUserMat(bool confirm);
  /// Edits the current row of the User materials list in the editor.
  void editUserMat();
  /// Appends a copy of the current material to the user materials.
  void copyMatToUserMatsFile();
  /// Runs the user-material editor on the material; true after "OK", with
  /// the edited material in it.
  bool runUserMatEditor(bool add, Material* material);
  /// Whether the pending command state names a user material as current.
  bool currentUserMatRow(long* index);
  void addUserMatsToListBox();
  /// Copies the local file to a dated back-up; never over an existing one.
  bool backupUserMatDataFile(bool doIt);
  /// The back-up before an edit or a delete (once a run, or always in
  /// paranoid mode).
  void backupUserMatDataFile();
  /// Every run backs the file up before it first writes it.
  void backupBeforeFirstWrite();
  /// Whether the local user-material file may be written in this run: not
  /// when the remote file is in use, the file failed to read or the user
  /// made it read only (the user is then told why, once for each refusal).
  bool mayWriteLocalUserMatFile();
  void showUserMatFileWarning(bool show);
  void updateUserCustomProperties();
  void updateMultiPlotMenuListing();
  void rememberSavedMultiPlotMats();
  void raiseDatabaseWindow();
  bool databaseWindowShown() const;
  // ---- CAD/FEA databases (VoruDatabase*.cpp) ---------------------------------
  void enableDisableDatabaseMenu();
  void setMenuTitleTint(bool tinted, FXuint argb);
  /// Clears all 54 records of the export array.
  void clearExportArray();
  /// The database's unit selection becomes the program's: the current one
  /// with `preset` applied; the user's own is kept to come back.
  void switchToDatabaseUnits(int preset, bool flow3D);
  /// The database window's settings taken over (messages 921 and close).
  void takeOverDatabaseWindowSettings(bool withIncrementRadios);
  bool createZadarClassicDatabase();
  void startFlow3DDatabase(int format);
  /// Asks for the file and writes the collected FLOW-3D database; false
  /// only when the file could not be written (a cancel drops the data).
  bool writeFlow3DDatabase(int format);
  FXString flow3DWriteFailedText(int errorNumber) const;
  /// Writes the header of the new Classic file; false when it failed.
  bool startZadarClassicFile();
  /// The number for the new Classic file, 0 for the runtime variable.
  int askZadarClassicMaterialId();
  int askFlow3DUnits(int units, bool allowUserSelected);
  /// Asks for a file until a usable one is chosen; false when cancelled.
  bool chooseDatabaseFile(const FXString& title, const FXString& patterns, const FXString& folder,
                          const FXString& suggested, int nameErrorNumber, bool blanksToUnderscores);
  /// Asks for the name of a new database material; false when cancelled.
  bool askDatabaseMaterialName(FXWindow* owner);
  long beginDatabaseMaterial(FXObject* sender, bool fromDatabaseWindow);
  long beginMaterialForDatabaseWindow(FXObject* sender, int format, int outputFormat, int lastFile,
                                      OpenDatabaseType type);
  void showDatabaseMessage(FXWindow* owner, const FXString& title, const FXString& text);
  bool askDatabaseQuestion(const FXString& title, const FXString& text, bool okCancel);
  /// The user's data-file folder, set to the working folder when it is none.
  FXString dataFileFolder();
  bool copyPendingMaterialToUserMaterials();
  bool runPendingUserMatCommand(long index);
  void enableDisableAllUserMatMenuCommands(int tab);
  void resetUserMatSelectionType();
  void setQuickSearchLabel();
  void focusQuickSearch();
  void collectMultiPlotMatNames();
  void setUpExportLauncher(ExportDatabaseLauncher* launcher);
  FXString getExcludedMatsList() const;
  /// The state of the CAD/FEA menu after every database command: enabled
  /// items, title tint, and the format display when no database is open.
  void setSolidWorksSettings();
  void setSolidWorksTemperatureData();
  void setSolidWorksZadarTempInc();
  void setSolidWorksZadarTempRange();
  void setXML_DB_Format();
  /// After a command of the CAD/FEA pane, shows the pane again so that the
  /// user can make further choices (nothing for calls without a sender).
  void showDatabaseMenuAgain(FXObject* sender, void* data);

  // ---- searches and lists (VoruQuickSearch.cpp, VoruTextSearch.cpp,
  // VoruSearchResults.cpp, VoruSearchDialog.cpp, VoruMaterialListCommands.cpp,
  // VoruRecentAndMultiPlot.cpp) ---------------------------------------------
  void quickSearch();
  void quickSearchFromListBox();
  void addSearchTextToQuickSearchHistoryArray(const FXString& text);
  void clearQuickSearchHistory();
  void trimQuickSearchField();
  /// What the text search reads of the settings and the list boxes.
  TextSearchEngine::Options textSearchOptions() const;
  /// The width a results-list column takes to show `text` whole, in the
  /// program's font; at most the screen's.
  int textWidth(const FXString& text) const;
  void fillInSearchResult(long index, SearchResults* hit) const;
  /// The texts the results list shows for a hit filled in by
  /// fillInSearchResult, worked out when the list shows them (window: this
  /// main window).
  static void fillInShownTexts(const void* window, SearchResults& hit);
  void makePopUpMatList(SearchHitList& hits, const ResultsListRequest& request);
  void showTooManyWarning(int code);
  void compositionSearch(int mode);
  FXString getSearchReportTitle() const;
  void removeMatFromRecentlyUsedList(int entry);
  void openMaterialFromList(long index);
  void updateSavedMultiPlotMats();
  bool multiPlotHasPlainName(const FXString& plainName) const;
  /// Adds the current list row (941), or the rows up to the next separator;
  /// false when no list box is current.
  bool addListRowsToMultiPlot(int id);
  /// The first material whose plain name or display name is `name`; -1.
  long findMaterialByName(const FXString& name) const;
  void showMultiPlotFull();

  // ---- update check (VoruUpdateCommands.cpp) --------------------------------
  static void setLastTimeUpdatesChecked(long* out);

  // ---- data owned by the main window ---------------------------------------
  FXArray<Material> materialsArray;
  FXArray<Material> materialsArrayForMultiPlot;
  ListBoxStruct _listBoxDefinition[ListBoxIDs::NUM_LIST_BOXES];
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  double* atomicWeights;
  int elementPhases[Elements::NUM_ELEMENTS];
  long lastBuiltInIndex;
  long firstIndices[ListBoxIDs::NUM_LIST_BOXES];
  long lastIndices[ListBoxIDs::NUM_LIST_BOXES];
  MaterialTypes::MatType listBoxTypes[LoadMaterials::NUM_DATABASE_LIST_BOXES];
  long materialIndexToGetDataFor;
  bool materialIndexChosen;
  int currentListBoxIndex;
  bool offerSearchAgain;     ///< the no-hit message offers a new search
  bool noteExcludedClasses;  ///< the no-hit message names the excluded classes
  FXString lastMultiPlotSaltName;  ///< the last row added with the pure salts
  int programOSType;
  FXString dataDirectory;
  FXString iniFilePathName;
  /// Why the settings file, there at start, could not be read ("" when it
  /// was read or was not there): it is then not written in this run.
  FXString unreadSettingsFileReason;
  FXString flow3DMaterialsDirectory;
  FXString windowTitle;
  double userMatFileVersion;
  UserLabels::Encoding labelEncoding;
  UserMatCommandState userMatCommand;  ///< the edit, delete or copy waiting for a double-click
  bool databaseOpen[NUM_DATABASE_TYPES];
  // The CAD/FEA database being built.
  DatabaseWindow* databaseWindow;  ///< made at its first use
  ZadarClassicFile* classicFile;   ///< the open ZADAR Classic file
  FXString databaseFileName;       ///< without folder
  FXString databaseFilePath;
  FXString usedZadarClassicMaterialIds;  ///< the numbers of this run, ", " joined
  FXuint solidWorksMaterialColor;        ///< 0xAARRGGBB
  bool withBulkAndShearModuli;
  bool databaseBeingBuilt;
  bool databaseMaterialStarted;
  OutputOptions* outputOptions;
  UnitOptions* unitOptions;
  LoadMaterials* loader;

  // ---- settings -------------------------------------------------------------------
  /// Every setting kept in the settings file (members named after their
  /// keys); applied to the widgets after a read, collected before a write.
  VoruSettings settings;
  FXColor defaultButtonColor;
  bool userMatFileBackupArmed;  ///< the first user-material change of a run backs the file up
  bool userMatUnitsMissing;     ///< the last read gave some data sets default units
  bool userMatFileReadFailed;   ///< the file is not written in this run
  bool userMatFileWrittenThisRun;
  bool userMatFolderUnlockedSaid;  ///< the user was told the data folder takes no lock
  UserMatFileSync userMatFileSync;  ///< the local file as this window last read or wrote it
  UnsavedUserMatChanges unsavedUserMatChanges;  ///< the list as the file in use holds it
  FXString userMatErrorText;
  FXString userCustomProperties;
  std::vector<long> reorderNumbers;  ///< the new order while the file is rewritten
  int lastFileWrittenType;      ///< WriteXMLDatabases::LastFileWrittenType

  // ---- fonts, icons, tool tip -----------------------------------------------
  FXFont* boldFont;
  FXToolTip* mainToolTip;
  enum IconRole {
    ICON_OPEN_FILE, ICON_SAVE_FILE, ICON_UNITS, ICON_OUTPUT_OPTIONS, ICON_TEMPERATURE_CONVERTER,
    ICON_SEARCH_REPORT, ICON_FIND, ICON_ABOUT, ICON_FONT, ICON_COLORS, ICON_ADD, ICON_EDIT,
    ICON_COPY, ICON_CLEAR, ICON_SPACER_BEFORE, ICON_SPACER_AFTER, ICON_DATABASE, NUM_ICONS
  };
  FXIcon* icons[NUM_ICONS];
  FXIcon* windowIcon;

  // ---- menus and tool bar ---------------------------------------------------
  FXMenuBar* menuBar;
  FXMenuPane* fileMenu;
  FXMenuPane* materialsMenu;
  FXMenuPane* searchMenu;
  FXMenuPane* optionsMenu;
  FXMenuPane* multiPlotMenu;
  FXMenuPane* userMaterialsMenu;
  FXMenuPane* solidWorksZadarMenu;
  FXMenuPane* helpMenu;
  FXMenuPane* unsMenu;
  FXMenuPane* temperatureIncrementMenu;
  FXMenuPane* temperatureRangeMenu;
  FXMenuPane* scrollWheelMenu;
  MenuTitleWin10Style* menuTitles[8];
  FXToolBarShell* toolBarShell;
  FXDockSite* dockSite;
  FXToolBar* toolBar;
  FXMenuCommand* recentMaterialEntries[15];
  FXMenuCommand* multiPlotEntries[75];
  FXMenuCommand* listByStandardEntries[MaterialStandardsEnums::NUM_STANDARDS];
  FXCheckButton* showStandardChecks[MaterialStandardsEnums::NUM_STANDARDS];
  FXCheckButton* excludeChecks[MatsToExcludeEnum::NUM_GROUPS];
  FXCheckButton* showToolbarCheck;
  FXCheckButton* showAvailablePropertyCheck;
  FXCheckButton* showCompositionCheck;
  FXCheckButton* showMaterialNoteCheck;
  FXCheckButton* showAllDesignationsInNoteCheck;
  FXCheckButton* splashScreenCheck;
  FXCheckButton* alternatePeriodicTableCheck;
  FXCheckButton* boldForHighlightingCheck;
  FXCheckButton* colorsForHighlightingCheck;
  FXCheckButton* useUnicodeCheck;
  FXCheckButton* useSystemProgramCheck;
  FXCheckButton* useLocalUserMatFileCheck;
  FXCheckButton* backupLocalUserMatFileCheck;
  FXCheckButton* rememberMultiPlotMatsCheck;
  FXCheckButton* separateListingsCheck;
  FXCheckButton* clearQuickSearchAtStartCheck;
  FXCheckButton* saveQuickSearchIfFoundCheck;
  FXCheckButton* openChangesFileCheck;
  FXCheckButton* paranoidModeCheck;
  FXWindow* userMatMenuItems[UserMatCommandState::NUM_ITEMS];  ///< in menu order
  FXCheckButton* useDatabaseMatNameCheck;
  FXRadioButton* temperatureDataRadios[2];  ///< temperature dependent, room temperature
  FXRadioButton* temperatureIncrementRadios[4];
  FXRadioButton* databaseFormatRadios[3];  ///< FLOW-3D solids, fluids, CSV (formats 4 to 6)
  FXMenuCommand* createEditDatabaseCommands[2];  ///< SOLIDWORKS, Workbench
  FXMenuCommand* createDatabaseCommand;
  FXMenuCommand* closeDatabaseCommand;
  FXMenuCommand* beginMaterialCommand;
  FXMenuCommand* closeMaterialCommand;
  FXMenuCascade* temperatureIncrementCascade;
  FXMenuCascade* temperatureRangeCascade;
  FXRadioButton* temperatureRangeRadios[3];
  FXMenuCascade* scrollWheelCascade;
  FXMenuCommand* openMultiPlotWindowCommand;
  FXMenuCommand* reorderMultiPlotCommand;
  FXMenuCommand* saveMultiPlotFileCommand;
  FXMenuCommand* clearMultiPlotCommand;
  FXMenuCheck* checkForUpdatesEvery30DaysCheck;
  int webUpdatesStatus;     ///< a result handed in for command 980
  double webVersionNumber;
  UpdateCheckWorker updateCheck;  ///< the check under way, if any
  bool updateCheckNotifies = false;  ///< it was asked for from the menu: say every outcome
  FXButton* databaseWindowButton;
  FXButton* clearQuickSearchButton;
  LimitedTextField* quickSearchField;
  FXLabel* quickSearchLabel;

  // ---- client area ------------------------------------------------------------
  FXSwitcher* tabSwitcher;
  FXButton* tabButtons[TabIDs::NUM_TABS];
  FXMatrix* tabPages[TabIDs::NUM_TABS];
  PeriodicTablePage* periodicTablePage;
  FXMatrix* periodicTableMatrix;
  FXMatrix* fBlockMatrix;
  FXButton* elementButtons[Elements::NUM_ELEMENTS];
  FXLabel* periodicTableLabels[VoruPeriodicTable::NUM_LABELS];
  FXButton* phaseColorButtons[3];
  FXList* matLists[ListBoxIDs::NUM_LIST_BOXES];  ///< read through materialList
  bool listFilled[ListBoxIDs::NUM_LIST_BOXES];
  /// How setDisplayNames named the lists: what they are filled with.
  struct ListNames {
    bool unicode = false;
    UserLabels::Encoding encoding = UserLabels::PLAIN_TEXT_ENCODING;
    bool standards[MaterialStandardsEnums::NUM_STANDARDS] = {};
    bool compiled = false;  ///< the list texts compiled for the built-in records apply
  } listNames;
  FittedLabel* countLabels[ListBoxIDs::NUM_LIST_BOXES];
  FXVerticalFrame* listBoxFrames[ListBoxIDs::NUM_LIST_BOXES];
  FXVerticalFrame* listBoxPanels[ListBoxIDs::NUM_LIST_BOXES];
  FXTextField* availablePropertiesField;
  FXTextField* compositionField;
  FXTextField* materialNoteField;
  FXTextField* clipboardNameField;
  FXTextField* clipboardWeightField;
  FXMenuPane* popUpPane;
  int popUpListBoxIndex;
  int rememberedWidth;   ///< window size when the f-block was last placed
  int rememberedHeight;
};
