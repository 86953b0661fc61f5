// Soybean oil with methanol and with ethanol (zDefineOrganicHydrocarbonMixesP67)
// against well-established values: the blends poorest in alcohol against
// soybean oil at 20 C and 25 C, and every blend between the oil and the
// alcohol, near their ideal mixture.  Every curve is the article's own.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::SoybeanBlends;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // Soybean oil: 0.9188 g/cm^3 at 20 C and 0.9153 at 25 C, refractive
    // index 1.4743 and 1.4724; 4 mol % of an alcohol is 0.2 wt %.
    {17288, "methanol + soybean oil blends", RHO, 1, 0, 293.15, 0.9188, 0.002},
    {17288, "methanol + soybean oil blends", RHO, 1, 0, 298.15, 0.9153, 0.002},
    {17288, "methanol + soybean oil blends", RI, 1, 0, 293.15, 1.4743, 0.001},
    {17289, "ethanol + soybean oil blends", RHO, 1, 0, 298.15, 0.9153, 0.002},
    {17289, "ethanol + soybean oil blends", RI, 1, 0, 298.15, 1.4724, 0.001},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP67_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, OrganicHydrocarbonMixesTest::Refrigerants::handbook(67).expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP67_HandbookValues, BlendsBetweenOilAndAlcohol) {
  expectBlendsBetweenOilAndAlcohol(methanol());
  expectBlendsBetweenOilAndAlcohol(ethanol());
}

TEST(OrganicHydrocarbonMixesP67_HandbookValues, NoSuppliedCurves) {
  int supplied = 0;
  OrganicHydrocarbonMixesTest::Refrigerants::handbook(67).forEachSuppliedCurve(
      {RHO, DLL, MTE, CTE, RI}, [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
