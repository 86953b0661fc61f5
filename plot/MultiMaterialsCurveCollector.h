// The curves of one property across a set of materials, without widgets:
// how many data sets each property has (the multi-plot dialog enables a
// property only with more than one), which property to select, and one
// sampled curve per orientation-level data set and per phase-level data set
// of a phase without orientations (Larson-Miller sets drawn elsewhere).
#pragma once

#include <vector>

#include "model/Material.h"
#include "plot/PlotData.h"

class MultiMaterialsCurveCollector {
public:
  static constexpr int NUM_PROPERTIES = 52;
  /// A data set is sampled at this many points at least (more when its
  /// segment bounds fall between them).
  static constexpr int SAMPLE_POINTS = 100;

  /// Data sets per property id over the materials; Larson-Miller
  /// orientations count too.
  static void countCurves(const std::vector<Material>& materials, int counts[NUM_PROPERTIES]);
  /// The property to select: the remembered one when it has more than one
  /// curve, else the highest id that has, else -1.
  static int selectProperty(const int counts[NUM_PROPERTIES], int remembered);

  struct Settings {
    bool unicode = false;
    bool articleTitles = true;
    bool quoteTitles = false;
    const int* unitIndices = nullptr;  ///< 54 slots as UnitsDefinitions::setAllUnits fills them
    const double* unitFactors = nullptr;  ///< display factor per property id (52)
  };
  /// One curve per sampled data set of the property, in material, phase and
  /// orientation order; equationType receives the type of the last one.
  static FXArray<PlotData> collect(const std::vector<Material>& materials, int property, const Settings& s,
                                   int& equationType);
  /// Samples a piecewise curve from its segment bounds (x[0..n]) and texts;
  /// false when nothing could be sampled.
  static bool sample(int property, int equationType, const FXArray<FXString>& equations,
                     const FXArray<double>& bounds, double unitFactor, FXArray<double>& x, FXArray<double>& y);
};
