// Reading and checking the axis range dialog's fields.
#include "plot/PlotAxisRangeInput.h"

#include <cmath>

double PlotAxisRangeInput::checkedValue(const FXString& text) {
  FXString t(text);
  return FoxCompat::toDouble(t.trim());
}

namespace {
// "nan" and "inf" read as numbers but give no axis: they are refused like
// a minimum above its maximum.
bool isRange(double low, double high) { return std::isfinite(low) && std::isfinite(high) && low < high; }
}  // namespace

FXString PlotAxisRangeInput::refusal(const FXString texts[NUM_FIELDS]) {
  if (!isRange(checkedValue(texts[MIN_X]), checkedValue(texts[MAX_X]))) return "Check your min/max X values.";
  if (!isRange(checkedValue(texts[MIN_Y]), checkedValue(texts[MAX_Y]))) return "Check your min/max Y values.";
  return FXString();
}

void PlotAxisRangeInput::read(const FXString texts[NUM_FIELDS], double values[NUM_FIELDS]) {
  for (int i = 0; i < NUM_FIELDS; ++i) {
    FXString t(texts[i]);
    t.trim();
    if (!t.empty()) values[i] = FoxCompat::toDouble(t);
  }
}
