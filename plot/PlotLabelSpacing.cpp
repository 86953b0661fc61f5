/*
 * Measures the pixel gaps between tick labels, to thin them out along an axis or push one down
 * clear of another.
 */
#include "plot/PlotLabelSpacing.h"

#include <algorithm>

bool PlotLabelSpacing::apart(const Span& a, const Span& b, int gap) {
  // Spans 0..10 and 14..20 give 14 - 10 = 4, in either order; overlapping spans give a negative
  // gap.
  return std::max(a.low, b.low) - std::min(a.high, b.high) >= gap;
}

size_t PlotLabelSpacing::labelStep(const std::vector<Span>& spans, int gap) {
  for (size_t k = 1; k < spans.size(); ++k) {
    bool fits = true;
    for (size_t i = k; i < spans.size() && fits; i += k) fits = apart(spans[i - k], spans[i], gap);
    if (fits) return k;
  }
  return spans.empty() ? 1 : spans.size();
}

int PlotLabelSpacing::dropToClear(const Box& upper, const Box& lower, int gap) {
  const bool sharedColumns = upper.x < lower.x + lower.width && lower.x < upper.x + upper.width;
  if (!sharedColumns || upper.width <= 0 || lower.width <= 0) return 0;
  return std::max(upper.y + upper.height + gap - lower.y, 0);
}
