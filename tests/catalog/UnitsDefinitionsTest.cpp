#include <gtest/gtest.h>

#include <cmath>

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsDefinitions.h"

typedef UnitsNamesEnums U;

namespace {

// Sets a family of the program-wide selection for one test and puts the
// whole selection back afterwards.
class UnitsDefinitionsTest : public ::testing::Test {
protected:
  void SetUp() override { saved = __global_unitsIndexClass; }
  void TearDown() override { __global_unitsIndexClass = saved; }
  UnitsIndexClass saved;
};

}  // namespace

// Factors that follow from others to the last digit (every factor is
// checked against its unit's definition in UnitFactorsTest).
TEST(UnitsDefinitions, FactorsThatFollowFromOthers) {
  UnitsDefinitions d;
  for (int i = 0; i < U::NUM_STRESS_UNITS; ++i)
    EXPECT_EQ(d.setStressUnitConversionFactor(U::StressUnitTypes(i)),
              d.setModulusUnitConversionFactor(U::ModulusUnitTypes(i)) * 0.001) << i;
  EXPECT_EQ(d.setStressUnitConversionFactor(U::STRESS_BAR), 10.0);
  EXPECT_EQ(d.setSpecificHeatUnitConversionFactor(U::SH_MILLI_J_T_K), 4184000000.0);
  EXPECT_EQ(d.setSpecificHeatUnitConversionFactor(U::SH_MILLI_J_MG_K), 4184000000.0);
  for (int i = 0; i < U::NUM_ER_UNITS; ++i)
    EXPECT_EQ(d.setElectricalCondUnitConversionFactor(U::ElectricConductivityUnitTypes(i)),
              d.setElectricalResistivityUnitConversionFactor(U::ElectricResistivityUnitTypes(i))) << i;
  EXPECT_EQ(d.setMTE_CTE_UnitConversionFactor(U::FAHRENHEIT), 0.5555555555555556);
  EXPECT_EQ(d.setSeebeckCoeffUnitConversionFactor(U::SB_V_R), 5.555555555555555e-7);
  for (int i = 0; i < U::NUM_SV_UNITS; ++i)
    EXPECT_EQ(d.setSpecificVolumeUnitConversionFactor(U::SpecificVolumeUnitTypes(i)),
              1.0 / d.setDensityUnitConversionFactor(U::DensityUnitTypes(i))) << i;
}

TEST(UnitsDefinitions, OutOfRangeUnitIndices) {
  UnitsDefinitions d;
  EXPECT_EQ(d.setStressUnitConversionFactor(U::StressUnitTypes(14)), 0.0);
  EXPECT_EQ(d.setThermalConductivityUnitConversionFactor(U::ThermalConductivityUnitTypes(-1)), 0.0);
  EXPECT_EQ(d.setSpecificVolumeUnitConversionFactor(U::SpecificVolumeUnitTypes(12)), 1.0);
  EXPECT_EQ(d.setSpecificVolumeUnitConversionFactor(U::SpecificVolumeUnitTypes(-3)), 1.0);
  EXPECT_EQ(d.setAbsolutePermeabilityUnitConversionFactor(U::AbsolutePermeabilityUnitTypes(1)), 0.0);
  EXPECT_STREQ(d.getUnitLabel(U::ModulusUnitTypes(99)).text(), "unknown");
  EXPECT_STREQ(d.getUnitLabel(U::AbsolutePermeabilityUnitTypes(0)).text(), "H/m");
  EXPECT_STREQ(d.getUnitLabel(U::AbsolutePermeabilityUnitTypes(1)).text(), "unknown");
  EXPECT_STREQ(d.getUnitLabel(U::SpecificVolumeUnitTypes(10)).text(), "mm^3/Mg");
  EXPECT_EQ(d.getUnitConversionFactor(52), 0.0);
  EXPECT_EQ(d.getUnitConversionFactor(-1), 0.0);
}

TEST_F(UnitsDefinitionsTest, SetAllUnitsReadsTheProgramWideSelection) {
  UnitsDefinitions d;
  EXPECT_EQ(d.getUnitConversionFactor(7), 1.0);
  __global_unitsIndexClass.setUnitIndex(U::STRESS_FAMILY, U::STRESS_KSI);
  __global_unitsIndexClass.setUnitIndex(U::TEMPERATURE_FAMILY, U::RANKINE);
  __global_unitsIndexClass.setUnitIndex(U::ABSOLUTE_PERMEABILITY_FAMILY, 5);  // a bad file
  __global_unitsIndexClass.setUnitIndex(U::VISCOSITY_FAMILY, 40);
  int slots[54];
  d.setAllUnits(slots);
  EXPECT_EQ(d.getUnitConversionFactor(7), 795774.7154594767);
  EXPECT_EQ(d.getUnitConversionFactor(51), UnitsDefinitions().setStressUnitConversionFactor(U::STRESS_KSI));
  EXPECT_EQ(d.getUnitConversionFactor(3), 1.0);                   // GPa
  EXPECT_EQ(d.getUnitConversionFactor(1), 100.0);                 // W/(m-K)
  EXPECT_EQ(d.getUnitConversionFactor(16), 0.5555555555555556);
  EXPECT_EQ(d.getUnitConversionFactor(15), 1.0);
  EXPECT_EQ(d.getUnitConversionFactor(26), 0.0);  // out-of-range viscosity unit
  EXPECT_EQ(d.getUnitConversionFactor(29), 1.0);
  EXPECT_EQ(slots[0], 0);
  EXPECT_EQ(slots[7], 0);
  EXPECT_EQ(slots[8], U::RANKINE);
  EXPECT_EQ(slots[52], U::RANKINE);
  EXPECT_EQ(slots[15], 5);
  EXPECT_EQ(slots[39], U::STRESS_KSI);
  EXPECT_EQ(slots[53], 0);
  EXPECT_STREQ(UnitsDefinitions::getUnitLabel(8, slots).text(), "1/R");
  EXPECT_STREQ(UnitsDefinitions::getUnitLabel(52, slots).text(), "Rankine");
  EXPECT_STREQ(UnitsDefinitions::getUnitLabel(15, slots).text(), "unknown");
  EXPECT_STREQ(UnitsDefinitions::getUnitLabel(26, slots).text(), "unknown");
  EXPECT_STREQ(UnitsDefinitions::getUnitLabel(54, slots).text(), "");
  EXPECT_STREQ(UnitsDefinitions::getUnitLabel(3, static_cast<const int*>(nullptr)).text(), "");
}

TEST_F(UnitsDefinitionsTest, MagneticIndependentVariable) {
  __global_unitsIndexClass.setUnitIndex(U::MAGNETIC_FIELD_FAMILY, U::FIELD_OE);
  __global_unitsIndexClass.setUnitIndex(U::MAGNETIC_FLUX_FAMILY, U::FLUX_G);
  UnitsDefinitions d;
  d.setAllUnits();
  EXPECT_DOUBLE_EQ(d.getIndependentUnitsCorrection(23), 1000 / (4 * M_PI));  // A/m per Oe
  EXPECT_DOUBLE_EQ(d.getIndependentUnitsCorrection(7), 1000 / (4 * M_PI));
  EXPECT_EQ(d.getIndependentUnitsCorrection(43), 1 / 10000.0);
  EXPECT_EQ(d.getIndependentUnitsCorrection(1), 1.0);
  EXPECT_EQ(d.getIndependentUnitsCorrection(99), 1.0);
}

TEST(UnitsDefinitions, LocalFactorsLeaveTheCurrentOnesAlone) {
  UnitsDefinitions d;
  d.setSpecificHeatUnitConversionFactor(U::SH_J_G_K);
  EXPECT_EQ(d.getLocalUnitConversionFactor(9, 4), 4184.0);
  EXPECT_EQ(d.getUnitConversionFactor(9), 4.184);
  EXPECT_EQ(d.getLocalUnitConversionFactor(7, 3), 795774.7154594767);
  EXPECT_EQ(d.getLocalUnitConversionFactor(15, 0), 1.0);
  EXPECT_EQ(d.getLocalUnitConversionFactor(15, 1), 0.0);
  EXPECT_EQ(d.getLocalUnitConversionFactor(19, 7), 1.0);
  EXPECT_EQ(d.getLocalUnitConversionFactor(52, 1), 0.0);
  EXPECT_EQ(d.getLocalUnitConversionFactor(53, 2), 3600.0);
  EXPECT_EQ(d.getLocalUnitConversionFactor(54, 0), 0.0);
  EXPECT_EQ(d.getLocalUnitConversionFactor(16, 2), 0.5555555555555556);
  EXPECT_EQ(d.getLocalUnitConversionFactor(40, 10),
            1.0 / UnitsDefinitions().setDensityUnitConversionFactor(U::DEN_MG_MM3));
}

TEST(UnitsDefinitions, UnitsIndexFromAFactor) {
  UnitsDefinitions d;
  struct Case { int property; double factor; int index; };
  const Case cases[] = {
      {9, 1.0002, 0},          // within 1 % of cal/(g-K) before Btu/(lbm-F) is reached
      {9, 4187795062.8, 6},    // mJ/(t-K) comes before mJ/(Mg-K)
      {1, 100, 2},
      {1, 100.5, 2},
      {1, 102, -1},
      {28, 1, 0},
      {28, 12345, 0},
      {8, 0.5555555555555556, 0},
      {15, 1.005, 0},
      {15, 2, -1},
      {52, 1, -1},
      {-1, 1, -1},
      {51, 145.03263234227703, 5},  // psi, the factor of 6895 Pa to it, within 1 %
      {10, 1000000, 6},
      {40, 999999999.9999999, 10},
      {24, 0, -1},
      {24, std::nan(""), -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(d.getUnitsIndex(c.property, c.factor), c.index) << c.property << " " << c.factor;
}

TEST(UnitsDefinitions, LabelsBySlot) {
  struct Case { int slot; int index; const char* label; };
  const Case cases[] = {
      {8, 3, "1/F"}, {16, 0, "1/K"}, {8, 9, "1/u"}, {29, 0, "%"}, {52, 1, "Celsius"},
      {52, 4, "unknown"}, {54, 0, ""}, {-1, 0, ""}, {1, 16, "unknown"}, {7, 3, "unitless"},
      {0, 0, "unitless"}, {53, 1, "1/min"}, {15, 0, "H/m"}, {10, 6, "MS/m"}, {51, 3, "ksi"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(UnitsDefinitions::getUnitLabel(c.slot, c.index).text(), c.label) << c.slot;
  EXPECT_STREQ(UnitsDefinitions::getTemperatureUnitShortLabels(U::FAHRENHEIT).text(), "F");
  EXPECT_STREQ(UnitsDefinitions::getTemperatureUnitLongLabels(U::TemperatureUnitTypes(4)).text(),
               "unknown");
}
