// Which tick labels of an axis are drawn: every k-th one, with the same k
// all along the axis, for the smallest k at which no two drawn labels run
// into each other.  The ticks themselves are all drawn; only their labels
// thin out where the plot is too small or the labels too wide for them.
#pragma once

#include <cstddef>
#include <vector>

class PlotLabelSpacing {
public:
  /// The pixels a label covers along its axis.
  struct Span {
    int low, high;
  };

  /// Whether two labels keep at least `gap` pixels between them.
  static bool apart(const Span& a, const Span& b, int gap);

  /// The smallest step k >= 1 at which the labels 0, k, 2k, ... (in axis
  /// order, either direction) are all apart; spans.size() when only one
  /// label fits, 1 for none.
  static size_t labelStep(const std::vector<Span>& spans, int gap);
};
