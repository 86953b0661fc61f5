// The arithmetic of the temperature converter: a temperature typed in one
// of kelvin, Celsius, Fahrenheit and Rankine gives the other three.
#pragma once

#include "base/FoxCompat.h"
#include "base/TypedNumber.h"

class TemperatureConverter {
public:
  enum Scale { KELVIN = 0, CELSIUS = 1, FAHRENHEIT = 2, RANKINE = 3, NUM_SCALES = 4 };
  /// The temperatures a field takes: all four scales stay finite numbers.
  static constexpr TypedNumber::Range TYPED_RANGE = {-1e300, 1e300};

  /// The temperature in all four scales, indexed by Scale; false (values
  /// untouched) for a temperature below absolute zero, or one that is not
  /// a finite number in every scale.
  static bool convert(Scale from, double value, double values[NUM_SCALES]);
  /// A converted value as shown: one decimal, never "-0.0".
  static FXString formatValue(double value);
};
