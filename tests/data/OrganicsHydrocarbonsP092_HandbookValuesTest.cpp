// The aviation and motor fuel class (zDefineOrganicsHydrocarbonsP092)
// against well-established values: S-8's density at 15 C and at 150 C,
// compressed at 30 MPa, its specific heat, conductivity and bulk modulus at
// 20 C; the Jet A / S-8 blend's density and viscosity at 20 C; kerosene
// B-70's density, viscosity, conductivity and specific heat; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p091::handbook;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr const char* S8 = "S-8 fuel";
constexpr const char* BLEND = "Jet A fuel / S-8 fuel (50:50 vol%)";
constexpr const char* B70 = "Kerosene (B-70)";

const Case CASES[] = {
    // S-8: 0.755 g/cm^3 at 15 C and about 0.65 at 150 C at low pressure,
    // 2.6 % denser at 30 MPa and 20 C; about 2.2 J/(g-K), 0.118 W/(m-K) and
    // a bulk modulus of 1.2 GPa at 20 C.
    {17844, S8, RHO, 1, 0, 288.15, 0.755, 0.01},
    {17844, S8, RHO, 1, 0, 423.15, 0.65, 0.03},
    {17844, S8, RHO, 1, 2, 293.15, 0.752 * 1.026, 0.01},
    {17844, S8, CP, 1, 0, 293.15, 2.2 / 4.184, 0.08},
    {17844, S8, K, 1, 0, 293.15, 1.18e-3, 0.05},
    {17844, S8, B, 1, 0, 293.15, 1.2, 0.08},
    // The 50:50 blend of Jet A and S-8: 0.778 g/cm^3 and about 1.5 mPa-s at
    // 20 C.
    {17845, BLEND, RHO, 1, 0, 293.15, 0.778, 0.01},
    {17845, BLEND, VIS, 1, 0, 293.15, 1.5e-3, 0.15},
    // Kerosene B-70: about 0.79 g/cm^3, 1.5 mPa-s, 0.115 W/(m-K) and
    // 2.0 J/(g-K) at 20 C.
    {2131, B70, RHO, 1, -1, 293.15, 0.79, 0.03},
    {2131, B70, VIS, 1, -1, 293.15, 1.5e-3, 0.15},
    {2131, B70, K, 1, -1, 293.15, 1.15e-3, 0.08},
    {2131, B70, CP, 1, -1, 293.15, 2.0 / 4.184, 0.08},
};

}  // namespace

TEST(OrganicsHydrocarbonsP092_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP092_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  OrganicsHydrocarbonsTest::p060::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p091::p092Run()));
}
