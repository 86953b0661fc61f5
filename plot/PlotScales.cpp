// The axis set-up: axis types and ranges from the curves and the options.
#include "plot/PlotScales.h"

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"

namespace {

bool isAny(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// Equation types that decide axis types.
constexpr int EQN_LN_LN = 3;
constexpr int EQN_LMP = 6;
constexpr int EQN_LN_X = 7;
constexpr int EQN_LN_Y = 8;
constexpr int EQN_ARRHENIUS = 9;

// A range narrower than this is no range: it gets a width of its own so
// that nothing divides by it.
constexpr double EMPTY_RANGE = 1e-90;

}  // namespace

// options is this object's own copy, so the set-up can overwrite axis types and number formats in
// it without touching the record passed in.
PlotScales::PlotScales(int property_, int equationType_, const PlotOptions& options_)
    : options(options_), property(property_), equationType(equationType_) {
  for (double& t : secondAxisTemperatures) t = NO_TEMPERATURE;
}

bool PlotScales::isTimeOrCycleProperty(int p) { return isAny(p, {6, 14, 22, 30, 37, 51}); }

// Copies the curves and runs the whole set-up on them. An empty list clears the curves and returns
// before the ranges are touched. Each count is cut to the shorter array: 10 claimed points with 8
// X and 9 Y values give n = 8 and lastIndex 7. A curve with no points gets lastIndex -1, which the
// range loops pass over.
void PlotScales::passXYData(const FXArray<PlotData>& list) {
  curves.clear();
  if (list.no() == 0) return;
  hasSinglePointCurve = false;
  hasMultiPointCurve = false;
  for (FXint c = 0; c < list.no(); ++c) {
    const PlotData& d = list[c];
    Curve curve;
    // The point count never exceeds what the arrays hold.
    FXlong n = d.numPoints;
    if (n > d.X.no()) n = d.X.no();
    if (n > d.Y.no()) n = d.Y.no();
    if (n < 0) n = 0;
    curve.numPoints = n;
    curve.drawPoints = d.getDrawPoints();
    curve.drawLine = d.getDrawLine();
    curve.lastIndex = n - 1;
    curve.curveIndex = d.curveIndex;
    if (n == 1) hasSinglePointCurve = true;
    else hasMultiPointCurve = true;
    curve.X.assign(d.X.data(), d.X.data() + n);
    curve.Y.assign(d.Y.data(), d.Y.data() + n);
    curve.plottedX = curve.X;
    curve.plottedY = curve.Y;
    curves.push_back(curve);
  }
  if (curves.size() > 1) multiCurve = true;
  firstIndex = 0;
  resetPlotState();
  setUpPlot();
}

void PlotScales::resetPlotState() {
  currentPointIndex = -1;
  xDivisions = 10;
  yDivisions = 10;
  for (double& t : secondAxisTemperatures) t = NO_TEMPERATURE;
}

// Derives plotted values and ranges from the raw curves, in an order that matters. The axis type
// rules test the raw ranges, so rangesFromData() runs first; plotYValues() needs yLog settled, and
// arrheniusX() needs the firstDrawnIndex and plottedY it leaves behind. User limits come after the
// automatic ranges in order to replace them, and keepRangesOpen() follows so that it also covers
// those limits.
void PlotScales::setUpPlot() {
  if (curves.empty()) return;
  yForcedToZero = false;
  yPercent = false;
  double k = 1.0;
  shownYTitle = yTitle;
  if (property == 14) {
    if (shownYTitle.empty()) shownYTitle = "Strain";
    if (options.y_axisSettings == 0 || options.y_axisStrainAsPercent) {
      shownYTitle += " (%)";
      yPercent = true;
      // Everything plotted or tested in Y is multiplied by this factor, so a strain of 0.02
      // becomes 2; the raw Y array stays unscaled.
      k = 100.0;
    }
  }
  // An earlier set-up may have left logarithms or reciprocals in plottedX, so it starts again from
  // the raw values.
  for (Curve& c : curves) c.plottedX = c.X;
  const DataFacts facts = dataFacts = rangesFromData(k);
  chooseXAxisType(facts);
  chooseYAxisType(facts);
  plotYValues(k);
  // Restricted to a linear axis because a negative yMin on a logarithmic one is an ordinary
  // exponent, such as -2 for 0.01.
  if (!yLog && property == 49 && yMin < 0) yMin = 0;
  if (!yLog && property == 0 && options.y_axisSettings == 0 && std::fabs(yMin) < MIN_Y_FOR_DL_L_PLOTS) yMin = 0;
  applyMargins();
  if (xLog) {
    xMin = std::log10(xMin);
    xMax = std::log10(xMax);
  }
  roundXRange();
  if (isArrhenius()) arrheniusX();
  // Replaces the X range that roundXRange() has just rounded in linear steps by one of whole
  // decades.
  if (xLog) logarithmicX();
  // plottedY holds exponents here, so this widens to full decades: 0.3 to 2.1 becomes 0 to 3,
  // which is 1 to 1000 in plain values.
  if (yLog || isArrhenius()) {
    yMin = std::floor(yMin);
    yMax = std::ceil(yMax);
  }
  applyUserLimits();
  keepRangesOpen();
  savedXMax = xMax;
  arrheniusDataMin = xMin;
  // Kept aside so that whatever the tick calls do to these four options does not outlast them.
  const int xFormatKind = options.x_axisNumberFormat, xDecimals = options.x_axisSignificantFigsInPlot;
  const int yFormatKind = options.y_axisNumberFormat, yDecimals = options.y_axisSignificantFigsInPlot;
  getNumXTicks();
  getNumYTicks();
  options.x_axisNumberFormat = xFormatKind;
  options.x_axisSignificantFigsInPlot = xDecimals;
  options.y_axisNumberFormat = yFormatKind;
  options.y_axisSignificantFigsInPlot = yDecimals;
}

// Looks only at the points from firstIndex to each curve's lastIndex, so a zoom changes the ranges
// and can change the axis types too. With no point in view, both ranges and both lowest values are
// 0.
PlotScales::DataFacts PlotScales::rangesFromData(double k) {
  DataFacts facts;
  bool started = false;
  for (const Curve& c : curves) {
    if (c.lastIndex < firstIndex) continue;
    for (FXlong j = firstIndex; j <= c.lastIndex && j < c.numPoints; ++j) {
      const double x = c.X[j], y = k * c.Y[j];
      if (!started) {
        xMin = xMax = x;
        yMin = yMax = y;
        started = true;
      }
      if (x < xMin) xMin = x;
      if (x > xMax) xMax = x;
      if (y < yMin) yMin = y;
      if (y > yMax) yMax = y;
      if (x <= 0) facts.someXNonPositive = true;
      // A multi-point curve's first value may be 0 (strain, expansion):
      // a logarithmic axis then leaves that point out.
      if (y <= 0 && (j != firstIndex || c.numPoints == 1)) facts.someYNonPositive = true;
    }
  }
  if (!started) xMin = xMax = yMin = yMax = 0;
  facts.lowestX = xMin;
  facts.lowestY = yMin;
  return facts;
}

// A user's type needs x_axisSettings at 1 and something other than AXIS_DEFAULT; otherwise the
// equation and property rules decide. The vetoes come last so that they overrule both: a single X
// of 0 in view keeps the axis linear.
void PlotScales::chooseXAxisType(const DataFacts& facts) {
  xLog = false;
  const bool usersType = options.x_axisSettings == 1 && options.x_axisScaling != PlotOptions::AXIS_DEFAULT;
  if (options.x_axisSettings == 0 || options.automaticAxisNumberFormats) setXaxisNumberFormat();
  if (equationType == EQN_ARRHENIUS) {
    if (options.x_axisSettings == 0 || options.automaticAxisNumberFormats)
      options.showTemperatureScale2ndXaxisOnArrheniusPlots = true;
    if (!usersType) options.x_axisScaling = PlotOptions::AXIS_ARRHENIUS;
  }
  if (usersType) {
    takeUsersXAxisType();
  } else {
    if (equationType == EQN_LN_LN || equationType == EQN_LN_X) xLog = true;
    defaultXAxisRules();
  }
  if (facts.someXNonPositive || equationType == EQN_LMP) xLog = false;
  // 1/T of a temperature is the axis there; a logarithm of it would be neither.
  if (isArrhenius()) xLog = false;
}

void PlotScales::takeUsersXAxisType() {
  if (options.x_axisScaling == PlotOptions::AXIS_LOG) xLog = true;
  // A second way to a logarithmic axis, tested apart from the scaling type: for property 14 the
  // flag alone sets xLog.
  if (isTimeOrCycleProperty(property) && options.x_axisPlotCreepStrengthStressRuptureAsLog) xLog = true;
}

void PlotScales::defaultXAxisRules() {
  if (isAny(property, {6, 14, 22, 30, 34, 37, 51})) xLog = true;
  // The test on xMin must come before the division. A range of 1 to 100 gives 100 and goes
  // logarithmic, 1 to 50 stays linear.
  if ((property == 41 || property == 42) && xMin > 0 && xMax / xMin > 99) xLog = true;
}

// Rules run in order and later ones win: property 49 clears yLog, yet EQN_LN_Y sets it again. The
// test for non-positive values has the last word.
void PlotScales::chooseYAxisType(const DataFacts& facts) {
  yLog = false;
  if (options.y_axisSettings == 1 && options.y_axisScaling != PlotOptions::AXIS_DEFAULT) {
    yLog = options.y_axisScaling == PlotOptions::AXIS_LOG;
  } else {
    if (options.y_axisSettings == 0) options.y_axisSignificantFigsInPlot = 2;
    // From 2 to 250 goes logarithmic since 250 > 200, while 2 to 150 stays linear. A yMin of 0
    // passes with any positive yMax, which lets a curve that starts at 0 have a logarithmic axis.
    if (yMax > 100 * yMin && !isAny(property, {0, 8, 16}) && !DefinePropNames::isPropX_Strain(property))
      yLog = true;
    if (property == 34 || DefinePropNames::isPropA_Magnetic(property) || equationType == EQN_LMP) yLog = true;
    if (property == 49) {
      yLog = false;
      options.y_axisRunsZeroToOne = true;
    }
    if (equationType == EQN_LN_Y || equationType == EQN_LN_LN) yLog = true;
    if (equationType == EQN_ARRHENIUS) {
      options.y_axisScaling = PlotOptions::AXIS_LOG;
      yLog = true;
    }
  }
  if (isTimeOrCycleProperty(property) && options.y_axisPlotCreepStrengthStressRuptureAsLog) yLog = true;
  if (facts.someYNonPositive) yLog = false;
}

// Fills plottedY and recomputes the Y range from the points that will be drawn. With k = 1, Y
// values 0, 10, 1000 on a logarithmic axis give firstDrawnIndex 1, plotted values 0, 1, 3 and the
// range 1 to 3.
void PlotScales::plotYValues(double k) {
  bool started = false;
  for (Curve& c : curves) {
    // Each curve decides for itself whether its first value can be shown:
    // a later curve never loses a point because an earlier one started at 0.
    c.firstDrawnIndex = firstIndex;
    if (yLog && c.firstDrawnIndex < c.numPoints && k * c.Y[c.firstDrawnIndex] <= 0) ++c.firstDrawnIndex;
    for (FXlong j = 0; j < c.numPoints; ++j) {
      const double v = k * c.Y[j];
      // With yLog set, values at or below 0 can only be a skipped first point or lie outside the
      // window; 0.0 is a filler that keeps log10 from yielding an infinity or NaN.
      c.plottedY[j] = yLog ? (v > 0 ? std::log10(v) : 0.0) : v;
    }
    for (FXlong j = c.firstDrawnIndex; j <= c.lastIndex && j < c.numPoints; ++j) {
      const double v = c.plottedY[j];
      if (!started) {
        yMin = yMax = v;
        started = true;
      }
      if (v < yMin) yMin = v;
      if (v > yMax) yMax = v;
    }
    if (!yLog && options.y_axisStartsAtZero && started) {
      // Stretches the range to reach zero: 5 to 20 becomes 0 to 20, and -8 to -2 becomes -8 to 0.
      // A range with both signs already contains zero and stays.
      if (yMin >= 0 && yMax >= 0) {
        yMin = 0;
        yForcedToZero = true;
      } else if (yMin <= 0 && yMax <= 0) {
        yMax = 0;
        yForcedToZero = true;
      }
    }
  }
}

void PlotScales::applyMargins() {
  const bool allSinglePoints = hasSinglePointCurve && !hasMultiPointCurve;
  if (!allSinglePoints) {
    if (std::fabs(yMax - yMin) < EMPTY_RANGE) yMax = yMin + 1e-10;
    // The factor depends on the sign because both bounds must move outwards: 100 grows to 100.01,
    // while -100 as upper bound rises to -99.99. A bound of exactly 0 does not move.
    yMax *= yMax > 0 ? 1.0001 : 0.9999;
    yMin *= yMin > 0 ? 0.9999 : 1.0001;
  } else {
    if (xMin == xMax) {
      xMin -= 1;
      xMax += 1;
    }
    if (yMin == yMax) {
      // The common value is saved because yMin is overwritten before yMax is computed from it.
      const double v = yMin;
      if (v > 0) {
        yMin = 0.95 * v;
        yMax = 1.05 * v;
      } else if (v < 0) {
        yMin = 1.05 * v;
        yMax = 0.95 * v;
      } else {
        // 0.95 and 1.05 times 0 leave no range at all.
        yMin = -1;
        yMax = 1;
      }
    }
  }
}

// Rounds X outwards to even numbers: 23 goes down to 20, or to 22 for EQN_LMP, and a start within
// 0.9 of zero becomes 0. For strain, an end of 0.1234 becomes 0.124.
void PlotScales::roundXRange() {
  if (!isAny(property, {31, 43, 44})) {
    if (std::fabs(xMin) < 0.9) {
      xMin = 0;
    } else {
      xMin = equationType == EQN_LMP ? 2 * std::floor(xMin / 2) : 10 * std::floor(xMin / 10);
      if (std::fabs(xMin) < 0.9) xMin = 0;
    }
  }
  if (equationType == EQN_LMP) {
    xMax = 2 * std::ceil(xMax / 2);
  } else if (DefinePropNames::isPropTemperatureDependent(property) &&
             (xMax - xMin > 90 || hasSinglePointCurve)) {
    xMax = 10 * std::ceil(xMax / 10);
  } else if (DefinePropNames::isPropX_Strain(property)) {
    xMin = 0;
    xMax = std::ceil(1000 * xMax) / 1000;
  }
}

// Turns temperatures into reciprocals and mirrors each curve. Absolute temperatures 300, 400, 500
// become 0.002, 0.0025, 0.00333, with plottedY mirrored alongside so that the pairs stay together.
void PlotScales::arrheniusX() {
  defineTsForArrhenius2axis();
  bool started = false;
  for (Curve& c : curves) {
    const FXlong first = c.firstDrawnIndex;
    if (c.lastIndex < first) continue;
    // Reversed within the drawn points so that 1/T ascends.
    const bool firstUnusable = TempConversion::getTempKorR(options.temperatureUnits, c.X[first]) <= 0;
    // The mirroring writes into copies; done in place, it would overwrite Y values that are still
    // to be read.
    std::vector<double> px(c.plottedX), py(c.plottedY);
    for (FXlong j = first; j <= c.lastIndex; ++j) {
      const FXlong to = first + c.lastIndex - j;
      const double t = TempConversion::getTempKorR(options.temperatureUnits, c.X[j]);
      px[to] = t > 0 ? 1.0 / t : 0.0;
      py[to] = c.plottedY[j];
    }
    c.plottedX = px;
    c.plottedY = py;
    // After mirroring, the first point sits at lastIndex, so shortening the range by one drops it.
    if (firstUnusable) --c.lastIndex;
    for (FXlong j = first; j <= c.lastIndex; ++j) {
      if (!started) {
        xMin = xMax = c.plottedX[j];
        started = true;
      }
      if (c.plottedX[j] < xMin) xMin = c.plottedX[j];
      if (c.plottedX[j] > xMax) xMax = c.plottedX[j];
    }
  }
}

// Starts from the raw X, which chooseXAxisType() has found to be above 0 throughout the window.
// Points at 30 and 2000 give the range 1 to 4. A lone point at 100 gives 2 to 2, which
// keepRangesOpen() widens.
void PlotScales::logarithmicX() {
  bool started = false;
  for (Curve& c : curves) {
    for (FXlong j = firstIndex; j <= c.lastIndex && j < c.numPoints; ++j) {
      c.plottedX[j] = std::log10(c.X[j]);
      // Whole decades around every point, in whatever order the points come.
      const double lo = std::floor(c.plottedX[j]), hi = std::ceil(c.plottedX[j]);
      if (!started) {
        xMin = lo;
        xMax = hi;
        started = true;
      }
      if (lo < xMin) xMin = lo;
      if (hi > xMax) xMax = hi;
    }
  }
}

void PlotScales::applyUserLimits() {
  if (!userLimitsSet || isArrhenius()) return;
  // A limit at or below 0 has no logarithm. All four limits are then dropped together, and stay
  // dropped until setPlotMinMaxXYvalues() is called again.
  if ((xLog && (userXMin <= 0 || userXMax <= 0)) || (yLog && (userYMin <= 0 || userYMax <= 0))) {
    userLimitsSet = false;
    return;
  }
  // Limits are held as plain axis values and converted here, so the same limits serve both axis
  // types. Y limits are not multiplied by k: on a percent axis they are percentages.
  xMin = xLog ? std::log10(userXMin) : userXMin;
  xMax = xLog ? std::log10(userXMax) : userXMax;
  yMin = yLog ? std::log10(userYMin) : userYMin;
  yMax = yLog ? std::log10(userYMax) : userYMax;
}

// The tests are negated comparisons so that NaN and reversed ranges are caught along with empty
// ones.
void PlotScales::keepRangesOpen() {
  // All X at one value (or user limits that meet) would make every pixel
  // scale a division by zero.
  if (!(xMax - xMin > EMPTY_RANGE) || !std::isfinite(xMax - xMin)) {
    if (!std::isfinite(xMin)) xMin = 0;
    // The new width follows the size of xMin: 50 gives 50 to 55, 0.5 gives 0.5 to 1.5, and a
    // logarithmic axis gets one decade.
    xMax = xMin + (xLog ? 1.0 : std::fabs(xMin) > 1 ? std::fabs(xMin) * 0.1 : 1.0);
  }
  if (!(yMax - yMin > EMPTY_RANGE) || !std::isfinite(yMax - yMin)) {
    if (!std::isfinite(yMin)) yMin = 0;
    yMax = yMin + (yLog ? 1.0 : std::fabs(yMin) > 1 ? std::fabs(yMin) * 0.1 : 1.0);
  }
}

void PlotScales::setXaxisNumberFormat() {
  options.x_axisSignificantFigsInPlot = 2;
  options.x_axisNumberFormat = 1;
  // One curve whose last point in view reaches 10000 switches the axis to scientific format.
  for (const Curve& c : curves)
    if (c.lastIndex >= 0 && c.lastIndex < c.numPoints && c.X[c.lastIndex] >= 10000) options.x_axisNumberFormat = 0;
}

// Takes low and high X, then low and high Y. The values are only stored here; the next setUpPlot()
// applies them.
void PlotScales::setPlotMinMaxXYvalues(double a, double b, double c, double d) {
  userXMin = a;
  userXMax = b;
  userYMin = c;
  userYMax = d;
  userLimitsSet = true;
}

void PlotScales::resetMinMaxArrayIndex() {
  userLimitsSet = false;
  firstIndex = 0;
  if (!curves.empty()) curves[0].lastIndex = curves[0].numPoints - 1;
}

// With 100 points, 90 to 250 becomes 90 to 99, and 120 to 250 becomes 99 to 99. firstIndex applies
// to every curve, the new end to the first one alone. The ranges follow at the next setUpPlot().
void PlotScales::setMinMaxArrayIndex(FXlong first, FXlong last) {
  if (curves.empty()) return;
  // A window's zoom stays inside the first curve.
  Curve& c = curves[0];
  if (last > c.numPoints - 1) last = c.numPoints - 1;
  if (first < 0) first = 0;
  if (first > last) first = last < 0 ? 0 : last;
  firstIndex = first;
  c.lastIndex = last;
}

// Returns the raw values, without percent factor, logarithm or reciprocal; an index out of range
// gives 0 and 0.
void PlotScales::getValues(FXlong curve, FXlong index, double& x, double& y) const {
  x = 0;
  y = 0;
  if (curve < 0 || curve >= (FXlong)curves.size()) return;
  const Curve& c = curves[curve];
  if (index < 0 || index >= c.numPoints) return;
  x = c.X[index];
  y = c.Y[index];
}

// Compares the axis types the user asked for with those the last setUpPlot() settled on. The
// result is empty when nothing was refused, and holds both reasons with a blank line between them
// when both axes were.
FXString PlotScales::logAxisRefusal() const {
  if (curves.empty()) return FXString();
  const bool xAsked = options.x_axisSettings == 1 && options.x_axisScaling == PlotOptions::AXIS_LOG;
  const bool yAsked = options.y_axisSettings == 1 && options.y_axisScaling == PlotOptions::AXIS_LOG;
  FXString why, line;
  if (xAsked && !xLog) {
    if (equationType == EQN_LMP) {
      why = "The X-axis stays linear: it is the Larson-Miller parameter, which is plotted on a linear scale.";
    } else if (dataFacts.someXNonPositive) {
      why.format("The X-axis stays linear: a logarithmic axis needs values above 0, "
                 "and the X values of this plot go down to %g.",
                 dataFacts.lowestX);
      const int unit = options.temperatureUnits;
      if (DefinePropNames::isPropTemperatureDependent(property) &&
          (unit == UnitsNamesEnums::CELSIUS || unit == UnitsNamesEnums::FAHRENHEIT))
        why += "\nTemperatures in C or F reach 0 and below: with K or R as the temperature unit "
               "the X-axis can be logarithmic.";
    }
  }
  if (yAsked && !yLog && dataFacts.someYNonPositive) {
    line.format("The Y-axis stays linear: a logarithmic axis needs values above 0, "
                "and the Y values of this plot go down to %g.",
                dataFacts.lowestY);
    why += why.empty() ? line : "\n\n" + line;
  }
  return why;
}
