// The axes of a plot without drawing: which axis is logarithmic or
// Arrhenius, the axis ranges, the tick divisions and steps, the printf
// formats of the tick labels, and the temperatures of the Arrhenius second
// axis.  MakePlotImage owns one and draws what it has worked out.
//
// Values are held in plotted units: log10 of the value on a logarithmic
// axis, the reciprocal absolute temperature on an Arrhenius X axis (labels
// show 1000 times it), the value itself otherwise; percent strain is 100
// times the strain.
#pragma once

#include <vector>

#include "plot/PlotData.h"
#include "plot/PlotOptions.h"
#include "base/FoxCompat.h"

class PlotScales {
public:
  static constexpr double MIN_Y_FOR_DL_L_PLOTS = 5e-10;
  static constexpr int NUM_SECOND_AXIS_TEMPERATURES = 100;
  /// Marks an unused entry of the second-axis temperatures.
  static constexpr double NO_TEMPERATURE = -1000.0;
  static constexpr int MAX_DIVISIONS = 10;
  /// Kinds of axis for the division search.
  enum AxisKind { X_AXIS = 0, Y_AXIS = 1 };

  /// One curve as the renderer keeps it.
  struct Curve {
    std::vector<double> X, Y;                ///< as received
    std::vector<double> plottedX, plottedY;  ///< as drawn
    bool drawPoints = false;
    bool drawLine = true;
    FXlong numPoints = 0;
    FXlong lastIndex = -1;  ///< last point drawn
    /// First point drawn: the common first index, one more when this
    /// curve's first value cannot be shown on a logarithmic Y axis.
    FXlong firstDrawnIndex = 0;
    FXlong curveIndex = -1;
  };

  PlotScales(int property, int equationType, const PlotOptions& options);

  /// Takes the points of the curves and runs the set-up.
  void passXYData(const FXArray<PlotData>& curves);
  /// Axis types and ranges from the curves and options, then the ticks.
  void setUpPlot();
  /// Tick divisions, step and label formats of the X axis.
  void getNumXTicks();
  /// The same for the Y axis.
  void getNumYTicks();
  /// Fits a step of one truncated significant digit and at most
  /// `maxDivisions` divisions between the limits (which it moves).
  void getNumberDivisions(AxisKind kind, bool logarithmic, int power, int maxDivisions, int& divisions,
                          double& step, double& minimum, double& maximum) const;
  /// The X label format that prints the ticks best (one decimal fewer or
  /// more than the X format when that reads better).
  FXString redefineTheXaxisFormat(double factor) const;
  /// Temperatures of the Arrhenius plot's second axis.
  void defineTsForArrhenius2axis();
  /// Why an axis the user's settings ask to be logarithmic is drawn linear
  /// (its values reach 0 or below, or it is the Larson-Miller parameter),
  /// as a message for the user; empty when every asked scale is drawn.
  FXString logAxisRefusal() const;

  void setPlotMinMaxXYvalues(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
  void resetMinMaxArrayIndex();
  void setMinMaxArrayIndex(FXlong first, FXlong last);
  /// Received values of a point; 0 and 0 outside the data.
  void getValues(FXlong curve, FXlong index, double& x, double& y) const;
  bool isArrhenius() const { return options.x_axisScaling == PlotOptions::AXIS_ARRHENIUS; }
  bool hasCurves() const { return !curves.empty(); }
  /// A printf format of one double applied to a value.
  static FXString formatValue(const FXString& format, double value);

  // The state the drawing reads (and the renderer's interface reports).
  PlotOptions options;
  int property;
  int equationType;
  std::vector<Curve> curves;
  FXlong firstIndex = 0;
  FXlong currentPointIndex = -1;
  bool multiCurve = false;
  bool hasSinglePointCurve = false;
  bool hasMultiPointCurve = false;
  bool xLog = false, yLog = false;
  bool userLimitsSet = false;
  bool yPercent = false;
  bool yForcedToZero = false;
  bool firstXTickPass = true;
  int xDivisions = 10, yDivisions = 10;
  double xStep = 0, yStep = 0;
  double savedXMax = 0;
  /// 1/T of the hottest point: where the Arrhenius ticks are fitted from.
  double arrheniusDataMin = 0;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  double userXMin = 0, userXMax = 0, userYMin = 0, userYMax = 0;
  double secondAxisTemperatures[NUM_SECOND_AXIS_TEMPERATURES];
  int secondAxisUnit = 1;
  FXString xTitle, yTitle, shownYTitle;
  FXString xFormat, xFormatFewer, xFormatMore, yFormat;

private:
  struct DataFacts {
    bool someXNonPositive = false;
    bool someYNonPositive = false;
    double lowestX = 0, lowestY = 0;  ///< of the drawn points
  };
  DataFacts dataFacts;  ///< of the last set-up
  DataFacts rangesFromData(double k);
  void chooseXAxisType(const DataFacts& facts);
  void takeUsersXAxisType();
  void defaultXAxisRules();
  void chooseYAxisType(const DataFacts& facts);
  void plotYValues(double k);
  void applyMargins();
  void roundXRange();
  void arrheniusX();
  void logarithmicX();
  void applyUserLimits();
  void keepRangesOpen();
  void setXaxisNumberFormat();
  void arrheniusXTicks();
  void resetPlotState();
  static bool isTimeOrCycleProperty(int property);
  static int decimalsForStep(double step);
};
