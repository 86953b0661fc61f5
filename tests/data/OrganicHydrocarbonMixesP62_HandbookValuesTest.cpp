// The 33.3/66.7 mol % HFC-134a/HFO-1234ze(E) blend
// (zDefineOrganicHydrocarbonMixesP62) against well-established values: the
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

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(62); }

constexpr long UID = 17878;
constexpr const char* BLEND = "33.3 CC(C2H2F4)CC - 66.7 CC(C3H2F4)CC (mol %) (HFC-134a/HFO-1234ze(E))";

// HFC-134a 1.2255 and 1.053 g/cm^3 saturated at 20 C and 60 C,
// HFO-1234ze(E) 1.175 and 1.050: 1.190 and 1.051 of the blend
// (110.04 g/mol); the compressed liquid about 0.4 % denser for 1 MPa at
// 20 C, 1.1 % at 60 C (the bubble point near 0.45 and 1.3 MPa).  The
// vapour at 0.1 MPa and 293 K with Z 0.975.  Viscosity 0.207 and 0.210
// mPa-s at 20 C, 1.4 % more for 1 MPa; conductivity 87 and 78 mW/(m-K) at
// 10 C (mass-weighted 80.8), 1 % more at 5 MPa.
const Case CASES[] = {
    {UID, BLEND, RHO, 1, 0, 293.15, 1.195, 0.01},  {UID, BLEND, RHO, 1, 4, 293.15, 1.232, 0.015},
    {UID, BLEND, RHO, 1, 2, 333.15, 1.100, 0.03},  {UID, BLEND, RHO, 2, 10, 293.16, 4.63e-3, 0.02},
    {UID, BLEND, VIS, 1, 3, 293.15, 2.33e-4, 0.1}, {UID, BLEND, K, 1, 0, 283.15, 8.08e-4, 0.06},
    {UID, BLEND, K, 1, 1, 283.15, 8.16e-4, 0.06},
};

TEST(OrganicHydrocarbonMixesP62_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP62_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // All but the report's own ten texts (the 1.5 MPa density, dL/L, CTE and
  // MTE, the 4 MPa density and dL/L, the 0.05 and 0.23 MPa vapour, the
  // 2 MPa viscosity and the 1 MPa conductivity).
  EXPECT_EQ(98 - 10, expectSuppliedCurvesRunTheHandbookWay(handbook()));
}

}  // namespace
