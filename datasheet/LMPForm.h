// The Larson-Miller form: works with a stress curve stored as a
// Larson-Miller master curve.  A temperature and a time give the one
// stress they imply; a temperature alone gives the stress over the times
// the curve allows, a time alone the stress over the temperatures.  The
// results are listed, written or appended to a file, copied, or plotted in
// the single-curve plot window.
//
// Protocol: construct on the stack, setPlotWindowLauncher, setData,
// execute, getData.  The arithmetic is LarsonMillerCurve's.
#pragma once

#include "catalog/OutputOptions.h"
#include "catalog/UnitOptions.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/PlotWindowLauncher.h"
#include "numeric/IterationOptions.h"
#include "plot/PlotOptions.h"
#include "model/LMP_info.h"
#include "model/Orientation.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class LMPForm : public FXDialogBox {
  FXDECLARE(LMPForm)
protected:
  LMPForm() {}

public:
  enum {
    ID_OPEN = FXDialogBox::ID_LAST + 2,
    ID_UNITS,
    ID_OPTIONS,
    ID_CONVERTER,
    ID_COPY_RESULTS,
    ID_HELP,
    ID_COPY_REFERENCE,
    ID_COPY_NOTE,
    ID_DISPLAY,
    ID_PLOT,
    ID_WRITE_APPEND,
    ID_TEMPERATURE,
    ID_TIME,
    ID_CLEAR_TEMPERATURE,
    ID_CLEAR_TIME,
    ID_LAST
  };
  static const char* const TAB_NAMES[2];

  LMPForm(FXWindow* owner, const Orientation* dataSet, FXString title, LMP_info lmp, int property,
          UIColorsStruct colors, int osType, OutputOptions* outputOptions);
  virtual ~LMPForm();

  /// savedTemperature is kelvin ("%.1lf"); the records are edited in place.
  void setData(bool showUnitsInLabels, FXString savedTemperature, FXString savedTime,
               bool colorHighlighting, bool equationFlag, bool presetUnitSystems,
               UserOptionsEnums::EquationOutputFormatTypes format, FXString directory, double Tg,
               double Tmp, double Tsol, double Tliq, double Tbp, bool boldHighlighting,
               double creepValue, int editorWidth, int editorHeight, FXString lastFilePath,
               bool useSystemTextEditor, FXString materialNote, FXString creepStrainType,
               bool useUnicode, PlotOptions* plotOptions, IterationOptions* iterationOptions,
               UnitOptions* unitOptions);
  /// Who opens the plot window (the form does not own it); without one
  /// "Plot data" stops after the curve is made.
  void setPlotWindowLauncher(PlotWindowLauncher* launcher) { plotLauncher = launcher; }
  /// The temperature is given back in kelvin ("%.1lf", empty when none).
  void getData(bool* showUnitsInLabels, FXString* temperature, FXString* time, int* editorWidth,
               int* editorHeight, FXString* lastFilePath);

  long onCmdOpen(FXObject*, FXSelector, void*);
  long onCmdUnits(FXObject*, FXSelector, void*);
  long onCmdOptions(FXObject*, FXSelector, void*);
  long onCmdConverter(FXObject*, FXSelector, void*);
  long onCmdCopyResults(FXObject*, FXSelector, void*);
  long onCmdHelp(FXObject*, FXSelector, void*);
  long onCmdCopyTab(FXObject*, FXSelector, void*);
  long onCmdDisplay(FXObject*, FXSelector, void*);
  long onCmdPlot(FXObject*, FXSelector, void*);
  long onCmdWriteAppend(FXObject*, FXSelector, void*);
  long onKeyReleaseInput(FXObject*, FXSelector, void*);
  long onEnterTime(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);

  /// For the window tests.
  FXTextField* getTemperatureField() const { return temperatureField; }
  FXTextField* getTimeField() const { return timeField; }
  FXText* getResults() const { return results; }
  FXButton* getWriteButton() const { return writeButton; }
  FXButton* getAppendButton() const { return appendButton; }
  FXButton* getDisplayButton() const { return displayButton; }
  /// Runs the display without asking for the iteration settings.
  bool display(bool askIterationSettings);
  /// The curve the last plot run made.
  const FXArray<double>& getPlotX() const { return plotX; }
  const FXArray<double>& getPlotY() const { return plotY; }

private:
  LMPForm(const LMPForm&) = delete;
  LMPForm& operator=(const LMPForm&) = delete;

  void buildMenus();
  void buildBody();
  int setPlotType() const;
  bool readTemperatureK(double* kelvin, bool report);
  bool readTime(double* hours, bool report);
  void rebuildLabels();
  void setTimeToolTip();
  FXString subFunctionName(bool plotting) const;
  bool readInputs(int* mode, double* kelvin, double* hours);
  bool askIterationSettings(int mode);
  void warnOutsideFittedRange(double kelvin);
  FXString plotNote(int mode, double kelvin) const;
  FXString plotAxisLabel(int mode) const;
  void afterUnitsChanged(int previousUnit);
  char unitLetter() const;
  int formUnit() const;
  void error(const FXString& text);

  const Orientation* dataSet = nullptr;
  int property = 0;
  LMP_info lmp;
  OutputOptions* outputOptions = nullptr;
  IterationOptions* iterationOptions = nullptr;
  PlotOptions ownPlotOptions;
  PlotOptions* plotOptions = &ownPlotOptions;
  PlotWindowLauncher* plotLauncher = nullptr;
  bool plotMode = false;  ///< the display fills plotX and plotY instead of the text
  FXArray<double> plotX, plotY;
  UnitOptions* unitOptions = nullptr;
  UIColorsStruct colors{};
  int osType = 1;
  bool showUnitsInLabels = false;
  bool colorHighlighting = false;
  bool boldHighlighting = false;
  bool useUnicode = false;
  bool equationFlag = false;
  bool presetUnitSystems = false;
  int outputFormat = 0;
  double characteristic[5] = {};
  double creepValue = 0;
  int editorWidth = 600;
  int editorHeight = 800;
  bool useSystemTextEditor = false;
  FXString title;
  FXString directory;
  FXString lastFilePath;
  FXString materialNote;
  FXString creepStrainType;
  UnitsDefinitions units;
  int unitIndexes[54] = {};

  FXIcon* icons[6] = {};  ///< owned
  FXMenuBar* menuBar = nullptr;
  FXMenuPane* menus[4] = {};  ///< owned
  FXTabBook* tabBook = nullptr;
  FXText* tabTexts[2] = {};
  FXButton* displayButton = nullptr;
  FXButton* writeButton = nullptr;
  FXButton* appendButton = nullptr;
  FXMenuCommand* saveCommand = nullptr;
  FXMenuCommand* appendCommand = nullptr;
  FXLabel* temperatureLabel = nullptr;
  FXTextField* temperatureField = nullptr;
  FXButton* clearTemperature = nullptr;
  FXTextField* timeField = nullptr;
  FXButton* clearTime = nullptr;
  FXLabel* stressLabel = nullptr;
  FXGroupBox* inputsBox = nullptr;
  FXText* results = nullptr;
};
