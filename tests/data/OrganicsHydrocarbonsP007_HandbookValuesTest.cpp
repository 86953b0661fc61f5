// Isopentane (zDefineOrganicsHydrocarbonsP007) against well-established
// values at 307 K and one elevated temperature: the compressed liquid's
// density and conductivity, the conductivity at one atmosphere, the vapour
// pressure and refractive index; and the supplied curves of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP005_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::LightLine::handbook;

constexpr long ID = 17140;
constexpr const char* C5H12 = "CC(C5H12)CC (isopentane)";

const Case CASES[] = {
    // 0.607 g/cm^3 at one atmosphere and 307 K, compressed with about
    // 2.3e-3 per MPa: 0.6566 at 50 MPa, 0.687 at 100 MPa, 0.7825 at 400 MPa;
    // 0.6186 at 50 MPa and 355 K.
    {ID, C5H12, RHO, 1, 0, 307, 0.6566, 0.002, Q},
    {ID, C5H12, RHO, 1, 0, 355.16, 0.6186, 0.002, Q},
    {ID, C5H12, RHO, 1, 2, 307, 0.687, 0.01},
    {ID, C5H12, RHO, 1, 11, 307, 0.7825, 0.002},
    // Conductivity 0.101 W/(m-K) at one atmosphere and 300 K, 0.084 at 355
    // K; 0.143 at 100 MPa and 307 K, about 0.21 at 400 MPa.
    {ID, C5H12, K, 1, 0, 300, 1.01e-3, 0.03, Q},
    {ID, C5H12, K, 1, 0, 355, 0.84e-3, 0.05, Q},
    {ID, C5H12, K, 1, 3, 307, 1.43e-3, 0.02, Q},
    {ID, C5H12, K, 1, 12, 307, 2.1e-3, 0.08},
    // Vapour pressure one atmosphere at the boiling point 301 K, 0.65 bar
    // (490 mm Hg) at 289 K; refractive index 1.3537 at 293 K.
    {ID, C5H12, VP, 2, -1, 301, 760, 0.01, Q},
    {ID, C5H12, VP, 2, -1, 289, 490, 0.03, Q},
    {ID, C5H12, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 0, 293, 1.3537, 0.001, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP007_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeing(CASES));
}

// The supplied isobars thin and expand as they warm and conduct less;
// nothing supplied goes below zero.
TEST(OrganicsHydrocarbonsP007_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, K});
  for (int p : {RHO, K}) handbook().expectTrend(p, -1, 0, 1e4, {}, {ID});
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, {ID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, K}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == ID) ++supplied;
  });
  // Eleven of each of the four and eleven conductivity isobars.
  EXPECT_EQ(4 * 11 + 11, supplied);
}
