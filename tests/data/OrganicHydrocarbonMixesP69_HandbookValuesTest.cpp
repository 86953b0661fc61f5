// Soybean oil with 2-propanol (zDefineOrganicHydrocarbonMixesP69) against well-
// established values: the blend poorest in 2-propanol against soybean oil at 20
// C and 25 C, and every blend between the oil and the alcohol, near their ideal
// mixture.  Every curve is the article's own.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::SoybeanBlends;
using OrganicHydrocarbonMixesTest::Refrigerants::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* NAME = "2-propanol + soybean oil blends";

const Case CASES[] = {
    // Soybean oil: 0.9188 g/cm^3 at 20 C and 0.9153 at 25 C, refractive
    // index 1.4743 and 1.4724; 4 mol % of the alcohol is 0.3 wt %.
    {17291, NAME, RHO, 1, 0, 293.15, 0.9188, 0.002},
    {17291, NAME, RHO, 1, 0, 298.15, 0.9153, 0.002},
    {17291, NAME, RI, 1, 0, 293.15, 1.4743, 0.001},
    {17291, NAME, RI, 1, 0, 298.15, 1.4724, 0.001},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP69_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, handbook(69).expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP69_HandbookValues, BlendsBetweenOilAndAlcohol) { expectBlendsBetweenOilAndAlcohol(propanol2()); }

TEST(OrganicHydrocarbonMixesP69_HandbookValues, NoSuppliedCurves) {
  int supplied = 0;
  handbook(69).forEachSuppliedCurve({RHO, DLL, MTE, CTE, RI},
                                 [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
