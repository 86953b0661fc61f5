// The curves of one property across a set of materials, without widgets:
// how many data sets each property has (the multi-plot dialog enables a
// property only with more than one), which property to select, and one
// curve per data set in the order of DataSetOrder (Larson-Miller sets drawn
// elsewhere), sampled by the numeric engine with the user's iteration
// settings.
#pragma once

#include "catalog/UserLabels.h"
#include "model/DataSetOrder.h"
#include "model/Material.h"
#include "numeric/IterationOptions.h"
#include "numeric/MaterialDataFormOptions.h"
#include "plot/PlotData.h"

class MultiMaterialsCurveCollector {
public:
  static constexpr int NUM_PROPERTIES = 52;
  /// The temperature both temperature arguments of the sampling get (K).
  static constexpr double SAMPLING_TEMPERATURE_K = 293.0;
  static constexpr double SAMPLING_POISSONS_RATIO = 0.33;

  /// Data sets per property id over the materials; Larson-Miller
  /// orientations count too.
  static void countCurves(const FXArray<Material>& materials, int counts[NUM_PROPERTIES]);
  /// The property to select: the remembered one when it has more than one
  /// curve, else the highest id that has, else -1.
  static int selectProperty(const int counts[NUM_PROPERTIES], int remembered);

  /// One curve per data set of dataForm.iMaterialProperty that samples to at
  /// least one point, in material, phase and orientation order;
  /// equationType receives the type of the last data set collected.  The
  /// caller's records are not changed.
  static FXArray<PlotData> collect(const FXArray<Material>& materials, const IterationOptions& iteration,
                                   const MaterialDataFormOptions& dataForm, bool unicode, int& equationType);
  /// The texts a curve takes from the data set of a level: the tested
  /// composition (else the material's), the display note followed by ", "
  /// and the set's identifier, and the reference as shown.
  struct CurveTexts {
    FXString composition, note, reference;
  };
  static CurveTexts textsOf(const Material& m, const DataSetOrder::Level& level, bool titles, bool quoteTitles,
                            UserLabels::Encoding encoding);
  /// Samples one data set (equations.no() segments, their bounds) in the
  /// display units; false, with both arrays empty, for a Larson-Miller set
  /// and for one that gives no point.
  static bool getDataForPlot(const IterationOptions& iteration, const MaterialDataFormOptions& dataForm,
                             const FXArray<FXString>& equations, const FXArray<double>& bounds,
                             EquationTypeEnums::EquationFitTypes equationType, bool singlePoint,
                             FXArray<double>& x, FXArray<double>& y);
};
