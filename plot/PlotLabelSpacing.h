// Where tick labels go.  Along one axis: every k-th label, with the same k
// all along the axis, for the smallest k at which no two drawn labels run
// into each other (the ticks themselves are all drawn; only their labels
// thin out where the plot is too small or the labels too wide for them),
// and always the first and the last.  Where the labels crowd, they may be
// dealt over lines (columns beside the Y axis, rows under the X axis)
// instead, or the end labels moved apart into the room around them.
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

  /// The labels an axis keeps where not all fit: 0, k, 2k, ... for the
  /// labelStep k, and the last, before which a label of that run gives way
  /// while it runs into the last.  The first and the last are kept even
  /// where they run into each other (see spread).
  static std::vector<size_t> keptLabels(const std::vector<Span>& spans, int gap);

  /// The fewest lines over which the labels, dealt in turn (label i to
  /// line i mod n), stand apart from the others of their line; 1 when all
  /// stand apart on one.
  static size_t linesNeeded(const std::vector<Span>& spans, int gap);

  /// How far a box can move down before it passes `limit` (a bottom edge)
  /// or comes within `gap` of an obstacle in its columns that is not wholly
  /// above it; 0 when it cannot move.
  static int roomBelow(const Box& box, const std::vector<Box>& obstacles, int limit, int gap);
  /// The same upwards, to a top edge `limit`.
  static int roomAbove(const Box& box, const std::vector<Box>& obstacles, int limit, int gap);
  /// The box with its axes swapped: the rules above, sideways.
  static Box across(const Box& b) { return {b.y, b.x, b.height, b.width}; }

  /// How far two labels that run into each other move apart along their
  /// axis: the earlier one (lower pixels) back, the later one on, each half
  /// the way where its room allows and the rest taken by the other; as far
  /// as the rooms go when they cannot get `gap` apart.
  struct Moves {
    int back, on;
  };
  static Moves spread(const Span& earlier, const Span& later, int roomBack, int roomOn, int gap);
};
