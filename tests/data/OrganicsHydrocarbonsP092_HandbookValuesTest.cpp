// The aviation and motor fuel class (zDefineOrganicsHydrocarbonsP092)
// against well-established values: S-8's density at 15 C and at 150 C,
// compressed at 30 MPa, its specific heat, conductivity and bulk modulus at
// 20 C; the Jet A / S-8 blend's density and viscosity at 20 C; kerosene
// B-70's density, viscosity, conductivity and specific heat; gasoline
// G-70's and the GOST 9445-59 fuel's liquid at 20 C and warmer, G-70's
// vapour; diesel fuel's density, viscosity and surface tension at room
// temperature and warm, its specific heat and conductivity; the Shell
// greases' base oil at 40 C and 100 C and their density at 15 C (the
// sheet's own 1.0 g/cm^3); Apiezon N's density, conductivity and vapour
// pressure; and every supplied set of sound trend.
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
constexpr const char* G70 = "Gasoline (G-70)";
constexpr const char* GOST = "Aircraft fuel (GOST 9445-59)";
constexpr const char* DIESEL = "Diesel fuel";
constexpr const char* SHELL = "Shell Gadus S2 V220 0 grease";
constexpr const char* APIEZON_N = "Apiezon N vacuum grease";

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
    // Gasoline G-70, a motor gasoline: about 0.74 g/cm^3, 0.55 mPa-s,
    // 0.12 W/(m-K) and 2.1 J/(g-K) at 20 C; about 0.67 g/cm^3, 0.26 mPa-s and
    // 0.10 W/(m-K) at 100 C (as heptane's fall); its vapour 2.35 J/(g-K) at
    // 200 C.
    {2132, G70, RHO, 1, -1, 293.15, 0.74, 0.03},
    {2132, G70, VIS, 1, -1, 293.15, 0.55e-3, 0.2},
    {2132, G70, K, 1, -1, 293.15, 1.2e-3, 0.1},
    {2132, G70, CP, 1, -1, 293.15, 2.1 / 4.184, 0.08},
    {2132, G70, RHO, 1, -1, 373.15, 0.67, 0.03},
    {2132, G70, VIS, 1, -1, 373.15, 0.26e-3, 0.2},
    {2132, G70, K, 1, -1, 373.15, 1.0e-3, 0.1},
    {2132, G70, CP, 3, -1, 473.15, 2.35 / 4.184, 0.08},
    // The GOST 9445-59 fuel, a heavy kerosene: about 0.84 g/cm^3, 4 cSt,
    // 0.118 W/(m-K) and 2.0 J/(g-K) at 20 C; about 0.745 g/cm^3 at 150 C.
    {2133, GOST, RHO, 1, -1, 293.15, 0.84, 0.03},
    {2133, GOST, VIS, 1, -1, 293.15, 4.0 * 0.84e-3, 0.15},
    {2133, GOST, K, 1, -1, 293.15, 1.18e-3, 0.08},
    {2133, GOST, CP, 1, -1, 293.15, 2.0 / 4.184, 0.08},
    {2133, GOST, RHO, 1, -1, 423.15, 0.745, 0.03},
    // Diesel fuel (No. 2): 0.84 g/cm^3 at 15 C and about 0.80 at 80 C;
    // 2.7 cSt at 40 C and 1.2 cSt at 100 C; 27 mN/m at 20 C and 21 at
    // 100 C; 1.9 J/(g-K) and 0.13 W/(m-K) at 20 C.
    {2134, DIESEL, RHO, 1, -1, 288.15, 0.84, 0.02},
    {2134, DIESEL, RHO, 1, -1, 353.15, 0.80, 0.02},
    {2134, DIESEL, VIS, 1, -1, 313.15, 2.7 * 0.83e-3, 0.15},
    {2134, DIESEL, VIS, 1, -1, 373.15, 1.2 * 0.79e-3, 0.15},
    {2134, DIESEL, ST, 1, -1, 293.15, 0.027, 0.1},
    {2134, DIESEL, ST, 1, -1, 373.15, 0.021, 0.12},
    {2134, DIESEL, CP, 1, -1, 293.15, 1.9 / 4.184, 0.08},
    {2134, DIESEL, K, 1, 0, 293.15, 1.3e-3, 0.08},
    // The Shell greases' base oil of ISO grade 220: 220 cSt at 40 C and
    // about 19 cSt at 100 C (viscosity index 95), at the sheet's constant
    // density of 1 g/cm^3.  A lithium grease holds about 0.90 g/cm^3 at
    // 15 C: the sheet's 1.0 is its own.
    {16151, SHELL, VIS, 1, -1, 313.15, 0.220, 0.05},
    {16151, SHELL, VIS, 1, -1, 373.15, 0.019, 0.1},
    {16151, SHELL, RHO, 0, -1, 288.15, 0.90, 0.05, HandbookCheck::Source::STATED},
    // Apiezon N: 0.91 g/cm^3, 0.194 W/(m-K) and 6E-10 torr at 20 C.
    {2135, APIEZON_N, RHO, 0, -1, 293.15, 0.911, 0.01},
    {2135, APIEZON_N, K, 0, -1, 293.15, 1.94e-3, 0.05},
    {2135, APIEZON_N, VP, 0, -1, 293.15, 6e-10, 0.2},
};

}  // namespace

TEST(OrganicsHydrocarbonsP092_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(38, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP092_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP092_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  EXPECT_LT(40, p091::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p091::p092Run())));
}
