// Counting, selecting and sampling the curves of a multi-material plot.
#include "plot/MultiMaterialsCurveCollector.h"

#include <algorithm>

#include "catalog/OutputOptions.h"
#include "numeric/GetNumericData.h"

namespace {
// The equations and bounds of one data set, from a phase or an orientation.
template <class Level>
void gather(const Level* level, FXArray<FXString>& equations, FXArray<double>& bounds) {
  const int n = level->getNumEquation();
  for (int i = 0; i < n; ++i) equations.append(level->getEquation(i));
  for (int i = 0; i <= n; ++i) bounds.append(level->getTemperature(i));
}

template <class Level>
FXString noteOf(const Material& m, const Level* level) {
  FXString note = level->getNote(m.getTg(), m.getTmp(), m.getTsol(), m.getTliq(), m.getTbp(), m.getMaterialNote());
  if (!note.empty()) note += ", ";
  return note + level->getDatasetUniqueIdentifierStr();
}

bool hasOrientation(const Phase* phase) {
  for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o)
    if (phase->getOrientation(o)) return true;
  return false;
}
}  // namespace

void MultiMaterialsCurveCollector::countCurves(const FXArray<Material>& materials, int counts[NUM_PROPERTIES]) {
  for (int p = 0; p < NUM_PROPERTIES; ++p) counts[p] = 0;
  for (FXint mi = 0; mi < materials.no(); ++mi)
    for (int p = 0; p < NUM_PROPERTIES; ++p) {
      const Material& m = materials[mi];
      if (!m.getAvailableProperty(p)) continue;
      const Property* property = m.getProperty(p);
      for (int ph = 0; ph < Property::MAX_PHASES; ++ph) {
        const Phase* phase = property->getPhase(ph);
        if (!phase) continue;
        int orientations = 0;
        for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o) orientations += phase->getOrientation(o) != nullptr;
        counts[p] += orientations > 0 ? orientations : 1;
      }
    }
}

int MultiMaterialsCurveCollector::selectProperty(const int counts[NUM_PROPERTIES], int remembered) {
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
  equationType = 0;
  const int property = dataForm.iMaterialProperty;
  if (property < 0 || property >= NUM_PROPERTIES) return curves;
  // The selection walks a copy, so the caller's remembered phase and
  // orientation stay as they were.
  MaterialDataFormOptions form(dataForm);
  const UserLabels::Encoding encoding = unicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  for (FXint mi = 0; mi < materials.no(); ++mi) {
    const Material& m = materials[mi];
    if (!m.getAvailableProperty(property)) continue;
    const Property* prop = m.getProperty(property);
    for (int ph = 0; ph < Property::MAX_PHASES; ++ph) {
      const Phase* phase = prop->getPhase(ph);
      if (!phase) continue;
      form.iPhaseToGetDataFor = ph;
      form.iOrientationToGetDataFor = -1;
      // The phase's own data set counts only when it has no orientation.
      const bool orientations = hasOrientation(phase);
      const int first = orientations ? 0 : -1, end = orientations ? Phase::MAX_ORIENTATIONS : 0;
      for (int o = first; o < end; ++o) {
        const Orientation* orientation = o >= 0 ? phase->getOrientation(o) : nullptr;
        if (o >= 0 && !orientation) continue;
        const EquationTypeEnums::EquationFitTypes type =
            orientation ? orientation->getEquationType() : phase->getEquationType();
        if (type == EquationTypeEnums::LMP) continue;
        form.iOrientationToGetDataFor = o;
        FXArray<FXString> equations;
        FXArray<double> bounds;
        FXString composition, note, reference, orientationName;
        bool singlePoint;
        if (orientation) {
          gather(orientation, equations, bounds);
          composition = orientation->getComposition();
          note = noteOf(m, orientation);
          reference = orientation->getReference(form.includeArticleTitleInReference,
                                                form.enquoteArticleTitleInReference, encoding);
          orientationName = orientation->getName();
          singlePoint = orientation->isSinglePointData();
        } else {
          gather(phase, equations, bounds);
          composition = phase->getComposition();
          note = noteOf(m, phase);
          reference = phase->getReference(form.includeArticleTitleInReference, form.enquoteArticleTitleInReference,
                                          encoding);
          singlePoint = phase->isSinglePointData();
        }
        if (composition.empty()) composition = m.getComposition();
        equationType = type;
        FXArray<double> x, y;
        if (!getDataForPlot(iteration, form, equations, bounds, type, singlePoint, x, y)) continue;
        curves.append(PlotData(curves.no(), m.getUniqueID(), m.getListBoxIndex(), ph, o, x, y, m.getDisplayName(),
                               m.getFullNamePlainText(), phase->getName(), orientationName, reference, composition,
                               note));
      }
    }
  }
  return curves;
}
