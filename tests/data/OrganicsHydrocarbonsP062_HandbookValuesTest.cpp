// The polyol esters (zDefineOrganicsHydrocarbonsP062) against
// well-established values: the liquid densities at room temperature and at
// 100 C, the compression at 50 MPa, the conductivity and specific heat at
// room temperature; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP062_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p062::handbook;
namespace p062 = OrganicsHydrocarbonsTest::p062;

constexpr const char* PEC5 = "CC(C25H44O8)CC (pentaerythritol tetrapentanoate)";
constexpr const char* PEC7 = "CC(C33H60O8)CC (pentaerythritol tetraheptanoate)";
constexpr int LIQ = p062::LIQUID_SLOT;

const Case CASES[] = {
    // The tetrapentanoate: 1.018 g/cm^3 at 25 C and 0.957 at 100 C at one
    // atmosphere, about 3 % denser at 50 MPa and 20 C (a compressibility
    // near 6e-4 /MPa); 0.139 W/(m-K) and 1.78 J/(g-K) at 25 C.
    {17851, PEC5, RHO, LIQ, 0, 298.15, 1.018, 0.004},
    {17851, PEC5, RHO, LIQ, 0, 373.15, 0.957, 0.006},
    {17851, PEC5, RHO, LIQ, 4, 293.15, 1.0216 * 1.026, 0.006},
    {17851, PEC5, K, LIQ, 0, 298.15, 1.39e-3, 0.04},
    {17851, PEC5, CP, LIQ, -1, 298.15, 1.78 / 4.184, 0.03},
    // The tetraheptanoate: 0.983 g/cm^3 at 25 C and 0.925 at 100 C;
    // 0.137 W/(m-K) and 1.82 J/(g-K) at 25 C.
    {17852, PEC7, RHO, LIQ, 0, 298.15, 0.983, 0.004},
    {17852, PEC7, RHO, LIQ, 0, 373.15, 0.925, 0.006},
    {17852, PEC7, K, LIQ, 0, 298.15, 1.37e-3, 0.04},
    {17852, PEC7, CP, LIQ, -1, 298.15, 1.82 / 4.184, 0.03},
};

}  // namespace

TEST(OrganicsHydrocarbonsP062_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, handbook(62).expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP062_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook(62).expectNonNegative({RHO, K, DIF, CP, HC, B, CTE, MTE});
  p062::expectSuppliedTrends(62, {p062::PEC5, p062::PEC7});
}
