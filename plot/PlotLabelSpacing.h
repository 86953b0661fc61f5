// Where tick labels go.  Along one axis: every k-th label, with the same k
// all along the axis, for the smallest k at which no two drawn labels run
// into each other (the ticks themselves are all drawn; only their labels
// thin out where the plot is too small or the labels too wide for them).
// Where the axes meet: the first X label moves down below the lowest Y
// label rather than either giving way.
#pragma once

#include <cstddef>
#include <vector>

class PlotLabelSpacing {
public:
  /// The pixels a label covers along its axis.
  struct Span {
    int low, high;
  };

  /// A label's box in pixels: left, top, width and height.
  struct Box {
    int x, y, width, height;
  };

  /// How far the lower label must move down to stand `gap` pixels below
  /// the upper one, where the two share columns and would otherwise meet;
  /// 0 when they stand apart.
  static int dropToClear(const Box& upper, const Box& lower, int gap);

  /// Whether two labels keep at least `gap` pixels between them.
  static bool apart(const Span& a, const Span& b, int gap);

  /// The smallest step k >= 1 at which the labels 0, k, 2k, ... (in axis
  /// order, either direction) are all apart; spans.size() when only one
  /// label fits, 1 for none.
  static size_t labelStep(const std::vector<Span>& spans, int gap);
};
