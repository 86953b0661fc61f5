// The data sheet of one material: the user picks one of its properties, a
// phase and an orientation of it and an output format, and displays the
// data set as a table or program code, writes it to a file or copies it,
// reads its note and reference, or opens the tools that belong to it.
//
// Protocol (main window and Search/Report window alike): construct on the
// stack, setData once, execute (modal, over the owner), getData, destroy.
// The sheet edits the caller's MaterialDataFormOptions, OutputOptions,
// IterationOptions and UnitOptions in place.  Which buttons it offers is
// decided by DataSheetSelection; DataSetCollector takes the selected data
// set out, and the writers (CodeRoutineWriter, SpreadsheetFormulaWriter,
// DataSetTableWriter, GetNumericData) make the output text.  The caller
// also hands over its ExcelOptions and plot records and the
// PlotWindowLauncher that opens the plot windows.
#pragma once

#include <cstdio>

#include "catalog/OutputOptions.h"
#include "catalog/UnitOptions.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsIndexClass.h"
#include "datasheet/DataSetCollector.h"
#include "datasheet/DataSetOutputContext.h"
#include "datasheet/DataSheetSelection.h"
#include "dialogs/ExcelOptions.h"
#include "numeric/IterationOptions.h"
#include "numeric/MaterialDataFormOptions.h"
#include "plot/MultiMaterialsPropertyPlotsOptions.h"
#include "plot/PlotData.h"
#include "plot/PlotOptions.h"
#include "model/Material.h"
#include "model/RawData.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class HighLightWidgets;
class RowScrollWindow;
class PlotWindowLauncher;
class DatabaseOutputLauncher;

class MaterialDataForm : public FXDialogBox {
  FXDECLARE(MaterialDataForm)
protected:
  MaterialDataForm();

public:
  static constexpr int NUM_TABS = 5;
  enum Tab { REFERENCE_TAB = 0, NOTE_TAB, DATA_TAB, SPACER_TAB, USER_FIELDS_TAB };
  /// Captions of the tabs, two blanks on each side.
  static const char* const TAB_NAMES[NUM_TABS];
  /// Captions of a phase and an orientation button that shows nothing.
  static const char* const PHASE_LABEL;
  static const char* const ORIENTATION_LABEL;
  static constexpr int NUM_FORMATS = DataSheetSelection::NUM_FORMATS;
  /// Caption of each output format button.
  static const char* const FORMAT_NAMES[NUM_FORMATS];

  enum {
    ID_OPEN = FXDialogBox::ID_LAST + 2,
    ID_UNITS,
    ID_OPTIONS,
    ID_CONVERTER,
    ID_COPY_DATA,
    ID_TEXT_REFERENCE,  ///< the five tab texts and their Copy entries, in tab order
    ID_TEXT_NOTE,
    ID_TEXT_DATA,
    ID_TEXT_SPACER,
    ID_TEXT_USER_FIELDS,
    ID_TEXT_LAST_UNUSED,
    ID_SHOW_HIDE_TOOLBAR,
    ID_DISPLAY,
    ID_PLOT,
    ID_MULTI_PLOT,
    ID_TAB_BOOK,
    ID_SELECT_PROPERTY,
    ID_SELECT_FORMAT,
    ID_SELECT_PHASE,
    ID_SELECT_ORIENTATION,
    ID_WRITE_APPEND,
    ID_LMP,
    ID_ALL_ORIENTATIONS,
    ID_THREE_COLUMN,
    ID_FIT_TO_SCREEN,
    ID_HIGHLIGHT_TABS,
    ID_AT_ONE_TEMPERATURE,
    ID_SINGLE_TEMPERATURE,
    ID_SHOW_CONSISTENT_UNITS,
    ID_EXIT_PROGRAM,
    ID_BOLD_HIGHLIGHTING,
    ID_COLOR_HIGHLIGHTING,
    ID_PLOT_TIMER,
    ID_DISPLAY_TIMER,
    ID_POSITION_TIMER,
    ID_DISPLAY_FROM_FORMAT_TIMER,
    ID_AUTO_COPY,
    ID_WIDEN_TO_CAPTIONS,  ///< a chore after a layout that left captions clipped
    ID_LAST
  };

  /// The owner, the CAD/FEA database being built (DataSheetSelection::
  /// NO_DATABASE when none), the theme, the caller's options record and the
  /// platform value (1 here).
  MaterialDataForm(FXTopWindow* owner, int databaseFormat, UIColorsStruct colors,
                   MaterialDataFormOptions* options, int osType);
  virtual ~MaterialDataForm();

  /// Hands the material (copied) and the caller's settings to the sheet;
  /// once, before execute.  The mode values of the CAD/FEA exports are kept
  /// for the add-to-database dialog.
  void setData(const Material& material, bool fromSearchReport, bool colorHighlighting,
               bool dataCheckRunning, int flow3dUnits, bool temperatureDependentDatabaseData,
               bool equationFlag, int lastFileWritten, double databaseTemperatureStep,
               int databaseTemperatureRange, bool presetUnitSystems, long lastDatabaseIndex,
               FILE* databaseFile, long materialIndex, FXString dataDirectory,
               bool boldHighlighting, FXString lastFilePath, bool newDatabase,
               FXString supportAddress, bool useUnicode, OutputOptions* outputOptions,
               IterationOptions* iterationOptions, UnitOptions* unitOptions);
  /// The highlighting flags, whether the user asked to quit the program and
  /// the last file path; the geometry and check states go into the options.
  void getData(bool* boldHighlighting, bool* colorHighlighting, bool* exitProgram,
               FXString* lastFilePath);

  /// Placed as asked, then moved to the stored position when there is one
  /// (left or top above 10 pixels).
  virtual void show(FXuint placement);
  using FXDialogBox::show;
  /// Lays the window out, then widens the spacer tab (see setSpacerTabText).
  virtual void layout();

  // ---- handlers ----
  long onCmdResized(FXObject*, FXSelector, void*);
  long onCmdOpen(FXObject*, FXSelector, void*);
  long onCmdUnits(FXObject*, FXSelector, void*);
  long onCmdOptions(FXObject*, FXSelector, void*);
  long onUpdUnits(FXObject*, FXSelector, void*);
  long onCmdSelectProperty(FXObject*, FXSelector, void*);
  long onCmdSelectFormat(FXObject*, FXSelector, void*);
  long onCmdSelectPhase(FXObject*, FXSelector, void*);
  long onCmdSelectOrientation(FXObject*, FXSelector, void*);
  long onCmdRadioPress(FXObject*, FXSelector, void*);
  long onCmdRadeVovurezod(FXObject*, FXSelector, void*);
  long onCmdWriteAppendToFile(FXObject*, FXSelector, void*);
  long onCmdOutputOrientationsData(FXObject*, FXSelector, void*);
  long onCmdLMP(FXObject*, FXSelector, void*);
  long onCmdHighLightTabs(FXObject*, FXSelector, void*);
  long onCmdShowHideToolbar(FXObject*, FXSelector, void*);
  long onCmdFitToScreenSize(FXObject*, FXSelector, void*);
  long onCmdShowConsistentUnits(FXObject*, FXSelector, void*);
  long onCmdExitProgram(FXObject*, FXSelector, void*);
  long onCmdBoldForHighlighting(FXObject*, FXSelector, void*);
  long onCmdColorsForHighlighting(FXObject*, FXSelector, void*);
  long onCmdAutoCopyDataTab(FXObject*, FXSelector, void*);
  long onCmdOutputAt1Temp(FXObject*, FXSelector, void*);
  long onCmdCopyData(FXObject*, FXSelector, void*);
  long onCmdOpenWebSite(FXObject*, FXSelector, void*);
  long onCmdCopyTab(FXObject*, FXSelector, void*);
  long onCmdDoubleClickPlotDataTimer(FXObject*, FXSelector, void*);
  long onCmdDoubleClickOutputFormatTimer(FXObject*, FXSelector, void*);
  long onCmdYPositionTimer(FXObject*, FXSelector, void*);
  long onChoreWidenToCaptions(FXObject*, FXSelector, void*);
  long onCmdPlot(FXObject*, FXSelector, void*);
  long onCmdMultiPlot(FXObject*, FXSelector, void*);
  long onCmdDisplayData(FXObject*, FXSelector, void*);
  long onKeyPressSingleTemperature(FXObject*, FXSelector, void*);
  long onMouseSingleTemperature(FXObject*, FXSelector, void*);

  // ---- what the window tests and the benchmark read ----
  const DataSheetSelection& getSelection() const { return *selection; }
  FXRadioButton* getPropertyButton(int property) const { return propertyButtons[property]; }
  FXRadioButton* getPhaseButton(int phase) const { return phaseButtons[phase]; }
  FXRadioButton* getOrientationButton(int orientation) const { return orientationButtons[orientation]; }
  FXRadioButton* getFormatButton(int format) const { return formatButtons[format]; }
  FXButton* getDisplayButton() const { return displayButton; }
  FXButton* getPlotButton() const { return plotButton; }
  FXButton* getLMPButton() const { return lmpButton; }
  FXButton* getExitButton() const { return exitButton; }
  FXButton* getWriteButton() const { return writeButton; }
  FXButton* getAppendButton() const { return appendButton; }
  FXTabItem* getTab(int tab) const { return tabItems[tab]; }
  RowScrollWindow* getSelectionScroll() const { return selectionScroll; }
  FXCheckButton* getSingleTemperatureCheck() const { return atTemperatureCheck; }
  FXTextField* getSingleTemperatureField() const { return temperatureField; }
  FXLabel* getSingleTemperatureUnit() const { return temperatureUnitLabel; }
  FXText* getText(int tab) const { return tabTexts[tab]; }
  FXMenuCommand* getCopyCommand(int tab) const { return copyCommands[tab]; }
  FXButton* getToolBarCopyButton() const { return toolBarCopyButton; }
  FXMenuCommand* getAllOrientationsCommand() const { return allOrientationsCommand; }
  FXCheckButton* getAutoCopyCheck() const { return autoCopyCheck; }
  FXCheckButton* getThreeColumnCheck() const { return threeColumnCheck; }
  const Material& getMaterial() const { return material; }
  /// The raw points of the selected data set (stress rupture and creep
  /// rate only) into *raw; false without them, with an error report when
  /// the data set says it has raw points but holds none.
  bool isThereRawData(RawData* raw);
  /// The reference temperature and the points of raw data in display
  /// units; false (with the error report for an empty set) without them.
  bool getRawDataPoints(const RawData& raw, double* referenceTemperature, FXArray<double>* x,
                        FXArray<double>* y);
  /// While plot curves are sampled the table settings are plain: Data,
  /// value after variable, decimal point, first separator.  Always paired.
  void setUpMakingPlotData();
  void doneMakingPlotData();

  /// The reference, the plain note and the user fields as comment lines of
  /// generated code, then an empty line.
  FXString getNoteRefCompo(const FXString& indent, const FXString& commentOpen,
                           const FXString& commentClose) const;
  /// The selected data set as output text of the selected format (the
  /// collector and the writer of the format); an "Error - expected data"
  /// text, or "VORU_ERROR" after a reported problem.  rangeOnly gives the
  /// range "lo hi unit" instead.  While plot curves are sampled the
  /// numeric iteration fills the sheet's curve instead of text.
  FXString getFormattedResults(bool quiet, bool rangeOnly, EquationTypeEnums::EquationFitTypes* type,
                               const FXString& passThrough);
  FXString getFormattedResults(bool quiet, bool rangeOnly, EquationTypeEnums::EquationFitTypes* type,
                               const FXString& passThrough, bool singleTemperature,
                               double temperatureK);
  /// The spreadsheet conventions of the main window; the sheet keeps its
  /// own defaults until they are given.
  void setExcelOptions(ExcelOptions* excel) { excelOptions = excel ? excel : &ownExcelOptions; }
  /// Who opens the plot windows (the sheet does not own it); without one
  /// the Plot and Multi-plot commands stop after the curves are collected.
  void setPlotWindowLauncher(PlotWindowLauncher* launcher) { plotLauncher = launcher; }
  /// The plot records of the main window; the sheet keeps its own
  /// defaults until they are given.
  void setPlotRecords(PlotOptions* plot, MultiMaterialsPropertyPlotsOptions* multi) {
    plotOptions = plot ? plot : &ownPlotOptions;
    multiPlotOptions = multi ? multi : &ownMultiPlotOptions;
  }
  /// Every data set of the property, orientation by orientation, phase by
  /// phase (Larson-Miller sets left out), as curves; the selection is
  /// changed while it collects.
  bool getDataForMultiPlot(int property, FXArray<PlotData>* curves);
  /// Who adds the material to an open CAD/FEA database in the database
  /// formats (the export layer); without one Display does nothing there.
  void setDatabaseOutputLauncher(DatabaseOutputLauncher* launcher) { databaseLauncher = launcher; }
  /// The curve the last plot sampling made.
  const FXArray<double>& getPlotX() const { return plotX; }
  const FXArray<double>& getPlotY() const { return plotY; }
  /// The Display command: warnings, the iteration dialog of tables, the
  /// collector, then the tabs.
  void displayData();
  /// Before output: the low-temperature warning of transport properties
  /// and the spreadsheet cells; false when the user cancels.
  bool showWarnings(bool skipWarnings, bool belowRoomTemperature);
  bool showWarnings(bool skipWarnings);
  /// Whether "at T = " asks for the one value of a table format.
  bool singleTemperatureAsked() const;
  /// Displays the selected data set as the Display button does, without
  /// asking for the iteration settings (the benchmark and the tests); *why
  /// says what stood in the way when it could not.
  bool displaySelectedData(FXString* why = nullptr);

private:
  MaterialDataForm(const MaterialDataForm&) = delete;
  MaterialDataForm& operator=(const MaterialDataForm&) = delete;

  // construction (MaterialDataForm.cpp)
  void buildMenus();
  void buildToolBar();
  void buildSelectionGroups(FXComposite* parent);
  void buildButtonColumn(FXComposite* parent);
  void buildTabs(FXComposite* parent);
  static void keepReadableLines(FXText* text);
  /// The height of `lines` lines of the text in its font, with its margins.
  static int linesHeight(FXText* text, int lines);

  // hand-over, defaults, geometry, raw data (MaterialDataFormHandOver.cpp)
  void setDefaults();
  void setWindowSizePosition();
  /// Widens the sheet so far as the screen allows until no caption of the
  /// selection groups is clipped; true when it changed its width.
  bool widenToCaptions();
  void showUserFields();
  void setDatabaseFormatButtons();
  void reportEmptyRawData(int errorNumber);

  // selection and control state (MaterialDataFormSelection.cpp)
  void showHidePhaseOrientationControls();
  void setAvailableProperties();
  void setAvailablePhases(bool select);
  void setAvailableOrientations(bool select);
  void afterOrientationsChanged();
  int captionChoiceButton(FXRadioButton* button, bool inUse, bool available, const FXString& name,
                          bool singlePoint, const char* emptyCaption);
  void disablePlotDisplayDataButtons();
  void setupLMPbutton();
  void enableSingleTemperatureUnits();
  void setZadar3ColumnCheck();
  void setOutputOrientationsDataMenuCmd();
  void setDisplayButtonText();
  void enableDisableMultiPlotRawDataControls();
  void clearAllTextOutputs();
  void refreshUnitLabels();
  void setBackColorForUnitsWarning();
  void setBoldForHighlighting();
  void setColorsForHighlighting();
  void highLightWidgets();
  void highLightTabs();
  void setShowHideToolbarCmdText();
  void setSpacerTabText();
  int senderIndex(FXObject* sender, FXRadioButton* const* buttons, int n) const;

  // notes, references, tool tips (MaterialDataFormNotes.cpp)
  FXString getReference() const;
  void getNote(FXString* plain, FXString* unicode) const;
  void displayReference();
  void displayNote();
  FXString getToolTip(int property, int type, double lo, double hi) const;
  void setDataToolTipTemperatureRange();
  UserLabels::Encoding encoding() const;

  // files and clipboard (MaterialDataFormFiles.cpp)
  FXString getSubFunctionName(const FXString& name, bool fullName) const;
  FXString getPhaseOrientLabel() const;
  void enableCopyCommands(bool all);
  void disableCopyCommands(bool all);
  void clearClipBoard();
  void copyText(FXText* text);

  // display (MaterialDataFormDisplay.cpp)
  bool askIterationSettings(const FXString& range, const FXString& conditions, bool multiColumn,
                            bool singleTemperature);
  FXString iterationConditions() const;
  /// Reference, note and data texts and the file buttons as they were.
  void restoreTabs(const FXString texts[3], bool filesEnabled);
  void enableFileButtons();
  void printDataForAllOrientations();
  void addMaterialToDatabase();
  bool singleTemperatureK(const FXString& range, double* temperatureK);
  void warnOfLowTemperatureData();

  // plots (MaterialDataFormPlot.cpp)
  bool defineIncrementForPlots(const FXString& range, bool multiPlot);
  bool samplePlotCurve();
  FXString plotNoteFor(const Phase* phase, const Orientation* o,
                       EquationTypeEnums::EquationFitTypes type) const;
  FXString conditionsNote(const Phase* phase, const Orientation* o,
                          EquationTypeEnums::EquationFitTypes type) const;
  void makePlot();
  bool appendDataset(FXArray<PlotData>* curves, const FXString& displayName,
                     const FXString& phaseName, const FXString& orientationName,
                     const FXString& reference, const FXString& composition, const FXString& note);

  // output text (MaterialDataFormOutput.cpp)
  DataSetOutputContext outputContext(EquationTypeEnums::EquationFitTypes type);
  FXString getFormattedResultsData(const DataSetCollector::Collected& collected,
                                   const FXString& passThrough, bool singleTemperature,
                                   double temperatureK);
  FXString numericTable(const DataSetCollector::Collected& collected, const FXString& passThrough,
                        bool singleTemperature, double temperatureK);
  FXString rawDataTable(const DataSetOutputContext& ctx);
  void reportOutputProblem(const OutputProblem& problem);
  FXString temperatureUnitLetter() const;

  FXTopWindow* owner = nullptr;
  MaterialDataFormOptions* options = nullptr;
  int databaseFormat = DataSheetSelection::NO_DATABASE;
  int osType = 1;
  UIColorsStruct colors{};

  // option records of the caller, edited in place
  OutputOptions* outputOptions = nullptr;
  IterationOptions* iterationOptions = nullptr;
  UnitOptions* unitOptions = nullptr;

  // hand-over values
  Material material;
  DataSheetSelection* selection = nullptr;
  bool colorHighlighting = false;
  bool boldHighlighting = false;
  bool dataCheckRunning = false;
  bool useUnicode = false;
  bool equationFlag = false;
  bool presetUnitSystems = false;
  bool newDatabase = false;
  bool temperatureDependentDatabaseData = false;
  int flow3dUnits = 0;
  int lastFileWritten = 3;
  int databaseTemperatureRange = 0;
  double databaseTemperatureStep = 0;
  FILE* databaseFile = nullptr;
  long lastDatabaseIndex = 0;
  long materialIndex = 0;
  FXString dataDirectory;
  FXString lastFilePath;
  FXString supportAddress;
  bool exitProgram = false;

  // output
  DataSetCollector* collector = nullptr;  ///< owned
  ExcelOptions ownExcelOptions;
  ExcelOptions* excelOptions = &ownExcelOptions;
  PlotWindowLauncher* plotLauncher = nullptr;
  DatabaseOutputLauncher* databaseLauncher = nullptr;
  PlotOptions ownPlotOptions;
  PlotOptions* plotOptions = &ownPlotOptions;
  MultiMaterialsPropertyPlotsOptions ownMultiPlotOptions;
  MultiMaterialsPropertyPlotsOptions* multiPlotOptions = &ownMultiPlotOptions;
  FXString lastOutputFileName;
  FXArray<double> plotX, plotY;  ///< the curve plot sampling fills
  bool singlePointData = false;
  bool tableWhileSampling = false;
  bool collectingMultiPlot = false;        ///< a multi-plot asks its warnings once
  bool lowTemperatureWarningAsked = false;  ///< displaySelectedData writes text in plot mode too
  FXString numericProblem;          ///< why the numeric iteration gave no table

  // state
  bool unitsMayHaveChanged = false;
  bool makingPlotData = false;
  int savedPlotSettings[4] = {};
  int storedLeft = -1;  ///< the stored position, -1 where the toolkit places
  int storedTop = -1;  ///< format, column order, decimal symbol, separator
  int temperatureFieldUnit = -1;  ///< the unit of the "at T = " field's number
  bool userFieldsShown = false;
  double dataRangeLow = 0;
  double dataRangeHigh = 0;
  int widestPhaseCaption = 0;
  int widestOrientationCaption = 0;
  UnitsDefinitions unitsDefinitions;
  int displayUnits[54] = {};
  UnitsIndexClass consistentSystems[10];
  FXDataTarget tabSwitchTarget;

  // widgets (the toolkit owns them unless said)
  FXIcon* icons[6] = {};  ///< owned
  FXMenuBar* menuBar = nullptr;
  FXMenuPane* fileMenu = nullptr;      ///< owned
  FXMenuPane* optionsMenu = nullptr;   ///< owned
  FXMenuPane* copyMenu = nullptr;      ///< owned
  FXToolBarShell* toolBarShell = nullptr;  ///< owned
  FXToolBar* toolBar = nullptr;
  FXButton* consistencyIndicator = nullptr;
  FXButton* toolBarCopyButton = nullptr;
  FXMenuCommand* allOrientationsCommand = nullptr;
  FXMenuCommand* hideToolbarCommand = nullptr;
  FXMenuCommand* copyCommands[NUM_TABS] = {};
  FXCheckButton* colorTabsCheck = nullptr;
  FXCheckButton* consistentUnitsCheck = nullptr;
  FXCheckButton* plainNoteCheck = nullptr;
  FXCheckButton* autoCopyCheck = nullptr;
  FXCheckButton* boldCheck = nullptr;
  FXCheckButton* colorsCheck = nullptr;
  RowScrollWindow* selectionScroll = nullptr;  ///< the property, phase and orientation groups
  RowScrollWindow* buttonScroll = nullptr;     ///< the column of buttons beside them
  FXGroupBox* propertiesGroup = nullptr;
  FXGroupBox* phaseGroup = nullptr;
  FXGroupBox* orientationGroup = nullptr;
  FXRadioButton* propertyButtons[DataSheetSelection::NUM_PROPERTIES] = {};
  FXRadioButton* phaseButtons[DataSheetSelection::NUM_PHASES] = {};
  FXRadioButton* orientationButtons[DataSheetSelection::NUM_ORIENTATIONS] = {};
  FXRadioButton* formatButtons[NUM_FORMATS] = {};
  FXGroupBox* formatGroup = nullptr;
  FXButton* lmpButton = nullptr;
  FXButton* displayButton = nullptr;
  FXButton* plotButton = nullptr;
  FXButton* multiPlotButton = nullptr;
  FXButton* writeButton = nullptr;
  FXButton* appendButton = nullptr;
  FXButton* closeButton = nullptr;
  FXButton* exitButton = nullptr;
  FXCheckButton* threeColumnCheck = nullptr;
  FXCheckButton* atTemperatureCheck = nullptr;
  FXTextField* temperatureField = nullptr;
  FXLabel* temperatureUnitLabel = nullptr;
  FXTextField* clipboardField = nullptr;
  FXTabBook* tabBook = nullptr;
  FXTabItem* tabItems[NUM_TABS] = {};
  FXText* tabTexts[NUM_TABS] = {};
  FXMenuCommand* saveCommand = nullptr;
  FXMenuCommand* appendCommand = nullptr;
  HighLightWidgets* highlighter = nullptr;  ///< owned
  FXFont* boldFont = nullptr;               ///< owned
};
