// The polyol ester and small amine class (zDefineOrganicsHydrocarbonsP063)
// against well-established values, the ester so far: its density,
// conductivity, specific heat and viscosity at one atmosphere near room
// temperature and at 100 C, the density and viscosity under pressure, the
// bulk modulus; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP063_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p063::handbook;
namespace p063 = OrganicsHydrocarbonsTest::p063;

constexpr const char* POE9 = "CC(C41H76O8)CC (pentaerythritol tetranonanoate)";

const Case CASES[] = {
    // One atmosphere: 0.961 g/cm^3 at 20 C and 0.906 at 100 C; 0.141
    // W/(m-K) at 20 C and 0.131 at 100 C; 1.87 J/(g-K) at 40 C; 28 mPa-s at
    // 40 C and 6.0 mPa-s at 100 C (an ISO 32 grade of high viscosity index).
    {17853, POE9, RHO, 1, 0, 293.15, 0.961, 0.005},
    {17853, POE9, RHO, 1, 0, 373.15, 0.906, 0.006},
    {17853, POE9, K, 1, 0, 293.15, 1.41e-3, 0.04},
    {17853, POE9, K, 1, 0, 373.15, 1.31e-3, 0.05},
    {17853, POE9, CP, 1, -1, 313.15, 1.87 / 4.184, 0.04},
    {17853, POE9, VIS, 1, 0, 313.15, 28e-3, 0.10},
    {17853, POE9, VIS, 1, 0, 373.15, 6.0e-3, 0.12},
    // At 50 MPa and 20 C the liquid is 2.4 % denser (a compressibility of
    // about 5e-4 /MPa); at 100 MPa and 50 C the viscosity is 3.5 times the
    // one-atmosphere 19.7 mPa-s (a pressure-viscosity coefficient of 12.5
    // /GPa).
    {17853, POE9, RHO, 1, 5, 293.15, 0.984, 0.006},
    {17853, POE9, VIS, 1, 23, 323.15, 19.7e-3 * 3.5, 0.15},
    // The isothermal bulk modulus near 1.8 GPa at 20 C.
    {17853, POE9, B, 1, 0, 293.15, 1.8, 0.06},
};

}  // namespace

TEST(OrganicsHydrocarbonsP063_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP063_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p063::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p063::run()));
}
