// Least-squares fit of a piecewise polynomial to points, with the segments
// joined continuously (value, and optionally slope) at inner breakpoints.
#pragma once

#include <string>
#include <vector>

class PiecewiseFit {
public:
  struct Point {
    double x, y, weight;
  };

  /// Fits one polynomial of degrees[k] on [breaks[k], breaks[k+1]] per
  /// segment.  A point on an inner breakpoint counts in both neighbours.
  /// joinValue / joinSlope add equality constraints at inner breakpoints.
  /// Returns false with `error` when a segment has too few points.
  static bool fit(const std::vector<Point>& points, const std::vector<double>& breaks,
                  const std::vector<int>& degrees, bool joinValue, bool joinSlope,
                  std::vector<std::vector<double>>& coefficients, std::string& error);
};
