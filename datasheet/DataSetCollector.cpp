/*
 * Copies the selected data set out of the material into plain zones, tests it, and adds the
 * Poisson's ratio set when a modulus table needs one. collect goes from the selection through
 * takeSet, an optional stretching of the range and the zone test to the ratio, and stops at the
 * first failure with an error text or a problem filled in. Successive calls depend on each other:
 * the remembered range and the last displayed property decide the bounds of a ZADAR Poisson's
 * ratio.
 */
#include "datasheet/DataSetCollector.h"

#include <cmath>

#include "catalog/UserOptionsEnums.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace {
using UO = UserOptionsEnums;
constexpr int NO_ORIENTATION = -1;
}  // namespace

DataSetCollector::DataSetCollector(const Material* m, const FXString& address)
    : material(m), supportAddress(address) {}

// Both outputs are cleared first, so an early return leaves nulls. An orientation of -1 leaves
// *orientationOut null, which takeSet reads as a request for the phase's own data.
void DataSetCollector::selectedSet(const Material& material, int property, int phase,
                                   int orientation, const Phase** phaseOut,
                                   const Orientation** orientationOut) {
  *phaseOut = nullptr;
  *orientationOut = nullptr;
  const Property* p = material.getProperty(property);
  if (!p || phase < 0) return;
  *phaseOut = p->getPhase(phase);
  if (*phaseOut && orientation != NO_ORIENTATION)
    *orientationOut = (*phaseOut)->getOrientation(orientation);
}

FXString DataSetCollector::errorText(int n, int property, int phase, int orientation) const {
  FXString start;
  // (4) has its colon; the texts are the program's own.
  start.format(n == 4 ? "Error - expected data (%d), copy and e-mail the following to: "
                      : "Error - expected data (%d), copy and e-mail the following to ",
               n);
  FXString ids;
  ids.format("%d %d %d", property, phase, orientation);
  return start + supportAddress + "\n\n" + material->getFullName() + ids;
}

bool DataSetCollector::takeSet(const Phase* phase, const Orientation* o, DataSetZones* z) {
  const int n = o ? o->getNumEquation() : phase->getNumEquation();
  if (n < 1) return false;
  // A larger count is cut to the array size: 25 equations give 20 zones, and the range then ends
  // at bounds[20].
  z->count = n > DataSetZones::MAX_ZONES ? DataSetZones::MAX_ZONES : n;
  z->type = o ? o->getEquationType() : phase->getEquationType();
  z->singlePoint = o ? o->isSinglePointData() : phase->isSinglePointData();
  for (int k = 0; k < z->count; ++k) z->equations[k] = o ? o->getEquation(k) : phase->getEquation(k);
  // There is one more bound than there are zones, so the loop includes k = count.
  for (int k = 0; k <= z->count; ++k) z->bounds[k] = o ? o->getTemperature(k) : phase->getTemperature(k);
  z->referenceTemperatureK = o ? o->getRefTemperatureK() : phase->getRefTemperatureK();
  z->lmpConstant = (o && z->type == EquationTypeEnums::LMP) ? o->getLMP_Constant() : 0.0;
  return true;
}

bool DataSetCollector::zonesSound(const DataSetZones& z) {
  // The comparison is negated so that a NaN bound fails as well. Bounds of 300, 500, 500 fail at k
  // = 1, where the zone would have no width.
  for (int k = 0; k < z.count; ++k)
    if (!(z.bounds[k] < z.bounds[k + 1]) || z.bounds[k] < 0.0 || !std::isfinite(z.bounds[k + 1]) ||
        FXString(z.equations[k]).trim().empty())
      return false;
  return true;
}

void DataSetCollector::findPoissonsRatio(const MaterialDataFormOptions& options, bool multiColumnE) {
  // Both results are reset before any return, so a ratio found for an earlier selection does not
  // carry over into this one.
  fullPoissonsSet = false;
  singlePoissons = NO_POISSONS_RATIO;
  if (!multiColumnE) return;
  const Phase* phase;
  const Orientation* o;
  selectedSet(*material, POISSONS_RATIO, options.iPhaseToGetDataFor, options.iOrientationToGetDataFor,
              &phase, &o);
  if (!phase) return;
  DataSetZones z;
  if (!takeSet(phase, o, &z)) return;
  if (z.singlePoint)
    singlePoissons = FoxCompat::toDouble(FXString(z.equations[0]).trim());
  else
    fullPoissonsSet = true;
}

bool DataSetCollector::collect(const MaterialDataFormOptions& options, bool multiColumnE,
                               Collected* out) {
  *out = Collected();
  const int property = options.iMaterialProperty;
  const int phaseIndex = options.iPhaseToGetDataFor;
  const int orientation = options.iOrientationToGetDataFor;
  stretched = false;
  if (!material->getProperty(property)) {
    out->errorText = errorText(0, property, phaseIndex, orientation);
    return false;
  }
  const Phase* phase;
  const Orientation* o;
  selectedSet(*material, property, phaseIndex, orientation, &phase, &o);
  if (!phase) {
    out->errorText = errorText(3, property, phaseIndex, orientation);
    return false;
  }
  DataSetZones& z = out->zones;
  if (!takeSet(phase, o, &z)) {
    out->errorText = errorText(o ? 1 : 2, property, phaseIndex, orientation);
    return false;
  }
  lastType = z.type;

  if (options.equationOutputFormat == UO::ZADAR_FORMAT && property == POISSONS_RATIO &&
      lastDisplayed == ELASTIC_MODULUS && !multiColumnE) {
    // Poisson's ratio over the temperatures of the modulus shown before.
    poissonsLow = z.low();
    poissonsHigh = z.high();
    // rangeLow and rangeHigh still hold the range of the previous collection here; they are
    // overwritten only below. Just the outer bounds move: a ratio stored for 300 to 800 after a
    // modulus over 250 to 900 now runs from 250 to 900, with its inner bounds unchanged. Its own
    // range stays in poissonsLow and poissonsHigh for clamping.
    z.bounds[0] = rangeLow;
    z.bounds[z.count] = rangeHigh;
    stretched = true;
  }
  // Taken after the stretching and before the test, so even a set that fails the test becomes the
  // remembered range.
  rangeLow = z.low();
  rangeHigh = z.high();
  if (!z.singlePoint && !zonesSound(z)) {
    out->problem.errorNumber = 2;
    out->problem.title = "Temperature zone error";
    return false;
  }

  // Called even without a multi-column modulus, because it also clears the old findings. It has to
  // come before the next condition, which reads the flag it sets.
  findPoissonsRatio(options, multiColumnE);
  if (multiColumnE && fullPoissonsSet) {
    const Property* slot = material->getProperty(POISSONS_RATIO);
    if (!slot) {
      out->errorText = errorText(4, POISSONS_RATIO, phaseIndex, orientation);
      return false;
    }
    const Phase* nuPhase = slot->getPhase(phaseIndex);
    if (!nuPhase) {
      out->errorText = errorText(7, POISSONS_RATIO, phaseIndex, orientation);
      return false;
    }
    // A null here, whether from -1 or from an orientation the ratio does not have, makes takeSet
    // use the data of the phase.
    const Orientation* nuO =
        orientation == NO_ORIENTATION ? nullptr : nuPhase->getOrientation(orientation);
    DataSetZones& nu = out->poisson;
    if (!takeSet(nuPhase, nuO, &nu)) {
      out->errorText = errorText(nuO ? 5 : 6, POISSONS_RATIO, phaseIndex, orientation);
      return false;
    }
    const bool spreadFormat = options.equationOutputFormat == UO::ABAQUS_FORMAT ||
                              options.equationOutputFormat == UO::ZADAR_FORMAT;
    if (spreadFormat && nu.singlePoint) {
      out->poissonsRatioWarning = true;
      out->poissonsRatioValue = FoxCompat::toDouble(FXString(nu.equations[0]).trim());
      const FXString equation = nu.equations[0];
      nu.count = z.count;
      for (int k = 0; k < z.count; ++k) nu.equations[k] = equation;
      for (int k = 0; k <= z.count; ++k) nu.bounds[k] = z.bounds[k];
      nu.singlePoint = false;
    }
    // Error 3 marks the ratio's zones as the bad ones, where error 2 above marks those of the main
    // set.
    if (!zonesSound(nu)) {
      out->problem.errorNumber = 3;
      out->problem.title = "Temperature zone error";
      return false;
    }
  }
  return true;
}
