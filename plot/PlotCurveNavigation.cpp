// Clicks and wheel notches on the single-curve plot.
#include "plot/PlotCurveNavigation.h"

#include <cmath>

#include "catalog/TempConversion.h"

namespace {
constexpr int CELSIUS = 1;
constexpr int FAHRENHEIT = 3;

long clamp(long value, long low, long high) { return value < low ? low : (value > high ? high : value); }
}  // namespace

// A box without width is rejected before the division. For a pixel outside the box the fraction is
// still written, so callers must go by the result.
bool PlotCurveNavigation::fractionInBox(double x, double left, double right, double& fraction) {
  if (right <= left) return false;
  fraction = (x - left) / (right - left);
  return fraction >= 0 && fraction <= 1;
}

// The position is interpolated in plotted units first and converted afterwards. On a logarithmic
// axis from 0 to 4, fraction 0.5 gives 2 and so 100; on an Arrhenius axis from 0.001 to 0.003 it
// gives 0.002 and so 500. The Arrhenius case takes precedence over xLog.
bool PlotCurveNavigation::axisValue(double fraction, double axisMin, double axisMax, bool arrhenius, bool xLog,
                                    int temperatureUnits, double& value) {
  value = axisMin + fraction * (axisMax - axisMin);
  if (arrhenius) {
    // This keeps the reciprocal from dividing by zero or giving a negative temperature.
    if (value <= 0) return false;
    value = 1.0 / value;
    if (temperatureUnits == CELSIUS) value = TempConversion::convertKtoC(value);
    else if (temperatureUnits == FAHRENHEIT) value = TempConversion::convertRtoF(value);
  } else if (xLog) {
    value = std::pow(10.0, value);
  }
  return true;
}

bool PlotCurveNavigation::valueAt(double px, double py, const Axes& a, double& x, double& y) {
  if (a.right <= a.left || a.bottom <= a.top) return false;
  const double fx = (px - a.left) / (a.right - a.left);
  // Canvas pixels count downward, so the height is measured from the bottom: with top 100 and
  // bottom 500, pixel 200 lies at 0.75.
  const double fy = (a.bottom - py) / (a.bottom - a.top);
  if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return false;
  if (a.xMax - a.xMin == 0 || a.yMax - a.yMin == 0) return false;
  if (!axisValue(fx, a.xMin, a.xMax, a.arrhenius, a.xLog, a.temperatureUnits, x)) return false;
  y = a.invertedY ? a.yMax - fy * (a.yMax - a.yMin) : a.yMin + fy * (a.yMax - a.yMin);
  // An Arrhenius plot's Y values are taken as exponents even when yLog is off.
  if (a.yLog || a.arrhenius) y = std::pow(10.0, y);
  return true;
}

long PlotCurveNavigation::clickedPoint(const FXArray<double>& x, long first, long last, double value) {
  if (first < 0) first = 0;
  if (last >= x.no()) last = x.no() - 1;
  // At least one interval is needed. An empty array also ends here, since last has become -1.
  if (first >= last) return -1;
  const long mid = (first + last) / 2;
  long from, to;
  if (value >= x[mid]) {
    // The search starts one interval before the middle, so a value equal to x[mid] is found in the
    // interval that ends there: with points 0 to 10 and the value at x[5], the result is 4.
    from = mid - 1 > 0 ? mid - 1 : 0;
    to = last - 1;
  } else {
    from = first;
    to = (mid + 1 < last ? mid + 1 : last) - 1;
  }
  if (from < first) from = first;
  // Both branches keep j at last - 1 or below, so x[j + 1] stays within the range.
  for (long j = from; j <= to; ++j)
    if (x[j] <= value && value <= x[j + 1]) return clamp(j, first, last);
  return -1;
}

void PlotCurveNavigation::wheelRange(long& first, long& last, long pointCount, int wheelAmount, bool fast,
                                     bool leftHalf, bool arrhenius) {
  const long sign = wheelAmount > 0 ? 1 : -1;
  const long span = (last - first) * (fast ? WHEEL_FAST_FACTOR : 1);
  // A span of 200 moves by 4, or by 20 when fast. Below 50 the division would give 0, so the step
  // is held at 1 and the wheel still acts.
  const long step = span >= WHEEL_RANGE_DIVISOR ? span / WHEEL_RANGE_DIVISOR : 1;
  const long delta = sign * step;
  // The gap must stay above 9, which means 11 points: with last at 12, first may reach 2 but not
  // 3.
  const long minGap = MIN_WHEEL_POINTS - 2;  // last - first must stay above this
  if (leftHalf && !arrhenius) {
    long candidate = first + delta;
    if (candidate < 0) candidate = 0;
    if (candidate < last - minGap) first = candidate;
  } else {
    long candidate = last + delta;
    // The end is clipped to the data before the gap is tested, so the test sees the index that
    // would really be stored.
    if (candidate >= pointCount) candidate = pointCount - 1;
    if (first + minGap < candidate) last = candidate;
  }
}

int PlotCurveNavigation::pointStep(bool shift, bool control) {
  if (shift && control) return 100;
  if (shift || control) return 10;
  return 1;
}

long PlotCurveNavigation::wheelPoint(long current, long first, long last, int wheelAmount, int step,
                                     bool arrhenius, bool xLog, double x0, bool yLog, double y0) {
  const long direction = arrhenius ? -1 : 1;
  const long move = direction * step;
  long index = clamp(current + (wheelAmount > 0 ? move : -move), first, last);
  // x0 and y0 are the values of point 0, so they matter only when the index lands there. With no
  // point 1 in range, the index stays 0.
  if (index == 0 && ((xLog && x0 == 0) || (yLog && y0 == 0)) && last >= 1) index = 1;
  return index;
}
