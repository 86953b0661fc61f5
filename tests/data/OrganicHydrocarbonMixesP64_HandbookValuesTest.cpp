// The HFC-1234yf/HFO-1234ze(E) blends (zDefineOrganicHydrocarbonMixesP64)
// against well-established values: the compressed liquid's density near
// room temperature and at 60 C, its viscosity and conductivity, as the
// pure refrigerants' handbook values give them for the stated mole
// fractions (two isomers of one molar mass), the vapour as a real gas of
// that molar mass; every supplied set sampled over its range for sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(64); }

constexpr long YF_33 = 17880;
constexpr const char* BLEND_33 = "33.6 CC(C3H2F4)CC - 66.4 CC(C3H2F4)CC (mol %) (HFC-1234yf/HFO-1234ze(E))";
constexpr long YF_67 = 17881;
constexpr const char* BLEND_67 = "66.7 CC(C3H2F4)CC - 33.3 CC(C3H2F4)CC (mol %) (HFC-1234yf/HFO-1234ze(E))";

// HFC-1234yf 1.105 and 0.952 g/cm^3 saturated at 20 C and 60 C,
// HFO-1234ze(E) 1.175 and 1.050: 1.150 and 1.015 of the 33.6/66.4 blend
// (114.04 g/mol); the compressed liquid about 0.4 % denser for 1 MPa at
// 20 C, 1.1 % at 60 C.  The vapour at 0.2 MPa and 293 K with Z 0.955.
// Viscosity 0.160 and 0.210 mPa-s at 20 C (0.192 of the blend, 3.6 % more
// at 5 MPa); conductivity 68 and 78 mW/(m-K) at 10 C (74.6 of the blend,
// 1.3 % more at 6 MPa).
const Case CASES[] = {
    {YF_33, BLEND_33, RHO, 1, 0, 293.15, 1.155, 0.01},    {YF_33, BLEND_33, RHO, 1, 3, 293.15, 1.185, 0.015},
    {YF_33, BLEND_33, RHO, 1, 2, 333.15, 1.066, 0.04},    {YF_33, BLEND_33, RHO, 2, 19, 293.16, 9.80e-3, 0.03},
    {YF_33, BLEND_33, VIS, 1, 0, 293.15, 1.917e-4, 0.1},  {YF_33, BLEND_33, VIS, 1, 1, 293.15, 1.986e-4, 0.1},
    {YF_33, BLEND_33, K, 1, 0, 283.15, 7.46e-4, 0.06},    {YF_33, BLEND_33, K, 1, 1, 283.15, 7.55e-4, 0.06},
    // The 66.7/33.3 blend: 1.127 g/cm^3 at 20 C and 0.983 at 60 C
    // saturated; viscosity 0.175 mPa-s at 20 C, the report's own 2 MPa
    // isobar 20 % above it (and the supplied isobars of higher pressure
    // follow it); conductivity 71.3 mW/(m-K) at 10 C, 2.5 % more at 12 MPa.
    {YF_67, BLEND_67, RHO, 1, 0, 293.15, 1.132, 0.01},    {YF_67, BLEND_67, RHO, 1, 3, 293.15, 1.161, 0.015},
    {YF_67, BLEND_67, RHO, 1, 2, 333.15, 1.032, 0.04},    {YF_67, BLEND_67, RHO, 2, 24, 293.16, 9.80e-3, 0.03},
    {YF_67, BLEND_67, K, 1, 0, 283.15, 7.13e-4, 0.06},    {YF_67, BLEND_67, K, 1, 2, 283.15, 7.31e-4, 0.06},
    {YF_67, BLEND_67, VIS, 1, 0, 293.15, 1.752e-4, 0.1, HandbookCheck::Source::QUOTED},
};

TEST(OrganicHydrocarbonMixesP64_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP64_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The CTE of the 66.7/33.3 blend at 1.5 MPa is the slope of the dL/L of the
// report's own cubic density, which bottoms out at 244.5 K: it falls by
// 0.2 % from 240 K there (the report's own shape), and rises above.
TEST(OrganicHydrocarbonMixesP64_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Of the 33.6/66.4 blend all but the report's own ten texts (the 1.5 and
  // 4 MPa density, the 4 MPa dL/L, CTE and MTE, the 0.1 and 0.23 MPa
  // vapour, the 2 and 10 MPa viscosity and the 1 MPa conductivity); of the
  // 66.7/33.3 blend all but its nine (the 1.5 and 4 MPa density, the 4 MPa
  // dL/L and CTE, the 6 MPa MTE, the 0.05 and 0.26 MPa vapour, the 2 MPa
  // viscosity and the 12 MPa conductivity).
  EXPECT_EQ(61 - 10 + 67 - 9, expectSuppliedCurvesRunTheHandbookWay(handbook(), {{YF_67, CTE, 0}}));
}

}  // namespace
