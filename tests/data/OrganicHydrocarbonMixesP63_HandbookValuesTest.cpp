// The 66.3/33.7 mol % HFC-134a/HFO-1234ze(E) blend
// (zDefineOrganicHydrocarbonMixesP63) against well-established values: the
// compressed liquid's density near room temperature and at 60 C, its
// viscosity and conductivity, as the pure refrigerants' handbook values
// give them for the stated mole fractions, the vapour as a real gas of the
// blend's molar mass; every supplied set sampled over its range for sign
// and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(63); }

constexpr long UID = 17879;
constexpr const char* BLEND = "66.3 CC(C2H2F4)CC - 33.7 CC(C3H2F4)CC (mol %) (HFC-134a/HFO-1234ze(E))";

// HFC-134a 1.2255 and 1.053 g/cm^3 saturated at 20 C and 60 C,
// HFO-1234ze(E) 1.175 and 1.050: 1.207 and 1.052 of the blend
// (106.08 g/mol); the compressed liquid about 0.4 % denser for 1 MPa at
// 20 C, 1.1 % at 60 C.  The vapour at 0.1 MPa and 293 K with Z 0.975.
// Viscosity 0.207 and 0.210 mPa-s at 20 C, 1.4 % more for 1 MPa;
// conductivity 87 and 78 mW/(m-K) at 10 C (mass-weighted 83.7), 1 % more
// at 5 MPa.
const Case CASES[] = {
    {UID, BLEND, RHO, 1, 0, 293.15, 1.211, 0.01},  {UID, BLEND, RHO, 1, 4, 293.15, 1.249, 0.015},
    {UID, BLEND, RHO, 1, 2, 333.15, 1.105, 0.03},  {UID, BLEND, RHO, 2, 10, 293.16, 4.46e-3, 0.02},
    {UID, BLEND, VIS, 1, 3, 293.15, 2.33e-4, 0.1}, {UID, BLEND, K, 1, 0, 283.15, 8.37e-4, 0.06},
    {UID, BLEND, K, 1, 1, 283.15, 8.45e-4, 0.06},
};

TEST(OrganicHydrocarbonMixesP63_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP63_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // All but the report's own eight texts (the 1.5 MPa density and dL/L, the
  // 18 MPa CTE and MTE, the 0.05 and 0.35 MPa vapour, the 2 MPa viscosity
  // and the 1 MPa conductivity).
  EXPECT_EQ(108 - 8, expectSuppliedCurvesRunTheHandbookWay(handbook()));
}

}  // namespace
