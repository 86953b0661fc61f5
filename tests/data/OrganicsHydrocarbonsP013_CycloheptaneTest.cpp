// Cycloheptane (zDefineOrganicsHydrocarbonsP013, its first record): the
// identity, the liquid's density at room temperature (a single value) and
// conductivity, the ideal gas's heat capacity and specific heat, and the
// vapour pressure of the saturated liquid.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

constexpr long CYCLOHEPTANE = 17583;
constexpr int IDEAL_GAS = 2;
const Fluids& run() { return classRun(13, 40, 4); }

TEST(OrganicsHydrocarbonsP013_Cycloheptane, TheRecordAndItsSets) {
  const Material& m = run().record(0);
  expectHydrocarbonIdentity(m, CYCLOHEPTANE, "CC(C7H14)CC (cycloheptane)", "291-64-5", "206-030-2", "Suberane", 7, 14);
  EXPECT_DOUBLE_EQ(98.19, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(261.0, m.getTmp());
  EXPECT_DOUBLE_EQ(392.0, m.getTbp());
  EXPECT_EQ(4, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);
  for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::VAPOR_PRESSURE})
    EXPECT_EQ(1, countSets(m, p).curves + countSets(m, p).singles) << p;
}

// The density is one value of the chemical database, on room temperature;
// the conductivity has no note; versions 988 and 990.
TEST(OrganicsHydrocarbonsP013_Cycloheptane, LiquidDensityAndConductivity) {
  const BlockOfData& rho = run().at(CYCLOHEPTANE, P::DENSITY, LIQUID_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CYCLOHEPTANE, P::DENSITY, LIQUID_PHASE));
  EXPECT_NEAR(0.811, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_DOUBLE_EQ(0, rho.getRefTemperatureK());
  EXPECT_EQ(0u, str(rho.getReference()).find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_NE(std::string::npos, str(rho.getReference()).find("/chemical/3040"));
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& k = run().at(CYCLOHEPTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
  expectBreakpoints(k, {248, 373.16});
  EXPECT_NEAR(1.2905e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 248), 1e-7);
  EXPECT_NEAR(1.0503e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 373.16), 1e-7);
}

// The specific heat is the heat capacity divided by 7 x 12.011 + 14 x
// 1.0079 = 98.1876 g/mol (not the record's 98.19), both segments; the two
// share breakpoints, note, reference and version, and meet at 700 K.
TEST(OrganicsHydrocarbonsP013_Cycloheptane, IdealGasHeatCapacityAndSpecificHeat) {
  const BlockOfData& hc = run().at(CYCLOHEPTANE, P::HEAT_CAPACITY, IDEAL_GAS);
  const BlockOfData& cp = run().at(CYCLOHEPTANE, P::SPECIFIC_HEAT, IDEAL_GAS);
  for (const BlockOfData* d : {&hc, &cp}) {
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE), str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986), str(d->getReference()));
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {100, 700, 1500});
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(CYCLOHEPTANE, P::SPECIFIC_HEAT, IDEAL_GAS));
  for (double T : {100.0, 298.15, 500.0, 700.0, 1000.0, 1500.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 98.1876, valueAt(cp, P::SPECIFIC_HEAT, T),
                1e-8 * valueAt(cp, P::SPECIFIC_HEAT, T))
        << T;
  EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, 699.999999), valueAt(hc, P::HEAT_CAPACITY, 700.000001), 1e-6);
  EXPECT_NEAR(31.638, valueAt(hc, P::HEAT_CAPACITY, 298.15), 1e-3);
  EXPECT_NEAR(12.483, valueAt(hc, P::HEAT_CAPACITY, 100), 1e-3);
}

// The vapour pressure stands under phase 1, named the saturated liquid;
// one atmosphere near the boiling point.
TEST(OrganicsHydrocarbonsP013_Cycloheptane, VapourPressureOfTheSaturatedLiquid) {
  const BlockOfData& vp = run().at(CYCLOHEPTANE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(CYCLOHEPTANE, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
  EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
  expectBreakpoints(vp, {284, 432.16});
  EXPECT_NEAR(762.0, valueAt(vp, P::VAPOR_PRESSURE, 392), 0.1);
}

}  // namespace
