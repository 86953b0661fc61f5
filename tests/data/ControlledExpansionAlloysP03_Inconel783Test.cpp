// Inconel 783 (zDefineControlledExpansionAlloysP03): the separator and the
// alloy, its expansion sets read back from one another, the data sheet's
// single values, the rupture lines on their Larson-Miller master curve, and
// the fatigue of the exposed alloy.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(3, 3, 60, 2);
  return run;
}

const long I783 = 718;

TEST(ControlledExpansionAlloysP03_Inconel783, AppendsASeparatorAndTheAlloy) {
  expectRecords(alloys(), {
                              {-1, "-----", "Fe"},
                              {I783, "Inconel 783", "Fe Ni Co", {{0, "R30783"}}, "", 1609.15, 1680.15, 19, 4},
                          });
  EXPECT_EQ(0, alloys().byId(I783).getTmp());
}

TEST(ControlledExpansionAlloysP03_Inconel783, ExpansionSetsFollowTheLinearExpansion) {
  // The coefficient smooths the quoted expansion's 12 % jump in slope at
  // 644 K: within 6 % of its largest value.
  expectExpansionFollowsDlL(alloys(), I783, 0.06);
  const BlockOfData& dll = alloys().at(I783, P::DL_L, 0);
  const double below = (valueAt(dll, P::DL_L, 643.9) - valueAt(dll, P::DL_L, 643.4)) / 0.5;
  const double above = (valueAt(dll, P::DL_L, 644.6) - valueAt(dll, P::DL_L, 644.1)) / 0.5;
  EXPECT_GT(above, 1.1 * below);
  // Expansion, density and mean coefficient cite the data sheet and the
  // 2014 paper; the coefficient the data sheet alone.
  for (int p : {P::DL_L, P::DENSITY, P::MTE}) {
    const std::string ref = str(alloys().at(I783, p, 0).getReference());
    EXPECT_EQ(str(alloys().at(I783, P::DL_L, 0).getReference()), ref) << p;
    EXPECT_NE(std::string::npos, ref.find("|||")) << p;
  }
  EXPECT_EQ(std::string::npos, str(alloys().at(I783, P::CTE, 0).getReference()).find("|||"));
}

TEST(ControlledExpansionAlloysP03_Inconel783, DataSheetSingleValues) {
  IntermetallicsTest::expectPair(alloys().byId(I783), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  const BlockOfData& sigma = alloys().at(I783, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(sigma.isSinglePointData());
  EXPECT_NEAR(1 / 1.021e-6, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1);
  // The diffusivity is k / (cp density) of the conductivity and density
  // curves at room temperature and the specific heat.
  const double k = valueAt(alloys().at(I783, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(alloys().at(I783, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(alloys().at(I783, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_NEAR(k / (4.184 * cp * rho),
              valueAt(alloys().at(I783, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15), 0.002);
  EXPECT_EQ(nullptr, alloys().find(I783, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("annealed", alloys().orientationLabel(I783, P::THERMAL_CONDUCTIVITY, 0, 0));
}

// The rupture lines at 1100 F to 1300 F lie on the master curve; the quoted
// 1000 F line parts from it by up to 7 % at 14000 h.
TEST(ControlledExpansionAlloysP03_Inconel783, RuptureLinesFollowTheirMasterCurve) {
  const BlockOfData& master = alloys().at(I783, P::STRESS_RUPTURE, 0, 4);
  RefractoryAlloysTest::expectMasterCurve(master, 31, 811, 978, 10);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE), str(master.getReference()));
  const int FAHRENHEIT[] = {1000, 1100, 1200, 1300};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = alloys().at(I783, P::STRESS_RUPTURE, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(FAHRENHEIT[o]) + "F$$",
              alloys().orientationLabel(I783, P::STRESS_RUPTURE, 0, o));
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
    EXPECT_EQ(str(master.getNote()), str(d.getNote()));
    LarsonMillerCheck::expectOnMaster(d, P::STRESS_RUPTURE, master, d.getRefTemperatureK(), 31,
                                      LarsonMillerCheck::logTimes(d, 4), o == 0 ? 0.08 : 0.02);
  }
  EXPECT_EQ("standard heat treatment", alloys().phaseLabel(I783, P::STRESS_RUPTURE, 0));
}

TEST(ControlledExpansionAlloysP03_Inconel783, FatigueOfTheExposedAlloy) {
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const int FAHRENHEIT[] = {800, 1200};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = alloys().at(I783, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(FAHRENHEIT[o]) + "F$$, R = 0.1, axial, " + type,
              alloys().orientationLabel(I783, P::FATIGUE_S_N_CURVE, 0, o));
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
    EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e6, d.getTemperature(1));
  }
  EXPECT_EQ("aged 1000 h at $$1100F$$", alloys().phaseLabel(I783, P::FATIGUE_S_N_CURVE, 0));
  // Hotter, weaker.
  EXPECT_LT(valueAt(alloys().at(I783, P::FATIGUE_S_N_CURVE, 0, 1), P::FATIGUE_S_N_CURVE, 1e5),
            valueAt(alloys().at(I783, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 1e5));
}

}  // namespace
