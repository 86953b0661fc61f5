// The tables of the units dialog and the rules that map them onto the unit selection.
#include "dialogs/UnitGroups.h"

#include "catalog/UnitsNamesEnums.h"

namespace {

using U = UnitsNamesEnums;
// Ties each radio group of the units dialog to a family of the unit selection through one table
// row, so that clamping, reading and writing are plain loops over the table. Stored indices are
// clamped before they are shown, copied into an array in table order while the dialog works, and
// copied back from it at the end. Consistent systems and presets have tables of their own, whose
// positions serve as system and method numbers.
constexpr int NONE = UnitGroups::NO_FAMILY;

// The presets of the ZADAR Classic and FLOW-3D exports (their unit types).
constexpr int ZADAR_CLASSIC_BIN = 0, ZADAR_CLASSIC_BFT = 1, ZADAR_CLASSIC_CGS = 2,
              ZADAR_CLASSIC_SI = 3, FLOW_3D_SI = 0;

}  // namespace

// clang-format off
const UnitGroups::Group UnitGroups::GROUPS[NUM_GROUPS] = {
    {"Temperature units", U::TEMPERATURE_FAMILY, NONE, 4, 81, 0, {0, 1, 2, 3}, 1, true},
    {"Thermal conductivity units", U::THERMAL_CONDUCTIVITY_FAMILY, NONE, 16, 85, 0,
     {0, 1, 2, 3, 10, 6, 7, 4, 15, 11, 12, 13, 9, 5, 14, 8}, 4, true},
    {"Thermal diffusivity units", U::THERMAL_DIFFUSIVITY_FAMILY, NONE, 10, 101, 7,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, true},
    {"Specific heat units", U::SPECIFIC_HEAT_FAMILY, NONE, 11, 111, 0,
     {0, 4, 2, 1, 3, 5, 6, 7, 8, 9, 10}, 3, true},
    {"Heat capacity (Cp) units", U::HEAT_CAPACITY_FAMILY, NONE, 5, 122, 0, {0, 1, 2, 3, 4}, 1, true},
    {"Electrical resistivity & conductivity units", U::ELECTRICAL_RESISTIVITY_FAMILY,
     U::ELECTRICAL_CONDUCTIVITY_FAMILY, 15, 127, 0,
     {0, 2, 4, 12, 13, 6, 8, 14, 11, 10, 1, 3, 9, 5, 7}, 5, false},
    {"Surface electrical resistivity units", U::SURFACE_ELECTRICAL_RESISTIVITY_FAMILY, NONE, 4,
     142, 2, {0, 1, 2, 3}, 5, false},
    {"Modulus units", U::MODULUS_FAMILY, NONE, 14, 146, 2,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 2, true},
    {"Stress units", U::STRESS_FAMILY, NONE, 14, 160, 4,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 2, true},
    {"Viscosity units", U::VISCOSITY_FAMILY, NONE, 15, 174, 2,
     {0, 9, 4, 2, 11, 12, 10, 8, 1, 5, 3, 7, 6, 13, 14}, 6, false},
    {"Density & specific volume units", U::DENSITY_FAMILY, U::SPECIFIC_VOLUME_FAMILY, 12, 189, 0,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, true},
    {"Vapor pressure units", U::VAPOR_PRESSURE_FAMILY, NONE, 13, 201, 0,
     {0, 1, 12, 3, 4, 5, 6, 7, 8, 9, 11, 10, 2}, 2, true},
    {"Flux density", U::MAGNETIC_FLUX_FAMILY, NONE, 3, 214, 0, {0, 1, 2}, 1, true},
    {"Field intensity", U::MAGNETIC_FIELD_FAMILY, NONE, 2, 217, 0, {0, 1}, 1, true},
    {"Core loss", U::MAGNETIC_CORE_LOSS_FAMILY, NONE, 3, 219, 0, {0, 1, 2}, 1, true},
    {"Exciting power", U::MAGNETIC_EXCITING_POWER_FAMILY, NONE, 2, 222, 0, {0, 1}, 1, true},
    {"Absolute permeability", U::ABSOLUTE_PERMEABILITY_FAMILY, NONE, 1, 224, 0, {0}, 1, true},
    {"Strain rate units (for true stress-strain curves in some FEA codes)", U::STRAIN_RATE_FAMILY,
     NONE, 3, 225, 0, {0, 1, 2}, 4, false},
    {"Surface tension units", U::SURFACE_TENSION_FAMILY, NONE, 9, 228, 0,
     {0, 6, 1, 2, 5, 4, 7, 8, 3}, 5, false},
    {"Seebeck coefficient units", U::SEEBECK_COEFF_FAMILY, NONE, 4, 237, 0, {0, 1, 2, 3}, 5, false},
};

// A row's position is the system number that is stored and applied; the id serves its radio. Rows
// go in pairs that differ only in the temperature scale and share one row of SYSTEM_LABELS:
// systems 4 and 5 take row 2.
const UnitGroups::ConsistentSystem UnitGroups::SYSTEMS[NUM_SYSTEMS] = {
    {"m-kg-s-J-K", 71},      {"m-kg-s-J-C", 72},      {"mm-g-s-J-K", 73},   {"mm-g-s-J-C", 74},
    {"mm-t-s-mJ-K", 75},     {"mm-t-s-mJ-C", 76},     {"inch-lb-s-Btu-R", 77},
    {"inch-lb-s-Btu-F", 78}, {"ft-lb-s-Btu-R", 79},   {"ft-lb-s-Btu-F", 80}};

const char* const UnitGroups::SYSTEM_LABELS[NUM_SYSTEMS / 2][4] = {
    {"v = m/s", "F = N", "g = m/s^2", "stress = Pa"},
    {"v = mm/s", "F = micro-N", "g = mm/s^2", "stress = Pa"},
    {"v = mm/s", "F = N", "g = mm/s^2", "stress = MPa"},
    {"v = in/s", "F = lbf", "g = in/s^2", "stress = psi"},
    {"v = ft/s", "F = lbf", "g = ft/s^2", "stress = lbf/ft^2"}};

// Indexed by method minus PROGRAM_UNITS, so the order must match the cases of applyPresetMethod:
// entry 3 is method 5, the BIN case.
const char* const UnitGroups::PRESET_CAPTIONS[NUM_METHODS - PROGRAM_UNITS] = {
    "Program", "FEA ZADAR Classic SI", "FEA ZADAR Classic CGS", "FEA ZADAR Classic BIN",
    "FEA ZADAR Classic BFT", "FEA FLOW-3D SI"};
// clang-format on

FXString UnitGroups::unitCaption(int group, int unitIndex) {
  // Only the group is checked here; the unit index goes on to getLabel as it is.
  if (group < 0 || group >= NUM_GROUPS) return UnitsNamesEnums::UNKNOWN_UNIT;
  return UnitsNamesEnums::getLabel(GROUPS[group].family, unitIndex);
}

int UnitGroups::clamp(int group, int unitIndex) {
  const Group& g = GROUPS[group];
  // The cast turns a negative index into a huge one, so a single comparison covers both ends. Of
  // the 10 thermal diffusivity units, 9 stays, while 10 and -1 both become 7.
  return (unsigned)unitIndex > (unsigned)(g.numChoices - 1) ? g.replacement : unitIndex;
}

// Mirror families are not clamped here; they take their group's index in writeGroups.
void UnitGroups::clampSelection(UnitsIndexClass& units) {
  for (int g = 0; g < NUM_GROUPS; ++g)
    units.setUnitIndex(GROUPS[g].family, clamp(g, units.getUnitIndex(GROUPS[g].family)));
}

int UnitGroups::clampConsistentSystem(int system) {
  // The same cast as in clamp: 9 stays, 10 and -1 both give 1.
  return (unsigned)system > (unsigned)(NUM_SYSTEMS - 1) ? 1 : system;
}

int UnitGroups::openingMethod(int stored, bool presetsEnabled) {
  if (stored == CONSISTENT_UNITS) return CONSISTENT_UNITS;
  // With the presets off a stored 5 falls through to individual units; 8 or -1 does so in either
  // case.
  if (presetsEnabled && stored >= PROGRAM_UNITS && stored <= LAST_PRESET) return stored;
  return INDIVIDUAL_UNITS;
}

void UnitGroups::applyPresetMethod(int method, UnitsIndexClass& units) {
  switch (method) {
    case PROGRAM_UNITS: units.setProgramUnits(); break;
    // The export's own unit numbers do not follow the method order: method 3 passes 3, method 4
    // passes 2, method 5 passes 0 and method 6 passes 1.
    case FIRST_PRESET: units.setZadarClassicUnits(ZADAR_CLASSIC_SI); break;
    case FIRST_PRESET + 1: units.setZadarClassicUnits(ZADAR_CLASSIC_CGS); break;
    case FIRST_PRESET + 2: units.setZadarClassicUnits(ZADAR_CLASSIC_BIN); break;
    case FIRST_PRESET + 3: units.setZadarClassicUnits(ZADAR_CLASSIC_BFT); break;
    case LAST_PRESET: units.setFlow_3D_units(FLOW_3D_SI); break;
    default: break;
  }
}

void UnitGroups::readGroups(const UnitsIndexClass& units, int indices[NUM_GROUPS]) {
  // Only the shown family is read; the index of a mirror family has no place in the array.
  for (int g = 0; g < NUM_GROUPS; ++g) indices[g] = units.getUnitIndex(GROUPS[g].family);
}

void UnitGroups::writeGroups(const int indices[NUM_GROUPS], UnitsIndexClass& units) {
  for (int g = 0; g < NUM_GROUPS; ++g) {
    units.setUnitIndex(GROUPS[g].family, indices[g]);
    // Electrical conductivity follows resistivity and specific volume follows density, so index 4
    // chosen for density is written to both families.
    if (GROUPS[g].mirrorFamily != NO_FAMILY) units.setUnitIndex(GROUPS[g].mirrorFamily, indices[g]);
  }
}
