/*
 * Keeps one unit index per slot and turns these indices into unit labels and into the units text
 * of a property. Properties are grouped in families: choosing an item for a family sets the index
 * of its properties together, and shownItem reads it back from one representative. getUnitsString
 * builds the text from the indices, and chooseUnitsWriting goes the other way by trying choices
 * until getUnitsString gives the wanted text.
 */
#include "usermats/UserMatUnitsChoice.h"

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UnitSlots.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsNamesEnums.h"
#include "usermats/AddMaterial.h"

namespace {

typedef UserMatUnitsChoice U;

/// The property whose choice a family's box shows.
constexpr int REPRESENTATIVE[U::NUM_FAMILIES] = {U::TEMPERATURE_SLOT, 4, 3, 1, 25, 9, 17, 24, 40,
                                                 18, 26, 2, 10, 38, 23, 31, 43, 44, 48};

bool isModulus(int p) { return p == 3 || p == 11 || p == 27 || p == 32; }

// Properties whose only unit is the stored one.  The surface resistivity is
// among them: the file's reader takes its x-y points only with a factor,
// and would give a set without one default units at every start.
bool hasFixedUnitFactor(int p) {
  return p == 0 || p == 14 || p == 19 || p == 20 || p == 28 || p == 29 ||
         p == DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY;
}

}  // namespace

bool UserMatUnitsChoice::hasTwoUnitFactors(int p) {
  return p == DefinePropNames::MAGNETIC_FLUX_DENSITY_B || p == DefinePropNames::MAGNETIC_FIELD_INTENSITY_H ||
         p == DefinePropNames::MAGNETIC_CORE_LOSS || p == DefinePropNames::MAGNETIC_EXCITING_POWER;
}

// Has a meaning only where hasTwoUnitFactors holds: any other property would get the flux density
// slot as well.
int UserMatUnitsChoice::xSlotOf(int p) {
  return p == DefinePropNames::MAGNETIC_FLUX_DENSITY_B ? DefinePropNames::MAGNETIC_FIELD_INTENSITY_H
                                                        : DefinePropNames::MAGNETIC_FLUX_DENSITY_B;
}

UserMatUnitsChoice::Family UserMatUnitsChoice::xFamilyOf(int p) {
  return p == DefinePropNames::MAGNETIC_FLUX_DENSITY_B ? MAGNETIC_FIELD : MAGNETIC_FLUX;
}

// Properties that share a family are tested first, and the loop then matches the rest by their
// representative. So 34 is found as viscosity although REPRESENTATIVE holds only 26 of the two.
// The result is -1 for a property that belongs to no family, which callers must check before using
// it as an index.
int UserMatUnitsChoice::familyOf(int p) {
  if (p == 8 || p == 16) return U::TEMPERATURE;
  if (DefinePropNames::isPropA_Stress(p)) return U::STRESS;
  if (isModulus(p)) return U::MODULUS;
  if (p == 26 || p == 34) return U::VISCOSITY;
  for (int f = U::THERMAL_CONDUCTIVITY; f < U::NUM_FAMILIES; ++f)
    if (REPRESENTATIVE[f] == p) return f;
  return -1;
}

void UserMatUnitsChoice::setDefaultUnits() {
  for (int id = 0; id < NUM_SLOTS; ++id) {
    unitsIndex[id] = 0;
    if (id < DefinePropNames::NUM_PROPERTIES && DefinePropNames::isPropA_Stress(id)) unitsIndex[id] = 4;
    if (isModulus(id)) unitsIndex[id] = 2;
    if (id == 18) unitsIndex[id] = 3;
  }
  // The surface resistivity has no box: its label and the plot's axis name
  // the unit its fixed factor stands for, the stored one.
  const int p = DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY;
  unitsIndex[p] = UnitsDefinitions().getUnitsIndex(p, 1.0);
}

void UserMatUnitsChoice::choose(Family family, int item) {
  if (family < 0 || family >= NUM_FAMILIES) return;
  if (family == TEMPERATURE) {
    // familyOf gives this family to 8 and 16 only, so the loop below would leave TEMPERATURE_SLOT,
    // the one getUnitsString reads, at its old scale.
    unitsIndex[8] = unitsIndex[16] = unitsIndex[TEMPERATURE_SLOT] = item;
    return;
  }
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    if (familyOf(p) == family) unitsIndex[p] = item;
}

// Tries each item of the property's family, combined with each item of the x family where there
// are two factors: 3 items and 4 x items make up to 12 trials. The first exact match wins. The
// temperature scale is not varied, so a text with another temperature token is not found, and on
// false the current choice is unchanged.
bool UserMatUnitsChoice::chooseUnitsWriting(int p, const FXString& units) {
  if (getUnitsString(p, nullptr, nullptr) == units) return true;
  const int family = familyOf(p);
  if (family < 0 || family == TEMPERATURE) return false;
  const bool twoFactors = hasTwoUnitFactors(p);
  const int items = UnitsNamesEnums::getNumUnits(UnitSlots::family(p));
  const int xItems = twoFactors ? UnitsNamesEnums::getNumUnits(UnitSlots::family(xSlotOf(p))) : 1;
  for (int i = 0; i < items; ++i)
    for (int j = 0; j < xItems; ++j) {
      // Each trial starts from a fresh copy, so a failed one leaves nothing behind.
      UserMatUnitsChoice candidate = *this;
      candidate.choose((Family)family, i);
      if (twoFactors) candidate.choose(xFamilyOf(p), j);
      if (candidate.getUnitsString(p, nullptr, nullptr) != units) continue;
      *this = candidate;
      return true;
    }
  return false;
}

int UserMatUnitsChoice::shownItem(Family family) const {
  return family >= 0 && family < NUM_FAMILIES ? unitsIndex[REPRESENTATIVE[family]] : -1;
}

FXString UserMatUnitsChoice::unitLabel(int slot) const {
  // Done before unitIndex is called, so that label and index both come from slot 3.
  if (slot == 11 || slot == 27) slot = 3;
  return UnitsDefinitions::getUnitLabel(slot, unitIndex(slot));
}

// The text is the temperature token, if the property depends on temperature, then the value's
// factor, then the x factor where there is one. A property with none of these gives an empty text.
// Either pointer may be null; a factor that does not apply is returned as 1.
FXString UserMatUnitsChoice::getUnitsString(int p, double* xFactor, double* valueFactor) const {
  double x = 1, value = 1;
  FXString text;
  if (DefinePropNames::isPropTemperatureDependent(p)) {
    static const TextConstant* const TOKENS[4] = {
        &FormattedEquation::T_K_USER_MATS, &FormattedEquation::T_C_USER_MATS,
        &FormattedEquation::T_R_USER_MATS, &FormattedEquation::T_F_USER_MATS};
    // The index picks the token by position, so 2 gives the R token; one outside 0 to 3 falls back
    // to K.
    const int scale = unitsIndex[TEMPERATURE_SLOT];
    text = *TOKENS[scale >= 0 && scale < 4 ? scale : 0];
  }
  const UnitsDefinitions units;
  if (hasFixedUnitFactor(p)) {
    text += AddMaterial::getUnitsConversionFactorString(1.0);
  } else if (hasTwoUnitFactors(p)) {
    const int xSlot = xSlotOf(p);
    value = units.getLocalUnitConversionFactor(p, unitsIndex[p]);
    x = units.getLocalUnitConversionFactor(xSlot, unitsIndex[xSlot]);
    text += AddMaterial::getUnitsConversionFactorString(value) +
            AddMaterial::getUnitsConversionFactorString(x);
  } else if (familyOf(p) >= 0) {
    value = units.getLocalUnitConversionFactor(p, unitsIndex[p]);
    text += AddMaterial::getUnitsConversionFactorString(value);
  }
  if (xFactor) *xFactor = x;
  if (valueFactor) *valueFactor = value;
  return text.trim();
}
