// The ester, carbonate, ether and cresol class (zDefineOrganicsHydrocarbonsP061)
// against well-established values, the butanoates so far: the liquid
// densities and conductivities at room temperature and the conductivity at
// 100 C; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP060_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicsHydrocarbonsTest::p060::handbook;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr const char* HEXYL = "CC(C10H20O2)CC (hexyl butanoate)";
constexpr const char* HEPTYL = "CC(C11H22O2)CC (heptyl butanoate)";
constexpr const char* OCTYL = "CC(C12H24O2)CC (octyl butanoate)";

const Case CASES[] = {
    // Hexyl butanoate: 0.865 g/cm^3 at 20 C, 0.137 W/(m-K) at 25 C and
    // 0.120 at 100 C.
    {17698, HEXYL, RHO, 1, -1, 293.15, 0.865, 0.003},
    {17698, HEXYL, K, 1, -1, 298.15, 1.37e-3, 0.03},
    {17698, HEXYL, K, 1, -1, 373.15, 1.20e-3, 0.04},
    // Heptyl and octyl butanoate: 0.135 and 0.134 W/(m-K) at 25 C.
    {17667, HEPTYL, K, 1, -1, 298.15, 1.35e-3, 0.03},
    {17740, OCTYL, K, 1, -1, 298.15, 1.34e-3, 0.03},
};

}  // namespace

TEST(OrganicsHydrocarbonsP061_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP061_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p060::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::classRun(61, 40, 7)));
}
