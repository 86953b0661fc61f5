// Counting, selecting and sampling the curves of a multi-material plot.
#include "plot/MultiMaterialsCurveCollector.h"

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"

namespace {
constexpr int LMP = 6;
constexpr int TEMPERATURE_SLOT = 52;
/// The output format the plots sample in.
constexpr int PLOT_FORMAT = 5;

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
}  // namespace

void MultiMaterialsCurveCollector::countCurves(const std::vector<Material>& materials, int counts[NUM_PROPERTIES]) {
  for (int p = 0; p < NUM_PROPERTIES; ++p) counts[p] = 0;
  for (const Material& m : materials)
    for (int p = 0; p < NUM_PROPERTIES; ++p) {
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

bool MultiMaterialsCurveCollector::sample(int property, int equationType, const FXArray<FXString>& equations,
                                          const FXArray<double>& bounds, double unitFactor, FXArray<double>& x,
                                          FXArray<double>& y) {
  x.clear();
  y.clear();
  const int n = equations.no();
  if (equationType == LMP || n < 1 || bounds.no() < n + 1) return false;
  std::vector<FormattedEquation> segments(n);
  for (int i = 0; i < n; ++i)
    if (!segments[i].setEquation(unitFactor, property, PLOT_FORMAT, equationType, equations[i], false, 1.0))
      return false;
  const double low = bounds[0], high = bounds[n];
  if (!(high > low)) {
    x.append(low);
    y.append(segments[0].value(low));
    return true;
  }
  const double step = (high - low) / (SAMPLE_POINTS - 1);
  int segment = 0;
  for (int k = 0; k < SAMPLE_POINTS; ++k) {
    const double v = k == SAMPLE_POINTS - 1 ? high : low + k * step;
    // Segment bounds that fall between two points become points of their own.
    while (segment < n - 1 && bounds[segment + 1] <= v) {
      const double b = bounds[segment + 1];
      if (x.no() == 0 || b > x[x.no() - 1]) {
        x.append(b);
        y.append(segments[segment].value(b));
      }
      ++segment;
    }
    if (x.no() > 0 && v <= x[x.no() - 1]) continue;
    x.append(v);
    y.append(segments[segment].value(v));
  }
  return x.no() > 0;
}

FXArray<PlotData> MultiMaterialsCurveCollector::collect(const std::vector<Material>& materials, int property,
                                                        const Settings& s, int& equationType) {
  FXArray<PlotData> curves;
  equationType = 0;
  if (property < 0 || property >= NUM_PROPERTIES) return curves;
  const UserLabels::Encoding encoding = s.unicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  const double factor = s.unitFactors ? s.unitFactors[property] : 1.0;
  const bool temperatureX = DefinePropNames::isPropTemperatureDependent(property);
  for (size_t mi = 0; mi < materials.size(); ++mi) {
    const Material& m = materials[mi];
    if (!m.getAvailableProperty(property)) continue;
    const Property* prop = m.getProperty(property);
    for (int ph = 0; ph < Property::MAX_PHASES; ++ph) {
      const Phase* phase = prop->getPhase(ph);
      if (!phase) continue;
      bool anyOrientation = false;
      for (int o = -1; o < Phase::MAX_ORIENTATIONS; ++o) {
        const Orientation* orientation = o >= 0 ? phase->getOrientation(o) : nullptr;
        if (o >= 0 && !orientation) continue;
        if (o < 0) {
          for (int k = 0; k < Phase::MAX_ORIENTATIONS && !anyOrientation; ++k)
            anyOrientation = phase->getOrientation(k) != nullptr;
          if (anyOrientation) continue;
        }
        FXArray<FXString> equations;
        FXArray<double> bounds;
        int type;
        FXString composition, note, reference, orientationName;
        if (orientation) {
          type = orientation->getEquationType();
          gather(orientation, equations, bounds);
          composition = orientation->getComposition();
          note = noteOf(m, orientation);
          reference = orientation->getReference(s.articleTitles, s.quoteTitles, encoding);
          orientationName = orientation->getName();
        } else {
          type = phase->getEquationType();
          gather(phase, equations, bounds);
          composition = phase->getComposition();
          note = noteOf(m, phase);
          reference = phase->getReference(s.articleTitles, s.quoteTitles, encoding);
        }
        if (type == LMP) continue;
        if (composition.empty()) composition = m.getComposition();
        equationType = type;
        FXArray<double> x, y;
        if (!sample(property, type, equations, bounds, factor, x, y)) continue;
        if (temperatureX && s.unitIndices)
          for (FXint i = 0; i < x.no(); ++i)
            x[i] = FormattedEquation::getConvertedTemperature(s.unitIndices[TEMPERATURE_SLOT], x[i]);
        curves.append(PlotData(curves.no(), m.getUniqueID(), (int)mi, ph, orientation ? o : -1, x, y,
                               m.getDisplayName(), m.getFullNamePlainText(), phase->getName(), orientationName,
                               reference, composition, note));
      }
    }
  }
  return curves;
}
