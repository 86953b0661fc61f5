// LOCTITE 4311, the first record of zDefineEpoxiesP05: a UV-cure
// cyanoacrylate with its tensile values, densities and one-coefficient
// expansion, and its handbook values.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(5, 41, 1); }

TEST(EpoxiesP05_Loctite4311, IdentityTensileValuesAndExpansion) {
  expectRecordOrder(run(), {10967});
  expectCurvesAndSingles(run(), 4, 4);
  const Identity rows[] = {{10967, 0, 375.15, EP_TYPE, 8}};
  expectIdentities(run(), rows);
  expectLimitedExpansion(run(), 10967);
  const BlockOfData& rho = run().at(10967, P::DENSITY, 0);
  EXPECT_GT(valueAt(rho, P::DENSITY, 293), valueAt(rho, P::DENSITY, 365));
  EXPECT_EQ(365.0, rho.getTemperature(1));
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::ELASTIC_MODULUS}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(10967, p, 0)) << p;
  }
}

// Cured cyanoacrylates: about 1.1-1.2 g/cm3, 60-90e-6 1/K, 2 GPa.
const HandbookCheck::Case CASES[] = {
    {10967, "LOCTITE 4311", EpoxiesHandbook::RHO, 0, -1, 293, 1.15, 0.06},
    {10967, "LOCTITE 4311", EpoxiesHandbook::MTE, 0, -1, 350, 70e-6, 0.2},
    {10967, "LOCTITE 4311", EpoxiesHandbook::E, 0, -1, 296, 2, 0.25},
};

TEST(EpoxiesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(3, EpoxiesHandbook::epoxies().expectAgreeing(CASES));
}

}  // namespace
