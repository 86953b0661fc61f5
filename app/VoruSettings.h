// Every setting the program keeps from one run to the next, as plain values
// without widgets.  The main window applies them to its widgets after the
// settings file has been read and collects them again before it is written
// (app/VoruSettingsApply.cpp); the file itself is read and written by
// SettingsFileReader and SettingsFileWriter through the key table of
// SettingsKeyTable.
//
// Member names are the names of their keys.  The option records that other
// windows edit in place are held here, so the windows edit the settings
// directly.
#pragma once

#include "app/VoruConstants.h"
#include "catalog/OutputOptions.h"
#include "catalog/UnitOptions.h"
#include "catalog/UnitsIndexClass.h"
#include "catalog/MaterialStandardsEnums.h"
#include "numeric/IterationOptions.h"
#include "numeric/MaterialDataFormOptions.h"
#include "plot/MultiMaterialsPropertyPlotsOptions.h"
#include "plot/PlotOptions.h"
#include "dialogs/ExcelOptions.h"
#include "export/MultiplePropOutputOptions.h"
#include "model/MatsToExcludeEnum.h"
#include "search/SearchReportOptions.h"
#include "base/FoxCompat.h"

class VoruSettings {
public:
  // ---- option records of the windows -------------------------------------------

  /// PlotOptions (plot/): the record itself is kept here.
  using PlotOptionsValues = PlotOptions;


  /// IterationOptions (datasheet/): the record itself is kept here.  The
  /// reader keeps its increments finite and positive (SettingsFileReader).
  using IterationOptionsValues = IterationOptions;

  /// SearchReportOptions (search/): the record itself is kept here; its
  /// list of user-defined property names is never written.
  using SearchReportOptionsValues = SearchReportOptions;

  /// MaterialDataFormOptions (datasheet/): the record itself is kept here.
  using MaterialDataFormOptionsValues = MaterialDataFormOptions;

  /// MultiplePropOutputOptions (export/): the record itself is kept here;
  /// only its size and Poisson's ratio choices are written.
  using MultiplePropOutputOptionsValues = MultiplePropOutputOptions;

  /// MultiMaterialsPropertyPlotsOptions (plot/): the record itself is kept here.
  using MultiMaterialsPropertyPlotsOptionsValues = MultiMaterialsPropertyPlotsOptions;


  VoruSettings();

  /// The program defaults that stand before the settings file is read and
  /// instead of it; `defaultFont` is the font chosen for this system.
  void assignProgramDefaults(const FXString& dataDirectory, const FXFontDesc& defaultFont);
  /// Range test of the enumerated members; false when one was replaced.
  bool checkEnumBounds();
  /// Clears what one read of the settings file collects.
  void resetReadState();

  // ---- option records ----------------------------------------------------------
  OutputOptions outputOptions;
  UnitOptions unitOptions;
  /// The unit of each family (index = UnitsNamesEnums::UnitFamily), taken
  /// from and given to the program-wide unit selection.
  int unitIndex[UnitsIndexClass::NUM_FAMILIES];
  PlotOptionsValues plotOptions;
  IterationOptions iterationOptions;
  ExcelOptions excelOptions;  ///< the spreadsheet-cell dialog's record
  SearchReportOptionsValues searchReportOptions;
  MaterialDataFormOptions materialDataFormOptions;
  MultiplePropOutputOptionsValues multiplePropOutputOptions;
  MultiMaterialsPropertyPlotsOptionsValues multiMaterialsPropertyPlotsOptions;

  // ---- the main window -------------------------------------------------------------
  int mainWindowStartUpWidth = 1500;
  int mainWindowStartUpHeight = 940;
  int mainWindowStartUpX = 150;
  int mainWindowStartUpY = 100;
  bool isMinimized = false;
  FXString usersEmailAddress_str;
  int mouseScrollWheelLines = 1; ///< 1 to 5
  int addMatSplitterHeight = -1;
  bool autoBackupUserMatFile = true;
  bool excludeFromSearch[MatsToExcludeEnum::NUM_GROUPS] = {};
  bool useUnicodeSymbols = true;
  FXString lastFilenamePathManuallyOpened;
  bool useSolidWorksZadarMatNameFromVORU = true;
  bool solidWorksTemperatureDependentData = true;
  int solidWorksZadarTempRange = 0; ///< 0 all, 1 20 C and above, 2 20 C and below
  int databaseWindowWidth = 1100;
  int databaseWindowHeight = 640;
  bool showToolbar = true;
  bool searchAgain_QuickSearchFromListBoxWindow = true;
  bool rememberLastSearchString_QuickSearchFromListBoxWindow = true;
  int addMaterialWidth = 1200;
  int addMaterialHeight = 800;
  long lastTimeUpdatesChecked_secondsSince1970 = 0;
  /// The maker's web server: the host the update check asks (an empty host
  /// skips the check), its port, the web site's base URL (scheme and host,
  /// no trailing slash) and the support address.  Built-in values come from
  /// the build settings and are empty unless the build names them.
  FXString webSiteHost{VORU_WEB_SITE_HOST};
  int webSitePort = 80;
  FXString webSiteURL{VORU_WEB_SITE_URL};
  FXString supportEmailAddress{VORU_ERROR_E_MAIL};
  long materialIndexToGetDataFor = 0;
  double solidWorksZadarXML_dt = 5.0; ///< always finite and positive
  int xml_DB_Format = 0;              ///< WriteXMLDatabases::FEA_DatabaseFormatTypes
  bool displayDatabaseUnitsInTheUI = true;
  bool readLocalUserMatFile = true;
  bool searchAnywhereInMaterialName = true;
  bool makeTextSearchCaseSensitive = false;
  bool useBoldFontForSelectedItems = false;
  FXColor gas_elm_color;
  FXColor liquid_elm_color;
  FXColor solid_elm_color;
  bool enableHighlighting = false;
  FXFontDesc programFontDescription;
  FXString pathToRemoteUserMatFile;
  int textSearchType = 0;
  FXString searchTextStr;
  FXString compoSearchStr;
  FXString lastUsedZadarClassicExt{"SI_MPL"};
  bool showStandardInName[MaterialStandardsEnums::NUM_STANDARDS] = {};
  int flow_3d_units_type = 0;
  bool showAvailableProperty = true;
  bool showComposition = true;
  bool showMaterialNote = true;
  FXString quickSearchText;
  bool saltsCompoSearchByWeightPercent = false;
  bool includeUnknownFillerContentsForPolymers = false;
  bool includeComplexOxides = false;
  int startingYearForReferenceSearch = 0;
  int endingYearForReferenceSearch = 0;
  bool limitTextSearchToSpecificListbox = false;
  int listboxIndexToLimitTextSearchTo = 0; ///< a list-box id 0 to 100

  // ---- theme colours (UIColorsStruct) ---------------------------------------------
  FXColor highlight_color;
  FXColor widgetBackgroundColor = 0;
  FXColor windowBackgroundColor = 0;
  FXColor widgetShadowColor = 0;
  FXColor widgetHiliteColor = 0;

  // ---- states of menu checks ------------------------------------------------------
  bool DISPLAY_SPLASH_SCREEN = true;
  bool alternate_periodic_table = false;
  bool saveQuickSearchIfAnyFound_Chk = false;
  bool openChangesFileAfter_Chk = true;
  bool useLinuxOSXSystemTextEditor_Chk = true;
  bool saveMultiPlotMats_Chk = true;
  bool paranoidModeUserMatsMenu_Chk = false;
  bool checkForUpdatesEvery30Days_Menu = true;
  bool solidWorksMatNameMenu_Chk = true;
  bool showAllMatDesignationsInNote_Menu_Chk = true;
  bool clearQuickSearchMenuItem_Chk = false;
  bool addNewlineBetweenMats_Chk = true;

  // ---- lists ------------------------------------------------------------------------
  FXString quickSearchHistory[VoruConstants::NUM_QUICK_SEARCH_HISTORY];
  /// Newest first; an entry counts only when both forms are set.
  FXString recentlyUsedMatsDisplayStr[VoruConstants::NUM_RECENT_MATERIALS];
  FXString recentlyUsedMatsSearchStr[VoruConstants::NUM_RECENT_MATERIALS];
  /// The multi-plot set by plain full names: as read, and as written.
  FXArray<FXString> savedMultiPlotMatNames;

  // ---- what a read of the file collects ---------------------------------------------
  double iniFileVersion = 0;
  int lastTabIndex = 0; ///< also written: the tab of the current material
  bool materialIndexChosen = false;
  int recentlyUsedLinesRead = 0;
  int recentlyUsedDisplayLinesRead = 0;
  int recentlyUsedSearchLinesRead = 0;
  /// Lines of the file that no key recognised and that look like settings
  /// lines (SettingsFileReader); written back unchanged.
  FXArray<FXString> carriedLines;

  // ---- start-up values the rules fall back on ---------------------------------------
  FXString dataDirectory;
  /// Fallback of a rejected window background, shadow or hilite colour.
  FXColor defaultWindowBackgroundColor = 0;
};
