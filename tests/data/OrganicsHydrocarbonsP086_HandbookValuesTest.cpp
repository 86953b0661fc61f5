// HCFC-123 and HCFC-123a of zDefineOrganicsHydrocarbonsP086 against
// well-established values: HCFC-123's saturated liquid at room temperature
// and 80 C, its liquid conductivity, viscosity and surface tension at
// 25 C, the dilute gas's specific heat and the gas viscosity, the boiling
// point; and every supplied set of sound trend (the vapour's specific heats
// fall from saturation before they rise, as the data sheet's own isobars
// do, and are checked by the class's test).
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP085_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p085::handbook;
namespace p085 = OrganicsHydrocarbonsTest::p085;

constexpr const char* R123 = "CC(C2HCl2F3)CC (HCFC-123)";

const Case CASES[] = {
    // HCFC-123: the saturated liquid 1.4757 g/cm^3 at 20 C and 1.318 at
    // 80 C; the liquid at one atmosphere conducts 0.0760 W/(m-K), flows at
    // 0.408 mPa-s and has a surface tension of 15.3 mN/m at 25 C; the
    // dilute gas 102.2 J/(mol-K) (0.1597 cal/(g-K)) at 300 K; the gas 10.8
    // uPa-s at 300 K; boils at 27.8 C.
    {3419, R123, RHO, 2, -1, 293.15, 1.4757, 0.003}, {3419, R123, RHO, 2, -1, 353.15, 1.318, 0.01},
    {3419, R123, K, 1, 0, 298.15, 0.0760e-2, 0.03},  {3419, R123, VIS, 1, 0, 298.15, 0.408e-3, 0.04},
    {3419, R123, ST, 2, -1, 298.15, 0.0153, 0.03},   {3419, R123, CP, 2, 0, 300, 0.1597, 0.01},
    {3419, R123, VIS, 2, 0, 300, 10.8e-6, 0.03},     {3419, R123, VP, 1, -1, 300.97, 760, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP086_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP086_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  using namespace HandbookCheck::Shorthand;
  const std::vector<long> only = OrganicsHydrocarbonsTest::p050::uidsOf(p085::runP086());
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, only);
}
