// How the data sheet samples a data set into a plot curve: the step of the
// independent variable for a single plot (1000 steps at least) or a
// multi-plot (100), and the short notes a plot shows about its data set.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "catalog/OutputOptions.h"
#include "numeric/IterationOptions.h"

class PlotSampling {
public:
  static constexpr int SINGLE_PLOT_STEPS = 1000;
  static constexpr int MULTI_PLOT_STEPS = 100;

  /// Writes the step for the property's variable into *iteration (the
  /// steps stay there for later tables).  False, with nothing usable to
  /// sample, when the range is empty or not a number: a step that is not
  /// positive would never reach the end of the range.
  static bool defineIncrement(int property, EquationTypeEnums::EquationFitTypes type, double low,
                              double high, bool multiPlot, IterationOptions* iteration);
  /// "632.8 nm", "1000 nm"; "unknown wavelength" for -1.
  static FXString wavelengthNote(double nanometres);
  /// A temperature as a plot's note box gives it, in the label units of
  /// the output options: "20 C (68 F)".  Plain text whatever the symbols:
  /// the note box puts in the degree signs itself (Unicode signs or raised
  /// o's), so one given here would be drawn twice.
  static FXString noteTemperature(double kelvin, const OutputOptions::Formatting& formatting);
  /// " Onset of necking at 0.25" (one trailing zero dropped: 0.3).
  static FXString neckingNote(double strain);
  /// The single-temperature field after one turn of the mouse wheel: 10
  /// degrees (20 with Shift) of the user's unit up or down, kept 1 K inside
  /// the data set's range.
  static double wheelTemperature(double typed, bool forward, bool shift, int temperatureUnit,
                                 double lowK, double highK);
  /// Values of 5e9 and above stand for "not given".
  static bool isKnown(double value) { return value < UNKNOWN_VALUE; }

private:
  static constexpr double UNKNOWN_VALUE = 5e9;
};
