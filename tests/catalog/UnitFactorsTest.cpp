// Every unit factor against the definitions of its units: the size of each
// unit in SI is written here from the defining numbers, and the factor of a
// unit must be the storage unit's size divided by the unit's size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalog/UnitFactorTables.h"
#include "catalog/UnitsNamesEnums.h"

typedef UnitsNamesEnums U;

namespace {

// The defining numbers.
const double IN = 0.0254, FT = 0.3048, LB = 0.45359237;  // m, m, kg
const double LBF = 4.4482216152605;                       // N
const double KGF = 9.80665;                               // N
const double BTU = 1055.05585262;                         // J (International Table)
const double CAL = 4.184;                                 // J (thermochemical)
const double DEG_F = 5.0 / 9.0;                           // K per degree F or R
const double H = 3600.0;                                  // s
const double MMHG = 13.5951 * 9.80665;                    // Pa: 1 mm of mercury at 13.5951 g/cm^3
const double ATM = 101325.0;                              // Pa
const double R = 6.02214076e23 * 1.380649e-23;            // J/(mol-K)
const double OE = 1000.0 / (4.0 * M_PI);                  // A/m
const double CMIL = M_PI / 4.0 * 0.0254e-3 * 0.0254e-3;   // m^2
const double SLUG = LBF / FT, SLINCH = LBF / IN;          // kg
const double PSI = LBF / (IN * IN), PSF = LBF / (FT * FT);  // Pa

struct Unit {
  const char* label;
  double size;  // in the SI unit of the family
};
struct Family {
  int family;
  const char* storage;  // the label of the unit the data are stored in
  std::vector<Unit> units;
};

const std::vector<Unit> PRESSURE_UNITS = {
    {"TPa", 1e12}, {"Msi", 1e6 * PSI}, {"GPa", 1e9}, {"ksi", 1e3 * PSI}, {"MPa", 1e6}, {"psi", PSI},
    {"kPa", 1e3}, {"Pa", 1}, {"dyn/cm^2", 0.1}, {"kgf/mm^2", KGF * 1e6}, {"kgf/cm^2", KGF * 1e4},
    {"lbf/ft^2", PSF}, {"kbar", 1e8}, {"bar", 1e5}};

const std::vector<Family>& families() {
  static const std::vector<Family> all = {
      {U::TEMPERATURE_FAMILY, "Kelvin",  // per degree: 1/K
       {{"Kelvin", 1}, {"Celsius", 1}, {"Rankine", 1 / DEG_F}, {"Fahrenheit", 1 / DEG_F}}},
      {U::THERMAL_CONDUCTIVITY_FAMILY, "W/(cm-K)",  // W/(m-K)
       {{"W/(cm-K)", 100}, {"cal/(s-cm-K)", CAL * 100}, {"W/(m-K)", 1}, {"micro-W/(mm-K)", 1e-3},
        {"Btu-in/(h-ft^2-F)", BTU * IN / (H * FT * FT * DEG_F)}, {"g-cm/(s^3-K) or erg/(s-cm-K)", 1e-5},
        {"Btu/(s-in-F)", BTU / (IN * DEG_F)}, {"Btu/(h-ft-F)", BTU / (H * FT * DEG_F)},
        {"lbm-ft/(s^3-F)", LB * FT / DEG_F}, {"lbf/(s-F) or slug-ft/(s^3-F)", LBF / DEG_F},
        {"Btu/(s-ft-F)", BTU / (FT * DEG_F)}, {"mW/(mm-K)", 1}, {"mW/(m-K)", 1e-3}, {"mW/(cm-K)", 0.1},
        {"mcal/(s-cm-K)", CAL * 0.1}, {"Btu-in/(s-ft^2-F)", BTU * IN / (FT * FT * DEG_F)}}},
      {U::THERMAL_DIFFUSIVITY_FAMILY, "cm^2/s",  // m^2/s
       {{"cm^2/s", 1e-4}, {"in^2/s", IN * IN}, {"cm^2/h", 1e-4 / H}, {"ft^2/s", FT * FT}, {"m^2/s", 1},
        {"ft^2/h", FT * FT / H}, {"m^2/h", 1 / H}, {"mm^2/s", 1e-6}, {"in^2/h", IN * IN / H},
        {"mm^2/h", 1e-6 / H}}},
      {U::SPECIFIC_HEAT_FAMILY, "cal/(g-K)",  // J/(kg-K)
       {{"cal/(g-K)", CAL * 1e3}, {"Btu/(lbm-F)", BTU / (LB * DEG_F)}, {"J/(g-K)", 1e3},
        {"Btu-in/(lbf-s^2-F)", BTU / (SLINCH * DEG_F)}, {"J/(kg-K)", 1},
        {"Btu-ft/(lbf-s^2-F)", BTU / (SLUG * DEG_F)},
        // The unit of the consistent mm-t-s-mJ systems (t = Mg, as the last one).
        {"mJ/(t-K)", 1e-3 / 1e3}, {"lbf-ft/(lbm-F)", LBF * FT / (LB * DEG_F)}, {"in^2/(s^2-F)", IN * IN / DEG_F},
        {"ft^2/(s^2-F) or ft-lbf/(slug-F)", FT * FT / DEG_F}, {"mJ/(Mg-K)", 1e-3 / 1e3}}},
      {U::HEAT_CAPACITY_FAMILY, "cal/(mol-K)",  // J/(mol-K)
       {{"cal/(mol-K)", CAL}, {"J/(mol-K)", 1}, {"Btu/(mol-F)", BTU / DEG_F}, {"mJ/(mol-K)", 1e-3},
        {"Cp/R", R}}},
      {U::ELECTRICAL_RESISTIVITY_FAMILY, "ohm-m",  // ohm-m
       {{"ohm-m", 1}, {"ohm-ft", FT}, {"ohm-cm", 0.01}, {"ohm-in", IN}, {"ohm-mm", 1e-3},
        {"ohm-circ-mil/in", CMIL / IN}, {"micro-ohm-m", 1e-6}, {"ohm-circ-mil/ft", CMIL / FT},
        {"micro-ohm-cm", 1e-8}, {"micro-ohm-in", 1e-6 * IN}, {"Mohm-cm", 1e4}, {"Mohm-m", 1e6},
        {"mohm-m", 1e-3}, {"mohm-cm", 1e-5}, {"micro-ohm-mm", 1e-9}}},
      // The data are resistivities; a conductivity unit converts them into
      // the resistivity unit whose reciprocal it is.
      {U::ELECTRICAL_CONDUCTIVITY_FAMILY, "S/m",  // ohm-m of the reciprocal
       {{"S/m", 1}, {"S/ft", FT}, {"S/cm", 0.01}, {"S/in", IN}, {"S/mm", 1e-3},
        {"in/(ohm-circ-mil)", CMIL / IN}, {"MS/m", 1e-6}, {"ft/(ohm-circ-mil)", CMIL / FT},
        {"MS/cm", 1e-8}, {"MS/in", 1e-6 * IN}, {"micro-S/cm", 1e4}, {"micro-S/m", 1e6}, {"kS/m", 1e-3},
        {"kS/cm", 1e-5}, {"MS/mm", 1e-9}}},
      {U::SURFACE_ELECTRICAL_RESISTIVITY_FAMILY, "ohm",
       {{"micro-ohm", 1e-6}, {"mohm", 1e-3}, {"ohm", 1}, {"Mohm", 1e6}}},
      {U::MODULUS_FAMILY, "GPa", PRESSURE_UNITS},
      {U::STRESS_FAMILY, "MPa", PRESSURE_UNITS},
      {U::DENSITY_FAMILY, "g/cm^3",  // kg/m^3
       {{"g/cm^3", 1e3}, {"lbm/in^3", LB / (IN * IN * IN)}, {"slug/ft^3", SLUG / (FT * FT * FT)},
        {"kg/cm^3", 1e6}, {"lbm/ft^3", LB / (FT * FT * FT)}, {"slug/in^3", SLUG / (IN * IN * IN)},
        {"kg/m^3", 1}, {"kg/mm^3", 1e9}, {"lbf-s^2/in^4", SLINCH / (IN * IN * IN)}, {"g/mm^3", 1e6},
        {"Mg/mm^3", 1e12}, {"g/L", 1}}},
      {U::SPECIFIC_VOLUME_FAMILY, "cm^3/g",  // m^3/kg
       {{"cm^3/g", 1e-3}, {"in^3/lbm", IN * IN * IN / LB}, {"ft^3/slug", FT * FT * FT / SLUG},
        {"cm^3/kg", 1e-6}, {"ft^3/lbm", FT * FT * FT / LB}, {"in^3/slug", IN * IN * IN / SLUG},
        {"m^3/kg", 1}, {"mm^3/kg", 1e-9}, {"in^4/lbf-s^2", IN * IN * IN / SLINCH}, {"mm^3/g", 1e-6},
        {"mm^3/Mg", 1e-12}, {"L/g", 1}}},
      {U::VAPOR_PRESSURE_FAMILY, "mm Hg",  // Pa
       {{"atm", ATM}, {"Pa", 1}, {"g/(cm-s^2) or dyn/cm^2", 0.1}, {"mm Hg", MMHG}, {"in Hg", 25.4 * MMHG},
        {"hPa", 100}, {"kPa", 1e3}, {"MPa", 1e6}, {"psi", PSI}, {"lbf/ft^2", PSF}, {"lbm/(ft-s^2)", LB / FT},
        {"bar", 1e5}, {"kbar", 1e8}}},
      {U::VISCOSITY_FAMILY, "Pa-s",  // Pa-s
       {{"Pa-s", 1}, {"Gg/(m-s)", 1e6}, {"Centipoise (mPa-s)", 1e-3}, {"lbm/(ft-h)", LB / (FT * H)},
        {"Poise", 0.1}, {"lbm/(ft-s)", LB / FT}, {"lbf-s/ft^2", PSF}, {"lbf-s/in^2", PSI},
        {"(kgf-s)/m^2", KGF}, {"micro-Pa-s", 1e-6}, {"g/(cm-s)", 0.1}, {"millipoise", 1e-4},
        {"micro-poise", 1e-7}, {"dPa-s", 0.1}, {"kg/(m-s)", 1}}},
      {U::MAGNETIC_FLUX_FAMILY, "T", {{"T", 1}, {"G", 1e-4}, {"kG", 0.1}}},
      {U::MAGNETIC_FIELD_FAMILY, "A/m", {{"A/m", 1}, {"Oe", OE}}},
      {U::MAGNETIC_CORE_LOSS_FAMILY, "W/kg", {{"W/kg", 1}, {"W/lb", 1 / LB}, {"mW/lb", 1e-3 / LB}}},
      {U::MAGNETIC_EXCITING_POWER_FAMILY, "VA/kg", {{"VA/kg", 1}, {"VA/lb", 1 / LB}}},
      {U::ABSOLUTE_PERMEABILITY_FAMILY, "H/m", {{"H/m", 1}}},
      {U::SURFACE_TENSION_FAMILY, "N/m",  // N/m
       {{"N/m", 1}, {"J/m^2", 1}, {"mN/m", 1e-3}, {"dyn/cm", 1e-3}, {"erg/cm^2", 1e-3}, {"micro-N/mm", 1e-3},
        {"N/mm", 1e3}, {"lbf/in", LBF / IN}, {"lbf/ft", LBF / FT}}},
      {U::SEEBECK_COEFF_FAMILY, "micro-V/K",  // V/K
       {{"micro-V/K", 1e-6}, {"V/K", 1}, {"micro-V/R", 1e-6 / DEG_F}, {"V/R", 1 / DEG_F}}},
      {U::STRAIN_RATE_FAMILY, "1/s", {{"1/s", 1}, {"1/min", 1 / 60.0}, {"1/h", 1 / H}}},
  };
  return all;
}

}  // namespace

TEST(UnitFactors, EveryFactorFollowsFromTheUnitDefinitions) {
  ASSERT_EQ((int)families().size(), U::NUM_UNIT_FAMILIES);
  for (const Family& f : families()) {
    ASSERT_EQ((int)f.units.size(), U::getNumUnits(f.family)) << f.storage;
    double storage = 0.0;
    for (const Unit& u : f.units)
      if (FXString(u.label) == f.storage) storage = u.size;
    ASSERT_GT(storage, 0.0) << f.storage;
    for (int i = 0; i < (int)f.units.size(); ++i) {
      const Unit& u = f.units[i];
      EXPECT_STREQ(U::getLabel(f.family, i).text(), u.label) << f.storage << " " << i;
      const double expected = storage / u.size;
      const double factor = UnitFactorTables::factor(f.family, i);
      EXPECT_LE(std::fabs(factor / expected - 1.0), 1e-9)
          << u.label << ": " << factor << " for " << expected << " (" << f.storage << " " << i << ")";
    }
  }
}

TEST(UnitFactors, FactorsNamedByTheirUnitsDefinitions) {
  // The numbers a user checks by hand (stored unit -> unit).
  struct Case { int family, unit; double factor; } cases[] = {
      {U::STRESS_FAMILY, U::STRESS_PSI, 145.03773773020922},              // MPa in psi
      {U::DENSITY_FAMILY, U::DEN_LBF_S2_IN4, 9.357254687402178e-05},      // g/cm^3 in lbf-s^2/in^4
      {U::SPECIFIC_HEAT_FAMILY, U::SH_BTU_LBM_F, 4184.0 / 4186.8},        // cal/(g-K) in Btu/(lbm-F)
      {U::VISCOSITY_FAMILY, U::VIS_LBF_S_FT2, 0.02088543423315013},      // Pa-s in lbf-s/ft^2
      {U::THERMAL_CONDUCTIVITY_FAMILY, U::TC_BTU_H_FT_F, 57.778931654299804},  // W/(cm-K)
      {U::MAGNETIC_FIELD_FAMILY, U::FIELD_OE, 4e-3 * M_PI},               // A/m in Oe
  };
  for (const Case& c : cases)
    EXPECT_NEAR(UnitFactorTables::factor(c.family, c.unit) / c.factor, 1.0, 1e-12)
        << c.family << " " << c.unit;
}
