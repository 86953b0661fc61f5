// Every user choice that shapes a plot, plus the few values a plot window
// fills in for one plot (note, necking strain, temperature unit of X).
//
// A plain option record owned by the main window; member names are those of
// the main window's settings value group, so the key table fits it as is.
#pragma once

#include "base/FoxCompat.h"

class PlotOptions {
public:
  static constexpr int NUM_MEMBERS = 46;
  static constexpr int NUM_LINE_COLORS = 9;
  static constexpr int NUM_LINE_THICKNESSES = 4;
  /// The saved-image scale factors chosen by `imageOutputScaleFactorIndex`.
  static constexpr int NUM_IMAGE_SCALE_FACTORS = 4;
  /// Plot font sizes in points: the font-size menu's smallest and largest.
  static constexpr int SMALLEST_FONT_SIZE = 6;
  static constexpr int LARGEST_FONT_SIZE = 72;
  static constexpr int IMAGE_SCALE_FACTORS[NUM_IMAGE_SCALE_FACTORS] = {1, 2, 4, 8};

  /// Captions and colours of the single-curve line colours.
  static constexpr const char* PLOT_LINE_COLOR_NAMES[NUM_LINE_COLORS] = {
      "Red", "Green", "Blue", "Magenta", "Cyan", "Yellow", "Orange", "Light gray", "Dark gray"};
  static constexpr FXColor PLOT_LINE_COLORS[NUM_LINE_COLORS] = {
      FoxCompat::fromARGB(0xffff0000), FoxCompat::fromARGB(0xff00cd00),
      FoxCompat::fromARGB(0xff0000ff), FoxCompat::fromARGB(0xffff00ff),
      FoxCompat::fromARGB(0xff00ffff), FoxCompat::fromARGB(0xffffff00),
      FoxCompat::fromARGB(0xffff7800), FoxCompat::fromARGB(0xffc8c8c8),
      FoxCompat::fromARGB(0xff646464)};
  /// Captions and widths in pixels (times the image scale) of the lines.
  static constexpr const char* LINE_THICKNESSES_NAMES[NUM_LINE_THICKNESSES] = {"Thin", "Medium", "Thick",
                                                                               "Thicker"};
  static constexpr int LINE_THICKNESSES[NUM_LINE_THICKNESSES] = {1, 2, 3, 4};

  /// Axis types of `x_axisScaling` and `y_axisScaling`.
  enum AxisScaling { AXIS_DEFAULT = 0, AXIS_LINEAR = 1, AXIS_LOG = 2, AXIS_ARRHENIUS = 4 };
  /// Note box places of `plotNotePosition`.
  enum NotePosition {
    NOTE_NONE = 0, NOTE_UPPER_LEFT, NOTE_UPPER_RIGHT, NOTE_LOWER_RIGHT, NOTE_LOWER_LEFT, NOTE_AUTOMATIC
  };

  PlotOptions();
  PlotOptions(const PlotOptions& other);
  ~PlotOptions();

  /// The defaults of every member; status true.
  void setDefaults();
  PlotOptions& operator=(const PlotOptions& other);
  /// Copies from a pointer without the self test; a null pointer copies nothing.
  PlotOptions& operator=(const PlotOptions* other);
  void copy(const PlotOptions& other);
  void copy(const PlotOptions* other);
  void copy_ptr_to_obj(const PlotOptions& other);

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }
  /// The record holds no arrays.
  bool checkArraySizes() const { return true; }
  /// The scale factor `imageOutputScaleFactorIndex` chooses (1 outside 0..3).
  int imageScaleFactor() const;

  bool logAxisWithBase10;
  bool y_axisStartsAtZero;
  bool y_axisRunsZeroToOne;
  bool y_axisStrainAsPercent;
  bool logX10xGridSpacing;
  bool x_axisPlotCreepStrengthStressRuptureAsLog;
  bool y_axisPlotCreepStrengthStressRuptureAsLog;
  bool showTemperatureScale2ndXaxisOnArrheniusPlots;
  bool temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF;
  bool include_mm_mm_in_SSC_plots;
  bool automaticAxisNumberFormats;  ///< not kept: the multi-curve window sets it
  bool forceZeroTickOnYAxis;
  bool invertedYaxisScale;          ///< not kept: Seebeck plots only
  bool useCommaInsteadOfDotForDecimalPoint;
  bool showPlotAxisScaleTypesOnToolbar;
  bool rawDataPointsAdded;          ///< not kept: set while raw points are shown
  bool displayRawDataPoints;
  int x_axisSignificantFigsInPlot;
  int y_axisSignificantFigsInPlot;
  double trueStrainAtOnsetOfNecking;  ///< not kept; 5e9 and above: none
  bool showCurrentPointSymbol;
  bool blackAndWhitePlot;
  bool showPlotGridLines;
  bool showRoomTempMarker;
  bool showDataPointValuesInPlot;
  bool mousewheelChangesXaxisPlot;
  bool dashedGridLines;
  bool drawLogGridLinesInsidePlot;
  bool drawTrueStrainAtOnsetOfNeckingMarkOnPlot;
  int dataPlotFontSize;             ///< points
  int imageOutputScaleFactorIndex;  ///< 0..3
  int userPlotWidth;
  int userPlotHeight;
  FXString plotNote;                ///< not kept
  FXString plotFilePath;            ///< not kept
  int x_axisScaling;                ///< AxisScaling
  int y_axisScaling;                ///< AxisScaling without Arrhenius
  int x_axisSettings;               ///< 0 the program's, 1 the user's
  int y_axisSettings;
  int x_axisNumberFormat;           ///< 1 fixed-point, 0 scientific
  int y_axisNumberFormat;
  int plotLineColor;                ///< 0..8
  int plotLineThickness;            ///< 0..3
  int plotNotePosition;             ///< NotePosition
  int plotBackgroundColor;          ///< 0 white, 1 black, 2 gray
  int temperatureUnits;             ///< not kept: 0 K, 1 C, 2 R, 3 F

private:
  bool status;
  int numMembers;
};
