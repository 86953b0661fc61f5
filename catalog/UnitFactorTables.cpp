#include "catalog/UnitFactorTables.h"

#include "catalog/UnitsNamesEnums.h"

namespace {

typedef UnitsNamesEnums U;

// 1/K per unit of temperature: kelvin, Celsius, Rankine, Fahrenheit.
const double RECIPROCAL_TEMPERATURE[U::NUM_TEMPERATURE_UNITS] = {
    1, 1, 0.5555555555555556, 0.5555555555555556};

const double THERMAL_CONDUCTIVITY[U::NUM_TC_UNITS] = {
    1, 0.239006, 100, 100000, 693.811, 10000000, 0.001337474537037037, 57.7789, 401.83, 12.489,
    0.016049694444444443, 100, 100000, 1000, 239.006, 0.1927252777777778};

const double THERMAL_DIFFUSIVITY[U::NUM_TD_UNITS] = {
    1, 0.155, 3600, 0.00107639, 0.0001, 3.87501, 0.36, 100, 558, 360000};

// Unit 6 "MJ/(kg-K)" is 4184e6, the unit the mm-t-s-mJ systems select;
// unit 10 "mJ/(Mg-K)" is 4186.8 * 1.0002376666666666 * 1e6.
const double SPECIFIC_HEAT[U::NUM_SH_UNITS] = {
    1, 1.0002376666666666, 4.184, 386.1803483877479, 4184, 32.18169569897899, 4184000000,
    777.647036070363, 3602887.7534254976, 25020.053843232625, 4187795062.7999997};

const double HEAT_CAPACITY[U::NUM_HC_UNITS] = {
    1, 4.184, 0.0022031666666666666, 4184, 0.5032195334987661};

const double VISCOSITY[U::NUM_VISCOSITY_UNITS] = {
    1, 0.000001, 1000, 2419.1, 10, 0.67197, 0.020886, 0.00014504166666666666,
    0.10197162129779283, 1000000, 10, 10000, 10000000, 10, 1};

const double VAPOR_PRESSURE[U::NUM_VP_UNITS] = {
    0.0013158, 133.32, 1333.2, 1, 0.03937, 1.3332, 0.13332, 0.00013332, 0.019337, 2.7845, 89.588,
    133.32 / 100000, 1.3332 * 0.000001};

// 6895 Pa per psi.
const double MODULUS[U::NUM_MODULUS_UNITS] = {
    0.001, 1000.0 / 6895, 1, 1000000.0 / 6895, 1000, 1000000000.0 / 6895, 1000000, 1000000000,
    10000000000.0, 101.9368, 10193.68, (1000000000.0 / 6895) * 12 * 12, 10, 10000};

const double DENSITY[U::NUM_DENSITY_UNITS] = {
    1, 0.036094854625550656, 1.94032, 0.001, 62.371908792951544, 0.0011228703703703702, 1000,
    0.000001, 9.399701725403817e-5, 0.001, 1e-9, 1000};

// Conductivity uses the same numbers: its data hold the resistivity curve,
// and the reciprocal of the converted value is the conductivity.
const double ELECTRICAL_RESISTIVITY[U::NUM_ER_UNITS] = {
    1, 3.28084, 100, 39.370079, 1000, 50127549.549829535, 1000000, 601530534.2914512, 100000000,
    39370079, 0.0001, 0.000001, 1000, 100000, 1000000000};

const double SURFACE_ELECTRICAL_RESISTIVITY[U::NUM_SER_UNITS] = {1000000, 1000, 1, 0.000001};
const double MAGNETIC_FLUX[U::NUM_FLUX_UNITS] = {1, 10000, 10};
const double MAGNETIC_FIELD[U::NUM_FIELD_UNITS] = {1, 0.012566371};
const double MAGNETIC_CORE_LOSS[U::NUM_CL_UNITS] = {1, 0.4536, 453.6};
const double MAGNETIC_EXCITING_POWER[U::NUM_EP_UNITS] = {1, 0.4536};
const double ABSOLUTE_PERMEABILITY[U::NUM_AP_UNITS] = {1};
const double SURFACE_TENSION[U::NUM_ST_UNITS] = {
    1, 1, 1000, 1000, 1000, 1000000, 0.001, 0.0057104430755624104, 0.06852183599051877};
const double SEEBECK_COEFF[U::NUM_SEEBECK_UNITS] = {
    1, 0.000001, 0.5555555555555556, 5.555555555555555e-7};
const double STRAIN_RATE[U::NUM_STRAIN_RATE_UNITS] = {1, 60, 3600};

double lookUp(const double* table, int count, int unitIndex) {
  return unitIndex >= 0 && unitIndex < count ? table[unitIndex] : 0.0;
}

#define VORU_TABLE(t) t, int(sizeof(t) / sizeof(t[0]))

}  // namespace

double UnitFactorTables::factor(int family, int unitIndex) {
  switch (family) {
    case U::TEMPERATURE_FAMILY: return lookUp(VORU_TABLE(RECIPROCAL_TEMPERATURE), unitIndex);
    case U::THERMAL_CONDUCTIVITY_FAMILY: return lookUp(VORU_TABLE(THERMAL_CONDUCTIVITY), unitIndex);
    case U::THERMAL_DIFFUSIVITY_FAMILY: return lookUp(VORU_TABLE(THERMAL_DIFFUSIVITY), unitIndex);
    case U::SPECIFIC_HEAT_FAMILY: return lookUp(VORU_TABLE(SPECIFIC_HEAT), unitIndex);
    case U::HEAT_CAPACITY_FAMILY: return lookUp(VORU_TABLE(HEAT_CAPACITY), unitIndex);
    case U::ELECTRICAL_RESISTIVITY_FAMILY:
    case U::ELECTRICAL_CONDUCTIVITY_FAMILY:
      return lookUp(VORU_TABLE(ELECTRICAL_RESISTIVITY), unitIndex);
    case U::SURFACE_ELECTRICAL_RESISTIVITY_FAMILY:
      return lookUp(VORU_TABLE(SURFACE_ELECTRICAL_RESISTIVITY), unitIndex);
    case U::MODULUS_FAMILY: return lookUp(VORU_TABLE(MODULUS), unitIndex);
    case U::STRESS_FAMILY: return lookUp(VORU_TABLE(MODULUS), unitIndex) * 0.001;
    case U::DENSITY_FAMILY: return lookUp(VORU_TABLE(DENSITY), unitIndex);
    case U::VAPOR_PRESSURE_FAMILY: return lookUp(VORU_TABLE(VAPOR_PRESSURE), unitIndex);
    case U::VISCOSITY_FAMILY: return lookUp(VORU_TABLE(VISCOSITY), unitIndex);
    case U::MAGNETIC_FLUX_FAMILY: return lookUp(VORU_TABLE(MAGNETIC_FLUX), unitIndex);
    case U::MAGNETIC_FIELD_FAMILY: return lookUp(VORU_TABLE(MAGNETIC_FIELD), unitIndex);
    case U::MAGNETIC_CORE_LOSS_FAMILY: return lookUp(VORU_TABLE(MAGNETIC_CORE_LOSS), unitIndex);
    case U::MAGNETIC_EXCITING_POWER_FAMILY:
      return lookUp(VORU_TABLE(MAGNETIC_EXCITING_POWER), unitIndex);
    case U::ABSOLUTE_PERMEABILITY_FAMILY:
      return lookUp(VORU_TABLE(ABSOLUTE_PERMEABILITY), unitIndex);
    case U::SURFACE_TENSION_FAMILY: return lookUp(VORU_TABLE(SURFACE_TENSION), unitIndex);
    case U::SEEBECK_COEFF_FAMILY: return lookUp(VORU_TABLE(SEEBECK_COEFF), unitIndex);
    case U::STRAIN_RATE_FAMILY: return lookUp(VORU_TABLE(STRAIN_RATE), unitIndex);
    case U::SPECIFIC_VOLUME_FAMILY: {
      double density = lookUp(VORU_TABLE(DENSITY), unitIndex);
      return 1.0 / (density == 0.0 ? 1.0 : density);
    }
    default: return 0.0;
  }
}
