/*
 * Turns two typed texts into kelvin and hours by the same steps: trim a copy, let TypedNumber
 * judge it, refuse a value that is too high, then refuse one that is unaccepted or not above zero.
 * A refusal fills the message and leaves the result untouched.
 */
#include "datasheet/LarsonMillerInputs.h"

#include <cmath>

#include "catalog/TempConversion.h"

bool LarsonMillerInputs::readTemperature(const FXString& text, int unit, char letter, double* kelvin,
                                         FXString* refusal) {
  double typed = 0;
  const TypedNumber::Verdict verdict = TypedNumber::read(FXString(text).trim(), TYPED, &typed);
  if (verdict == TypedNumber::TOO_HIGH) {
    refusal->format("Check your temperature, it is too high: it must be at most %g %c. (1)", TYPED.highest, letter);
    return false;
  }
  const double k = TempConversion::getTempK(unit, typed);
  // Absolute zero itself is refused, and the negated comparison turns away NaN too. The limit is
  // shown in the typed unit, so 0 K prints as -273 for C.
  if (verdict != TypedNumber::ACCEPTED || !(k > 0.0)) {
    refusal->format("Check your temperature, it must be greater than %.0lf %c. (1)",
                    TempConversion::getUserTemp(unit, 0.0), letter);
    return false;
  }
  *kelvin = k;
  return true;
}

bool LarsonMillerInputs::readTime(const FXString& text, double* hours, FXString* refusal) {
  double h = 0;
  const TypedNumber::Verdict verdict = TypedNumber::read(FXString(text).trim(), TYPED, &h);
  if (verdict == TypedNumber::TOO_HIGH) {
    refusal->format("Check your time, it is too high: it must be at most %g h. (2)", TYPED.highest);
    return false;
  }
  if (verdict != TypedNumber::ACCEPTED || !(h > 0.0)) {
    *refusal = "Check your time, it must be greater than 0. (2)";
    return false;
  }
  *hours = h;
  return true;
}
