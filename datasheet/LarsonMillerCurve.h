// A stress curve stored as a Larson-Miller master curve: the stress as a
// piecewise equation of LMP = T (C + log10 t) / 1000, T in kelvin, t in
// hours, C the data set's constant.  Gives the stress for a temperature and
// a time, and the tables of stress over time (temperature given) or over
// temperature (time given) that the Larson-Miller form shows and plots.
#pragma once

#include <vector>

#include "catalog/FormattedEquation.h"
#include "base/FoxCompat.h"

class LarsonMillerCurve {
public:
  static constexpr int MAX_ZONES = 20;
  /// Samples of the LMP range in a table.
  static constexpr int NUM_SAMPLES = 2000;
  /// The last sample stays this far below the top bound.
  static constexpr double TOP_MARGIN = 1e-6;
  /// Times of one minute and less give no row.
  static constexpr double SHORTEST_TIME_H = 1.0 / 60.0;

  /// What a table is swept over.
  enum Mode { BOTH_OR_NONE = 0, TEMPERATURE_GIVEN = 1, TIME_GIVEN = 2 };

  struct Row {
    double x;       ///< time in hours (TEMPERATURE_GIVEN) or temperature (TIME_GIVEN)
    double stress;  ///< in the display unit of the property
  };

  /// Where a single point lies against the curve.
  enum Placement { ON_CURVE = 0, BELOW_CURVE = -1, ABOVE_CURVE = 1, NOT_COMPUTABLE = 2 };

  /// n zones (cut to 1..MAX_ZONES), n + 1 bounds (LMP values); every zone's
  /// equation is prepared for the property in the display unit.
  LarsonMillerCurve(const double* bounds, const FXString* equations, int n, double constant,
                    int property, int outputFormat, bool equationFlag, double valueFactor,
                    double xNorm);

  int numZones() const { return zones; }
  double lowestLMP() const { return bound[0]; }
  double highestLMP() const { return bound[zones]; }

  /// The parameter of a temperature (K) and a time (h); false when either
  /// is not a positive finite number.
  /// Whether a data set's Larson-Miller record is fit for the form: C from
  /// 2 to 62 and temperatures 0 < lowest <= highest <= 3200 K.  The
  /// material with unique ID 790 is accepted as it is.
  static bool plausibleRecord(long materialUniqueID, double constant, int lowestK, int highestK);
  static bool parameter(double temperatureK, double timeH, double constant, double* lmp);
  /// The time (h) at which a temperature reaches the parameter; false when
  /// it overflows or the temperature is not positive.
  static bool timeFor(double lmp, double temperatureK, double constant, double* timeH);
  /// The temperature (K) at which a time reaches the parameter; false when
  /// C + log10 t is not positive.
  static bool temperatureFor(double lmp, double timeH, double constant, double* temperatureK);

  /// First zone k with b[k] <= lmp <= b[k+1]; -1 when outside the curve.
  int zoneOf(double lmp) const;
  /// Stress of the curve at a parameter; false outside the curve.
  bool stressAt(double lmp, double* stress) const;
  /// The stress of one temperature and time.  A parameter too large for a
  /// double (T = 1e308 C) lies above the curve, one too far below zero
  /// below it; NOT_COMPUTABLE only when T or t is not a positive number.
  Placement stressFor(double temperatureK, double timeH, double* lmp, double* stress) const;
  /// What the form says of a point off the curve; empty on it.
  static FXString placementMessage(Placement placement);

  /// The rows of a sweep over the LMP range: stress over time for a given
  /// temperature (K), or over temperature for a given time (h), temperatures
  /// in `temperatureUnit` (UnitsNamesEnums::TemperatureUnitTypes).
  /// *samplesOnCurve, when asked, counts the samples that fell into a zone
  /// (a sample there gives no row when its time is a minute or less, or
  /// when C + log10 t is not above 0).
  std::vector<Row> sweep(Mode mode, double input, int temperatureUnit,
                         int* samplesOnCurve = nullptr) const;

  /// The table text of the rows: "%.6le", separator, "%.6le" per row, x
  /// first unless valueFirst, lines joined by "\n"; every "." a "," when
  /// decimalComma.
  static FXString formatRows(const std::vector<Row>& rows, const FXString& separator,
                             bool valueFirst, bool decimalComma);

private:
  int zones;
  double constant;
  double bound[MAX_ZONES + 1];
  FormattedEquation eqn[MAX_ZONES];
};
