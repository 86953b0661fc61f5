// 2-Butanol and iso-octane (zDefineOrganicHydrocarbonMixesP25) against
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

std::string name(const char* butanol, const char* isoOctane) {
  return std::string(butanol) + " CC(C4H10O)CC - " + isoOctane + " CC(C8H18)CC (mol %) (2-butanol/iso-octane)";
}
const std::string B25 = name("25.1", "74.9"), B50 = name("50", "50"), B75 = name("75", "25");

// 2-Butanol 0.8063 g/cm^3 at 20 C and 0.781 at 50 C, iso-octane 0.6919 and
// 0.6664: the molar volumes added.
const Case CASES[] = {
    {17873, B25.c_str(), RHO, 1, 0, 293.15, 0.7099, 0.004}, {17873, B25.c_str(), RHO, 1, 0, 323.15, 0.6843, 0.006},
    {17874, B50.c_str(), RHO, 1, 0, 293.15, 0.7328, 0.004}, {17874, B50.c_str(), RHO, 1, 0, 323.15, 0.7072, 0.006},
    {17875, B75.c_str(), RHO, 1, 0, 293.15, 0.7635, 0.004}, {17875, B75.c_str(), RHO, 1, 0, 323.15, 0.7379, 0.006},
};

TEST(OrganicHydrocarbonMixesP25_HandbookValues, OneAtmosphereDensitiesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

// At 20 C 2-butanol grows about 4.3 % denser under 50 MPa, iso-octane 5.7 %.
TEST(OrganicHydrocarbonMixesP25_HandbookValues, CompressionBetweenThePureLiquids) {
  const Mixtures& run = classRun(25, 30, 4);
  for (long uid : {17873L, 17874L, 17875L}) {
    const double ratio = CompressedLiquid::compressionAt293(run, uid);
    EXPECT_GT(ratio, 1.043 - 0.003) << uid;
    EXPECT_LT(ratio, 1.057 + 0.003) << uid;
  }
}

// Density and expansion coefficients stay positive; the density falls and
// dL/L rises with temperature.
TEST(OrganicHydrocarbonMixesP25_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {17873, 17874, 17875});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {17873, 17874, 17875});
}

}  // namespace
