#include <gtest/gtest.h>

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsIndexClass.h"
#include "catalog/UserOptionsEnums.h"
#include "catalog/ExportFormatEnums.h"

typedef UnitsNamesEnums U;

namespace {

const int N = UnitsIndexClass::NUM_FAMILIES;

// Label of the current unit of every family, in family order.
std::vector<std::string> labels(const UnitsIndexClass& u) {
  std::vector<std::string> out;
  for (int f = 0; f < N; ++f) out.push_back(U::getLabel(f, u.getUnitIndex(f)).text());
  return out;
}

std::vector<int> indices(const UnitsIndexClass& u) {
  std::vector<int> out;
  for (int f = 0; f < N; ++f) out.push_back(u.getUnitIndex(f));
  return out;
}

}  // namespace

TEST(UnitsIndexClass, NewRecordHoldsTheDefaults) {
  UnitsIndexClass u;
  EXPECT_TRUE(u.getStatus());
  EXPECT_EQ(u.getNumFamilies(), 22);
  EXPECT_FALSE(u.getUserSelectedUnits());
  const std::vector<std::string> expected = {
      "Kelvin", "W/(m-K)", "m^2/s", "J/(kg-K)", "J/(mol-K)", "ohm-m", "S/m", "ohm", "GPa", "MPa",
      "g/cm^3", "Pa", "Poise", "T", "A/m", "W/kg", "VA/kg", "H/m", "N/m", "micro-V/K", "1/s",
      "cm^3/g"};
  EXPECT_EQ(labels(u), expected);
  for (int f = 0; f < N; ++f) EXPECT_EQ(u.getSavedUnitIndex(f), 0);
  // The program-wide records are ready before main runs.
  EXPECT_EQ(indices(__global_unitsIndexClass), indices(u));
  EXPECT_EQ(indices(__global_unitsIndexClassDatabases), indices(u));
}

TEST(UnitsIndexClass, SaveRestoreAndAssignment) {
  UnitsIndexClass u;
  u.saveUnits();
  u.setUnitIndex(U::STRESS_FAMILY, U::STRESS_KSI);
  u.setUnitIndex(U::TEMPERATURE_FAMILY, U::FAHRENHEIT);
  EXPECT_EQ(u.getTemperatureUnits(), U::FAHRENHEIT);
  UnitsIndexClass other;
  other.setProgramUnits();
  other.saveUnits();
  other = u;  // the target keeps its own saved selection
  EXPECT_EQ(other.getUnitIndex(U::STRESS_FAMILY), U::STRESS_KSI);
  EXPECT_EQ(other.getSavedUnitIndex(U::THERMAL_CONDUCTIVITY_FAMILY), U::TC_W_CM_K);
  u.restoreUnits();
  EXPECT_EQ(indices(u), indices(UnitsIndexClass()));
  UnitsIndexClass copied(other);
  EXPECT_EQ(indices(copied), indices(other));
  other = other;
  EXPECT_EQ(other.getUnitIndex(U::STRESS_FAMILY), U::STRESS_KSI);
}

TEST(UnitsIndexClass, ProgramUnitsAreTheStorageUnits) {
  UnitsIndexClass u;
  u.setZadarClassicUnits(ExportFormatEnums::USER_MPL);
  u.setProgramUnits();
  EXPECT_TRUE(u.getUserSelectedUnits());  // left alone
  const std::vector<std::string> expected = {
      "Kelvin", "W/(cm-K)", "cm^2/s", "cal/(g-K)", "cal/(mol-K)", "ohm-m", "S/m", "ohm", "GPa",
      "MPa", "g/cm^3", "mm Hg", "Pa-s", "T", "A/m", "W/kg", "VA/kg", "H/m", "N/m", "micro-V/K",
      "1/s", "cm^3/g"};
  EXPECT_EQ(labels(u), expected);
}

TEST(UnitsIndexClass, ConsistentSystems) {
  const std::vector<int> system0 = {0, 2, 4, 4, 1, 0, 0, 2, 7, 7, 6, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 6};
  const std::vector<int> system2 = {0, 3, 7, 2, 1, 4, 4, 2, 7, 7, 9, 1, 0};
  const std::vector<int> system4 = {0, 2, 7, 6, 3, 6, 6, 0, 4, 4, 10, 7, 1};
  const std::vector<int> system6 = {2, 6, 1, 3, 2, 3, 3, 2, 5, 5, 8, 8, 7};
  const std::vector<int> system8 = {2, 10, 3, 5, 2, 1, 1, 2, 11, 11, 2, 9, 6};
  const int tail[][4] = {{5, 0, 0, 9}, {6, 0, 0, 10}, {7, 2, 0, 8}, {8, 2, 0, 2}};
  const std::vector<int>* heads[] = {&system2, &system4, &system6, &system8};

  UnitsIndexClass u;
  u.setConsistentUnits(UserOptionsEnums::M_KG_S_J_K);
  EXPECT_EQ(indices(u), system0);
  u.setConsistentUnits(UserOptionsEnums::M_KG_S_J_C);
  std::vector<int> system1 = system0;
  system1[0] = 1;
  EXPECT_EQ(indices(u), system1);

  for (int k = 0; k < 4; ++k) {
    for (int odd = 0; odd < 2; ++odd) {
      UnitsIndexClass v;
      v.setUnitIndex(U::MAGNETIC_FLUX_FAMILY, U::FLUX_KG);  // the magnetic five stay
      v.setConsistentUnits(2 + 2 * k + odd);
      std::vector<int> expected = *heads[k];
      if (odd) expected[0] = k < 2 ? U::CELSIUS : U::FAHRENHEIT;
      expected.insert(expected.end(), {U::FLUX_KG, 0, 0, 0, 0});
      expected.insert(expected.end(), tail[k], tail[k] + 4);
      EXPECT_EQ(indices(v), expected) << "system " << 2 + 2 * k + odd;
    }
  }
  UnitsIndexClass a, b;
  a.setConsistentUnits(4);
  b.setConsistentUnits(5);
  EXPECT_EQ(U::getLabel(U::SPECIFIC_HEAT_FAMILY, a.getUnitIndex(U::SPECIFIC_HEAT_FAMILY)),
            FXString("mJ/(t-K)"));
  EXPECT_EQ(b.getUnitIndex(U::SEEBECK_COEFF_FAMILY), U::SB_MICRO_V_K);
}

TEST(UnitsIndexClass, UnknownSystemOnlyClearsTheFlag) {
  UnitsIndexClass u;
  u.setFlow_3D_units(ExportFormatEnums::FLOW3D_USER_UNITS);
  EXPECT_TRUE(u.getUserSelectedUnits());
  std::vector<int> before = indices(u);
  EXPECT_EQ(before, indices(UnitsIndexClass()));
  u.setConsistentUnits(10);
  EXPECT_FALSE(u.getUserSelectedUnits());
  EXPECT_EQ(indices(u), before);
  u.setZadarClassicUnits(ExportFormatEnums::USER_MPL);
  EXPECT_TRUE(u.getUserSelectedUnits());
  EXPECT_EQ(indices(u), before);
  u.setZadarClassicUnits(9);
  u.setFlow_3D_units(-1);
  EXPECT_FALSE(u.getUserSelectedUnits());
  EXPECT_EQ(indices(u), before);
}

TEST(UnitsIndexClass, ExportPresets) {
  UnitsIndexClass u;
  u.setXMLUnits(UserOptionsEnums::ZADAR_XML_FORMAT);
  EXPECT_EQ(u.getTemperatureUnits(), U::CELSIUS);
  u.setXMLUnits(9);
  EXPECT_EQ(u.getTemperatureUnits(), U::KELVIN);
  u.setXMLUnits(11);
  EXPECT_EQ(u.getTemperatureUnits(), U::KELVIN);
  EXPECT_EQ(u.getUnitIndex(U::STRESS_FAMILY), U::STRESS_PA);
  EXPECT_EQ(u.getUnitIndex(U::SEEBECK_COEFF_FAMILY), U::SB_V_K);
  EXPECT_EQ(u.getUnitIndex(U::VAPOR_PRESSURE_FAMILY), U::VP_PA);  // kept from the defaults

  UnitsIndexClass z;
  z.setZadarClassicUnits(ExportFormatEnums::BIN_MPL);
  EXPECT_EQ(labels(z)[0], "Fahrenheit");
  EXPECT_EQ(labels(z)[1], "Btu/(s-in-F)");
  EXPECT_EQ(labels(z)[10], "lbf-s^2/in^4");
  EXPECT_EQ(labels(z)[21], "in^4/lbf-s^2");
  z.setZadarClassicUnits(ExportFormatEnums::CGS_MPL);
  EXPECT_EQ(labels(z)[8], "dyn/cm^2");
  EXPECT_EQ(labels(z)[12], "Poise");

  UnitsIndexClass f;
  f.setFlow_3D_units(ExportFormatEnums::FLOW3D_ENGINEERING);
  EXPECT_EQ(labels(f)[0], "Rankine");
  EXPECT_EQ(labels(f)[3], "ft^2/(s^2-F) or ft-lbf/(slug-F)");
  EXPECT_EQ(labels(f)[9], "lbf/ft^2");
  EXPECT_EQ(labels(f)[5], "ohm-m");  // kept
}

TEST(UnitsIndexClass, FamiliesOutsideTheRecordAreIgnored) {
  UnitsIndexClass u;
  u.setUnitIndex(22, 3);
  u.setUnitIndex(-1, 3);
  EXPECT_EQ(indices(u), indices(UnitsIndexClass()));
  EXPECT_EQ(u.getUnitIndex(22), -1);
  EXPECT_EQ(u.getSavedUnitIndex(-5), -1);
  EXPECT_STREQ(UnitsIndexClass::getSettingsKey(U::THERMAL_CONDUCTIVITY_FAMILY), "uic_TCUnitIndex");
  EXPECT_STREQ(UnitsIndexClass::getSettingsKey(U::SEEBECK_COEFF_FAMILY), "");
  EXPECT_STREQ(UnitsIndexClass::getSettingsKey(U::SPECIFIC_VOLUME_FAMILY), "");
  EXPECT_STREQ(UnitsIndexClass::getSettingsKey(40), "");
}
