// Tick divisions, steps and label formats of both axes, and the
// temperatures of the Arrhenius second axis.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "catalog/TempConversion.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "plot/PlotScales.h"

namespace {

// Turns an axis range into a number of divisions, a step and a printf label format, and moves the
// range ends onto ticks. X steps are rounded up to 1, 2, 2.5 or 5 times a power of ten; Y steps
// are cut to one digit and doubled until few enough divisions remain. An Arrhenius X axis runs
// through the ordinary X path first and then has its ticks replaced. Axis types and ranges must be
// set beforehand, because both tick methods read them and overwrite the limits. Format choices go
// into the object's own copy of the options.
FXString fixedFormat(int decimals) { return FXString().format("%%.%dlf", decimals < 0 ? 0 : decimals); }
FXString scientificFormat(int decimals) { return FXString().format("%%.%dlE", decimals < 0 ? 0 : decimals); }

int clampDivisions(int n) { return n < 1 ? 1 : n > PlotScales::MAX_DIVISIONS ? PlotScales::MAX_DIVISIONS : n; }

// More decimals than a double holds cannot tell two labels apart.
constexpr int MAX_SCIENTIFIC_DECIMALS = 17;
// Round steps: 1, 2, 2.5 and 5 times a power of ten.
constexpr double ROUND_MANTISSAS[] = {1, 2, 2.5, 5};

// The smallest round step at least as large as the given one.
double roundStep(double raw) {
  // Zero, negative and non-finite steps come back unchanged, because log10 gives no usable power
  // of ten for them.
  if (!(raw > 0) || !std::isfinite(raw)) return raw;
  // For 136 the magnitude is 100: 1 x 100 is too small, 2 x 100 fits, so the step is 200. The 1e-9
  // slack keeps a step that rounding error put just above a round value from jumping to the next
  // one. For 600 no mantissa fits, which leaves 1000.
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : ROUND_MANTISSAS)
    if (m * magnitude >= raw * (1 - 1e-9)) return m * magnitude;
  return 10 * magnitude;
}

// The division search doubles the step at most this often.
constexpr int MAX_STEP_DOUBLINGS = 98;

}  // namespace

FXString PlotScales::formatValue(const FXString& format, double value) {
  char buffer[512];
  snprintf(buffer, sizeof buffer, format.text(), value);
  return FXString(buffer);
}

// An upper bound that getNumXTicks then trims: 0.25 gives floor(-0.6) = -1 and so 2 decimals,
// while 0.5 also gives 2 although one is enough. For 200 the result is 3, which the trimming
// brings down to 0.
int PlotScales::decimalsForStep(double step) {
  if (!(step > 0) || !std::isfinite(step)) return 0;
  const double l = std::log10(step);
  return step < 1 ? (int)std::fabs(std::floor(l)) + 1 : (int)std::ceil(std::fabs(l));
}

void PlotScales::getNumXTicks() {
  if (curves.empty()) return;
  if (xLog) {
    // One division for each started decade: log10 limits of 0 and 2.5 give 3. Labels are whole
    // exponents, hence the fixed format without decimals.
    const double decades = std::ceil(xMax - xMin);
    xDivisions = decades > MAX_DIVISIONS ? MAX_DIVISIONS : (int)decades;
    options.x_axisNumberFormat = 1;
    options.x_axisSignificantFigsInPlot = 0;
  }
  xDivisions = clampDivisions(xDivisions);
  double step = (xMax - xMin) / xDivisions;
  const double a = std::fabs(step);
  if (a > 10) {
    step = std::ceil(a);
  } else if (a > 0) {
    // Below 1 this rounds up to one digit: for 0.034 the exponent is round(1.47 + 0.5) = 2, so 3.4
    // becomes 4 and the step 0.04. Rounding down would leave the last tick short of the maximum.
    const double f = std::pow(10.0, std::round(std::fabs(std::log10(a)) + 0.5));
    step = std::ceil(a * f) / f;
  }
  const bool users = options.x_axisSettings == 1 && !options.automaticAxisNumberFormats;
  if (!xLog && !isArrhenius() && step > 0) {
    // Ticks fall on round values, whoever chose the label format: a range
    // of 0 to 1360 K is ticked every 200 K, not every 136 K.
    step = roundStep(step);
    // A longer step needs fewer divisions: 1360 / 200 = 6.8 gives 7. The 1e-9 keeps rounding error
    // in the quotient from adding an eighth.
    xDivisions = clampDivisions((int)std::ceil((xMax - xMin) / step - 1e-9));
  }
  if (xLog) {
    if (step < 1) step = 1;
    if (options.logX10xGridSpacing && options.x_axisSettings == 1) {
      step = 1;
      xDivisions = clampDivisions((int)std::ceil(xMax - xMin - 0.1));
    }
  }
  const bool fixed = options.x_axisNumberFormat == 1;
  xFormat = fixed ? fixedFormat(options.x_axisSignificantFigsInPlot)
                  : scientificFormat(options.x_axisSignificantFigsInPlot);
  if (property == 51 && equationType != 6) xFormat = "%.2lE";
  if ((property == 6 || property == 14 || property == 22 || property == 30 || property == 37) && equationType != 6)
    xFormat = "%.0lf";
  int p = 2;
  bool formatsFromStep = true;
  if (users && !xLog) {
    xFormat = fixed ? fixedFormat(options.x_axisSignificantFigsInPlot)
                    : scientificFormat(options.x_axisSignificantFigsInPlot);
    xFormatFewer = xFormat;
    xFormatMore = xFormat;
    formatsFromStep = false;
  } else if (!users) {
    p = decimalsForStep(step);
    if (!xLog && p > 0) {
      // Trailing zeros of the step are decimals no label needs.
      FXString s = formatValue(FXString().format("%%.%dlf", p), step);
      while (p > 0 && s.length() > 1 && s[s.length() - 1] == '0') {
        s.trunc(s.length() - 1);
        --p;
      }
      char buffer[512];
      // Printing and reading back rounds the step to six decimals. The test against half the step
      // keeps one too small for six decimals from turning into 0.
      snprintf(buffer, sizeof buffer, "%*lf", 2 * p, step);
      const double back = strtod(buffer, nullptr);
      if (back > step / 2) step = back;
    }
  }
  xStep = step;
  // The first pass stretches the axis to its last tick, 1400 for 7 divisions of 200; later passes
  // put savedXMax back. An Arrhenius axis gets its limits from arrheniusXTicks instead.
  if (!isArrhenius() && formatsFromStep) {
    xMax = xDivisions * step + xMin;
    if (firstXTickPass) firstXTickPass = false;
    else xMax = savedXMax;
  }
  if (formatsFromStep) {
    if (fixed || xLog) {
      const int q = xLog ? 0 : p;
      options.x_axisSignificantFigsInPlot = q;
      xFormat = fixedFormat(q);
      xFormatFewer = q > 1 ? fixedFormat(q - 1) : xFormat;
      xFormatMore = fixedFormat(q + 1);
    } else {
      xFormat = scientificFormat(options.x_axisSignificantFigsInPlot);
      xFormatFewer = xFormat;
      xFormatMore = xFormat;
    }
  }
  // Has to come last: it takes xDivisions as the most it may use, then replaces the divisions,
  // step, limits and formats set above.
  if (isArrhenius()) arrheniusXTicks();
}

void PlotScales::arrheniusXTicks() {
  // Labels show 1000/T.  The ticks sit on round values of it (steps of 1,
  // 2, 2.5 or 5 times a power of ten) from a tick at or below the data, as
  // many as fit; ticks from the first data value at a step of four
  // decimals would print unreadable labels that run into each other.
  const int maxDivisions = clampDivisions(xDivisions);
  // Starts from the data minimum and not from xMin, which is moved to a tick below; a repeated
  // call would otherwise start from the moved value.
  const double low = arrheniusDataMin * 1000, high = savedXMax * 1000;
  double range = high - low;
  if (!(range > 0) || !std::isfinite(range)) range = std::fabs(low) > 0 ? std::fabs(low) : 1;
  const double raw = range / maxDivisions;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 0, first = low;
  int n = 1, decimals = 0;
  for (int tries = 0; tries < 8 && step == 0; ++tries, magnitude *= 10) {
    for (double m : ROUND_MANTISSAS) {
      // With 1000/T from 1 to 3.33 and ten divisions, raw is 0.233: 0.1 and 0.2 are too short,
      // 0.25 needs ceil(9.33) = 10 and fits, so the axis runs from 1.00 to 3.50. Starting at a
      // multiple below the data can cost one more division, in which case the next candidate is
      // tried.
      const double candidate = m * magnitude;
      if (candidate < raw * (1 - 1e-9)) continue;
      const double start = std::floor(low / candidate + 1e-9) * candidate;
      int count = (int)std::ceil((high - start) / candidate - 1e-9);
      if (count < 1) count = 1;
      if (count > maxDivisions) continue;
      step = candidate;
      first = start;
      n = count;
      // A step of 0.2 needs one decimal and 0.25 needs two, hence the extra one for 2.5. The 1e-9
      // stops a log10 just under -1 from flooring to -2.
      decimals = (int)-std::floor(std::log10(candidate) + 1e-9);
      if (decimals < 0) decimals = 0;
      if (m == 2.5) ++decimals;
      break;
    }
  }
  if (step == 0) {
    step = raw;
    n = maxDivisions;
    decimals = 4;
  }
  xDivisions = n;
  xStep = step / 1000;
  xMin = first / 1000;
  xMax = xMin + n * xStep;
  xFormat = fixedFormat(decimals);
  xFormatFewer = xFormat;
  xFormatMore = xFormat;
}

// Scaling by ten `power` times lets floor keep one digit: 0.34 with power 1 becomes 3.4, then 3,
// then 0.3. The minimum is floored on the same scale, so the first tick is round and not above the
// data.
void PlotScales::getNumberDivisions(AxisKind kind, bool logarithmic, int power, int maxDivisions, int& divisions,
                                    double& step, double& minimum, double& maximum) const {
  const double d = step < 1 ? 10 : 0.1;
  if (power >= 1) {
    for (int i = 0; i < power; ++i) {
      step *= d;
      minimum *= d;
    }
    step = std::floor(step);
    minimum = std::floor(minimum);
    if (logarithmic && std::fabs(step) < 0.1) step = 1;
    for (int i = 0; i < power; ++i) {
      step /= d;
      minimum /= d;
    }
    if (std::fabs(step) < 1e-50) step = std::pow(10.0, -power - 1);
  } else {
    step = std::floor(step);
    minimum = std::floor(minimum);
    if (logarithmic && std::fabs(step) < 0.1) step = 1;
  }
  // A step floored to nothing would never reach the maximum.
  if (!(step > 0)) step = std::fabs(maximum - minimum) > 0 ? std::fabs(maximum - minimum) : 1.0;
  int n = 1;
  if (maxDivisions >= 1) {
    bool found = false;
    double tried = step;
    // From 0 to 3.4 a step of 0.3 needs 12 divisions; doubled to 0.6 it needs 6, which ten allow,
    // and the maximum later becomes 3.6.
    for (int doubling = 0; doubling <= MAX_STEP_DOUBLINGS && !found; ++doubling) {
      const double need = (maximum - minimum) / tried;
      n = need <= 1 ? 1 : (int)std::ceil(need - 1e-9);
      while (n * tried + minimum < maximum) ++n;
      if (n <= maxDivisions) {
        found = true;
        step = tried;
      } else {
        tried *= 2;
      }
    }
    if (!found) {
      n = 10;
      step = (std::fabs(maximum) > std::fabs(minimum) ? std::fabs(maximum) : std::fabs(minimum)) / 10;
    }
  }
  if (kind == Y_AXIS && !logarithmic && maximum > 0 && minimum < -MIN_Y_FOR_DL_L_PLOTS &&
      options.forceZeroTickOnYAxis) {
    // Counts steps on each side of zero separately so that a tick falls on it: limits of 7 and -3
    // at step 2 give a = 4 and b = 2, so the axis runs from -4 to 8 in 6 divisions.
    double a = std::ceil(std::fabs(maximum / step));
    double b = std::ceil(std::fabs(minimum / step));
    n = (int)(a + b + 0.01);
    if (maximum > a * step) {
      ++n;
      ++a;
    }
    if (-b * step > minimum) {
      ++n;
      ++b;
    }
    maximum = a * step;
    minimum = -b * step;
  } else if (options.invertedYaxisScale) {
    minimum = maximum - n * step;
  } else if (maximum > 0) {
    maximum = n * step + minimum;
  } else if (yForcedToZero) {
    maximum = 0;
    minimum = -n * step;
  } else {
    minimum = maximum - n * step;
  }
  if (property == 0 && !logarithmic && maximum <= MIN_Y_FOR_DL_L_PLOTS &&
      step / std::pow(10.0, power) > std::fabs(maximum)) {
    // Shifting both ends by the same amount keeps the span, and so the step and division count,
    // while the top tick lands on 0.
    minimum = minimum - maximum;
    maximum = 0;
  }
  divisions = n;
}

void PlotScales::getNumYTicks() {
  if (curves.empty()) return;
  yDivisions = MAX_DIVISIONS;
  double step;
  if (yLog) {
    const double decades = std::ceil(yMax - yMin);
    int q = 1, n = 1;
    // Finds the fewest whole decades per division that need at most ten divisions: 23 decades give
    // 23, 12, then 8 divisions at q = 3, and yMax moves to 24 decades above yMin.
    for (q = 1; q <= 30; ++q) {
      n = (int)std::ceil(decades / q);
      if (n <= MAX_DIVISIONS) break;
    }
    if (q > 30) q = 30;
    yMax = q * n + yMin;
    options.y_axisNumberFormat = 1;
    options.y_axisSignificantFigsInPlot = 0;
    yDivisions = clampDivisions(n);
    step = (yMax - yMin) / yDivisions;
    if (options.logAxisWithBase10) {
      step = std::ceil(step);
      yStep = step;
      yMax = yDivisions * step + yMin;
      yFormat = "%.0lf";
      return;
    }
  } else {
    step = (yMax - yMin) / 10;
  }
  // The user's label format prints ticks the division search has put on
  // round values, as it does for the program's formats.
  const bool usersFormat = options.y_axisSettings == 1 && !options.automaticAxisNumberFormats;
  const bool refractive = property == 45 || property == 46 || property == 49;
  bool scientific = !refractive && (step < 0.001 || step > 1000);
  int e = 0, c = 2;
  if (step > 0) {
    e = (int)std::fabs(std::floor(std::log10(step)));
    c = step < 1 ? (scientific ? e : (e < 4 ? e : 4)) : 0;
  }
  if (property == 45) {
    e = 3;
    c = ConstantsForNumberDecimals::REFRACTIVE_INDEX_DECIMALS_PLOT;
  } else if (property == 46) {
    e = 4;
    c = ConstantsForNumberDecimals::REFRACTIVE_INDEX_DECIMALS_PLOT + 1;
  }
  // Values from 1 to below 10 are printed plainly even at tiny steps. c was set while scientific
  // still held, so a step of 0.00005 keeps 5 decimals instead of being capped at 4.
  if (step > 0 && yMin >= 1 && yMax < 10) scientific = false;
  getNumberDivisions(Y_AXIS, yLog, yLog ? 0 : e, MAX_DIVISIONS, yDivisions, step, yMin, yMax);
  if (property == 49 && options.y_axisRunsZeroToOne && !yLog) {
    yMin = 0;
    yMax = 1;
    yDivisions = 10;
    step = 0.1;
    c = 1;
    scientific = false;
  }
  yStep = step;
  if (usersFormat) {
    yFormat = options.y_axisNumberFormat == 1 ? fixedFormat(options.y_axisSignificantFigsInPlot)
                                              : scientificFormat(options.y_axisSignificantFigsInPlot);
  } else if (scientific) {
    const double top = yMax != 0 ? yMax : yMin;
    int l = 1;
    // Decimals follow from the step relative to the top value: 2000 against 150000 is 0.013, whose
    // log10 floors to -2, so two decimals tell 1.48E+05 from 1.50E+05.
    if (top != 0 && step > 0) l = (int)std::fabs(std::floor(std::log10(std::fabs(step / top))));
    if (l < 1) l = 1;
    yFormat = scientificFormat(l);
    // Neighbouring labels must read differently; a zero step never would.
    while (l < MAX_SCIENTIFIC_DECIMALS && formatValue(yFormat, yMin) == formatValue(yFormat, yMin + step)) {
      ++l;
      yFormat = scientificFormat(l);
    }
  } else {
    yFormat = fixedFormat(c);
  }
}

FXString PlotScales::redefineTheXaxisFormat(double factor) const {
  if (options.x_axisSettings == 1 || isArrhenius() || xLog) return xFormat;
  if (xDivisions < 0) return xFormatFewer;
  bool earlierEndedNonZero = false;
  bool allEndInZero = true;
  double v[3] = {0, 0, 0};
  for (int i = 0; i <= xDivisions; ++i) {
    const double value = (i * xStep + xMin) * factor;
    const FXString label = formatValue(xFormat, value);
    if (label.find('.') < 0) return earlierEndedNonZero ? xFormat : xFormatFewer;
    if (!label.empty() && label[label.length() - 1] != '0') {
      earlierEndedNonZero = true;
      allEndInZero = false;
    }
    v[0] = v[1];
    v[1] = v[2];
    v[2] = value;
    // Equal steps should print as equal gaps. When rounding makes two neighbouring gaps print
    // differently, one more decimal is needed.
    if (i >= 2 && formatValue(xFormat, v[2] - v[1]) != formatValue(xFormat, v[1] - v[0])) return xFormatMore;
  }
  // With two decimals, a step of 0.25 and a factor of 100, the labels 0.00, 25.00 and 50.00 all
  // end in 0, so one decimal fewer is used.
  return allEndInZero ? xFormatFewer : xFormat;
}

void PlotScales::defineTsForArrhenius2axis() {
  for (double& t : secondAxisTemperatures) t = NO_TEMPERATURE;
  bool started = false;
  double tLow = 0, tHigh = 0;
  for (const Curve& c : curves) {
    if (c.numPoints == 0 || c.lastIndex < firstIndex || firstIndex >= c.numPoints) continue;
    // Looks at the two ends of the drawn part alone, so it relies on temperatures that ascend
    // along the curve.
    const double a = c.X[firstIndex], b = c.X[c.lastIndex];
    if (!started || a < tLow) tLow = a;
    if (!started || b > tHigh) tHigh = b;
    started = true;
  }
  if (!started) return;
  const int unit = options.temperatureUnits;
  const double lowK = TempConversion::getTempK(unit, tLow), highK = TempConversion::getTempK(unit, tHigh);
  secondAxisUnit = unit;
  const double g = (unit == 2 || unit == 3) ? TempConversion::DEGREE_RATIO : 1.0;
  // From 300 to 1200 K, P is 2 and Q is 4, so two decades share m = 10. L and span are both 900,
  // which gives a step of 90 and the entries 300, 390 and so on up to 1200.
  const int P = lowK > 0 && std::log10(lowK) > 0 ? (int)std::log10(lowK) : 0;
  int Q = highK > 0 ? (int)(std::log10(highK) + 1) : P + 1;
  if (Q <= P) Q = P + 1;
  const int decades = Q - P;
  const int m = decades >= 1 && decades <= 3 ? 10 : 5;
  const double L = g * 9 * std::pow(10.0, P);
  double span = g * (highK - lowK);
  if (L < span) span = L;
  double step = 5 * (int)(span / m / 5);
  if (step < 5) step = 5;
  int perDecade = (int)(L / step);
  if (perDecade < 1) perDecade = 1;
  // The step is kept although the limits are converted: a Fahrenheit degree is as large as a
  // Rankine degree, and a Celsius degree as large as a kelvin.
  if (options.temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF) {
    if (unit == 2) {
      secondAxisUnit = 3;
      tLow = TempConversion::convertRtoF(tLow);
      tHigh = TempConversion::convertRtoF(tHigh);
    } else if (unit == 0) {
      secondAxisUnit = 1;
      tLow = TempConversion::convertKtoC(tLow);
      tHigh = TempConversion::convertKtoC(tHigh);
    }
  }
  double t = 5 * (int)(tLow / 5);
  int n = 0, decade = 0;
  while (true) {
    secondAxisTemperatures[n++] = t;
    // The last entry is the first one at or above tHigh, unless the table or the decades run out.
    // A full table has no NO_TEMPERATURE entry left to mark its end.
    if (t >= tHigh || n >= NUM_SECOND_AXIS_TEMPERATURES) break;
    if (n % perDecade == 0) {
      if (++decade >= decades) break;
      // The step grows tenfold after a decade if two enlarged steps still end below tHigh;
      // otherwise the next tick would overshoot the data by far.
      if (!(t + 2 * step * 10 >= tHigh)) step *= 10;
    }
    t += step;
  }
}
