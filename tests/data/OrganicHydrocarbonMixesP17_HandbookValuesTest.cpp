// Iso-octane and n-dodecane, 50 mol % of each (zDefineOrganicHydrocarbonMixesP17),
// against well-established values: the pure liquids' handbook values mixed
// by the usual rules (ideal volumes for the density and expansion, ln of the
// viscosity by mole fraction) at 293 K and 353 K; the source's own
// deviation (the measured viscosity at room temperature above the ln
// mixing rule, as mixtures of unlike chain lengths are); and the supplied
// curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP16_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Mixes::expectSuppliedIsobarsRunTheHandbookWay;
using OrganicHydrocarbonMixesTest::Mixes::handbook;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr long MIX = 17692;
constexpr const char* NAME = "50 CC(C8H18)CC - 50 CC(C12H26)CC (mol %) (iso-octane/n-dodecane)";

const Case CASES[] = {
    // Density: iso-octane 0.6919 g/cm^3 at 293 K and 0.642 at 353 K,
    // n-dodecane 0.7487 and 0.704; the ideal mixture 0.7248 and 0.6777.
    {MIX, NAME, RHO, 1, 0, 293, 0.7248, 0.004},
    {MIX, NAME, RHO, 1, 0, 353, 0.6777, 0.006},
    // Volume expansion about 1.10e-3/K at 293 K (iso-octane 1.24e-3,
    // n-dodecane 0.99e-3), a third of it linear.
    {MIX, NAME, CTE, 1, 0, 293, 1.10e-3 / 3, 0.06},
    // Viscosity: iso-octane 0.28 mPa-s at 353 K, n-dodecane 0.63; ln-mixed
    // 0.42.
    {MIX, NAME, VIS, 1, 0, 353, 0.42e-3, 0.08},
    // The source's own: 0.926 mPa-s at 293 K, 11 % above the ln-mixed 0.831
    // of iso-octane's 0.50 and n-dodecane's 1.38.
    {MIX, NAME, VIS, 1, 0, 293, 0.831e-3, 0.06, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP17_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars thin, expand and flow more easily as they warm;
// nothing supplied but dL/L (negative below 348 K, as it must be) goes below
// zero.
TEST(OrganicHydrocarbonMixesP17_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Nine isobars of each of four, 56 of the viscosity.
  expectSuppliedIsobarsRunTheHandbookWay(MIX, 4 * 9 + 56);
}
