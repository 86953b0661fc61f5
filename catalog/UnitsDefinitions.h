// Conversion factors from the storage units to the selected display units.
//
// A short-lived value object: its factors are 1 until setAllUnits loads the
// program-wide selection (__global_unitsIndexClass); call setAllUnits again
// before each conversion run.  Value in the selected unit = stored value *
// factor.  Temperatures are not converted by factors (TempConversion).
#pragma once

#include "catalog/UnitsNamesEnums.h"

class UnitsDefinitions {
public:
  UnitsDefinitions();

  double setThermalConductivityUnitConversionFactor(UnitsNamesEnums::ThermalConductivityUnitTypes u);
  double setThermalDiffusivityUnitConversionFactor(UnitsNamesEnums::ThermalDiffusivityUnitTypes u);
  double setSpecificHeatUnitConversionFactor(UnitsNamesEnums::SpecificHeatUnitTypes u);
  double setHeatCapacityUnitConversionFactor(UnitsNamesEnums::HeatCapacityUnitTypes u);
  /// The reciprocal temperature of the expansion coefficients (8 and 16).
  double setMTE_CTE_UnitConversionFactor(UnitsNamesEnums::TemperatureUnitTypes u);
  double setViscosityUnitConversionFactor(UnitsNamesEnums::ViscosityUnitTypes u);
  double setVaporPressureConversionFactor(UnitsNamesEnums::VaporPressureUnitTypes u);
  double setModulusUnitConversionFactor(UnitsNamesEnums::ModulusUnitTypes u);
  double setStressUnitConversionFactor(UnitsNamesEnums::StressUnitTypes u);
  double setDensityUnitConversionFactor(UnitsNamesEnums::DensityUnitTypes u);
  double setSpecificVolumeUnitConversionFactor(UnitsNamesEnums::SpecificVolumeUnitTypes u);
  double setElectricalResistivityUnitConversionFactor(UnitsNamesEnums::ElectricResistivityUnitTypes u);
  double setElectricalCondUnitConversionFactor(UnitsNamesEnums::ElectricConductivityUnitTypes u);
  double setSurfaceElectricalResistivityUnitConversionFactor(
      UnitsNamesEnums::SurfaceElectricResistivityUnitTypes u);
  double setMagneticFluxUnitConversionFactor(UnitsNamesEnums::MagneticFluxUnitTypes u);
  double setMagneticFieldUnitConversionFactor(UnitsNamesEnums::MagneticFieldUnitTypes u);
  double setMagneticCoreLossUnitConversionFactor(UnitsNamesEnums::MagneticCoreLossUnitTypes u);
  double setMagneticExcitingPowerUnitConversionFactor(UnitsNamesEnums::MagneticExcitingPowerUnitTypes u);
  double setAbsolutePermeabilityUnitConversionFactor(UnitsNamesEnums::AbsolutePermeabilityUnitTypes u);
  double setSurfaceTensionUnitConversionFactor(UnitsNamesEnums::SurfaceTensionUnitTypes u);
  double setSeebeckCoeffUnitConversionFactor(UnitsNamesEnums::SeebeckCoeffUnitTypes u);
  double setStrainRateUnitConversionFactor(UnitsNamesEnums::StrainRateUnitTypes u);
  /// Linear expansion dL/L has no unit: 1.
  double setDL_L_UnitConversionFactor();
  /// 1/mu0, which turns the stored B/H in H/m into a relative permeability.
  double setRelativePermeabilityUnitConversionFactor();

  /// Loads the factors of the program-wide unit selection.  When slotUnits
  /// (54 ints) is given, element i receives the unit index used for unit
  /// slot i (property ids 0-51, 52 temperature, 53 strain rate).
  void setAllUnits(int* slotUnits = nullptr);

  /// Current factor of a property's unit (ids 0 to 51); 0 for other values.
  double getUnitConversionFactor(int property) const;
  /// Factor the given unit of a slot's family would have; changes nothing.
  double getLocalUnitConversionFactor(int slot, int unitIndex) const;
  /// For curves whose x is magnetic (7, 15, 23: field strength; 31, 43, 44:
  /// flux density), the number that turns x in the selected unit back into
  /// the stored unit; 1 for every other property.
  double getIndependentUnitsCorrection(int property) const;
  /// The unit index, in the property's family, whose factor is within 1 % of
  /// the given factor (the lowest such index); -1 when none matches or the
  /// id is no property.
  int getUnitsIndex(int property, double factor) const;
  double getStrainRateUnitConversionFactor() const;

  /// Label of a unit of a slot: "unitless", "%", "1/" and the temperature
  /// letter, the long temperature label, or the family's label ("unknown"
  /// for an index outside its table); empty for a slot outside 0 to 53.
  static FXString getUnitLabel(int slot, int unitIndex);
  /// Label of the unit slotUnits (as filled by setAllUnits) holds for a slot.
  static FXString getUnitLabel(int slot, const int* slotUnits);
  static FXString getUnitLabel(UnitsNamesEnums::ThermalConductivityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::ThermalDiffusivityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::SpecificHeatUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::HeatCapacityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::ElectricResistivityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::ElectricConductivityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::SurfaceElectricResistivityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::ModulusUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::StressUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::DensityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::VaporPressureUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::ViscosityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::MagneticFluxUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::MagneticFieldUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::MagneticCoreLossUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::MagneticExcitingPowerUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::AbsolutePermeabilityUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::SurfaceTensionUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::SeebeckCoeffUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::StrainRateUnitTypes u);
  static FXString getUnitLabel(UnitsNamesEnums::SpecificVolumeUnitTypes u);
  /// "Kelvin", "Celsius", "Rankine", "Fahrenheit"; "unknown" otherwise.
  static FXString getTemperatureUnitLongLabels(UnitsNamesEnums::TemperatureUnitTypes u);
  /// "K", "C", "R", "F"; "u" otherwise.
  static FXString getTemperatureUnitShortLabels(UnitsNamesEnums::TemperatureUnitTypes u);

private:
  // Positions of the factors.
  enum Factor : int {
    UNITLESS_F, THERMAL_CONDUCTIVITY_F, THERMAL_DIFFUSIVITY_F, SPECIFIC_HEAT_F, HEAT_CAPACITY_F,
    DL_L_F, RECIPROCAL_TEMPERATURE_F, VISCOSITY_F, VAPOR_PRESSURE_F, DENSITY_F,
    ELECTRICAL_RESISTIVITY_F, ELECTRICAL_CONDUCTIVITY_F, SURFACE_ELECTRICAL_RESISTIVITY_F,
    MODULUS_F, STRESS_F, MAGNETIC_FLUX_F, MAGNETIC_FIELD_F, MAGNETIC_CORE_LOSS_F,
    MAGNETIC_EXCITING_POWER_F, ABSOLUTE_PERMEABILITY_F, RELATIVE_PERMEABILITY_F,
    SURFACE_TENSION_F, STRAIN_RATE_F, SPECIFIC_VOLUME_F, SEEBECK_COEFF_F, NUM_FACTORS
  };
  static Factor factorOfFamily(int family);
  double setFamilyFactor(int family, int unitIndex);

  double factors[NUM_FACTORS];
};
