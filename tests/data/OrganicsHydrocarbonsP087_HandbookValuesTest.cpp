// HCFC-124 and HCFC-132b of zDefineOrganicsHydrocarbonsP087 against
// well-established values: HCFC-124's saturated liquid at room temperature
// and 50 C and its liquid conductivity, HCFC-132b's boiling point; and
// every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP085_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p085::handbook;
namespace p085 = OrganicsHydrocarbonsTest::p085;

constexpr const char* R124 = "CC(C2HClF4)CC (HCFC-124)";

const Case CASES[] = {
    // HCFC-124: the saturated liquid 1.3735 g/cm^3 at 20 C and 1.277 at
    // 50 C; the liquid conducts 0.0726 W/(m-K) at 20 C.
    {17245, R124, RHO, 2, -1, 293.15, 1.3735, 0.01},
    {17245, R124, RHO, 2, -1, 323.15, 1.277, 0.02},
    {17245, R124, K, 1, 0, 293.15, 0.0726e-2, 0.04},
    // HCFC-132b boils at 46.8 C.
    {17096, "CC(C2H2F2Cl2)CC (HCFC-132b)", VP, 1, -1, 319.9, 760, 0.03},
};

}  // namespace

TEST(OrganicsHydrocarbonsP087_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP087_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = OrganicsHydrocarbonsTest::p050::uidsOf(p085::runP087());
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, only);
}
