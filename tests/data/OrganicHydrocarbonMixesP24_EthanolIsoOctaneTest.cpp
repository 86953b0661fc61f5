// Ethanol and iso-octane, 25, 50 and 75 mol % ethanol
// (zDefineOrganicHydrocarbonMixesP24): a separator and three records of 44
// sets each, the density on eleven isobars of 0.1 MPa to 50 MPa from 270 K
// to 470 K and the dL/L, CTE and MTE calculated from each isobar, version
// 990.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

const Mixtures& run() { return classRun(24, 30, 4); }

const long MIXTURES[] = {17870, 17871, 17872};

TEST(OrganicHydrocarbonMixesP24_EthanolIsoOctane, RecordsAndTheirIdentity) {
  EXPECT_EQ(run().start() + 4, run().end());
  expectSeparator(run().record(0));
  for (int i = 0; i < 3; ++i) {
    const int ethanol = 25 * (i + 1);
    expectMixtureIdentity(run().record(1 + i),
                          {MIXTURES[i],
                           std::to_string(ethanol) + " CC(C2H6O)CC - " + std::to_string(100 - ethanol) +
                               " CC(C8H18)CC (mol %) (ethanol/iso-octane)",
                           "64-17-5 / 540-84-1", "200-578-6 / 208-759-1 / 247-861-0 / 921-678-2 / 695-043-0",
                           "ethyl alcohol i-C8H18", "C H O"});
  }
  EXPECT_EQ("17870|24|1|0", str(run().at(17870, P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17872|8|1|10", str(run().at(17872, P::MTE, LIQUID, 10).getDatasetUniqueIdentifierStr()));
}

TEST(OrganicHydrocarbonMixesP24_EthanolIsoOctane, IsobarLabelsNotesAndRanges) {
  for (long uid : MIXTURES) CompressedLiquid::expectIsobars(run(), uid, 470.0);
}

TEST(OrganicHydrocarbonMixesP24_EthanolIsoOctane, ExpansionOfEachDensityAndCompression) {
  for (long uid : MIXTURES) CompressedLiquid::expectExpansionAndCompression(run(), uid);
  const auto rho = [](int k, double T) { return valueAt(run().at(17870, P::DENSITY, LIQUID, k), P::DENSITY, T); };
  EXPECT_NEAR(0.7206, rho(0, 270), 1e-4);
  EXPECT_NEAR(0.4853, rho(0, 470), 1e-4);
  EXPECT_NEAR(0.7027, rho(0, 293), 1e-4);
  EXPECT_NEAR(0.7553, rho(10, 270), 1e-4);
  EXPECT_NEAR(0.6285, rho(10, 470), 1e-4);
  EXPECT_NEAR(0.1313, valueAt(run().at(17870, P::DL_L, LIQUID, 0), P::DL_L, 470), 1e-4);
}

}  // namespace
