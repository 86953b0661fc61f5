// Ethanol and iso-octane (zDefineOrganicHydrocarbonMixesP24) against
// well-established values: the one-atmosphere densities at 20 C and 50 C
// against ideal mixing of the pure liquids' handbook densities, the
// compression at 50 MPa between those of the pure liquids, and the
// supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

std::string name(int ethanol) {
  return std::to_string(ethanol) + " CC(C2H6O)CC - " + std::to_string(100 - ethanol) +
         " CC(C8H18)CC (mol %) (ethanol/iso-octane)";
}
const std::string E25 = name(25), E50 = name(50), E75 = name(75);

// Ethanol 0.7893 g/cm^3 at 20 C and 0.7630 at 50 C, iso-octane 0.6919 and
// 0.6664: the molar volumes added (the excess volume is a few tenths of a
// per cent).
const Case CASES[] = {
    {17870, E25.c_str(), RHO, 1, 0, 293.15, 0.7022, 0.004}, {17870, E25.c_str(), RHO, 1, 0, 323.15, 0.6766, 0.004},
    {17871, E50.c_str(), RHO, 1, 0, 293.15, 0.7173, 0.004}, {17871, E50.c_str(), RHO, 1, 0, 323.15, 0.6916, 0.006},
    {17872, E75.c_str(), RHO, 1, 0, 293.15, 0.7420, 0.004}, {17872, E75.c_str(), RHO, 1, 0, 323.15, 0.7160, 0.006},
};

TEST(OrganicHydrocarbonMixesP24_HandbookValues, OneAtmosphereDensitiesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

// At 20 C ethanol grows 4.6 % denser under 50 MPa, iso-octane 5.7 %.
TEST(OrganicHydrocarbonMixesP24_HandbookValues, CompressionBetweenThePureLiquids) {
  const Mixtures& run = classRun(24, 30, 4);
  for (long uid : {17870L, 17871L, 17872L}) {
    const double ratio = CompressedLiquid::compressionAt293(run, uid);
    EXPECT_GT(ratio, 1.046 - 0.003) << uid;
    EXPECT_LT(ratio, 1.057 + 0.003) << uid;
  }
}

// Density and expansion coefficients stay positive (dL/L is below zero under
// 293 K); the density falls and dL/L rises with temperature.
TEST(OrganicHydrocarbonMixesP24_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {17870, 17871, 17872});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {17870, 17871, 17872});
}

}  // namespace
