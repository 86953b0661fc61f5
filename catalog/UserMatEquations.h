// The equation texts of user materials and the conversion of values typed in
// the user's units (described by a short units text) into stored units.
//
// A units text starts, for temperature-dependent properties, with the word
// naming the temperature unit of x ("T_K", "T_C", "T_R", "T_F"); then come the
// display factors of the units the values were typed in: two (y, then x) for
// the magnetic curves 23, 31, 43 and 44, none for the properties without a
// unit, one for every other property.
#pragma once

#include "base/FoxCompat.h"

class UserMatEquations {
public:
  /// The stored text of a user-material segment from seven coefficients
  /// (index = power for the polynomial types).
  static FXString formatUserMat(const double coefficients[7], int equationType);
  /// For x-y pair segments (type 5) the last two terms of the text; other
  /// types unchanged.
  static FXString adjustUserMatPointDataEqn(int equationType, const FXString& equation);
  /// UnitsNamesEnums::TemperatureUnitTypes named by a units text (kelvin when
  /// it names none).
  static int getTemperatureUnitsIndex(const FXString& units);
  /// Unit indices matching user factors: y in the property's own family, x
  /// in the magnetic family of its independent variable (-1 otherwise).
  static void getPropertyIndex(int property, double xFactor, double yFactor, int* xUnitIndex,
                               int* yUnitIndex);
  /// Converts two user points into stored units and gives the straight line
  /// through them.  False, with a flat line through the first point, when
  /// both points have the same x.
  static bool getUserMatXYTableValues(int property, const FXString& units, double x1, double y1,
                                      double x2, double y2, double* slope, double* intercept,
                                      double* x1Out, double* x2Out, bool wantUnitIndexes,
                                      int* xUnitIndex, int* yUnitIndex);
  /// Converts one stored point into the units the text names.
  static void getUserMatSinglePointValue(int property, const FXString& units, double x, double y,
                                         double* xOut, double* yOut, bool wantUnitIndexes,
                                         int* xUnitIndex, int* yUnitIndex);

private:
  enum UnitsGroup { NO_UNIT, TWO_FACTORS, ONE_FACTOR };
  static UnitsGroup groupOf(int property);
  /// The units text with the temperature word replaced by a blank, x1 and
  /// x2 (when given) converted to kelvin; the text as it is for properties
  /// that do not depend on temperature.
  static FXString factorsText(int property, const FXString& units, double* x1, double* x2);
  /// Lowest usable factors: a read factor must lie above its limit.
  struct Limits {
    double y;
    double x;
    bool factorRequired;  ///< a one-factor text without a number is unusable
  };
  /// The y and x factors of a units text (1 when not given); both 1, and the
  /// unit indices -1, when the text holds an unusable factor.
  static void readFactors(int property, const FXString& factors, const Limits& limits,
                          double* yFactor, double* xFactor, bool wantUnitIndexes,
                          int* xUnitIndex, int* yUnitIndex);
};
