// The single-curve plot window: one property curve of one data set (with
// its measured points as dots when there are any), drawn by the plot
// renderer onto a canvas, with menus that edit the caller's plot options
// in place, a value read-out by click and wheel, axis limits, image size,
// font size, and the plot saved as an image or its points as a text file.
//
// Callers: construct, optionally setRawDataPoints, setData, execute, getData.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/OutputOptions.h"
#include "catalog/ProgramOSTypes.h"
#include "plot/MakePlotImage.h"
#include "plot/PlotData.h"
#include "plot/PlotOptions.h"

// Shows one curve on a canvas that a MakePlotImage renderer draws, while menus and buttons edit
// the PlotOptions object behind the caller's pointer. A command handler typically writes the
// widget's state into those options and then calls makePlot, which hands the renderer a fresh copy
// of them. onPaint draws anew when the window size has changed, and otherwise copies back the
// image the renderer kept. Since the options are reached by pointer, that object must outlive the
// window, and any change to it is seen by the caller at once.
class ColumnMenuPane;

class PlotWindow : public FXDialogBox {
  FXDECLARE(PlotWindow)
protected:
  // FOX's class factory needs a constructor without arguments. It leaves the pointers null, so a
  // window made this way must not reach setDefaults, which dereferences plotOptions.
  PlotWindow() {}

public:
  static constexpr int NUM_FONT_SIZES = 20;
  static constexpr int FONT_SIZES[NUM_FONT_SIZES] = {6,  7,  8,  9,  10, 11, 12, 14, 16, 18,
                                                     20, 22, 24, 26, 28, 36, 42, 48, 60, 72};
  static constexpr int DEFAULT_FONT_SIZE = 10;
  // Only the first and last entries are compared, so the table must stay ascending for them to be
  // its extremes. makePlotFont clamps to the same bounds, and a size outside them would be drawn
  // at another size than its menu entry says.
  static_assert(FONT_SIZES[0] == PlotOptions::SMALLEST_FONT_SIZE &&
                    FONT_SIZES[NUM_FONT_SIZES - 1] == PlotOptions::LARGEST_FONT_SIZE,
                "the font menu spans the plot font sizes");
  /// The smallest canvas "Resize image" makes.
  static constexpr int MIN_CANVAS_SIZE = 50;
  /// Delay of the image save after its file dialog: 0.5 ms.
  static constexpr long long SAVE_DELAY_NS = 500000;
  static constexpr int NUM_NOTE_POSITIONS = 6;
  static constexpr int NUM_AXIS_BUTTONS = 6;
  /// Room left and right of the read-out in its row.
  static constexpr int READOUT_PADDING = 4;

  // Starts after the ids of FXDialogBox, so that inherited commands such as ID_CANCEL, which
  // onCmdQuit sends, keep their own numbers.
  enum {
    ID_CANVAS = FXDialogBox::ID_LAST + 1,
    ID_WRITE_POINTS,
    ID_SAVE_PLOT,
    ID_COPY_PLOT,
    ID_AXIS_OPTIONS,
    ID_SAVE_TIMER,
    ID_BLACK_AND_WHITE,
    ID_GRID_LINES,
    ID_RT_MARKER,
    ID_NECKING_MARKER,
    ID_SHOW_VALUES,
    ID_PROGRAM_DEFAULTS,
    ID_CHANGED_OTHER_OPTIONS,
    ID_IMAGE_SIZE,
    ID_CURRENT_POINT_SYMBOL,
    ID_QUIT,
    ID_BACKGROUND_WHITE,
    ID_BACKGROUND_BLACK,
    ID_BACKGROUND_GRAY,
    ID_FONT_SIZE,
    ID_SET_LIMITS,
    ID_RESET_LIMITS,
    ID_WHEEL_CHANGES_X,
    ID_CURVE_COLOR,
    ID_LINE_THICKNESS,
    ID_Y_STARTS_AT_ZERO,
    ID_Y_ZERO_TO_ONE,
    ID_INVERT_Y,
    ID_COMMA,
    ID_DEFAULT_AXES,
    ID_AXIS_BUTTONS_ON_TOOLBAR,
    ID_RAW_POINTS,
    // These five ids must stay consecutive and in this order: onCmdAxesType subtracts
    // ID_LINEAR_LINEAR and uses the result as index into its scaling tables. ID_LOG_LOG, for
    // example, gives 3.
    ID_LINEAR_LINEAR,
    ID_LINEAR_LOG,
    ID_LOG_LINEAR,
    ID_LOG_LOG,
    ID_ARRHENIUS,
    ID_NOTE_POSITION_FIRST,
    // Reserves one id per note position, so 6 positions end at the first id plus 5; the offset is
    // the position stored in the options.
    ID_NOTE_POSITION_LAST = ID_NOTE_POSITION_FIRST + NUM_NOTE_POSITIONS - 1,
    ID_SCALE_FIRST,
    // The offset from ID_SCALE_FIRST is the index into PlotOptions::IMAGE_SCALE_FACTORS, so the
    // range must grow with that table.
    ID_SCALE_LAST = ID_SCALE_FIRST + PlotOptions::NUM_IMAGE_SCALE_FACTORS - 1,
    ID_LAST
  };

  PlotWindow(FXTopWindow* owner, FXArray<double> x, FXArray<double> y, const FXString& title,
             const FXString& phaseName, const FXString& orientationName, const FXString& note, int equationType,
             int property, UIColorsStruct colors, bool arrheniusAllowed, ProgramOSTypes::OS_TYPE osType,
             PlotOptions* plotOptions, OutputOptions* outputOptions);
  virtual ~PlotWindow();

  void setData(bool useUnicodeSymbols, const FXString& directory);
  void setData(bool useUnicodeSymbols, const FXString& directory, const FXString& xAxisLabel,
               const FXString& yAxisLabel);
  void setRawDataPoints(const FXArray<double>& x, const FXArray<double>& y);
  void getData(PlotOptions* notRead);
  void updatePlotOptions(PlotOptions* options);
  void makePlot(FXDrawable* canvas, int scale);
  void makePlot();
  /// Tells the user why an axis asked to be logarithmic is drawn linear
  /// (values at or below zero, a Larson-Miller parameter); nothing when
  /// every asked scale is drawn.
  void explainRefusedLogAxes();
  /// The smallest size: every menu, the axis-type buttons, the widest
  /// read-out and a canvas of MIN_CANVAS_SIZE show.
  virtual FXint getDefaultWidth();
  virtual FXint getDefaultHeight();

  // For the window tests and the axis dialogs.
  FXCanvas* getCanvas() const { return plotCanvas; }
  MakePlotImage* getRenderer() const { return plotRenderer; }
  FXLabel* getValuesLabel() const { return valuesLabel; }
  long getCurrentPointIndex() const { return currentPointIndex; }
  FXString getTitleStr() const;
  bool getUseUnicodeSymbols() const { return useUnicodeSymbols; }
  UIColorsStruct getColors() const { return colors; }

  long onCmdQuit(FXObject*, FXSelector, void*);
  long onPaint(FXObject*, FXSelector, void*);
  long onLeftMouseClick(FXObject*, FXSelector, void*);
  long onMouseWheel(FXObject*, FXSelector, void*);
  long onCmdOther(FXObject*, FXSelector, void*);
  long onCmdProgramDefaults(FXObject*, FXSelector, void*);
  long onCmdCheckOption(FXObject*, FXSelector, void*);
  long onCmdPlotCurveColor(FXObject*, FXSelector, void*);
  long onCmdPlotLineThickness(FXObject*, FXSelector, void*);
  long onCmdShowPlotValues(FXObject*, FXSelector, void*);
  long onCmdChangedOtherPlotOptions(FXObject*, FXSelector, void*);
  long onCmdYaxisOption(FXObject*, FXSelector, void*);
  long onCmdShowPlotAxisTypeOnToolbar(FXObject*, FXSelector, void*);
  long onCmdDefaultAxisType(FXObject*, FXSelector, void*);
  long onCmdAxesType(FXObject*, FXSelector, void*);
  long onCmdPlotNotePosition(FXObject*, FXSelector, void*);
  long onCmdPlotBackground(FXObject*, FXSelector, void*);
  long onCmdChangeFontSize(FXObject*, FXSelector, void*);
  long onCmdMinMaxPlotLimits(FXObject*, FXSelector, void*);
  long onCmdResetMinMaxPlotLimits(FXObject*, FXSelector, void*);
  long onCmdEnterImageSize(FXObject*, FXSelector, void*);
  long onCmdImageOutputScaleFactor(FXObject*, FXSelector, void*);
  long onCmdCopyPlot(FXObject*, FXSelector, void*);
  long onCmdWritePlotFile(FXObject*, FXSelector, void*);
  long onCmdCopyToClipboard(FXObject*, FXSelector, void*);
  long onCmdWritePlotDataToFile(FXObject*, FXSelector, void*);

private:
  void buildMenus();
  void buildOptionsMenu(ColumnMenuPane* pane);
  void buildAxisButtons(FXMenuBar* bar);
  FXCheckButton* addCheck(FXComposite* pane, const char* caption, FXSelector id, bool state);
  void setDefaults();
  void setToolbarPlotAxisButtons();
  void setCursorType();
  void updateFont(int scale);
  void setInvertZeroYaxisChecks();
  void setRadios(std::vector<FXRadioButton*>& radios, int checkedIndex);
  void setImageOutputScaleFactor();
  void printDataPoint(long index);
  void afterOptionChange();
  void makeHighResolutionImage(bool toFile);
  void blitCachedImage();
  bool readPointerInCanvas(FXint& x, FXint& y) const;

  // Deleted and replaced by updateFont on each drawing, so no pointer to it should be kept across
  // a makePlot.
  FXFont* plotFont = nullptr;
  FXIcon* icons[3] = {};
  FXCanvas* plotCanvas = nullptr;
  FXCursor* crossCursor = nullptr;
  // Made once at the end of the first setDefaults. While it is null, setDefaults takes the window
  // as not yet sized.
  FXCursor* arrowCursor = nullptr;
  FXLabel* valuesLabel = nullptr;
  FXMenuTitle* saveTitle = nullptr;
  FXMenuCascade* fontCascade = nullptr;
  std::vector<FXMenuPane*> panes;
  // For the scale, colour, thickness and note groups a button's place in its vector is the option
  // value it stands for, so the buttons must be added in the order of those values.
  std::vector<FXRadioButton*> scaleRadios, fontRadios, colorRadios, thicknessRadios, noteRadios;
  // Indexed by plotBackgroundColor: 0 white, 1 black, 2 gray.
  FXRadioButton* backgroundRadios[3] = {};
  FXButton* axisButtons[NUM_AXIS_BUTTONS] = {};
  FXMenuCommand* axisItems[NUM_AXIS_BUTTONS] = {};
  FXCheckButton* checkDashed = nullptr;
  FXCheckButton* checkLogGrid = nullptr;
  FXCheckButton* checkGrid = nullptr;
  FXCheckButton* checkWheel = nullptr;
  FXCheckButton* checkBlackWhite = nullptr;
  FXCheckButton* checkRtMarker = nullptr;
  FXCheckButton* checkNecking = nullptr;
  FXCheckButton* checkShowValues = nullptr;
  FXCheckButton* checkInvert = nullptr;
  FXCheckButton* checkComma = nullptr;
  FXCheckButton* checkStartsAtZero = nullptr;
  FXCheckButton* checkZeroToOne = nullptr;
  FXCheckButton* checkCurrentPoint = nullptr;
  FXCheckButton* checkRawPoints = nullptr;
  FXCheckButton* checkToolbar = nullptr;

  // Set at the end of a drawing; until then afterOptionChange and onCmdProgramDefaults change the
  // options without drawing.
  bool plotMade = false;
  // The scales really drawn, read back from the renderer, which can differ from the ones asked for
  // in the options.
  bool xAxisIsLog = false, yAxisIsLog = false;
  bool useUnicodeSymbols = false;
  bool rawDataPointsSet = false;
  bool arrheniusAllowed = true;
  int property = 0;
  // Window size at the last full drawing in onPaint. No real size equals -1, so the first paint
  // draws instead of copying.
  int lastPaintWidth = -1, lastPaintHeight = -1;
  // What the user wants, whereas rawDataPointsInPlot tells what the present renderer was given;
  // makePlot compares the two to decide on a rebuild.
  bool showRawDataPoints = false;
  bool rawDataPointsInPlot = false;
  long pointCount = 0;
  long firstVisibleIndex = 0, lastVisibleIndex = 0;
  long currentPointIndex = -1;
  // Each one that is not empty replaces the title made from the property. makePlot reads them only
  // while building a renderer, so a later change shows after the next rebuild.
  FXString xAxisLabelOverride, yAxisLabelOverride;
  FXString plotTitle, dataDirectory, phaseName, orientationName, note, savedPlotNote;
  FXArray<double> xValues, yValues;
  ProgramOSTypes::OS_TYPE osType = ProgramOSTypes::THIS_PLATFORM;
  UIColorsStruct colors{};
  int equationType = 0;
  PlotOptions* plotOptions = nullptr;
  OutputOptions* outputOptions = nullptr;
  // Null until the first makePlot, and deleted and made again when the raw points are switched, so
  // a pointer from getRenderer can go stale.
  MakePlotImage* plotRenderer = nullptr;
  FXArray<PlotData> curveData;
  // Passed to the renderer in place of curveData only when raw points are to be shown and it holds
  // more entries than curveData.
  FXArray<PlotData> curveDataWithRawPoints;
};
