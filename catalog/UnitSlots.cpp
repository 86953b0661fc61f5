/*
 * Maps each unit slot to the way its unit is chosen and to the unit family that supplies it. One
 * constant table, indexed by slot number, answers both queries, and a number outside the table
 * gets a fixed answer. UnitsDefinitions uses the kind to pick the rule for a factor or label, and
 * the family to find the selected unit.
 */
#include "catalog/UnitSlots.h"

#include "catalog/UnitsNamesEnums.h"

namespace {

typedef UnitsNamesEnums U;

struct Slot {
  UnitSlots::Kind kind;
  int family;
};

constexpr Slot UL = {UnitSlots::UNITLESS, -1};
constexpr Slot STRESS = {UnitSlots::FAMILY, U::STRESS_FAMILY};
constexpr Slot MODULUS = {UnitSlots::FAMILY, U::MODULUS_FAMILY};
// Expansion coefficients follow the temperature family's selection but need a kind of their own:
// they are scaled by a factor, while slot 52 of the same family is not.
constexpr Slot RECIPROCAL_T = {UnitSlots::RECIPROCAL_TEMPERATURE, U::TEMPERATURE_FAMILY};
constexpr Slot VISCOSITY = {UnitSlots::FAMILY, U::VISCOSITY_FAMILY};

constexpr Slot inFamily(int f) { return {UnitSlots::FAMILY, f}; }

// The position of a row is its slot number, so a row put in or taken out shifts every later slot
// to another unit. Too many rows fail to compile, but a short table compiles and ends in zeros,
// which read as NO_SLOT with family 0, not -1.
constexpr Slot SLOTS[UnitSlots::NUM_SLOTS] = {
    UL,                                                   // 0 dL/L
    inFamily(U::THERMAL_CONDUCTIVITY_FAMILY),               // 1
    inFamily(U::ELECTRICAL_RESISTIVITY_FAMILY),             // 2
    MODULUS, STRESS, STRESS, STRESS,                      // 3-6
    {UnitSlots::RELATIVE_PERMEABILITY, -1},               // 7
    RECIPROCAL_T,                                         // 8 mean CTE
    inFamily(U::SPECIFIC_HEAT_FAMILY),                      // 9
    inFamily(U::ELECTRICAL_CONDUCTIVITY_FAMILY),            // 10
    MODULUS, STRESS, STRESS,                              // 11-13
    UL,                                                   // 14 e-N fatigue
    {UnitSlots::ABSOLUTE_PERMEABILITY, U::ABSOLUTE_PERMEABILITY_FAMILY},  // 15
    RECIPROCAL_T,                                         // 16 CTE
    inFamily(U::HEAT_CAPACITY_FAMILY),                      // 17
    inFamily(U::VAPOR_PRESSURE_FAMILY),                     // 18
    UL, UL,                                               // 19-20
    STRESS, STRESS,                                       // 21-22
    inFamily(U::MAGNETIC_FLUX_FAMILY),                      // 23
    inFamily(U::DENSITY_FAMILY),                            // 24
    inFamily(U::THERMAL_DIFFUSIVITY_FAMILY),                // 25
    VISCOSITY,                                            // 26
    MODULUS,                                              // 27
    UL,                                                   // 28
    {UnitSlots::PERCENT, -1},                             // 29 elongation
    STRESS,                                               // 30
    inFamily(U::MAGNETIC_FIELD_FAMILY),                     // 31
    MODULUS, STRESS, VISCOSITY, STRESS, STRESS, MODULUS,  // 32-37
    inFamily(U::SURFACE_TENSION_FAMILY),                    // 38
    STRESS,                                               // 39
    inFamily(U::SPECIFIC_VOLUME_FAMILY),                    // 40
    UL, UL,                                               // 41-42
    inFamily(U::MAGNETIC_CORE_LOSS_FAMILY),                 // 43
    inFamily(U::MAGNETIC_EXCITING_POWER_FAMILY),            // 44
    UL, UL,                                               // 45-46
    STRESS,                                               // 47
    inFamily(U::SEEBECK_COEFF_FAMILY),                      // 48
    UL,                                                   // 49
    inFamily(U::SURFACE_ELECTRICAL_RESISTIVITY_FAMILY),     // 50
    STRESS,                                               // 51 creep rate
    {UnitSlots::TEMPERATURE, U::TEMPERATURE_FAMILY},      // 52
    inFamily(U::STRAIN_RATE_FAMILY),                        // 53
};

}  // namespace

// The range is checked before the table is read, so any int may be passed; 54 gives NO_SLOT.
UnitSlots::Kind UnitSlots::kind(int slot) {
  return slot >= 0 && slot < NUM_SLOTS ? SLOTS[slot].kind : NO_SLOT;
}

// A result of -1 can mean a slot without a family or no slot at all; kind tells the two apart.
int UnitSlots::family(int slot) {
  return slot >= 0 && slot < NUM_SLOTS ? SLOTS[slot].family : -1;
}
