/*
 * Turns a choice of units into conversion factors and labels. Control runs from a slot or property
 * id through UnitSlots, which gives the kind and family, to a position in the object's factor
 * array or to the tables of UnitFactorTables and UnitsNamesEnums. setAllUnits fills the array from
 * the program-wide selection and has to run before the getters that read the array can reflect
 * that selection. The label functions and the lookups by unit index do not use the array, so they
 * work without it.
 */
#include "catalog/UnitsDefinitions.h"

#include <cmath>

#include "catalog/GlobalUnits.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UnitFactorTables.h"
#include "catalog/UnitSlots.h"

typedef UnitsNamesEnums U;

namespace {

// The difference is measured relative to the first argument: 100 against 100.5 gives 0.005 and
// matches, 100 against 102 gives 0.02 and does not. A factor of 0 matches nothing, because the
// division gives infinity or NaN and neither compares less than 0.01.
bool withinOnePercent(double factor, double unitFactor) {
  return std::fabs((factor - unitFactor) / factor) < 0.01;
}

}  // namespace

// With every factor at 1, a fresh object leaves stored values unchanged instead of scaling them by
// uninitialised numbers.
UnitsDefinitions::UnitsDefinitions() {
  for (double& f : factors) f = 1.0;
}

// Translates the public family numbers into the private array positions, so the two enums may be
// ordered differently. A new family needs a case here; without one it would share the UNITLESS_F
// position, and setting its factor would change that of the unitless properties. dL/L and relative
// permeability have no family, so their setters write their positions directly.
UnitsDefinitions::Factor UnitsDefinitions::factorOfFamily(int family) {
  switch (family) {
    case U::TEMPERATURE_FAMILY: return RECIPROCAL_TEMPERATURE_F;
    case U::THERMAL_CONDUCTIVITY_FAMILY: return THERMAL_CONDUCTIVITY_F;
    case U::THERMAL_DIFFUSIVITY_FAMILY: return THERMAL_DIFFUSIVITY_F;
    case U::SPECIFIC_HEAT_FAMILY: return SPECIFIC_HEAT_F;
    case U::HEAT_CAPACITY_FAMILY: return HEAT_CAPACITY_F;
    case U::ELECTRICAL_RESISTIVITY_FAMILY: return ELECTRICAL_RESISTIVITY_F;
    case U::ELECTRICAL_CONDUCTIVITY_FAMILY: return ELECTRICAL_CONDUCTIVITY_F;
    case U::SURFACE_ELECTRICAL_RESISTIVITY_FAMILY: return SURFACE_ELECTRICAL_RESISTIVITY_F;
    case U::MODULUS_FAMILY: return MODULUS_F;
    case U::STRESS_FAMILY: return STRESS_F;
    case U::DENSITY_FAMILY: return DENSITY_F;
    case U::VAPOR_PRESSURE_FAMILY: return VAPOR_PRESSURE_F;
    case U::VISCOSITY_FAMILY: return VISCOSITY_F;
    case U::MAGNETIC_FLUX_FAMILY: return MAGNETIC_FLUX_F;
    case U::MAGNETIC_FIELD_FAMILY: return MAGNETIC_FIELD_F;
    case U::MAGNETIC_CORE_LOSS_FAMILY: return MAGNETIC_CORE_LOSS_F;
    case U::MAGNETIC_EXCITING_POWER_FAMILY: return MAGNETIC_EXCITING_POWER_F;
    case U::ABSOLUTE_PERMEABILITY_FAMILY: return ABSOLUTE_PERMEABILITY_F;
    case U::SURFACE_TENSION_FAMILY: return SURFACE_TENSION_F;
    case U::SEEBECK_COEFF_FAMILY: return SEEBECK_COEFF_F;
    case U::STRAIN_RATE_FAMILY: return STRAIN_RATE_F;
    case U::SPECIFIC_VOLUME_FAMILY: return SPECIFIC_VOLUME_F;
    default: return UNITLESS_F;
  }
}

// Stores the factor and returns it. The index is not checked here: one outside the family's table
// stores 0, or 1 for specific volume.
double UnitsDefinitions::setFamilyFactor(int family, int unitIndex) {
  return factors[factorOfFamily(family)] = UnitFactorTables::factor(family, unitIndex);
}

// This setter and the family setters below differ only in the family they name; the enum parameter
// keeps a unit of one family from being passed for another. They change this object alone, not the
// program-wide selection, and the next setAllUnits overwrites what they set.
double UnitsDefinitions::setThermalConductivityUnitConversionFactor(U::ThermalConductivityUnitTypes u) {
  return setFamilyFactor(U::THERMAL_CONDUCTIVITY_FAMILY, u);
}
double UnitsDefinitions::setThermalDiffusivityUnitConversionFactor(U::ThermalDiffusivityUnitTypes u) {
  return setFamilyFactor(U::THERMAL_DIFFUSIVITY_FAMILY, u);
}
double UnitsDefinitions::setSpecificHeatUnitConversionFactor(U::SpecificHeatUnitTypes u) {
  return setFamilyFactor(U::SPECIFIC_HEAT_FAMILY, u);
}
double UnitsDefinitions::setHeatCapacityUnitConversionFactor(U::HeatCapacityUnitTypes u) {
  return setFamilyFactor(U::HEAT_CAPACITY_FAMILY, u);
}
double UnitsDefinitions::setMTE_CTE_UnitConversionFactor(U::TemperatureUnitTypes u) {
  return setFamilyFactor(U::TEMPERATURE_FAMILY, u);
}
double UnitsDefinitions::setViscosityUnitConversionFactor(U::ViscosityUnitTypes u) {
  return setFamilyFactor(U::VISCOSITY_FAMILY, u);
}
double UnitsDefinitions::setVaporPressureConversionFactor(U::VaporPressureUnitTypes u) {
  return setFamilyFactor(U::VAPOR_PRESSURE_FAMILY, u);
}
double UnitsDefinitions::setModulusUnitConversionFactor(U::ModulusUnitTypes u) {
  return setFamilyFactor(U::MODULUS_FAMILY, u);
}
double UnitsDefinitions::setStressUnitConversionFactor(U::StressUnitTypes u) {
  return setFamilyFactor(U::STRESS_FAMILY, u);
}
double UnitsDefinitions::setDensityUnitConversionFactor(U::DensityUnitTypes u) {
  return setFamilyFactor(U::DENSITY_FAMILY, u);
}
double UnitsDefinitions::setSpecificVolumeUnitConversionFactor(U::SpecificVolumeUnitTypes u) {
  return setFamilyFactor(U::SPECIFIC_VOLUME_FAMILY, u);
}
double UnitsDefinitions::setElectricalResistivityUnitConversionFactor(U::ElectricResistivityUnitTypes u) {
  return setFamilyFactor(U::ELECTRICAL_RESISTIVITY_FAMILY, u);
}
double UnitsDefinitions::setElectricalCondUnitConversionFactor(U::ElectricConductivityUnitTypes u) {
  return setFamilyFactor(U::ELECTRICAL_CONDUCTIVITY_FAMILY, u);
}
double UnitsDefinitions::setSurfaceElectricalResistivityUnitConversionFactor(
    U::SurfaceElectricResistivityUnitTypes u) {
  return setFamilyFactor(U::SURFACE_ELECTRICAL_RESISTIVITY_FAMILY, u);
}
double UnitsDefinitions::setMagneticFluxUnitConversionFactor(U::MagneticFluxUnitTypes u) {
  return setFamilyFactor(U::MAGNETIC_FLUX_FAMILY, u);
}
double UnitsDefinitions::setMagneticFieldUnitConversionFactor(U::MagneticFieldUnitTypes u) {
  return setFamilyFactor(U::MAGNETIC_FIELD_FAMILY, u);
}
double UnitsDefinitions::setMagneticCoreLossUnitConversionFactor(U::MagneticCoreLossUnitTypes u) {
  return setFamilyFactor(U::MAGNETIC_CORE_LOSS_FAMILY, u);
}
double UnitsDefinitions::setMagneticExcitingPowerUnitConversionFactor(U::MagneticExcitingPowerUnitTypes u) {
  return setFamilyFactor(U::MAGNETIC_EXCITING_POWER_FAMILY, u);
}
double UnitsDefinitions::setAbsolutePermeabilityUnitConversionFactor(U::AbsolutePermeabilityUnitTypes u) {
  return setFamilyFactor(U::ABSOLUTE_PERMEABILITY_FAMILY, u);
}
double UnitsDefinitions::setSurfaceTensionUnitConversionFactor(U::SurfaceTensionUnitTypes u) {
  return setFamilyFactor(U::SURFACE_TENSION_FAMILY, u);
}
double UnitsDefinitions::setSeebeckCoeffUnitConversionFactor(U::SeebeckCoeffUnitTypes u) {
  return setFamilyFactor(U::SEEBECK_COEFF_FAMILY, u);
}
double UnitsDefinitions::setStrainRateUnitConversionFactor(U::StrainRateUnitTypes u) {
  return setFamilyFactor(U::STRAIN_RATE_FAMILY, u);
}
double UnitsDefinitions::setDL_L_UnitConversionFactor() { return factors[DL_L_F] = 1.0; }
// Takes no unit because the result is a pure number: a stored 1.2566e-6 H/m times about 795775
// gives 1.
double UnitsDefinitions::setRelativePermeabilityUnitConversionFactor() {
  return factors[RELATIVE_PERMEABILITY_F] = UnitFactorTables::RELATIVE_PERMEABILITY_FACTOR;
}

// Visits slots rather than families, so a family used by several slots, such as stress, is simply
// set again to the same value. Going on past the properties to slot 53 is what loads the strain
// rate factor.
void UnitsDefinitions::setAllUnits(int* slotUnits) {
  const UnitsIndexClass& selection = __global_unitsIndexClass;
  // The loop below skips the kinds with fixed factors, so they are set here. Otherwise a value
  // left by an earlier setAbsolutePermeabilityUnitConversionFactor call would survive.
  factors[UNITLESS_F] = 1.0;
  factors[ABSOLUTE_PERMEABILITY_F] = 1.0;
  setRelativePermeabilityUnitConversionFactor();
  for (int slot = 0; slot < UnitSlots::NUM_SLOTS; ++slot) {
    int family = UnitSlots::family(slot);
    // Slots without a family report index 0, which keeps -1 from going out as a unit index for
    // them.
    int unitIndex = family < 0 ? 0 : selection.getUnitIndex(family);
    switch (UnitSlots::kind(slot)) {
      case UnitSlots::RECIPROCAL_TEMPERATURE:
      case UnitSlots::FAMILY:
        setFamilyFactor(family, unitIndex);
        break;
      default:  // no factor, or a fixed one
        break;
    }
    // Written for every slot, also those without a factor. With temperature index 1 selected,
    // elements 8, 16 and 52 all receive 1.
    if (slotUnits) slotUnits[slot] = unitIndex;
  }
}

// A property id serves directly as its slot number. Unitless and percent properties end in the
// default branch and get 1.
double UnitsDefinitions::getUnitConversionFactor(int property) const {
  if (!DefinePropNames::isValidPropertyId(property)) return 0.0;
  switch (UnitSlots::kind(property)) {
    case UnitSlots::RELATIVE_PERMEABILITY: return factors[RELATIVE_PERMEABILITY_F];
    case UnitSlots::ABSOLUTE_PERMEABILITY: return factors[ABSOLUTE_PERMEABILITY_F];
    case UnitSlots::RECIPROCAL_TEMPERATURE:
    case UnitSlots::FAMILY: return factors[factorOfFamily(UnitSlots::family(property))];
    default: return factors[UNITLESS_F];
  }
}

// Reads the constant tables instead of the loaded factors, so the answer does not depend on an
// earlier setAllUnits.
double UnitsDefinitions::getLocalUnitConversionFactor(int slot, int unitIndex) const {
  switch (UnitSlots::kind(slot)) {
    case UnitSlots::UNITLESS:
    case UnitSlots::PERCENT: return 1.0;
    case UnitSlots::RELATIVE_PERMEABILITY: return UnitFactorTables::RELATIVE_PERMEABILITY_FACTOR;
    case UnitSlots::ABSOLUTE_PERMEABILITY:
    case UnitSlots::RECIPROCAL_TEMPERATURE:
    case UnitSlots::FAMILY: return UnitFactorTables::factor(UnitSlots::family(slot), unitIndex);
    default: return 0.0;  // temperature has no factor; no slot
  }
}

// The families are crossed on purpose: a flux density or permeability curve has field strength as
// x, so it needs the field factor, and the other group needs the flux factor. If the field factor
// is 2, a stored x of 10 is shown as 20, and 20 * (1 / 2) gives 10 again. The factor used must not
// be 0.
double UnitsDefinitions::getIndependentUnitsCorrection(int property) const {
  switch (property) {
    case DefinePropNames::RELATIVE_PERMEABILITY:
    case DefinePropNames::ABSOLUTE_PERMEABILITY:
    case DefinePropNames::MAGNETIC_FLUX_DENSITY_B:
      return 1.0 / factors[MAGNETIC_FIELD_F];
    case DefinePropNames::MAGNETIC_FIELD_INTENSITY_H:
    case DefinePropNames::MAGNETIC_CORE_LOSS:
    case DefinePropNames::MAGNETIC_EXCITING_POWER:
      return 1.0 / factors[MAGNETIC_FLUX_F];
    default:
      return 1.0;
  }
}

// Works backwards from a factor to a unit, with a tolerance that absorbs rounding: 1000.5 still
// finds a unit whose factor is 1000. The loop stops at the first match, so the order of a family's
// table decides between units with nearly equal factors.
int UnitsDefinitions::getUnitsIndex(int property, double factor) const {
  if (!DefinePropNames::isValidPropertyId(property)) return -1;
  switch (UnitSlots::kind(property)) {
    case UnitSlots::ABSOLUTE_PERMEABILITY: return withinOnePercent(factor, 1.0) ? 0 : -1;
    case UnitSlots::FAMILY: {
      int family = UnitSlots::family(property);
      for (int i = 0; i < U::getNumUnits(family); ++i)
        if (withinOnePercent(factor, UnitFactorTables::factor(family, i))) return i;
      return -1;
    }
    // The given factor is not looked at for these kinds; any value gives index 0.
    default: return 0;  // no unit, relative permeability, reciprocal temperature
  }
}

// Strain rate needs its own getter because slot 53 is not a property id, so
// getUnitConversionFactor returns 0 for it.
double UnitsDefinitions::getStrainRateUnitConversionFactor() const { return factors[STRAIN_RATE_F]; }

FXString UnitsDefinitions::getUnitLabel(int slot, int unitIndex) {
  switch (UnitSlots::kind(slot)) {
    case UnitSlots::UNITLESS:
    case UnitSlots::RELATIVE_PERMEABILITY: return U::UNITLESS;
    case UnitSlots::PERCENT: return "%";
    case UnitSlots::RECIPROCAL_TEMPERATURE:
      // Kelvin gives "1/K"; an index outside the temperature table gives "1/u".
      return "1/" + getTemperatureUnitShortLabels(static_cast<U::TemperatureUnitTypes>(unitIndex));
    case UnitSlots::TEMPERATURE:
      return getTemperatureUnitLongLabels(static_cast<U::TemperatureUnitTypes>(unitIndex));
    case UnitSlots::ABSOLUTE_PERMEABILITY:
    case UnitSlots::FAMILY: return U::getLabel(UnitSlots::family(slot), unitIndex);
    default: return "";
  }
}

FXString UnitsDefinitions::getUnitLabel(int slot, const int* slotUnits) {
  // Both tests come before the array is indexed, so a slot outside 0 to 53 never reads past the
  // caller's 54 elements.
  if (!slotUnits || UnitSlots::kind(slot) == UnitSlots::NO_SLOT) return "";
  return getUnitLabel(slot, slotUnits[slot]);
}

// Defines one overload per unit enum, so the argument's type selects the family and equal index
// numbers of different families cannot be confused. Temperature is left out because it has a long
// and a short label, each with its own function.
#define VORU_FAMILY_LABEL(Type, family) \
  FXString UnitsDefinitions::getUnitLabel(U::Type u) { return U::getLabel(U::family, u); }
VORU_FAMILY_LABEL(ThermalConductivityUnitTypes, THERMAL_CONDUCTIVITY_FAMILY)
VORU_FAMILY_LABEL(ThermalDiffusivityUnitTypes, THERMAL_DIFFUSIVITY_FAMILY)
VORU_FAMILY_LABEL(SpecificHeatUnitTypes, SPECIFIC_HEAT_FAMILY)
VORU_FAMILY_LABEL(HeatCapacityUnitTypes, HEAT_CAPACITY_FAMILY)
VORU_FAMILY_LABEL(ElectricResistivityUnitTypes, ELECTRICAL_RESISTIVITY_FAMILY)
VORU_FAMILY_LABEL(ElectricConductivityUnitTypes, ELECTRICAL_CONDUCTIVITY_FAMILY)
VORU_FAMILY_LABEL(SurfaceElectricResistivityUnitTypes, SURFACE_ELECTRICAL_RESISTIVITY_FAMILY)
VORU_FAMILY_LABEL(ModulusUnitTypes, MODULUS_FAMILY)
VORU_FAMILY_LABEL(StressUnitTypes, STRESS_FAMILY)
VORU_FAMILY_LABEL(DensityUnitTypes, DENSITY_FAMILY)
VORU_FAMILY_LABEL(VaporPressureUnitTypes, VAPOR_PRESSURE_FAMILY)
VORU_FAMILY_LABEL(ViscosityUnitTypes, VISCOSITY_FAMILY)
VORU_FAMILY_LABEL(MagneticFluxUnitTypes, MAGNETIC_FLUX_FAMILY)
VORU_FAMILY_LABEL(MagneticFieldUnitTypes, MAGNETIC_FIELD_FAMILY)
VORU_FAMILY_LABEL(MagneticCoreLossUnitTypes, MAGNETIC_CORE_LOSS_FAMILY)
VORU_FAMILY_LABEL(MagneticExcitingPowerUnitTypes, MAGNETIC_EXCITING_POWER_FAMILY)
VORU_FAMILY_LABEL(AbsolutePermeabilityUnitTypes, ABSOLUTE_PERMEABILITY_FAMILY)
VORU_FAMILY_LABEL(SurfaceTensionUnitTypes, SURFACE_TENSION_FAMILY)
VORU_FAMILY_LABEL(SeebeckCoeffUnitTypes, SEEBECK_COEFF_FAMILY)
VORU_FAMILY_LABEL(StrainRateUnitTypes, STRAIN_RATE_FAMILY)
VORU_FAMILY_LABEL(SpecificVolumeUnitTypes, SPECIFIC_VOLUME_FAMILY)
#undef VORU_FAMILY_LABEL

FXString UnitsDefinitions::getTemperatureUnitLongLabels(U::TemperatureUnitTypes u) {
  return U::getLabel(U::TEMPERATURE_FAMILY, u);
}

FXString UnitsDefinitions::getTemperatureUnitShortLabels(U::TemperatureUnitTypes u) {
  // Relies on the four temperature labels starting with different letters; "unknown" becomes "u".
  return getTemperatureUnitLongLabels(u).left(1);
}
