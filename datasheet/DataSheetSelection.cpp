/*
 * Decides which properties, phases and orientations of a material can be chosen for an output
 * format, and moves a stored choice that is not possible to one that is. The constructor finds the
 * highest indices in use; setAvailableProperties then fills the property flags and runs the
 * phases, which run the orientations, so a level reads the choice that the level above has just
 * settled in the options. After a change of phase or property, the matching setAvailable call has
 * to run again before the flags and counts below it are read. The functions that take the options
 * as const go to the material instead of the flags.
 */
#include "datasheet/DataSheetSelection.h"

#include <algorithm>

#include "catalog/UserOptionsEnums.h"
#include "model/DataSetOrder.h"

namespace {

using UO = UserOptionsEnums;

// The properties each restricted output format can take.
constexpr int ABAQUS_PROPERTIES[] = {1, 3, 4, 8, 9, 10, 12, 20, 24, 28, 35, 36, 41, 42, 45, 46, 49};
constexpr int ZADAR_PROPERTIES[] = {1, 2, 3, 8, 9, 11, 19, 20, 24, 28, 41, 42, 45, 46, 49, 50};
// The property orders of the database writers.
constexpr int FLOW_3D_FLUIDS_PROPERTIES[] = {24, 3, 11, 27, 19, 9, 1, 26};
constexpr int FLOW_3D_SOLIDS_PROPERTIES[] = {24, 3, 11, 27, 19, 9, 1};
constexpr int ZADAR_XML_WB_1_PROPERTIES[] = {24, 8, 3, 19, 13, 5, 4, 12, 9, 1, 2};
constexpr int ZADAR_XML_WB_2_PROPERTIES[] = {24, 13, 5, 8, 9, 1, 2, 3, 4, 6, 23, 35, 21};
constexpr int ZADAR_CLASSIC_PROPERTIES[] = {24, 0, 16, 8, 3, 11, 19, 9, 1, 2, 20, 26};
constexpr int SOLIDWORKS_PROPERTIES[] = {3, 19, 8, 24, 1, 9, 5, 13, 6, 4, 12};

// N is deduced from the array, so a list can grow or shrink without a count to keep in step. The
// search is linear and does not need the ids sorted, which matters because the database lists are
// in writing order.
template <size_t N>
bool inList(const int (&list)[N], int property) {
  return std::find(list, list + N, property) != list + N;
}

}  // namespace

DataSheetSelection::DataSheetSelection(const Material* m) : material(m) {
  computeHighestIndices();
}

// Null stands for an index out of range, a property the material does not offer and a phase that
// is absent alike. The range tests come before the material is asked, so callers may pass values
// straight from the options.
const Phase* DataSheetSelection::phaseOf(int property, int phase) const {
  if (!material || property < 0 || property >= NUM_PROPERTIES) return nullptr;
  if (!material->getAvailableProperty(property)) return nullptr;
  const Property* p = material->getProperty(property);
  if (!p || phase < 0 || phase >= NUM_PHASES) return nullptr;
  return p->getPhase(phase);
}

// Over the data sets the material gives (DataSetOrder), as the buttons are.
void DataSheetSelection::computeHighestIndices() {
  highestPhase = -1;
  highestOrientation = -1;
  for (int id = 0; material && id < NUM_PROPERTIES; ++id)
    DataSetOrder::walkSets(*material, id, [this](const DataSetOrder::Level& level) {
      highestPhase = std::max(highestPhase, level.phase);
      highestOrientation = std::max(highestOrientation, level.orientation);
      return true;
    });
  // The phase is raised to 0 so that phase 0 is always within the limit, but the orientation stays
  // at -1. With -1 the test in setAvailableOrientations finds every index from 0 up too high and
  // falls back to 0.
  if (highestPhase < 0) highestPhase = 0;
}

void DataSheetSelection::clampChoice(MaterialDataFormOptions* o) {
  // The cast to unsigned lets one comparison catch both ends: -1 becomes 4294967295 and fails the
  // test just as a too large value does.
  if ((unsigned)o->iMaterialProperty >= (unsigned)NUM_PROPERTIES) o->iMaterialProperty = 0;
  if ((unsigned)o->equationOutputFormat >= (unsigned)NUM_FORMATS) o->equationOutputFormat = 0;
  const int f = o->equationOutputFormat;
  const bool databaseFormat = f == UO::FLOW_3D_FORMAT || f == UO::ZADAR_XML_FORMAT ||
                              f == UO::ZADAR_CLASSIC_FORMAT || f == UO::SOLIDWORKS_XML_FORMAT;
  if (databaseFormat && !o->databaseMaterialOpen) o->equationOutputFormat = UO::DATA_FORMAT;
  if ((unsigned)o->iPhaseToGetDataFor >= (unsigned)NUM_PHASES) o->iPhaseToGetDataFor = 0;
  if ((unsigned)o->iOrientationToGetDataFor >= (unsigned)NUM_ORIENTATIONS)
    o->iOrientationToGetDataFor = 0;
}

bool DataSheetSelection::exitAllowed(int f, bool openedFromSearchReport) {
  if (openedFromSearchReport) return false;
  return !(f == UO::FLOW_3D_FORMAT || f == UO::ZADAR_XML_FORMAT || f == UO::ZADAR_CLASSIC_FORMAT ||
           f == UO::SOLIDWORKS_XML_FORMAT);
}

bool DataSheetSelection::formatAllowsProperty(int format, int databaseFormat, int property) {
  switch (format) {
    case UO::FLOW_3D_FORMAT:
      // The fluids list is the solids list plus property 26. A database kind that is none of the
      // three, such as NO_DATABASE, allows no property in this format.
      if (databaseFormat == FLOW3D_FLUIDS_DB) return inList(FLOW_3D_FLUIDS_PROPERTIES, property);
      if (databaseFormat == FLOW3D_SOLIDS_DB || databaseFormat == FLOW3D_CSV_DB)
        return inList(FLOW_3D_SOLIDS_PROPERTIES, property);
      return false;
    case UO::ABAQUS_FORMAT: return inList(ABAQUS_PROPERTIES, property);
    case UO::ZADAR_FORMAT: return inList(ZADAR_PROPERTIES, property);
    case UO::ZADAR_XML_FORMAT:
      // Any kind other than ZADAR_WB_10_11_DB gets the second list, NO_DATABASE included.
      return databaseFormat == ZADAR_WB_10_11_DB ? inList(ZADAR_XML_WB_1_PROPERTIES, property)
                                                 : inList(ZADAR_XML_WB_2_PROPERTIES, property);
    case UO::ZADAR_CLASSIC_FORMAT: return inList(ZADAR_CLASSIC_PROPERTIES, property);
    case UO::SOLIDWORKS_XML_FORMAT: return inList(SOLIDWORKS_PROPERTIES, property);
    default: return true;
  }
}

void DataSheetSelection::setAvailableProperties(MaterialDataFormOptions* options,
                                                int databaseFormat) {
  const int format = options->equationOutputFormat;
  int lowest = -1;
  for (int id = 0; id < NUM_PROPERTIES; ++id) {
    propertyEnabled[id] = material && material->getAvailableProperty(id) &&
                          formatAllowsProperty(format, databaseFormat, id);
    // The ids are walked upwards, so the first one enabled is the lowest.
    if (propertyEnabled[id] && lowest < 0) lowest = id;
  }
  propertySelected = false;
  if (isPropertyEnabled(options->iMaterialProperty)) {
    propertySelected = true;
  } else if (lowest >= 0) {
    options->iMaterialProperty = lowest;
    propertySelected = true;
  }
  // The phases are rebuilt with select on, because the phase stored for the former property may
  // not exist in the one just chosen.
  setAvailablePhases(options, true);
}

void DataSheetSelection::setAvailablePhases(MaterialDataFormOptions* options, bool select) {
  numPhases = 0;
  int lowest = -1;
  for (int j = 0; j < NUM_PHASES; ++j) {
    // Phases above the highest one in use are not looked up, but their flags are still cleared, so
    // nothing stays enabled from the property shown before.
    const Phase* ph = j <= highestPhase ? phaseOf(options->iMaterialProperty, j) : nullptr;
    // A phase whose orientations were all dropped gives nothing, not its own data set.
    phaseEnabled[j] = ph && DataSetOrder::offersData(options->iMaterialProperty, j, *ph);
    if (phaseEnabled[j]) {
      ++numPhases;
      if (lowest < 0) lowest = j;
    }
  }
  if (select) {
    // The index is brought into range before it is used to read phaseEnabled. If only phases 2 and
    // 4 are enabled, a stored 7 becomes 0 here, and then 2 because phase 0 is not enabled.
    if (options->iPhaseToGetDataFor > highestPhase || options->iPhaseToGetDataFor < 0)
      options->iPhaseToGetDataFor = 0;
    if (!phaseEnabled[options->iPhaseToGetDataFor])
      options->iPhaseToGetDataFor = lowest >= 0 ? lowest : 0;
  }
  // This runs without select too: the flags and the count then follow the phase held in the
  // options, while the stored orientation is left alone.
  setAvailableOrientations(options, select);
}

void DataSheetSelection::setAvailableOrientations(MaterialDataFormOptions* options, bool select) {
  numOrientations = 0;
  orientationsShown = false;
  int lowest = -1;
  // The walk below only sets flags to true, so those of the phase shown before have to be cleared
  // first.
  std::fill(orientationEnabled, orientationEnabled + NUM_ORIENTATIONS, false);
  // The orientations whose data sets the phase gives, as the phases are.
  if (const Phase* ph = phaseOf(options->iMaterialProperty, options->iPhaseToGetDataFor))
    DataSetOrder::walkSets(options->iMaterialProperty, options->iPhaseToGetDataFor, *ph,
                           [&](const DataSetOrder::Level& level) {
                             // A negative orientation marks a data set that belongs to no
                             // orientation. It must be passed over, as it cannot index the flags.
                             if (level.orientation < 0 || level.orientation > highestOrientation) return true;
                             orientationEnabled[level.orientation] = true;
                             ++numOrientations;
                             orientationsShown = true;
                             if (lowest < 0) lowest = level.orientation;
                             return true;
                           });
  if (select) {
    // As with the phases, the range is settled before the flag is read. When no orientation is
    // enabled the choice ends at 0, so callers tell that case by phaseHasOrientations and not by
    // the stored index.
    if (options->iOrientationToGetDataFor > highestOrientation ||
        options->iOrientationToGetDataFor < 0)
      options->iOrientationToGetDataFor = 0;
    if (!orientationEnabled[options->iOrientationToGetDataFor])
      options->iOrientationToGetDataFor = lowest >= 0 ? lowest : 0;
  }
}

// The range test lets setAvailableProperties pass the stored property unchecked; an id out of
// range counts as not enabled.
bool DataSheetSelection::isPropertyEnabled(int property) const {
  return property >= 0 && property < NUM_PROPERTIES && propertyEnabled[property];
}

bool DataSheetSelection::isPhaseEnabled(int phase) const {
  return phase >= 0 && phase < NUM_PHASES && phaseEnabled[phase];
}

bool DataSheetSelection::isOrientationEnabled(int orientation) const {
  return orientation >= 0 && orientation < NUM_ORIENTATIONS && orientationEnabled[orientation];
}

bool DataSheetSelection::anyPropertyEnabled() const {
  return std::any_of(propertyEnabled, propertyEnabled + NUM_PROPERTIES, [](bool b) { return b; });
}

std::vector<int> DataSheetSelection::orientationsWithCurves(const MaterialDataFormOptions& options) const {
  std::vector<int> curves;
  if (const Phase* ph = selectedPhase(options))
    DataSetOrder::walkSets(options.iMaterialProperty, options.iPhaseToGetDataFor, *ph,
                           [&](const DataSetOrder::Level& level) {
                             const BlockOfData* set = level.dataSet();
                             // The orientation is tested first, which leaves out a data set that
                             // is not an orientation's.
                             if (level.orientation >= 0 && !set->isSinglePointData() && set->getNumOfEqu() >= 1)
                               curves.push_back(level.orientation);
                             return true;
                           });
  return curves;
}

// The phase flags are not consulted, so this can return a phase that setAvailablePhases did not
// enable because it has no data to offer.
const Phase* DataSheetSelection::selectedPhase(const MaterialDataFormOptions& options) const {
  return phaseOf(options.iMaterialProperty, options.iPhaseToGetDataFor);
}

const Orientation* DataSheetSelection::selectedOrientation(
    const MaterialDataFormOptions& options) const {
  const Phase* ph = selectedPhase(options);
  // A missing orientation gives null, which tells the caller to use the phase's own data set.
  if (!ph || options.iOrientationToGetDataFor < 0 ||
      options.iOrientationToGetDataFor >= NUM_ORIENTATIONS)
    return nullptr;
  return ph->getOrientation(options.iOrientationToGetDataFor);
}
