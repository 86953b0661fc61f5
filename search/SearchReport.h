// The modal "Search/Report" window: find materials by property limits at a
// temperature or another condition (Search), or list the values of every
// visited material (Report).  The window reads its fields into a
// SearchReportQuery, runs SearchReportEngine and shows the rows; it orders,
// saves and opens the materials of its results table.
#pragma once

#include <cstdio>
#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/OutputOptions.h"
#include "catalog/UnitOptions.h"
#include "catalog/UnitsDefinitions.h"
#include "numeric/IterationOptions.h"
#include "numeric/MaterialDataFormOptions.h"
#include "model/Material.h"
#include "model/MaterialTypes.h"
#include "search/SearchReportOptions.h"
#include "search/SearchReportQuery.h"
#include "search/SearchReportRanges.h"
#include "search/SearchReportUnitChange.h"

class DatabaseOutputLauncher;
class ExcelOptions;
class HighLightWidgets;
class MultiMaterialsPropertyPlotsOptions;
class PlotOptions;
class PlotWindowLauncher;
class RowScrollWindow;

class SearchReport : public FXDialogBox {
  FXDECLARE(SearchReport)

protected:
  SearchReport() {}

public:
  static constexpr int NUM_DATABASE_PROPERTIES = 52;
  static constexpr const char* NO_PROP_STR = " --- ";

  enum {
    ID_GET_RESULTS = FXDialogBox::ID_LAST + 1,
    ID_SEARCH_RADIO,
    ID_REPORT_RADIO,
    ID_UNITS,
    ID_ABOUT,
    ID_SELECT_ALL,
    ID_GOTO_MATERIAL,
    ID_CLEAR_SELECTIONS,
    ID_CLEAR_TABLE,
    ID_TABLE,
    ID_SAVE_FILE,
    ID_OPEN_EXCEL_FILE,
    ID_SPLITTER,
    ID_MATERIAL_TYPE,
    ID_TEMPERATURE_CONVERTER,
    ID_ORDER_VALUES,
    ID_SHOW_COMPOSITION,
    ID_PROGRAM_OPTION,
    ID_TEMPERATURE_FIELD,
    ID_LOWER_LIMIT,
    ID_UPPER_LIMIT,
    ID_INCLUDE,
    ID_OPTIONAL,
    ID_DECIMAL_COMMA,
    ID_ROW_COLORS,
    ID_CONVERTED_CONDITION,  ///< the temperature range, B and H, as they are typed
    ID_LAST
  };

  /// What the main window hands over besides the options record: the list
  /// boxes and what the data sheet opened by "Go to material" needs.
  struct Context {
    bool useColorsForHighlighting = false;
    bool datacheckRunning = false;
    bool databaseMode = false;
    const long* listBoxFirstIndex = nullptr;    ///< 101 entries
    const long* listBoxLastIndex = nullptr;     ///< 101 entries
    const MaterialTypes::MatType* listBoxMaterialType = nullptr;  ///< 101 entries
    FXString currentListName;
    int flow3dUnits = 0;
    bool solidWorksTemperatureDependentData = false;
    bool coefficientFlag = false;
    int lastFileWritten = 0;
    double solidWorksZadarXML_dt = 5.0;
    int feaTemperatureRange = 0;
    bool presetSystemsEnabled = false;
    int databaseFormat = 0;
    long lastDatabaseIndex = 0;
    FXString userDirectory;
    FILE* databaseFile = nullptr;
    bool useBoldFont = false;
    FXString lastFilePath;
    bool databaseCreated = false;
    FXString errorReportAddress;
    bool useUnicodeSymbols = false;
    OutputOptions* outputOptions = nullptr;
    IterationOptions* iterationOptions = nullptr;
    MaterialDataFormOptions* materialDataFormOptions = nullptr;
    UnitOptions* unitOptions = nullptr;
    /// What the data sheet of a row plots, writes spreadsheet formulas and
    /// adds to a CAD/FEA database with, as the main window's own sheet does
    /// (without them its Plot data, Multi-plot and Add to database do nothing).
    PlotWindowLauncher* plotLauncher = nullptr;
    DatabaseOutputLauncher* databaseLauncher = nullptr;
    ExcelOptions* excelOptions = nullptr;
    PlotOptions* plotOptions = nullptr;
    MultiMaterialsPropertyPlotsOptions* multiPlotOptions = nullptr;
  };

  SearchReport(FXTopWindow* owner, FXString title, const FXArray<Material>* materials,
               int currentTab, int currentListBox, UIColorsStruct colors,
               SearchReportOptions* options, unsigned char unused, int osType);
  virtual ~SearchReport();

  void setData(const Context& context);
  /// The material chosen with "Go to material" (-1 for none), the bold-font
  /// choice and the last file path; writes the window's state into the options.
  void getData(long* gotoMaterialIndex, bool* useBoldFont, FXString* lastFilePath);

  /// The query the fields hold now.
  SearchReportQuery readQuery() const;
  /// Writes the table as tab-separated text; false (after its message) when
  /// nothing was written.
  bool saveSearchReportResults(const FXString& path);

  long onCmdMyPaint(FXObject*, FXSelector, void*);
  long onCmdPropertyCheck(FXObject*, FXSelector, void*);
  long onCmdOptionalCheck(FXObject*, FXSelector, void*);
  long onCmdWriteFile(FXObject*, FXSelector, void*);
  long onCmdOpenExcelFile(FXObject*, FXSelector, void*);
  long onCmdRadeVovurezod(FXObject*, FXSelector, void*);
  long onCmdTableRowColors(FXObject*, FXSelector, void*);
  long onCmdDecimalComma(FXObject*, FXSelector, void*);
  long onCmdCheckedProgramOption(FXObject*, FXSelector, void*);
  long onCmdGotoMaterial(FXObject*, FXSelector, void*);
  long onCmdUnits(FXObject*, FXSelector, void*);
  long onCmdTableSelection(FXObject*, FXSelector, void*);
  long onCmdRightClickTable(FXObject*, FXSelector, void*);
  long onKeyReleaseReportTemperature(FXObject*, FXSelector, void*);
  /// A number typed into a field that units change: it is the number
  /// typed from then on, even where it reads as the field did.
  long onChangedQueryNumber(FXObject*, FXSelector, void*);
  long onCmdClearTable(FXObject*, FXSelector, void*);
  long onCmdClearSelections(FXObject*, FXSelector, void*);
  long onCmdSearchReportCheck(FXObject*, FXSelector, void*);
  long onCmdIncludeMaterialType(FXObject*, FXSelector, void*);
  long onCmdOrderValues(FXObject*, FXSelector, void*);
  long onCmdDisplayComposition(FXObject*, FXSelector, void*);
  long onCmdAboutSearch(FXObject*, FXSelector, void*);
  long onCmdSelectAll(FXObject*, FXSelector, void*);
  long onCmdSearchReportValues(FXObject*, FXSelector, void*);

  /// Lays the window out; the first time after setData, and whenever the
  /// window is made shorter, it also keeps a row of property groups and a
  /// results table tall enough to show a useful number of rows.
  virtual void layout();

  // For the window tests.
  FXCheckButton* getIncludeCheck(int property) const { return includeChecks[property]; }
  FXCheckButton* getOptionalCheck(int property) const { return optionalChecks[property]; }
  FXTextField* getLowerField(int property) const { return lowerLimitFields[property]; }
  FXTextField* getUpperField(int property) const { return upperLimitFields[property]; }
  /// Columns of a limit field as built, and the most it grows to.
  static constexpr int LIMIT_COLUMNS = 7;
  static constexpr int LONGEST_CONVERTED_LIMIT = 22;
  FXTextField* getTemperatureField() const { return temperatureField; }
  FXTextField* getTemperatureRangeField() const { return temperatureRangeField; }
  FXLabel* getTemperatureLabel() const { return temperatureLabel; }
  FXTextField* getMagneticFluxField() const { return magneticFluxField; }
  FXLabel* getMagneticFluxLabel() const { return magneticFluxLabel; }
  FXCheckButton* getMaterialTypeCheck(int i) const { return materialTypeChecks[i]; }
  FXRadioButton* getSearchRadio() const { return searchRadio; }
  FXRadioButton* getReportRadio() const { return reportRadio; }
  FXCheckButton* getDecimalCommaCheck() const { return decimalCommaCheck; }
  FXTable* getResultsTable() const { return resultsTable; }
  FXLabel* getWindowSizeWarningLabel() const { return windowSizeWarningLabel; }
  FXButton* getGotoMaterialButton() const { return gotoMaterialButton; }
  FXButton* getOrderValuesButton() const { return orderValuesButton; }
  bool getOrderAscending() const { return orderAscending; }
  long getGotoMaterialIndex() const { return gotoMaterialIndex; }
  FXMenuPane* getPopUpPane() const { return popUpPane; }
  FXToolBar* getToolBar() const { return toolBar; }
  FXMenuBar* getMenuBar() const { return menuBar; }
  FXGroupBox* getMaterialTypesGroup() const { return materialTypesGroup; }
  FXGroupBox* getPropertyGroupBox(int row) const { return propertyGroupBoxes[row]; }
  /// The database properties, then one row per user-defined property.
  int getNumPropertyRows() const { return numProperties(); }
  FXSplitter* getSplitter() const { return splitter; }
  FXIcon* getOrderValuesIcon(bool ascending) const {
    return icons[ascending ? ICON_SORT_ASCENDING : ICON_SORT_DESCENDING];
  }

private:
  enum Icon {
    ICON_WINDOW,
    ICON_TEMPERATURE_CONVERTER,
    ICON_UNITS,
    ICON_SAVE,
    ICON_ABOUT,
    ICON_COPY,
    ICON_OPEN_SPREADSHEET,
    ICON_SORT_ASCENDING,
    ICON_SORT_DESCENDING,
    NUM_ICONS
  };

  void buildMenus(FXComposite* parent);
  void buildToolBar(FXComposite* parent);
  void buildQueryPane(FXComposite* parent);
  void buildResultsTable(FXComposite* parent);
  void buildNumericFormat(FXComposite* parent);
  void buildBottomRows(FXComposite* parent);
  void buildPropertyRows(FXComposite* matrix);
  void addPropertyRow(FXComposite* matrix, const FXString& caption, int index);
  void buildConstraints(FXComposite* parent);
  void buildMaterialChecks(FXComposite* parent);
  FXString currentListCaption(const FXString& listName) const;
  void setDefaults();
  void setSearchReportOption();
  void timeTempCyclesEnable();
  void highlightChecked();
  void setIncludeMaterialType();
  void disableProperty(int property);
  void setTemperatureFieldsLabels();
  void setMagneticFieldsLabels();
  void setInputFieldTextColor();
  void updateUnitCaptions();
  /// The numbers of the query shown in the units the captions name now,
  /// each converted from the number as typed (QueryNumber).
  void keepQueryMeaning(const SearchReportUnitChange::Units& before, const SearchReportUnitChange::Units& after);
  /// Shows a kept condition in the window's format for it; the field stands
  /// for the kept number until edited.
  void showKept(FXTextField* field, QueryNumber* number, QueryNumber::Kind kind, int property, double value,
                const char* format);
  /// A limit field as wide as the number it shows, never narrower than it
  /// was built, and no wider than the longest number a conversion shows
  /// ("-1.23456789012345e-300"): a text from a damaged settings file shows
  /// from its start.
  static void showLimit(FXTextField* field, const FXString& text);
  void setTableRowColors();
  void setOrderValuesBtnLabel(bool reset);
  void setOrderButtonIcon();
  void numberRows();
  /// Moves the split up so far as the table needs for `resultRows`, the
  /// upper pane keeping a row of groups (at the `opening` the split moves
  /// down to it too), and the table never less than one result; whether it
  /// moved.
  bool keepRowsInView(int resultRows, bool opening);
  /// The buttons under the table of one width, so long as the window is
  /// wide enough for that.
  void fitButtonRow();
  /// The conditions and classes as tall as they ask, or, where the upper
  /// pane is too low for them and a row of groups, lower and scrolling;
  /// whether that changed.
  bool fitConditions();
  int tableRowHeight() const;
  int propertyRowPitch() const;
  /// The upper pane's height without its rows of property groups.
  int queryPaneHeight() const;
  bool getSelectedTableColumn(int* column) const;
  bool anyChecked() const;
  void showTable(const std::vector<FXString>& titles, const std::vector<std::vector<FXString>>& rows,
                 bool compositionColumn);
  void message(const char* title, const FXString& text);
  void cleanUpPopUpPane();
  int numProperties() const { return (int)includeChecks.size(); }
  int rowOfSelection() const;

  const FXArray<Material>* materials = nullptr;
  int currentTab = 0;
  int currentListBox = 0;
  UIColorsStruct colors{};
  SearchReportOptions* options = nullptr;
  int osType = 1;
  Context context;
  long listFirst[SearchReportRanges::NUM_LIST_BOXES] = {};
  long listLast[SearchReportRanges::NUM_LIST_BOXES] = {};
  MaterialTypes::MatType listType[SearchReportRanges::NUM_LIST_BOXES] = {};
  long gotoMaterialIndex = -1;
  FXString resultsDirectory;
  FXString lastResultsFile;
  bool orderAscending = true;
  bool unitsChanged = false;
  int unitIndexByProperty[54] = {};
  /// The factors of the units the captions name (all 1 before the first).
  UnitsDefinitions units;
  /// The temperature unit the captions name, -1 before the first.
  int captionTemperatureUnit = -1;
  /// The numbers of the condition fields that units change, and of the
  /// limit fields of the database properties, as typed.
  QueryNumber temperatureNumber, rangeNumber, fluxNumber, fieldNumber;
  std::vector<QueryNumber> lowerNumbers, upperNumbers;
  /// The material of every result row (row 1 is element 0).
  std::vector<long> rowMaterial;
  std::vector<FXString> customNames;
  HighLightWidgets* highlighter = nullptr;
  FXFont* boldFont = nullptr;
  FXIcon* icons[NUM_ICONS] = {};
  bool splitToCheck = false;
  int laidOutWidth = 0;  ///< the window's size at its last layout
  int laidOutHeight = 0;

  FXSplitter* splitter = nullptr;
  RowScrollWindow* propertyScroll = nullptr;
  RowScrollWindow* conditionsScroll = nullptr;
  RowScrollWindow* optionsScroll = nullptr;
  FXMatrix* propertyMatrix = nullptr;
  std::vector<FXGroupBox*> propertyGroupBoxes;
  std::vector<FXCheckButton*> includeChecks;
  std::vector<FXCheckButton*> optionalChecks;
  std::vector<FXTextField*> lowerLimitFields;
  std::vector<FXTextField*> upperLimitFields;
  FXLabel* temperatureLabel = nullptr;
  FXLabel* temperatureRangeLabel = nullptr;
  FXTextField* temperatureField = nullptr;
  FXTextField* temperatureRangeField = nullptr;
  FXLabel* magneticFluxLabel = nullptr;
  FXLabel* magneticFieldLabel = nullptr;
  FXTextField* timeField = nullptr;
  FXTextField* cyclesField = nullptr;
  FXTextField* magneticFluxField = nullptr;
  FXTextField* magneticFieldField = nullptr;
  FXTextField* shearRateField = nullptr;
  FXTextField* creepRateField = nullptr;
  FXTextField* frequencyField = nullptr;
  FXTextField* wavelengthField = nullptr;
  FXTextField* wavelengthRangeField = nullptr;
  FXCheckButton* decimalCommaCheck = nullptr;
  FXCheckButton* outputAsDecimalCheck = nullptr;
  FXCheckButton* expansionAsPpmCheck = nullptr;
  FXListBox* numDecimalsListBox = nullptr;
  FXCheckButton* materialTypeChecks[SearchReportRanges::NUM_CLASS_CHECKS] = {};
  FXRadioButton* searchRadio = nullptr;
  FXRadioButton* reportRadio = nullptr;
  FXCheckButton* multipleValuesCheck = nullptr;
  FXCheckButton* tableRowColorsCheck = nullptr;
  FXCheckButton* showCompositionCheck = nullptr;
  FXLabel* windowSizeWarningLabel = nullptr;
  FXHorizontalFrame* buttonRow = nullptr;  ///< Get results to Close, under the table
  FXTable* resultsTable = nullptr;
  FXButton* orderValuesButton = nullptr;
  FXButton* gotoMaterialButton = nullptr;
  FXMenuCommand* saveFileMenuCommand = nullptr;
  FXMenuCommand* copyCommand = nullptr;
  FXMenuBar* menuBar = nullptr;
  FXToolBarShell* toolBarShell = nullptr;
  FXDockSite* dockSite = nullptr;
  FXToolBar* toolBar = nullptr;
  FXGroupBox* materialTypesGroup = nullptr;
  std::vector<FXMenuPane*> menuPanes;
  FXMenuPane* popUpPane = nullptr;
};
