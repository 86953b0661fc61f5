/*
 * Turns the text of a temperature field into kelvin, a verdict or a stepped value. The reading
 * functions share one number parser, so they agree on what counts as a number. Nothing is kept
 * between calls: the caller passes the verdict from read on to refusal, with the same unit and
 * range if the message is to match the test.
 */
#include "datasheet/SingleTemperatureInput.h"

#include <cmath>

#include "base/TypedNumber.h"
#include "catalog/TempConversion.h"
#include "datasheet/PlotSampling.h"

namespace {
// A typed end of the data's range passes however it was rounded.
constexpr double RANGE_TOLERANCE_K = 1e-9;

bool number(const FXString& text, double* value) { return TypedNumber::parse(FXString(text).trim(), value); }
}  // namespace

SingleTemperatureInput::Verdict SingleTemperatureInput::read(const FXString& text, int unit, double lowK,
                                                             double highK, double* kelvin) {
  // Tested before parsing, so that blanks get their own message instead of NOT_A_NUMBER.
  if (FXString(text).trim().empty()) return EMPTY;
  double typed = 0.0;
  if (!number(text, &typed)) return NOT_A_NUMBER;
  const double k = TempConversion::getTempK(unit, typed);
  // The negated form also refuses NaN. *kelvin is written only after this test, so a refusal
  // leaves the caller's value alone.
  if (!(k >= lowK - RANGE_TOLERANCE_K && k <= highK + RANGE_TOLERANCE_K)) return OUT_OF_RANGE;
  *kelvin = k;
  return ACCEPTED;
}

FXString SingleTemperatureInput::refusal(Verdict verdict, int unit, double lowK, double highK,
                                         const FXString& unitLabel) {
  FXString message;
  switch (verdict) {
    case EMPTY: return "You must enter a temperature.";
    case NOT_A_NUMBER: return "The desired temperature must be a number.";
    case OUT_OF_RANGE:
      return message.format("The desired temperature is out of range (%.1lf %s to %.1lf %s)",
                            TempConversion::getUserTemp(unit, lowK), unitLabel.text(),
                            TempConversion::getUserTemp(unit, highK), unitLabel.text());
    // ACCEPTED lands here and gives an empty message.
    default: return message;
  }
}

double SingleTemperatureInput::kelvin(const FXString& text, int unit) {
  double typed = 0.0;
  return number(text, &typed) ? TempConversion::getTempK(unit, typed) : NAN;
}

double SingleTemperatureInput::wheel(const FXString& text, bool forward, bool shift, int unit, double lowK,
                                     double highK) {
  double typed = 0.0;
  // A step either way leaves minus infinity unchanged, so wheelTemperature takes its lower branch
  // and returns lowK + 1 K in the user's unit.
  if (!number(text, &typed)) typed = -INFINITY;  // below the data: their lowest then
  return PlotSampling::wheelTemperature(typed, forward, shift, unit, lowK, highK);
}
