/*
 * Holds the selected unit index of each family and replaces the selection with fixed presets for
 * consistent systems and export formats. Each preset is a row with one column per family, which
 * applyPreset lays over the current units, so entries marked K let the earlier selection show
 * through. A single saved copy lets a caller switch units for a while: saveUnits, then a preset,
 * then restoreUnits.
 */
#include "catalog/UnitsIndexClass.h"

#include "catalog/UserOptionsEnums.h"
#include "catalog/ExportFormatEnums.h"

namespace {

constexpr int K = -1;  // keep the current unit
constexpr int N = UnitsIndexClass::NUM_FAMILIES;

// Family order: temperature, thermal conductivity, thermal diffusivity,
// specific heat, heat capacity, resistivity, conductivity, surface
// resistivity, modulus, stress, density, vapour pressure, viscosity, flux,
// field, core loss, exciting power, absolute permeability, surface tension,
// Seebeck coefficient, strain rate, specific volume.
const int PROGRAM_UNITS[N] = {0, 0, 0, 0, 0, 0, 0, 2, 2, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The temperature column only fills the place, as setXMLUnits overwrites it according to the
// output format.
const int XML_UNITS[N] = {0, 2, K, 4, K, 0, 0, 2, 7, 7, 6, K, 0, 0, 0, 0, 0, K, K, 1, K, 6};

// USER_MPL is both the number of rows and the type that stands for the user's own units, so a new
// type before it needs a row here. A missing row would be all zeros, which selects unit 0 in every
// family rather than keeping the current units.
const int ZADAR_CLASSIC_UNITS[ExportFormatEnums::USER_MPL][N] = {
    {3, 6, K, 3, K, 3, 3, 2, 5, 5, 8, K, 7, K, K, K, K, K, K, K, K, 8},     // BIN_MPL
    {3, 10, K, 5, K, 1, 1, 2, 11, 11, 2, K, 6, K, K, K, K, K, K, K, K, 2},  // BFT_MPL
    {1, 1, K, 0, K, 2, 2, 2, 8, 8, 0, K, 4, K, K, K, K, K, K, K, K, 0},     // CGS_MPL
    {1, 2, K, 4, K, 0, 0, 2, 7, 7, 6, K, 0, K, K, K, K, K, K, K, K, 6},     // SI_MPL
};

const int FLOW_3D_UNITS[ExportFormatEnums::FLOW3D_USER_UNITS][N] = {
    {0, 2, K, 4, K, K, K, K, 7, 7, 6, K, 0, K, K, K, K, K, 0, K, K, 6},    // SI
    {0, 0, K, 2, K, K, K, K, 8, 8, 0, K, 4, K, K, K, K, K, 0, K, K, 0},    // CGS
    {2, 9, K, 9, K, K, K, K, 11, 11, 2, K, 6, K, K, K, K, K, 0, K, K, 2},  // ft-slug-s
};

// The odd systems differ from the even ones before them only in temperature.
const int CONSISTENT_UNITS[UserOptionsEnums::NUM_CONSISTENT_UNITS_TYPES][N] = {
    {0, 2, 4, 4, 1, 0, 0, 2, 7, 7, 6, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 6},         // m-kg-s-J-K
    {1, 2, 4, 4, 1, 0, 0, 2, 7, 7, 6, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 6},         // m-kg-s-J-C
    {0, 3, 7, 2, 1, 4, 4, 2, 7, 7, 9, 1, 0, K, K, K, K, K, 5, 0, 0, 9},         // mm-g-s-J-K
    {1, 3, 7, 2, 1, 4, 4, 2, 7, 7, 9, 1, 0, K, K, K, K, K, 5, 0, 0, 9},         // mm-g-s-J-C
    {0, 2, 7, 6, 3, 6, 6, 0, 4, 4, 10, 7, 1, K, K, K, K, K, 6, 0, 0, 10},       // mm-t-s-mJ-K
    {1, 2, 7, 6, 3, 6, 6, 0, 4, 4, 10, 7, 1, K, K, K, K, K, 6, 0, 0, 10},       // mm-t-s-mJ-C
    {2, 6, 1, 3, 2, 3, 3, 2, 5, 5, 8, 8, 7, K, K, K, K, K, 7, 2, 0, 8},         // inch-lb-s-Btu-R
    {3, 6, 1, 3, 2, 3, 3, 2, 5, 5, 8, 8, 7, K, K, K, K, K, 7, 2, 0, 8},         // inch-lb-s-Btu-F
    {2, 10, 3, 5, 2, 1, 1, 2, 11, 11, 2, 9, 6, K, K, K, K, K, 8, 2, 0, 2},      // ft-lb-s-Btu-R
    {3, 10, 3, 5, 2, 1, 1, 2, 11, 11, 2, 9, 6, K, K, K, K, K, 8, 2, 0, 2},      // ft-lb-s-Btu-F
};

// Looked up by family number, so the keys must stay in the same order as the preset columns.
const char* const SETTINGS_KEYS[N] = {
    "uic_TemperatureUnitIndex", "uic_TCUnitIndex", "uic_TDUnitIndex", "uic_SHUnitIndex",
    "uic_CPUnitIndex", "uic_ElectricalResistivityUnitIndex", "uic_ElectricalConductivityUnitIndex",
    "uic_SurfaceElectricalResistivityUnitIndex", "uic_ModulusUnitIndex", "uic_StressUnitIndex",
    "uic_DensityUnitIndex", "uic_VaporPressureUnitIndex", "uic_ViscosityUnitIndex",
    "uic_MagFluxUnitIndex", "uic_MagFieldUnitIndex", "uic_MagCoreLossUnitIndex",
    "uic_MagExcitingPowerUnitIndex", "uic_AbsolutePermUnitIndex", "uic_SurfaceTensionUnitIndex",
    "", "uic_StrainRateUnitIndex", ""};

}  // namespace

// The default constructor runs first because copy does not set every member, the saved units among
// them.
UnitsIndexClass::UnitsIndexClass(const UnitsIndexClass& other) : UnitsIndexClass() {
  copy(other);
}

UnitsIndexClass& UnitsIndexClass::operator=(const UnitsIndexClass& other) {
  if (this != &other) copy(other);
  return *this;
}

// The saved units are not taken over, so restoreUnits on the target brings back the target's own.
void UnitsIndexClass::copy(const UnitsIndexClass& other) {
  status = other.status;
  userSelectedUnits = other.userSelectedUnits;
  for (int i = 0; i < NUM_FAMILIES; ++i) currentUnits[i] = other.currentUnits[i];
  checkFamilyCount();
}

void UnitsIndexClass::setDefaults() {
  status = true;
  numFamilies = NUM_FAMILIES;
  userSelectedUnits = false;
  applyPreset(DEFAULT_UNITS);
}

// There is one level only: a second save overwrites the first. The userSelectedUnits flag is not
// saved with the units.
void UnitsIndexClass::saveUnits() {
  status = true;
  for (int i = 0; i < NUM_FAMILIES; ++i) savedUnits[i] = currentUnits[i];
  checkFamilyCount();
}

void UnitsIndexClass::restoreUnits() {
  status = true;
  for (int i = 0; i < NUM_FAMILIES; ++i) currentUnits[i] = savedUnits[i];
  checkFamilyCount();
}

// This preset has no K entry, so it replaces the whole selection; save first if the old one is
// needed again. The userSelectedUnits flag stays as it was.
void UnitsIndexClass::setProgramUnits() {
  status = true;
  applyPreset(PROGRAM_UNITS);
  checkFamilyCount();
}

// An unknown system clears the flag but leaves the units alone. System 3 sets temperature to 1 and
// stress to 7, while the five magnetic families from flux to absolute permeability keep their
// units.
void UnitsIndexClass::setConsistentUnits(int system) {
  userSelectedUnits = false;
  if (system >= 0 && system < UserOptionsEnums::NUM_CONSISTENT_UNITS_TYPES)
    applyPreset(CONSISTENT_UNITS[system]);
}

void UnitsIndexClass::setXMLUnits(int equationOutputFormat) {
  userSelectedUnits = false;
  applyPreset(XML_UNITS);
  // Has to follow applyPreset, which would otherwise put the preset's temperature back.
  currentUnits[UnitsNamesEnums::TEMPERATURE_FAMILY] =
      equationOutputFormat == UserOptionsEnums::ZADAR_XML_FORMAT ? UnitsNamesEnums::CELSIUS
                                                                 : UnitsNamesEnums::KELVIN;
}

// USER_MPL keeps the current units and marks them as the user's; a type outside the known range
// also keeps them but leaves the flag false.
void UnitsIndexClass::setZadarClassicUnits(int type) {
  userSelectedUnits = false;
  if (type >= 0 && type < ExportFormatEnums::USER_MPL)
    applyPreset(ZADAR_CLASSIC_UNITS[type]);
  else if (type == ExportFormatEnums::USER_MPL)
    userSelectedUnits = true;
}

// Follows the same pattern as setZadarClassicUnits, with FLOW3D_USER_UNITS as the type that keeps
// the user's units.
void UnitsIndexClass::setFlow_3D_units(int type) {
  userSelectedUnits = false;
  if (type >= 0 && type < ExportFormatEnums::FLOW3D_USER_UNITS)
    applyPreset(FLOW_3D_UNITS[type]);
  else if (type == ExportFormatEnums::FLOW3D_USER_UNITS)
    userSelectedUnits = true;
}

int UnitsIndexClass::getUnitIndex(int family) const {
  return isFamily(family) ? currentUnits[family] : -1;
}

// An unknown family is ignored, but the unit index is stored unchecked, so the caller must keep it
// within the family's table.
void UnitsIndexClass::setUnitIndex(int family, int unitIndex) {
  if (isFamily(family)) currentUnits[family] = unitIndex;
}

int UnitsIndexClass::getSavedUnitIndex(int family) const {
  return isFamily(family) ? savedUnits[family] : -1;
}

UnitsNamesEnums::TemperatureUnitTypes UnitsIndexClass::getTemperatureUnits() const {
  return static_cast<UnitsNamesEnums::TemperatureUnitTypes>(
      currentUnits[UnitsNamesEnums::TEMPERATURE_FAMILY]);
}

const char* UnitsIndexClass::getSettingsKey(int family) {
  return isFamily(family) ? SETTINGS_KEYS[family] : "";
}

// Expects NUM_FAMILIES entries in family order. XML_UNITS, for example, has K in column 2, so
// thermal diffusivity keeps its current unit.
void UnitsIndexClass::applyPreset(const int* units) {
  for (int i = 0; i < NUM_FAMILIES; ++i)
    if (units[i] != K) currentUnits[i] = units[i];
}

// Can only lower status, never raise it, which is why saveUnits, restoreUnits and setProgramUnits
// set it to true first.
void UnitsIndexClass::checkFamilyCount() {
  if (numFamilies != NUM_FAMILIES) status = false;
}
