// The refrigerant blends R-507A and R-514A (zDefineOrganicHydrocarbonMixesP66)
// against well-established values: R-507A's dilute vapour at 0.2 MPa, its
// gas viscosity, R-514A's saturated liquid at room temperature and its
// vapour at the boiling point; and the sources' own deviation, R-507A's
// 0.2 MPa density that rises from 340 K to 360 K.  Every curve of the class
// is its sources' own.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Refrigerants;

constexpr const char* R507A_NAME = "R-507A (R-143a/R-125)";
constexpr const char* R514A_NAME = "R-514A (HFO-1336mzz-Z/trans-1,2-dichloroethylene)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // R-507A at 0.2 MPa (98.86 g/mol): the ideal gas with a second virial
    // coefficient of about -250 cm^3/mol, compressibility 0.982 at 340 K
    // and 0.99 at 420 K; its dilute-gas viscosity 14 uPa-s at 340 K, between
    // R-143a's and R-125's.
    {R507A, R507A_NAME, RHO, 1, 0, 340, 0.00712, 0.02},
    {R507A, R507A_NAME, RHO, 1, 0, 420, 0.00572, 0.02},
    {R507A, R507A_NAME, VIS, 1, 0, 340, 14.0e-6, 0.06},
    // R-514A: the liquids HFO-1336mzz(Z), 1.356 g/cm^3, and
    // trans-1,2-dichloroethylene, 1.257 g/cm^3, at 25 C mixed at 74.7/25.3
    // wt % without volume change; the vapour at its boiling point and one
    // atmosphere, 139.6 g/mol, compressibility 0.97.
    {R514A, R514A_NAME, RHO, 1, -1, 298.15, 1.329, 0.02},
    {R514A, R514A_NAME, RHO, 2, -1, 302.25, 0.00580, 0.03},
    // The source's own: its 0.2 MPa density rises by a sixth from 340 K to
    // 360 K, where the dilute gas of 0.00671 g/cm^3 thins as it warms.
    {R507A, R507A_NAME, RHO, 1, 0, 360, 0.00671, 0.05, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP66_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook(PART + 1).expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP66_HandbookValues, TheSourcesOwnDeviations) {
  handbook(PART + 1).expectSourcesOwnOf(CASES);
}

// No curve of the class is supplied: all 74 are the sources' own.
TEST(OrganicHydrocarbonMixesP66_HandbookValues, NoSuppliedCurves) {
  int supplied = 0;
  handbook(PART + 1).forEachSuppliedCurve({RHO, DLL, MTE, VIS},
                                          [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
