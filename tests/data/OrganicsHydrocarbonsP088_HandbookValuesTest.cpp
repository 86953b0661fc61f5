// HCFC-141b (zDefineOrganicsHydrocarbonsP088) against well-established
// values: the liquid's density, conductivity and viscosity at 20 C and
// 60 C, the gas's density at 80 C and atmospheric pressure; and its
// supplied isobars of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP088_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p088::handbook;

constexpr const char* R141B = "CC(C2H3Cl2F)CC (HCFC-141b)";
constexpr long C2H3CL2F = OrganicsHydrocarbonsTest::p088::HCFC_141B;

const Case CASES[] = {
    // The saturated liquid 1.243 g/cm^3 at 20 C and 1.165 at 60 C, the
    // liquid at 0.45 MPa as dense at 20 C; the conductivity 0.093 W/(m-K)
    // at 20 C; the viscosity 0.43 mPa-s at 20 C and 0.295 at 60 C (2.5 MPa
    // raising it a per cent or two).
    {C2H3CL2F, R141B, RHO, 2, -1, 293.15, 1.243, 0.005},
    {C2H3CL2F, R141B, RHO, 2, -1, 333.15, 1.165, 0.005},
    {C2H3CL2F, R141B, RHO, 1, 0, 293.15, 1.244, 0.005},
    {C2H3CL2F, R141B, K, 2, -1, 293.15, 0.00093, 0.03},
    {C2H3CL2F, R141B, K, 1, 0, 293.15, 0.00093, 0.03},
    {C2H3CL2F, R141B, VIS, 1, 0, 293.15, 0.00043, 0.05},
    {C2H3CL2F, R141B, VIS, 1, 0, 333.15, 0.000295, 0.05},
    // The gas at 80 C and one atmosphere: the ideal gas's 4.03e-3 g/cm^3
    // over a compressibility factor of 0.98.
    {C2H3CL2F, R141B, RHO, 3, 0, 353.15, 0.00411, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP088_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP088_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars run the handbook way: the liquid and the gas thin
// and expand as they warm, the liquid conducts less and flows more easily,
// the gas conducts better.
TEST(OrganicsHydrocarbonsP088_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {C2H3CL2F});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {C2H3CL2F});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {C2H3CL2F});
}
