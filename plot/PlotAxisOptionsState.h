// The controls of the axis options dialog as plain values: filled from a
// plot options record (which it first puts in range) and written back the
// way the dialog applies every change at once.
#pragma once

#include "plot/PlotOptions.h"

class PlotAxisOptionsState {
public:
  /// The significant-figure choices run 0 to 6; anything else shows 2.
  static constexpr int MAX_SIGNIFICANT_FIGURES = 6;
  static constexpr int DEFAULT_SIGNIFICANT_FIGURES = 2;
  /// The scale choices: program decides, linear, log.
  static constexpr int NUM_SCALE_CHOICES = 3;

  struct Axis {
    bool programDefaults = true;
    bool scientific = false;
    int significantFigures = DEFAULT_SIGNIFICANT_FIGURES;
    int scaling = 0;
    bool creepAsLog = false;
  };

  Axis x, y;
  bool logX10xGridSpacing = false;
  bool secondTemperatureAxis = false;
  bool secondAxisAlwaysCorF = false;
  bool mmPerMmInStrainAxis = false;
  bool forceZeroTickOnY = false;
  bool strainAsPercent = false;
  bool yStartsAtZero = false;
  bool logAxisWithBase10 = false;

  /// Puts the record's axis members the dialog cannot show in range (a
  /// scaling above 2, the Arrhenius 4 among them, becomes 0; significant
  /// figures outside 0 to 6 become 2), then takes the controls from it.
  void takeFrom(PlotOptions& options);
  /// Writes the controls into the record.  An axis that follows the
  /// program defaults keeps its user values, except that Y then no longer
  /// starts at zero.
  void writeTo(PlotOptions& options) const;
};
