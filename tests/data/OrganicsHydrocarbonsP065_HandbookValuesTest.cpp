// The nitriles (zDefineOrganicsHydrocarbonsP065) against well-established
// values: acetonitrile's liquid density at room temperature and at 70 C,
// its compression at 100 MPa, viscosity, conductivity and surface tension
// at room temperature, its conductivity at 50 C; acrylonitrile's
// conductivity; the sources' own deviations (acrylonitrile's density)
// recorded; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP062_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p062::handbook;
namespace p062 = OrganicsHydrocarbonsTest::p062;

constexpr const char* ACN = "CC(C2H3N)CC (acetonitrile)";
constexpr const char* ACR = "CC(C3H3N)CC (acrylonitrile)";
constexpr int LIQ = p062::LIQUID_SLOT;

const Case CASES[] = {
    // Acetonitrile: 0.7766 g/cm^3 at 25 C, thinning about 1.1e-3 g/cm^3
    // per K to about 0.727 at 70 C; at 100 MPa and 20 C some 7.5 % denser (a
    // compressibility of 1.07e-3 /MPa at one atmosphere); 0.343 mPa-s,
    // 0.188 W/(m-K) at 25 C and 0.180 at 50 C; 29.29 mN/m at 20 C.
    {17157, ACN, RHO, LIQ, 0, 298.15, 0.7766, 0.002},
    {17157, ACN, RHO, LIQ, 0, 343.15, 0.727, 0.006},
    {17157, ACN, RHO, LIQ, 5, 293.15, 0.7824 * 1.075, 0.01},
    {17157, ACN, VIS, LIQ, 0, 298.15, 0.343e-3, 0.03},
    {17157, ACN, K, LIQ, -1, 298.15, 1.88e-3, 0.03},
    {17157, ACN, K, LIQ, -1, 323.15, 1.80e-3, 0.03},
    {17157, ACN, ST, LIQ, -1, 293.15, 0.02929, 0.02},
    // Acrylonitrile: about 0.163 W/(m-K) at 25 C.
    {1735, ACR, K, LIQ, -1, 298.15, 1.63e-3, 0.05},
    // The source's own: acrylonitrile's room-temperature density 0.81
    // g/cm^3, 0.5 % over the handbook's 0.806 at 20 C.
    {1735, ACR, RHO, LIQ, -1, 293.15, 0.806, 0.003, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP065_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook(65).expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP065_HandbookValues, TheSourcesOwnDeviations) { handbook(65).expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP065_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook(65).expectNonNegative({RHO, K, VIS, CTE, MTE});
  p062::expectSuppliedTrends(65, {p062::ACETONITRILE, p062::ACRYLONITRILE});
}
