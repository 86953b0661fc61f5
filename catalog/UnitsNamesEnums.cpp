/*
 * Answers two questions about a unit family: how many units it has and what a given unit is
 * called. Both functions read one constant table with a row per family, found by using the family
 * number as the row index. The label lookup takes its bounds from the count lookup, so a number
 * that is no family ends in the same "unknown" answer as a bad unit index.
 */
#include "catalog/UnitsNamesEnums.h"

namespace {

// Carries the length beside the pointer because the label arrays differ in size and a bare pointer
// loses it.
struct FamilyTable {
  // Borrowed from the static label arrays, so nothing is freed. For absolute permeability it
  // points at a single text, where index 0 alone is valid.
  const TextConstant* labels;
  int count;
};

// In family order.
const FamilyTable FAMILY_TABLES[UnitsNamesEnums::NUM_UNIT_FAMILIES] = {
    {UnitsNamesEnums::TEMPERATURE_LABELS, UnitsNamesEnums::NUM_TEMPERATURE_UNITS},
    {UnitsNamesEnums::THERMAL_CONDUCTIVITY_LABELS, UnitsNamesEnums::NUM_TC_UNITS},
    {UnitsNamesEnums::THERMAL_DIFFUSIVITY_LABELS, UnitsNamesEnums::NUM_TD_UNITS},
    {UnitsNamesEnums::SPECIFIC_HEAT_LABELS, UnitsNamesEnums::NUM_SH_UNITS},
    {UnitsNamesEnums::HEAT_CAPACITY_LABELS, UnitsNamesEnums::NUM_HC_UNITS},
    {UnitsNamesEnums::ELECTRICAL_RESISITIVITY_LABELS, UnitsNamesEnums::NUM_ER_UNITS},
    {UnitsNamesEnums::ELECTRICAL_CONDUCTIVITY_LABELS, UnitsNamesEnums::NUM_EC_UNITS},
    {UnitsNamesEnums::SURFACE_ELECTRICAL_RESISITIVITY_LABELS, UnitsNamesEnums::NUM_SER_UNITS},
    {UnitsNamesEnums::MODULUS_LABELS, UnitsNamesEnums::NUM_MODULUS_UNITS},
    {UnitsNamesEnums::STRESS_LABELS, UnitsNamesEnums::NUM_STRESS_UNITS},
    {UnitsNamesEnums::DENSITY_LABELS, UnitsNamesEnums::NUM_DENSITY_UNITS},
    {UnitsNamesEnums::VAPOR_PRESSURE_LABELS, UnitsNamesEnums::NUM_VP_UNITS},
    {UnitsNamesEnums::VISCOSITY_LABELS, UnitsNamesEnums::NUM_VISCOSITY_UNITS},
    {UnitsNamesEnums::MAGNETIC_FLUX_LABELS, UnitsNamesEnums::NUM_FLUX_UNITS},
    {UnitsNamesEnums::MAGNETIC_FIELD_LABELS, UnitsNamesEnums::NUM_FIELD_UNITS},
    {UnitsNamesEnums::MAGNETIC_CORE_LOSS_LABELS, UnitsNamesEnums::NUM_CL_UNITS},
    {UnitsNamesEnums::MAGNETIC_EXCITING_POWER_LABELS, UnitsNamesEnums::NUM_EP_UNITS},
    {&UnitsNamesEnums::ABSOLUTE_PERMEABILITY_LABELS, UnitsNamesEnums::NUM_AP_UNITS},
    {UnitsNamesEnums::SURFACE_TENSION_LABELS, UnitsNamesEnums::NUM_ST_UNITS},
    {UnitsNamesEnums::SEEBECK_COEFF_LABELS, UnitsNamesEnums::NUM_SEEBECK_UNITS},
    {UnitsNamesEnums::STRAIN_RATE_LABELS, UnitsNamesEnums::NUM_STRAIN_RATE_UNITS},
    {UnitsNamesEnums::SPECIFIC_VOLUME_LABELS, UnitsNamesEnums::NUM_SV_UNITS},
};

}  // namespace

int UnitsNamesEnums::getNumUnits(int family) {
  if (family < 0 || family >= NUM_UNIT_FAMILIES) return 0;
  return FAMILY_TABLES[family].count;
}

FXString UnitsNamesEnums::getLabel(int family, int unitIndex) {
  // Must run before the table is read. For family 22 the count is 0, so even index 0 fails; for
  // temperature, index 3 gives "Fahrenheit" and 4 gives "unknown".
  if (unitIndex < 0 || unitIndex >= getNumUnits(family)) return UNKNOWN_UNIT;
  return FAMILY_TABLES[family].labels[unitIndex];
}
