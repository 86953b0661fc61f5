// Small curves for the plot tests.
#pragma once

#include <cmath>
#include <initializer_list>

#include "plot/PlotData.h"

namespace PlotTest {

inline FXArray<double> values(std::initializer_list<double> v) {
  FXArray<double> a;
  for (double x : v) a.append(x);
  return a;
}

inline PlotData curve(std::initializer_list<double> x, std::initializer_list<double> y, FXlong index = 0) {
  return PlotData(index, 0, 0, 0, -1, values(x), values(y));
}

inline FXArray<PlotData> curves(std::initializer_list<PlotData> list) {
  FXArray<PlotData> a;
  for (const PlotData& c : list) a.append(c);
  return a;
}

/// n points from x0 to x1, evenly in log10 when logSpaced.
inline FXArray<double> samplePoints(double x0, double x1, int n, bool logSpaced) {
  FXArray<double> x;
  for (int i = 0; i < n; ++i) {
    const double f = n > 1 ? (double)i / (n - 1) : 0;
    x.append(logSpaced ? x0 * std::pow(x1 / x0, f) : x0 + f * (x1 - x0));
  }
  return x;
}

}  // namespace PlotTest
