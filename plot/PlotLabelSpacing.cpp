#include "plot/PlotLabelSpacing.h"

#include <algorithm>

namespace {

bool shareColumns(const PlotLabelSpacing::Box& a, const PlotLabelSpacing::Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.width > 0 && b.width > 0;
}

}  // namespace

bool PlotLabelSpacing::apart(const Span& a, const Span& b, int gap) {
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

std::vector<size_t> PlotLabelSpacing::keptLabels(const std::vector<Span>& spans, int gap) {
  std::vector<size_t> kept;
  if (spans.empty()) return kept;
  const size_t last = spans.size() - 1, k = labelStep(spans, gap);
  kept.push_back(0);
  for (size_t i = k; i < last; i += k) kept.push_back(i);
  while (kept.size() > 1 && !apart(spans[kept.back()], spans[last], gap)) kept.pop_back();
  if (last > 0) kept.push_back(last);
  return kept;
}

size_t PlotLabelSpacing::linesNeeded(const std::vector<Span>& spans, int gap) {
  for (size_t n = 1; n < spans.size(); ++n) {
    bool fits = true;
    for (size_t i = n; i < spans.size() && fits; ++i) fits = apart(spans[i - n], spans[i], gap);
    if (fits) return n;
  }
  return spans.empty() ? 1 : spans.size();
}

int PlotLabelSpacing::roomBelow(const Box& box, const std::vector<Box>& obstacles, int limit, int gap) {
  int room = limit - (box.y + box.height);
  for (const Box& o : obstacles)
    if (shareColumns(box, o) && o.y + o.height > box.y) room = std::min(room, o.y - gap - (box.y + box.height));
  return std::max(room, 0);
}

int PlotLabelSpacing::roomAbove(const Box& box, const std::vector<Box>& obstacles, int limit, int gap) {
  int room = box.y - limit;
  for (const Box& o : obstacles)
    if (shareColumns(box, o) && o.y < box.y + box.height) room = std::min(room, box.y - gap - (o.y + o.height));
  return std::max(room, 0);
}

PlotLabelSpacing::Moves PlotLabelSpacing::spread(const Span& earlier, const Span& later, int roomBack, int roomOn,
                                                 int gap) {
  const int needed = std::max(earlier.high + gap - later.low, 0);
  Moves m{std::min(needed / 2, roomBack), std::min(needed - needed / 2, roomOn)};
  // What one side cannot take, the other takes as its room allows.
  const int left = needed - m.back - m.on;
  m.back += std::min(left, roomBack - m.back);
  m.on += std::min(needed - m.back - m.on, roomOn - m.on);
  return m;
}

int PlotLabelSpacing::dropToClear(const Box& upper, const Box& lower, int gap) {
  if (!shareColumns(upper, lower)) return 0;
  return std::max(upper.y + upper.height + gap - lower.y, 0);
}
