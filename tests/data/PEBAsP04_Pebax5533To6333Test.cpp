// Pebax 5533 SP 01, 5562 MA 01 and 6333 SN 01 (zDefinePEBAsP04): records
// and counts, the separators second and fourth, the resistivity pairs, the
// melt averages, the expansion groups, the stress-strain curves and melt
// viscosity with temperature, and the tensile creep at 23 and 40 C each
// read three ways.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/PEBAsTestSupport.h"

namespace {

using namespace PEBAsTest;

constexpr long SP01 = 11752, MA01 = 3274, SN01 = 2096;

const PEBAs& run() { return classRun(4, 5); }

// clang-format off
const Record RECORDS[] = {
    {SP01, "Pebax 5533 SP 01", 0,     432.15, 0, 52, 8},
    {-1,   "-----",            0,     0,      0, 0,  0},
    {MA01, "Pebax 5562 MA 01", 213.1, 392.15, 0, 5,  0},
    {-1,   "-----",            0,     0,      0, 0,  0},
    {SN01, "Pebax 6333 SN 01", 213.1, 442.15, 0, 6,  3},
};
// clang-format on

TEST(PEBAsP04_Pebax5533To6333, AppendsFiveRecordsWithSeparatorsSecondAndFourth) {
  expectRecords(run(), RECORDS);
  for (int i : {1, 3}) EXPECT_EQ(-1, run().record(i).getUniqueID()) << i;
  for (long uid : {SP01, MA01, SN01})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_NE(std::string::npos, str(run().byId(SN01).getMaterialNote()).find("at 1 kHz and 65% RH: Dk = 7.5"));
  // 5562 MA 01 holds the brochure's one-piece curves alone, all at phase
  // level.
  DataTest::forEachDataSet(run().byId(MA01), [](int p, int, int r, const BlockOfData& d) {
    EXPECT_EQ(-1, r) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
  });
}

// Both grades store their resistivity at phase level, "conditioned"; the
// two surface resistivities "992", 6333's from the brochure on the solid.
TEST(PEBAsP04_Pebax5533To6333, ResistivityPairsAndSurfaceResistivities) {
  expectResistivityPair(run(), SP01, 3.2e11, -1);
  expectResistivityPair(run(), SN01, 1e12, -1);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  for (long uid : {SP01, SN01}) {
    EXPECT_EQ("conditioned", run().phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0)) << uid;
    EXPECT_EQ("992", str(run().at(uid, SR, 0).getAddEditHistoryVersionStr())) << uid;
  }
  EXPECT_NEAR(1e13, valueAt(run().at(SN01, SR, 0), SR, 293), 1e7);
  EXPECT_NE(str(run().at(SN01, SR, 0).getReference()),
            str(run().at(SN01, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  EXPECT_EQ(str(run().at(SN01, SR, 0).getReference()), str(run().at(SN01, P::DL_L, 0).getReference()));
}

// The densities at 293 K: 1.06 g/cm3 for 5562 MA 01, 1.01 for 6333 SN 01.
TEST(PEBAsP04_Pebax5533To6333, MeltAveragesAndExpansionGroups) {
  expectMeltAverages(run(), SP01);
  EXPECT_EQ(432.15, run().at(SP01, P::THERMAL_DIFFUSIVITY, 1).getTemperature(0));
  expectElfExpansion(run(), MA01, 1.06);
  expectElfExpansion(run(), SN01, 1.01);
}

// -30, 23 and 60 C in that order of stress up to the 23 C curve's end at
// its yield point, 0.228 strain, where it reaches the yield stress; the
// melt at 200 to 260 C.
TEST(PEBAsP04_Pebax5533To6333, StressStrainAndViscosityWithTemperature) {
  expectTestsInOrderOfTemperature(run(), SP01, {-30, 23, 60}, 1, {200, 230, 260}, 20, 7000, 0.22);
  const BlockOfData& rt = run().at(SP01, P::ENG_STRESS_ENG_STRAIN, 0, 1);
  EXPECT_EQ(0.228, rt.getTemperature(rt.getNumOfEqu()));
  EXPECT_NEAR(run().value(SP01, P::YIELD_STRENGTH, 0, 0, 293), valueAt(rt, P::ENG_STRESS_ENG_STRAIN, 0.228), 0.1);
}

// Both tests at 1 to 10000 h, seven creep moduli at 23 C and six at 40 C
// to ISO 899-1, the creep strengths reading them: 4 % from 1000 h at 23 C
// and from 100 h at 40 C, 4.5 % at 40 C alone.
TEST(PEBAsP04_Pebax5533To6333, TensileCreepAt23And40CReadThreeWays) {
  const std::vector<double> hours = {1, 10, 100, 1000, 10000};
  expectCreepReadThreeWays(run(), SP01, hours, 0.01, 0.005, 0);
  expectCreepReadThreeWays(run(), SP01, hours, 0.01, 0.005, 1);
  const int CM = P::CREEP_MODULUS_PLASTICS, CS = P::CREEP_STRENGTH;
  EXPECT_NE(nullptr, run().find(SP01, CM, 0, 6));
  EXPECT_EQ(nullptr, run().find(SP01, CM, 0, 7));
  EXPECT_NE(nullptr, run().find(SP01, CM, 1, 5));
  EXPECT_EQ(nullptr, run().find(SP01, CM, 1, 6));
  EXPECT_EQ(TempConversion::convertCtoK(40), run().at(SP01, CM, 1, 0).getRefTemperatureK());
  EXPECT_NE(std::string::npos, str(run().at(SP01, CM, 1, 0).getNote()).find("ISO(899-1)ISO"));
  EXPECT_EQ(1000.0, run().at(SP01, CS, 7, 0).getTemperature(0));
  EXPECT_EQ(100.0, run().at(SP01, CS, 7, 1).getTemperature(0));
  EXPECT_EQ(nullptr, run().find(SP01, CS, 8, 0));
  EXPECT_EQ(1000.0, run().at(SP01, CS, 8, 1).getTemperature(0));
  EXPECT_EQ(nullptr, run().find(SP01, CS, 9, 1));
}

}  // namespace
