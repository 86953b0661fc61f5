/*
 * Answers what a property-selection dialog may list for one material by walking its phases and
 * orientations through DataSetOrder, which decides what counts as holding data. phases() gives
 * slot indices that orientations() takes back, and stressStrainFromZero() combines the two. The
 * static functions need no material: they split the Classic direction list and keep the ticks to
 * one stress-strain curve.
 */
#include "export/ExportPropertyChoices.h"

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "model/DataSetOrder.h"
#include "export/WriteXMLDatabases.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"


ExportPropertyChoices::ExportPropertyChoices(const Material* m, int f, OutputOptions::Formatting fm)
    : material(m), format(f), formatting(fm) {}

FXString ExportPropertyChoices::rendered(const FXString& name) const {
  return UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting, name);
}

std::vector<ExportPropertyChoices::Entry> ExportPropertyChoices::phases(int property) const {
  std::vector<Entry> out;
  const Property* p = material->getProperty(property);
  if (!p || !material->getAvailableProperty(property)) return out;
  for (int i = 0; i < Property::MAX_PHASES; ++i) {
    const Phase* phase = p->getPhase(i);
    // A phase whose orientations were all dropped gives nothing, not its own data set.
    if (phase && DataSetOrder::offersData(property, i, *phase)) out.push_back({i, rendered(phase->getName())});
  }
  return out;
}

// For a stress-strain curve the first "temperature" is the first strain, as these accessors return
// the curve's x values. A start below 1e-6 counts as zero.
bool ExportPropertyChoices::startsAtZeroStrain(const Phase* phase, const Orientation* o) const {
  const double first = o ? o->getTemperature(0) : phase->getTemperature(0);
  return first < ZERO_STRAIN;
}

ExportPropertyChoices::Orientations ExportPropertyChoices::orientations(int property, int phaseIndex) const {
  Orientations out;
  const Property* p = material->getProperty(property);
  const Phase* phase = p ? p->getPhase(phaseIndex) : nullptr;
  if (!phase) return out;
  const bool workbenchCurve = format == WriteXMLDatabases::ZADAR_WB_12_DB && isStressStrain(property);
  const bool xIsTemperature = DefinePropNames::isPropTemperatureDependent(property);
  int preferred = -1;
  // The orientations whose data sets the phase gives (DataSetOrder), as the phases are.
  DataSetOrder::walkSets(property, phaseIndex, *phase, [&](const DataSetOrder::Level& level) {
    const Orientation* o = level.orientationNode;
    if (!o) return true;
    out.anyWithData = true;
    if (workbenchCurve && !startsAtZeroStrain(phase, o)) return true;
    // A curve measured strictly within 8 K of 293 K is preferred: 298.15 K is 5.15 K away and
    // matches, 301 K does not. The size before the push is the position this entry will get; with
    // several matches the last one wins.
    if (!xIsTemperature &&
        std::fabs(o->getRefTemperatureK() - ROOM_TEMPERATURE_K) < ROOM_TEMPERATURE_WINDOW_K)
      preferred = (int)out.entries.size();
    out.entries.push_back({level.orientation, rendered(o->getName())});
    return true;
  });
  if (!out.entries.empty()) out.selected = preferred >= 0 ? preferred : 0;
  return out;
}

bool ExportPropertyChoices::stressStrainFromZero(int property) const {
  const Property* p = material->getProperty(property);
  for (const Entry& e : phases(property)) {
    const Phase* phase = p->getPhase(e.index);
    const Orientations o = orientations(property, e.index);
    if (!o.entries.empty()) return true;
    // The phase's own curve counts only if no orientation holds data. If orientations hold data
    // but were all filtered out, the phase offers nothing.
    if (!o.anyWithData && startsAtZeroStrain(phase, nullptr)) return true;
  }
  return false;
}

// Compares phases by slot index alone, without looking at names or orientations.
bool ExportPropertyChoices::modulusPairsWithPoissonsRatio() const {
  const int ratio = DefinePropNames::POISSONS_RATIO;
  const Property* nu = material->getAvailableProperty(ratio) ? material->getProperty(ratio) : nullptr;
  if (!nu) return false;
  for (const Entry& e : phases(DefinePropNames::ELASTIC_MODULUS))
    if (nu->getPhase(e.index) && DataSetOrder::offersData(ratio, e.index, *nu->getPhase(e.index))) return true;
  return false;
}

// The list is a count followed by labels, split at blanks: "3 EX EY EZ" gives three entries. At
// most three labels are read, whatever the count says.
std::vector<FXString> ExportPropertyChoices::classicDirections(int property) {
  std::vector<FXString> out;
  const FXString list = DefinePropNames::propName(DefinePropNames::ZADAR_CLASSIC_COMPONENTS, property);
  if (list == DefinePropNames::UNKNOWN_PROPERTY_NAME) return out;
  const int count = FoxCompat::toInt(list.section(' ', 0));
  for (int i = 1; i <= count && i <= 3; ++i) {
    const FXString label = list.section(' ', i);
    if (!label.empty()) out.push_back(label);
  }
  return out;
}

bool ExportPropertyChoices::moreThanOneStressStrain(const bool* ticked) {
  int n = 0;
  for (int p : {4, 12, 35, 36}) n += ticked[p] ? 1 : 0;
  return n > 1;
}

// The first pass looks for an enabled curve that is already ticked, the second falls back to the
// first enabled one. With 4, 12 and 35 enabled and 12 ticked, 12 is kept and the other two are
// unticked. Disabled properties keep their state.
void ExportPropertyChoices::selectAll(const bool* enabled, bool* ticked) {
  int kept = -1;
  for (int p : {4, 12, 35, 36})
    if (kept < 0 && enabled[p] && ticked[p]) kept = p;
  for (int p : {4, 12, 35, 36})
    if (kept < 0 && enabled[p]) kept = p;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    if (enabled[p]) ticked[p] = !isStressStrain(p) || p == kept;
}
