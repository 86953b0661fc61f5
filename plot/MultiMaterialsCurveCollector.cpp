// Counting, selecting and sampling the curves of a multi-material plot.
#include "plot/MultiMaterialsCurveCollector.h"

#include <algorithm>

#include "catalog/OutputOptions.h"
#include "model/DataSetOrder.h"
#include "numeric/GetNumericData.h"

namespace {
// The equations and bounds of one data set, from a phase or an orientation.
template <class Level>
void gather(const Level& level, FXArray<FXString>& equations, FXArray<double>& bounds) {
  // The second loop runs one step further, since n equations have n + 1 bounds: 2 equations append
  // 3 temperatures. With n = 0 a lone bound is appended, and getDataForPlot then turns the set
  // down.
  const int n = level.getNumEquation();
  for (int i = 0; i < n; ++i) equations.append(level.getEquation(i));
  for (int i = 0; i <= n; ++i) bounds.append(level.getTemperature(i));
}

// Serves a phase and an orientation alike, as both answer the same calls; the material supplies
// the fallback composition and the values getNote takes.
template <class Level>
MultiMaterialsCurveCollector::CurveTexts texts(const Material& m, const Level& level, bool titles, bool quoteTitles,
                                               UserLabels::Encoding encoding) {
  MultiMaterialsCurveCollector::CurveTexts t;
  t.composition = level.getComposition();
  if (t.composition.empty()) t.composition = m.getComposition();
  t.note = level.getNote(m.getTg(), m.getTmp(), m.getTsol(), m.getTliq(), m.getTbp(), m.getMaterialNote());
  // The separator goes in only after a non-empty note: "cast" with identifier "12" gives "cast,
  // 12", an empty note gives just "12".
  if (!t.note.empty()) t.note += ", ";
  t.note += level.getDatasetUniqueIdentifierStr();
  t.reference = level.getReference(titles, quoteTitles, encoding);
  return t;
}
}  // namespace

MultiMaterialsCurveCollector::CurveTexts MultiMaterialsCurveCollector::textsOf(const Material& m,
                                                                               const DataSetOrder::Level& level,
                                                                               bool titles, bool quoteTitles,
                                                                               UserLabels::Encoding encoding) {
  // A set orientationNode marks the data set of an orientation and wins; phaseNode supplies the
  // texts only without one.
  if (level.orientationNode) return texts(m, *level.orientationNode, titles, quoteTitles, encoding);
  return texts(m, *level.phaseNode, titles, quoteTitles, encoding);
}

// Each material is walked once per property, so 3 materials make 156 walks. Sets that collect
// later leaves out are counted too, so a count can be higher than the number of curves drawn.
void MultiMaterialsCurveCollector::countCurves(const FXArray<Material>& materials, int counts[NUM_PROPERTIES]) {
  for (int p = 0; p < NUM_PROPERTIES; ++p) counts[p] = 0;
  for (FXint mi = 0; mi < materials.no(); ++mi)
    for (int p = 0; p < NUM_PROPERTIES; ++p)
      DataSetOrder::walk(materials[mi], p, [&](const DataSetOrder::Level&) {
        ++counts[p];
        return true;
      });
}

int MultiMaterialsCurveCollector::selectProperty(const int counts[NUM_PROPERTIES], int remembered) {
  // The range test comes before the index, since remembered may be -1. With counts of 3 for id 8,
  // 2 for id 16 and 1 for id 5, a remembered 8 is kept, while a remembered 5 fails and the
  // downward loop returns 16 if no higher id has more than one.
  if (remembered >= 0 && remembered < NUM_PROPERTIES && counts[remembered] > 1) return remembered;
  for (int p = NUM_PROPERTIES - 1; p >= 0; --p)
    if (counts[p] > 1) return p;
  return -1;
}

bool MultiMaterialsCurveCollector::getDataForPlot(const IterationOptions& iteration,
                                                  const MaterialDataFormOptions& dataForm,
                                                  const FXArray<FXString>& equations, const FXArray<double>& bounds,
                                                  EquationTypeEnums::EquationFitTypes equationType, bool singlePoint,
                                                  FXArray<double>& x, FXArray<double>& y) {
  x.clear();
  y.clear();
  // Surplus equations are cut off at MAX_EQUATIONS and the bounds are tested against the reduced
  // n: n = 3 needs at least 4 bounds, and further ones are not an error.
  const int n = std::min((int)equations.no(), GetNumericData::MAX_EQUATIONS);
  // The engine reads n texts and n + 1 bounds; a set short of them has no curve.
  if (equationType == EquationTypeEnums::LMP || n < 1 || bounds.no() < n + 1) return false;
  // Cleared so that a range of fewer than 100 steps is still drawn smoothly
  // with 100 points.
  IterationOptions sampling(iteration);
  sampling.makingPlotData = false;
  GetNumericData data(OutputOptions(), sampling, dataForm, equations.data(), bounds.data(), SAMPLING_TEMPERATURE_K,
                      n, equationType, true, false, SAMPLING_TEMPERATURE_K, singlePoint, FXString(), false, false,
                      SAMPLING_POISSONS_RATIO, false);
  data.getResults(&x, &y);
  return x.no() > 0;
}

FXArray<PlotData> MultiMaterialsCurveCollector::collect(const FXArray<Material>& materials,
                                                        const IterationOptions& iteration,
                                                        const MaterialDataFormOptions& dataForm, bool unicode,
                                                        int& equationType) {
  FXArray<PlotData> curves;
  // Set before the range test, so the caller reads 0 rather than an old value when no data set
  // qualifies.
  equationType = 0;
  const int property = dataForm.iMaterialProperty;
  if (property < 0 || property >= NUM_PROPERTIES) return curves;
  // The selection walks a copy, so the caller's remembered phase and
  // orientation stay as they were.
  MaterialDataFormOptions form(dataForm);
  const UserLabels::Encoding encoding = unicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  for (FXint mi = 0; mi < materials.no(); ++mi) {
    const Material& m = materials[mi];
    DataSetOrder::walk(m, property, [&](const DataSetOrder::Level& level) {
      const Phase* phase = level.phaseNode;
      const Orientation* orientation = level.orientationNode;
      const EquationTypeEnums::EquationFitTypes type =
          orientation ? orientation->getEquationType() : phase->getEquationType();
      // Larson-Miller sets leave before anything is recorded, so they do not set equationType. The
      // callback returns true here as well, so that one skipped set does not end the walk.
      if (type == EquationTypeEnums::LMP) return true;
      // getDataForPlot passes form on to the engine, so its phase and orientation must match this
      // level before the call.
      form.iPhaseToGetDataFor = level.phase;
      form.iOrientationToGetDataFor = level.orientation;
      FXArray<FXString> equations;
      FXArray<double> bounds;
      if (orientation) gather(*orientation, equations, bounds);
      else gather(*phase, equations, bounds);
      const bool singlePoint = orientation ? orientation->isSinglePointData() : phase->isSinglePointData();
      const CurveTexts t = textsOf(m, level, form.includeArticleTitleInReference,
                                   form.enquoteArticleTitleInReference, encoding);
      equationType = type;
      FXArray<double> x, y;
      if (!getDataForPlot(iteration, form, equations, bounds, type, singlePoint, x, y)) return true;
      // Before the append, curves.no() is the position the new curve will have, so skipped sets
      // leave no gap: if the second of three sets gives no point, the other two get 0 and 1.
      curves.append(PlotData(curves.no(), m.getUniqueID(), m.getListBoxIndex(), level.phase, level.orientation, x,
                             y, m.getDisplayName(), m.getFullNamePlainText(), phase->getName(),
                             orientation ? orientation->getName() : FXString(), t.reference, t.composition, t.note));
      return true;
    });
  }
  return curves;
}
