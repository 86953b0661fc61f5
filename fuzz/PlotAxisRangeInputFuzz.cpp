// Fuzz target of the axis range dialog's typed limits: any four texts are
// either refused or give finite limits with each minimum below its maximum.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "plot/PlotAxisRangeInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input is split at NUL bytes into the four field texts.
  FXString texts[PlotAxisRangeInput::NUM_FIELDS];
  int field = 0;
  for (size_t i = 0; i < size && field < PlotAxisRangeInput::NUM_FIELDS; ++i) {
    if (data[i] == 0) ++field;
    else texts[field].append((FXchar)data[i]);
  }
  double values[PlotAxisRangeInput::NUM_FIELDS] = {0, 1, 0, 1};
  PlotAxisRangeInput::read(texts, values);
  if (!PlotAxisRangeInput::refusal(texts).empty()) return 0;
  for (int i = 0; i < PlotAxisRangeInput::NUM_FIELDS; i += 2) {
    const double low = PlotAxisRangeInput::checkedValue(texts[i]), high = PlotAxisRangeInput::checkedValue(texts[i + 1]);
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high)) std::abort();
  }
  return 0;
}
