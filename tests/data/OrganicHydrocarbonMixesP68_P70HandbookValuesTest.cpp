// Soybean oil with 1-propanol, 2-propanol and 1-butanol
// (zDefineOrganicHydrocarbonMixesP68 to P70) against well-established
// values: each blend poorest in its alcohol against soybean oil at 20 C and
// 25 C, and every blend between the oil and the alcohol, near their ideal
// mixture.  Every curve is the article's own.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::SoybeanBlends;
using OrganicHydrocarbonMixesTest::Refrigerants::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

/// A class of one blend record.
struct BlendClass {
  int part;
  long uid;
  const char* name;
  Blend (*blend)();
};
const BlendClass CLASSES[] = {
    {68, 17290, "1-propanol + soybean oil blends", propanol1},
    {69, 17291, "2-propanol + soybean oil blends", propanol2},
    {70, 17292, "1-butanol + soybean oil blends", butanol1},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP68_P70HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  for (const BlendClass& c : CLASSES) {
    SCOPED_TRACE(c.part);
    // Soybean oil: 0.9188 g/cm^3 at 20 C and 0.9153 at 25 C, refractive
    // index 1.4743 and 1.4724; 4 mol % of the alcohol is 0.3 wt %.
    const Case cases[] = {
        {c.uid, c.name, RHO, 1, 0, 293.15, 0.9188, 0.002},
        {c.uid, c.name, RHO, 1, 0, 298.15, 0.9153, 0.002},
        {c.uid, c.name, RI, 1, 0, 293.15, 1.4743, 0.001},
        {c.uid, c.name, RI, 1, 0, 298.15, 1.4724, 0.001},
    };
    EXPECT_EQ(4, handbook(c.part).expectAgreeingUnsourced(cases));
  }
}

TEST(OrganicHydrocarbonMixesP68_P70HandbookValues, BlendsBetweenOilAndAlcohol) {
  for (const BlendClass& c : CLASSES) {
    SCOPED_TRACE(c.part);
    expectBlendsBetweenOilAndAlcohol(c.blend());
  }
}

TEST(OrganicHydrocarbonMixesP68_P70HandbookValues, NoSuppliedCurves) {
  for (const BlendClass& c : CLASSES) {
    int supplied = 0;
    handbook(c.part).forEachSuppliedCurve({RHO, DLL, MTE, CTE, RI},
                                          [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
    EXPECT_EQ(0, supplied) << c.part;
  }
}
