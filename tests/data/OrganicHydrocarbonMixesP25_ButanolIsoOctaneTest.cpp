// 2-Butanol and iso-octane, 25.1, 50 and 75 mol % 2-butanol
// (zDefineOrganicHydrocarbonMixesP25): a separator and three records of 44
// sets each, the density on eleven isobars of 0.1 MPa to 50 MPa from 270 K
// (to 450 K for 25.1 %, 470 K for the others) and the dL/L, CTE and MTE
// calculated from each isobar within 2.4e-4 and 0.1 %, version 990.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

const Mixtures& run() { return classRun(25, 30, 4); }

const long MIXTURES[] = {17873, 17874, 17875};
const char* const AMOUNTS[][2] = {{"25.1", "74.9"}, {"50", "50"}, {"75", "25"}};
const double HIGH[] = {450.0, 470.0, 470.0};

// The other names are 2-butanol's formula (mended from the tert-butanol
// one) and iso-octane's.
TEST(OrganicHydrocarbonMixesP25_ButanolIsoOctane, RecordsAndTheirIdentity) {
  EXPECT_EQ(run().start() + 4, run().end());
  expectSeparator(run().record(0));
  for (int i = 0; i < 3; ++i)
    expectMixtureIdentity(run().record(1 + i),
                          {MIXTURES[i],
                           std::string(AMOUNTS[i][0]) + " CC(C4H10O)CC - " + AMOUNTS[i][1] +
                               " CC(C8H18)CC (mol %) (2-butanol/iso-octane)",
                           "78-92-2 / 540-84-1", "201-158-5 / 208-759-1 / 247-861-0 / 921-678-2 / 695-043-0",
                           "CH3CH(OH)C2H5 i-C8H18", "C H O"});
  EXPECT_EQ(std::string::npos, str(run().byId(17873).getOtherNames()).find("(CH3)3C"));
  EXPECT_EQ("17873|24|1|0", str(run().at(17873, P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17875|8|1|10", str(run().at(17875, P::MTE, LIQUID, 10).getDatasetUniqueIdentifierStr()));
}

TEST(OrganicHydrocarbonMixesP25_ButanolIsoOctane, IsobarLabelsNotesAndRanges) {
  for (int i = 0; i < 3; ++i) CompressedLiquid::expectIsobars(run(), MIXTURES[i], HIGH[i]);
}

TEST(OrganicHydrocarbonMixesP25_ButanolIsoOctane, ExpansionOfEachDensityAndCompression) {
  for (long uid : MIXTURES) CompressedLiquid::expectExpansionAndCompression(run(), uid, 2.4e-4, 0.001);
  for (long uid : MIXTURES)
    for (int k = 0; k < 11; ++k)
      EXPECT_NEAR(0, valueAt(run().at(uid, P::DL_L, LIQUID, k), P::DL_L, 293), 5e-11) << uid << " " << k;
  const auto rho = [](long uid, int k, double T) {
    return valueAt(run().at(uid, P::DENSITY, LIQUID, k), P::DENSITY, T);
  };
  EXPECT_NEAR(0.7276, rho(17873, 0, 270), 1e-4);
  EXPECT_NEAR(0.5382, rho(17873, 0, 450), 1e-4);
  EXPECT_NEAR(0.7080, rho(17873, 0, 293), 1e-4);
  EXPECT_NEAR(0.7613, rho(17873, 10, 270), 1e-4);
  EXPECT_NEAR(0.6447, rho(17873, 10, 450), 1e-4);
  EXPECT_NEAR(0.7320, rho(17874, 0, 293), 1e-4);
  EXPECT_NEAR(0.7633, rho(17875, 0, 293), 1e-4);
  EXPECT_NEAR(0.0957, valueAt(run().at(17873, P::DL_L, LIQUID, 0), P::DL_L, 450), 1e-4);
}

}  // namespace
