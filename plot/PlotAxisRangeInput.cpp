// Reading and checking the axis range dialog's fields.
#include "plot/PlotAxisRangeInput.h"

#include <algorithm>
#include <cmath>

#include "plot/PlotScales.h"

namespace {

// A single e of either case anywhere in the format counts, so "%.2lE" is exponent notation and
// "%.2lf" is not. Literal text with an e in it would count too.
bool exponentNotation(const FXString& format) { return format.find('e') >= 0 || format.find('E') >= 0; }

// The value a field stands for: its text, or when empty the text shown.
bool valueOf(const FXString& typed, const FXString& shownText, const PlotAxisRangeInput::Axis& axis, double* v) {
  // Trimming changes a string in place, so it is done on copies and the caller's texts stay as
  // typed.
  FXString t(typed);
  t.trim();
  if (t.empty()) t = FXString(shownText).trim();
  return TypedNumber::read(t, axis.limits, v) == TypedNumber::ACCEPTED;
}

}  // namespace

PlotAxisRangeInput::Axis PlotAxisRangeInput::axis(const FXString& labelFormat, bool logarithmic, double low,
                                                  double high) {
  if (logarithmic) return Axis{{SMALLEST_LOG_LIMIT, LARGEST_LIMIT}, 0.0};
  if (exponentNotation(labelFormat)) return Axis{{-LARGEST_LIMIT, LARGEST_LIMIT}, 0.0};
  double largest = LARGEST_FIXED_LIMIT;
  // Limits already on display widen the allowed range on both sides: showing -2e15 to 5e14 gives
  // -2e15 to 2e15. Values that are not finite or exceed LARGEST_LIMIT are passed over.
  for (double v : {low, high})
    if (std::isfinite(v) && std::fabs(v) <= LARGEST_LIMIT) largest = std::max(largest, std::fabs(v));
  return Axis{{-largest, largest}, SMALLEST_FIXED_SPAN};
}

FXString PlotAxisRangeInput::shown(const FXString& labelFormat, bool logarithmic, double value) {
  // Six significant digits without trailing zeros: 1000 shows as 1000 and 1e-7 as 1e-07.
  if (logarithmic) return FXString().format("%.6lg", value);
  return PlotScales::formatValue(labelFormat, value);
}

FXString PlotAxisRangeInput::refusal(const FXString texts[NUM_FIELDS], const FXString shownTexts[NUM_FIELDS],
                                     const Axis axes[2]) {
  static const char* const NAMES[2] = {"X", "Y"};
  for (int a = 0; a < 2; ++a) {
    const Axis& axis = axes[a];
    double low = 0, high = 0;
    // The texts lie in pairs, minimum then maximum, so axis 1 reads entries 2 and 3. If either
    // reading fails, low and high are not compared.
    const bool numbers = valueOf(texts[2 * a], shownTexts[2 * a], axis, &low) &&
                         valueOf(texts[2 * a + 1], shownTexts[2 * a + 1], axis, &high);
    if (numbers && low < high && high - low >= axis.smallestSpan) continue;
    FXString message = FXString().format("Check your min/max %s values.", NAMES[a]);
    // Reversed or equal limits, such as 5 to 3, get the first line alone. The allowed range is
    // added when a text was not accepted or the span is too small.
    if (!numbers || (low < high && high - low < axis.smallestSpan))
      message += FXString().format("\nThe %s axis can show limits from %g to %g", NAMES[a], axis.limits.lowest,
                                   axis.limits.highest) +
                 (axis.smallestSpan > 0 ? FXString().format(", at least %g apart.", axis.smallestSpan)
                                        : FXString("."));
    return message;
  }
  return FXString();
}

// No axis limits are applied here, so refusal has to have passed on the same texts beforehand. A
// text that does not parse leaves its value unchanged.
void PlotAxisRangeInput::read(const FXString texts[NUM_FIELDS], double values[NUM_FIELDS]) {
  for (int i = 0; i < NUM_FIELDS; ++i) {
    FXString t(texts[i]);
    t.trim();
    double v = 0;
    if (!t.empty() && TypedNumber::parse(t, &v)) values[i] = v;
  }
}
