/*
 * Supplies the number by which a stored property value is multiplied to show it in a chosen unit.
 * Each family has its own table, indexed by unit, whose entries are computed from a few base
 * definitions instead of being typed in as rounded numbers. factor() picks the table by family and
 * lookUp guards the index. A result of 0 marks an unknown family or unit, except for specific
 * volume. The order of entries must match the unit labels of the family, because nothing but the
 * position links them.
 */
#include "catalog/UnitFactorTables.h"

#include "catalog/UnitsNamesEnums.h"

namespace {

typedef UnitsNamesEnums U;

// The definitions every factor is derived from, in SI units; all exact but
// the gas constant's last digits.
constexpr double CIRCLE = 3.14159265358979323846;  // pi
constexpr double INCH = 0.0254;                            // m
constexpr double FOOT = 0.3048;                            // m
constexpr double CM = 0.01, MM = 0.001;                    // m
constexpr double POUND = 0.45359237;                       // kg (avoirdupois)
constexpr double STANDARD_GRAVITY = 9.80665;               // m/s^2
// Weight of one pound under standard gravity; the slug, slinch and pressure units below build on
// it.
constexpr double POUND_FORCE = POUND * STANDARD_GRAVITY;   // 4.4482216152605 N
constexpr double KILOGRAM_FORCE = STANDARD_GRAVITY;        // N
// The mass that one pound-force accelerates by 1 ft/s^2, about 14.594 kg.
constexpr double SLUG = POUND_FORCE / FOOT;                // kg: lbf-s^2/ft
// The same with inches, about 175.127 kg or 12 slugs.
constexpr double SLINCH = POUND_FORCE / INCH;              // kg: lbf-s^2/in
constexpr double PSI = POUND_FORCE / (INCH * INCH);        // Pa
constexpr double LBF_PER_FT2 = POUND_FORCE / (FOOT * FOOT);  // Pa
constexpr double BTU = 1055.05585262;                      // J, International Table
constexpr double CALORIE = 4.184;                          // J, thermochemical
constexpr double HOUR = 3600.0;                            // s
// A Fahrenheit degree is the smaller step, so a quantity per degree F is divided by this to get it
// per kelvin.
constexpr double DEGREE_F = 5.0 / 9.0;                     // K per degree F or R
constexpr double MM_HG = 133.322387415;                    // Pa, conventional
constexpr double IN_HG = 25.4 * MM_HG;                     // Pa, conventional
constexpr double ATMOSPHERE = 101325.0;                    // Pa
constexpr double GAS_CONSTANT = 8.31446261815324;          // J/(mol-K)
constexpr double OERSTED = 1000.0 / (4.0 * CIRCLE);            // A/m
// Area of a circle one thousandth of an inch across, about 5.067e-10 m^2.
constexpr double CIRCULAR_MIL = CIRCLE / 4.0 * (INCH / 1000.0) * (INCH / 1000.0);  // m^2

// Each table gives, in the order of the family's labels, the storage
// unit's size divided by the unit's size, both in the same SI unit.

// 1/K per unit of temperature: kelvin, Celsius, Rankine, Fahrenheit.
const double RECIPROCAL_TEMPERATURE[U::NUM_TEMPERATURE_UNITS] = {1, 1, DEGREE_F, DEGREE_F};

// The storage unit in SI, 100 W/(m-K); the entries below divide it by the target unit in the same
// SI unit.
constexpr double TC = 1 / CM;  // W/(m-K): W/(cm-K)
// Entry 4 as an example: Btu-in/(h-ft^2-F) is about 0.14423 W/(m-K), so the factor is 100 /
// 0.14423, about 693.3.
const double THERMAL_CONDUCTIVITY[U::NUM_TC_UNITS] = {
    1, TC / (CALORIE / CM), TC, TC / (1e-6 / MM), TC / (BTU * INCH / (HOUR * FOOT * FOOT * DEGREE_F)),
    TC / (1e-7 / CM), TC / (BTU / (INCH * DEGREE_F)), TC / (BTU / (HOUR * FOOT * DEGREE_F)),
    TC / (POUND * FOOT / DEGREE_F), TC / (POUND_FORCE / DEGREE_F), TC / (BTU / (FOOT * DEGREE_F)),
    TC / (1e-3 / MM), TC / 1e-3, TC / (1e-3 / CM), TC / (1e-3 * CALORIE / CM),
    TC / (BTU * INCH / (FOOT * FOOT * DEGREE_F))};

constexpr double TD = CM * CM;  // m^2/s: cm^2/s
// Entry 6 is m^2/h: 1e-4 / (1/3600) = 0.36, as an hour lets 3600 times as much pass as a second.
const double THERMAL_DIFFUSIVITY[U::NUM_TD_UNITS] = {
    1, TD / (INCH * INCH), TD / (CM * CM / HOUR), TD / (FOOT * FOOT), TD, TD / (FOOT * FOOT / HOUR),
    TD / (1 / HOUR), TD / (MM * MM), TD / (INCH * INCH / HOUR), TD / (MM * MM / HOUR)};

// Unit 6, mJ/(t-K), is the specific-heat unit of the consistent mm-t-s-mJ
// systems, which select it; unit 10, mJ/(Mg-K), is the same size.
constexpr double SH = CALORIE / 1e-3;  // J/(kg-K): cal/(g-K)
// The storage unit is 4184 J/(kg-K). Entry 2 gives 4.184 for J/(g-K), and entry 6 divides by 1e-6,
// giving 4.184e9.
const double SPECIFIC_HEAT[U::NUM_SH_UNITS] = {
    1, SH / (BTU / (POUND * DEGREE_F)), SH / 1e3, SH / (BTU / (SLINCH * DEGREE_F)), SH,
    SH / (BTU / (SLUG * DEGREE_F)), SH / (1e-3 / 1e3), SH / (POUND_FORCE * FOOT / (POUND * DEGREE_F)),
    SH / (INCH * INCH / DEGREE_F), SH / (FOOT * FOOT / DEGREE_F), SH / (1e-3 / 1e3)};

constexpr double HC = CALORIE;  // J/(mol-K): cal/(mol-K)
// The last entry divides by the gas constant, so the result is a plain multiple of it: 4.184 /
// 8.314, about 0.503.
const double HEAT_CAPACITY[U::NUM_HC_UNITS] = {1, HC, HC / (BTU / DEGREE_F), HC / 1e-3, HC / GAS_CONSTANT};

// Pa-s is the storage unit.
const double VISCOSITY[U::NUM_VISCOSITY_UNITS] = {
    1, 1 / 1e6, 1 / 1e-3, 1 / (POUND / (FOOT * HOUR)), 1 / 0.1, 1 / (POUND / FOOT), 1 / LBF_PER_FT2,
    1 / PSI, 1 / KILOGRAM_FORCE, 1 / 1e-6, 1 / 0.1, 1 / 1e-4, 1 / 1e-7, 1 / 0.1, 1};

// Data are stored in mm Hg, which is entry 3 and not entry 0. Entry 0, atmospheres, is about
// 0.0013158.
const double VAPOR_PRESSURE[U::NUM_VP_UNITS] = {
    MM_HG / ATMOSPHERE, MM_HG, MM_HG / 0.1, 1, MM_HG / IN_HG, MM_HG / 1e2, MM_HG / 1e3, MM_HG / 1e6,
    MM_HG / PSI, MM_HG / LBF_PER_FT2, MM_HG / (POUND / FOOT), MM_HG / 1e5, MM_HG / 1e8};

constexpr double GPA = 1e9;  // Pa
// Data are stored in GPa. Entry 3 gives about 145.04 ksi for 1 GPa. The stress family reads this
// table too, so a change here reaches both.
const double MODULUS[U::NUM_MODULUS_UNITS] = {
    GPA / 1e12, GPA / (1e6 * PSI), 1, GPA / (1e3 * PSI), GPA / 1e6, GPA / PSI, GPA / 1e3, GPA, GPA / 0.1,
    GPA / (KILOGRAM_FORCE / (MM * MM)), GPA / (KILOGRAM_FORCE / (CM * CM)), GPA / LBF_PER_FT2,
    GPA / 1e8, GPA / 1e5};

constexpr double DEN = 1e-3 / (CM * CM * CM);  // kg/m^3: g/cm^3
// The storage unit is 1000 kg/m^3. Entry 1 gives about 0.03613 lb/in^3. Specific volume uses the
// reciprocals, so the order here fixes its units as well.
const double DENSITY[U::NUM_DENSITY_UNITS] = {
    1, DEN / (POUND / (INCH * INCH * INCH)), DEN / (SLUG / (FOOT * FOOT * FOOT)), DEN / (1 / (CM * CM * CM)),
    DEN / (POUND / (FOOT * FOOT * FOOT)), DEN / (SLUG / (INCH * INCH * INCH)), DEN,
    DEN / (1 / (MM * MM * MM)), DEN / (SLINCH / (INCH * INCH * INCH)), DEN / (1e-3 / (MM * MM * MM)),
    DEN / (1e3 / (MM * MM * MM)), DEN / 1};

// Conductivity uses the same numbers: its data hold the resistivity curve,
// and the reciprocal of the converted value is the conductivity.
const double ELECTRICAL_RESISTIVITY[U::NUM_ER_UNITS] = {
    1, 1 / FOOT, 1 / CM, 1 / INCH, 1 / MM, 1 / (CIRCULAR_MIL / INCH), 1 / 1e-6, 1 / (CIRCULAR_MIL / FOOT),
    1 / (1e-6 * CM), 1 / (1e-6 * INCH), 1 / (1e6 * CM), 1 / 1e6, 1 / 1e-3, 1 / (1e-3 * CM),
    1 / (1e-6 * MM)};

// Here the storage unit, with factor 1, is entry 2.
const double SURFACE_ELECTRICAL_RESISTIVITY[U::NUM_SER_UNITS] = {1 / 1e-6, 1 / 1e-3, 1, 1 / 1e6};
const double MAGNETIC_FLUX[U::NUM_FLUX_UNITS] = {1, 1 / 1e-4, 1 / 0.1};
// 1 A/m is about 0.012566 oersted.
const double MAGNETIC_FIELD[U::NUM_FIELD_UNITS] = {1, 1 / OERSTED};
// A loss per kilogram becomes smaller per pound: 1 W/kg is 0.45359237 W/lb.
const double MAGNETIC_CORE_LOSS[U::NUM_CL_UNITS] = {1, 1 / (1 / POUND), 1 / (1e-3 / POUND)};
const double MAGNETIC_EXCITING_POWER[U::NUM_EP_UNITS] = {1, 1 / (1 / POUND)};
const double ABSOLUTE_PERMEABILITY[U::NUM_AP_UNITS] = {1};
const double SURFACE_TENSION[U::NUM_ST_UNITS] = {
    1, 1, 1 / 1e-3, 1 / (1e-5 / CM), 1 / (1e-7 / (CM * CM)), 1 / (1e-6 / MM), 1 / (1 / MM),
    1 / (POUND_FORCE / INCH), 1 / (POUND_FORCE / FOOT)};

constexpr double SB = 1e-6;  // V/K: micro-V/K
// Data are in microvolts per kelvin. Entry 1 turns them into volts, 1e-6; entry 2 keeps microvolts
// but goes to degrees F, 5/9; entry 3 does both.
const double SEEBECK_COEFF[U::NUM_SEEBECK_UNITS] = {1, SB, SB / (1e-6 / DEGREE_F), SB * DEGREE_F};
const double STRAIN_RATE[U::NUM_STRAIN_RATE_UNITS] = {1, 1 / (1 / 60.0), 1 / (1 / HOUR)};

// Outside the table the answer is 0, not a read past its end, so callers can tell a bad unit from
// a valid factor.
double lookUp(const double* table, int count, int unitIndex) {
  return unitIndex >= 0 && unitIndex < count ? table[unitIndex] : 0.0;
}

// Expands to two arguments, the table and its length. It needs a real array: with a pointer,
// sizeof would give the wrong count.
#define VORU_TABLE(t) t, int(sizeof(t) / sizeof(t[0]))

}  // namespace

double UnitFactorTables::factor(int family, int unitIndex) {
  switch (family) {
    // Converts quantities per degree, not temperatures: 1 per kelvin is 5/9 per degree F.
    // Temperatures themselves have offsets and go through TempConversion.
    case U::TEMPERATURE_FAMILY: return lookUp(VORU_TABLE(RECIPROCAL_TEMPERATURE), unitIndex);
    case U::THERMAL_CONDUCTIVITY_FAMILY: return lookUp(VORU_TABLE(THERMAL_CONDUCTIVITY), unitIndex);
    case U::THERMAL_DIFFUSIVITY_FAMILY: return lookUp(VORU_TABLE(THERMAL_DIFFUSIVITY), unitIndex);
    case U::SPECIFIC_HEAT_FAMILY: return lookUp(VORU_TABLE(SPECIFIC_HEAT), unitIndex);
    case U::HEAT_CAPACITY_FAMILY: return lookUp(VORU_TABLE(HEAT_CAPACITY), unitIndex);
    case U::ELECTRICAL_RESISTIVITY_FAMILY:
    // Shares the resistivity factor; the caller multiplies first and takes the reciprocal
    // afterwards.
    case U::ELECTRICAL_CONDUCTIVITY_FAMILY:
      return lookUp(VORU_TABLE(ELECTRICAL_RESISTIVITY), unitIndex);
    case U::SURFACE_ELECTRICAL_RESISTIVITY_FAMILY:
      return lookUp(VORU_TABLE(SURFACE_ELECTRICAL_RESISTIVITY), unitIndex);
    case U::MODULUS_FAMILY: return lookUp(VORU_TABLE(MODULUS), unitIndex);
    // Stress is stored in MPa, a thousandth of the GPa behind the table: 1 MPa is about 0.14504
    // ksi. A bad unit still gives 0.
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
      // Volume per mass is the inverse of density: entry 1 gives 1 / 0.03613, about 27.68 in^3/lb.
      // The test for 0 prevents a division by zero, so a bad unit gives 1.0 in this family.
      double density = lookUp(VORU_TABLE(DENSITY), unitIndex);
      return 1.0 / (density == 0.0 ? 1.0 : density);
    }
    default: return 0.0;
  }
}
