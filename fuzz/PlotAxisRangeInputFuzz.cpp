// Fuzz target of the axis range dialog's typed limits: any four texts, on
// axes in fixed or exponent notation or logarithmic, are either refused or
// give finite limits the axis can draw, each minimum below its maximum.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "plot/PlotAxisRangeInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using I = PlotAxisRangeInput;
  FuzzInput in(data, size);
  static const char* const FORMATS[3] = {"%.0lf", "%.3lf", "%.2lE"};
  I::Axis axes[2];
  const FXString shown[I::NUM_FIELDS] = {"300", "800", "1.0E-03", "6.0E-03"};
  for (int a = 0; a < 2; ++a) {
    const bool logarithmic = in.choice(2) == 1;
    axes[a] = I::axis(FORMATS[in.choice(3)], logarithmic, a == 0 ? 300 : 1e-3, a == 0 ? 800 : 6e-3);
  }
  // The rest is split at NUL bytes into the four field texts.
  const FXString rest = in.rest();
  FXString texts[I::NUM_FIELDS];
  int field = 0;
  for (int i = 0; i < rest.length() && field < I::NUM_FIELDS; ++i) {
    if (rest[i] == 0) ++field;
    else texts[field].append(rest[i]);
  }
  if (!I::refusal(texts, shown, axes).empty()) return 0;
  double values[I::NUM_FIELDS] = {300, 800, 1e-3, 6e-3};
  I::read(texts, values);
  for (int a = 0; a < 2; ++a) {
    const double low = values[2 * a], high = values[2 * a + 1];
    const TypedNumber::Range& r = axes[a].limits;
    FuzzInput::fault(!std::isfinite(low) || !std::isfinite(high) || !(low < high));
    FuzzInput::fault(low < r.lowest || high > r.highest || high - low < axes[a].smallestSpan);
  }
  return 0;
}
