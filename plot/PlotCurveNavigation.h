// What a click or a turn of the mouse wheel does to the single-curve plot:
// which point of the curve a click on the plot names, how the wheel steps
// the shown point and narrows or widens the drawn X range.  No widgets: the
// plot window feeds it the renderer's numbers and the event's key state.
#pragma once

#include "base/FoxCompat.h"

class PlotCurveNavigation {
public:
  /// The wheel never narrows the drawn range below this many points.
  static constexpr long MIN_WHEEL_POINTS = 11;
  /// Each notch moves a range end by 1/50 of the drawn span (2%).
  static constexpr long WHEEL_RANGE_DIVISOR = 50;
  /// Shift or Control makes a notch five times as large (10%).
  static constexpr long WHEEL_FAST_FACTOR = 5;

  /// The fraction of the plot box's width at pixel x; false outside the box.
  static bool fractionInBox(double x, double left, double right, double& fraction);

  /// The X value of the data at a fraction of the drawn X axis, from the
  /// axis limits in plotted units: reciprocal kelvin on an Arrhenius axis
  /// (converted back to C or F for temperature units 1 and 3), an exponent
  /// on a logarithmic one.  False when the value has no meaning (an
  /// Arrhenius value at or below zero).
  static bool axisValue(double fraction, double axisMin, double axisMax, bool arrhenius, bool xLog,
                        int temperatureUnits, double& value);

  /// The data values under a pixel of the canvas (px, py counted from the
  /// canvas's top left, as the renderer draws): false when the pixel lies
  /// outside the plot box or the axes have no span.
  struct Axes {
    double left, right, bottom, top;    ///< plot box in canvas pixels
    double xMin, xMax, yMin, yMax;      ///< plotted units
    bool invertedY, arrhenius, xLog, yLog;
    int temperatureUnits;
  };
  static bool valueAt(double px, double py, const Axes& axes, double& x, double& y);

  /// The point a clicked X value names: the left end of the interval of
  /// the ascending x[first..last] that holds it, or -1 when none does.
  static long clickedPoint(const FXArray<double>& x, long first, long last, double value);

  /// One notch of the wheel below the plot box: moves the first drawn index
  /// (left half of the window) or the last (right half) by 2% of the span,
  /// 10% when fast; a step that would leave fewer than MIN_WHEEL_POINTS
  /// points is not taken.  On an Arrhenius plot both halves move the last
  /// index, since its X axis runs the other way.
  static void wheelRange(long& first, long& last, long pointCount, int wheelAmount, bool fast, bool leftHalf,
                         bool arrhenius);

  /// The wheel's step of the shown point: 100 with Shift and Control, 10
  /// with either, else 1.
  static int pointStep(bool shift, bool control);

  /// The shown point after one notch, kept in [first, last]; on an
  /// Arrhenius plot the wheel runs the other way.  Point 0 is skipped when
  /// its value cannot be drawn on a logarithmic axis.
  static long wheelPoint(long current, long first, long last, int wheelAmount, int step, bool arrhenius,
                         bool xLog, double x0, bool yLog, double y0);
};
