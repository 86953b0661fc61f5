// Conversions of the temperature converter, refusing temperatures below absolute zero.
#include "dialogs/TemperatureConverter.h"

#include <cmath>

#include "catalog/TempConversion.h"

// Converts step by step, each result feeding the next, from the scale typed in to the other three.
// The results stay in locals until the checks have passed, and only then reach the caller's array.
bool TemperatureConverter::convert(Scale from, double value, double values[NUM_SCALES]) {
  double k = 0, c = 0, f = 0, r = 0;
  switch (from) {
    case KELVIN:
      if (value < 0) return false;
      k = value;
      c = TempConversion::convertKtoC(k);
      f = TempConversion::convertCtoF(c);
      r = TempConversion::convertFtoR(f);
      break;
    case CELSIUS:
      if (value < -TempConversion::KELVIN_AT_ZERO_CELSIUS) return false;
      c = value;
      k = TempConversion::convertCtoK(c);
      f = TempConversion::convertCtoF(c);
      r = TempConversion::convertFtoR(f);
      break;
    case FAHRENHEIT:
      if (value < -TempConversion::RANKINE_AT_ZERO_FAHRENHEIT) return false;
      f = value;
      r = TempConversion::convertFtoR(f);
      c = TempConversion::convertFtoC(f);
      k = TempConversion::convertCtoK(c);
      break;
    case RANKINE:
      if (value < 0) return false;
      r = value;
      f = TempConversion::convertRtoF(r);
      c = TempConversion::convertFtoC(f);
      k = TempConversion::convertCtoK(c);
      break;
    default: return false;
  }
  // Catches NaN, which compares false in the tests above, and overflow in a single scale: 1e308
  // Celsius is finite but its Fahrenheit value is not.
  if (!std::isfinite(k) || !std::isfinite(c) || !std::isfinite(f) || !std::isfinite(r)) return false;
  values[KELVIN] = k;
  values[CELSIUS] = c;
  values[FAHRENHEIT] = f;
  values[RANKINE] = r;
  return true;
}

FXString TemperatureConverter::formatValue(double value) {
  FXString text;
  // Rounds before the sign is looked at: -0.04 prints as "-0.0" and loses its sign below, while
  // -0.06 prints as "-0.1" and keeps it.
  text.format("%.1lf", value);
  // A result a rounding error below zero, as 0 R from absolute zero, would
  // otherwise show a sign that means nothing.
  if (text == "-0.0") text = "0.0";
  return text;
}
