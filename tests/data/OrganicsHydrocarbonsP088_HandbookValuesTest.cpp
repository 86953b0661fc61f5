// The halocarbons and oxygenates (zDefineOrganicsHydrocarbonsP088) against
// well-established values: HCFC-141b's liquid density, conductivity and
// viscosity at 20 C and 60 C and its gas's density at 80 C and
// atmospheric pressure, HCFC-142b's saturated liquid at 25 C and 100 C and
// its liquid's conductivity, trifluoroethanol's density and boiling point
// and trifluoroacetone's density; and their supplied sets of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP088_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p088::handbook;

constexpr const char* R141B = "CC(C2H3Cl2F)CC (HCFC-141b)";
constexpr long C2H3CL2F = OrganicsHydrocarbonsTest::p088::HCFC_141B;
constexpr const char* R142B = "CC(C2H3ClF2)CC (HCFC-142b)";
constexpr long C2H3CLF2 = OrganicsHydrocarbonsTest::p088::HCFC_142B;
constexpr const char* TFE = "CC(C2H3F3O)CC (2,2,2-trifluoroethanol)";
constexpr long CF3CH2OH = 17094;
constexpr const char* ACETONE = "CC(C3H3F3O)CC (trifluoroacetone)";
constexpr long CF3COCH3 = 17859;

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
    // HCFC-142b: the saturated liquid 1.108 g/cm^3 at 25 C and 0.87 at
    // 100 C; the liquid conducts 0.083 W/(m-K) at 20 C and 2 MPa.
    {C2H3CLF2, R142B, RHO, 2, -1, 298.15, 1.108, 0.005},
    {C2H3CLF2, R142B, RHO, 2, -1, 373.15, 0.87, 0.01},
    {C2H3CLF2, R142B, K, 1, 2, 293.15, 0.00083, 0.03},
    // 2,2,2-Trifluoroethanol: 1.373 g/cm^3 at 25 C (the 0.5 MPa isobar),
    // one atmosphere at its boiling point, 74 C; trifluoroacetone 1.25
    // g/cm^3 at room temperature.
    {CF3CH2OH, TFE, RHO, 1, 0, 298.15, 1.373, 0.01},
    {CF3CH2OH, TFE, VP, 1, -1, 347.15, 760, 0.01},
    {CF3COCH3, ACETONE, RHO, 1, -1, 293.15, 1.25, 0.005},
};

}  // namespace

TEST(OrganicsHydrocarbonsP088_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP088_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars run the handbook way: the liquid and the gas thin
// and expand as they warm, the liquid conducts less and flows more easily,
// the gas conducts better.
TEST(OrganicsHydrocarbonsP088_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {C2H3CL2F, C2H3CLF2, CF3CH2OH});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {C2H3CL2F, C2H3CLF2, CF3CH2OH});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {C2H3CL2F});
}
