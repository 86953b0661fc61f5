// The oil and fuel class (zDefineOrganicsHydrocarbonsP091) against
// well-established values: the mineral hydraulic oils' densities at 15 C
// and their viscosities at 40 C (the grade: the ISO grade's kinematic
// viscosity times the density), at 100 C (about 4.3, 5.4, 6.8 and 8.7 cSt
// for ISO 22 to 68 oils of viscosity index 100) and, over the wider ranges,
// at 20 C and 0 C; biodiesel's density, viscosity and surface tension;
// kerosene's density, viscosity, conductivity, specific heat and vapour
// pressure; JP-4's density; JP-8's density at 0.1 MPa and 40 MPa and its
// bulk modulus; JP-10's density, viscosity and conductivity; Jet A's
// density at low pressure and at 15 MPa, viscosity, conductivity and bulk
// modulus; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p091::handbook;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr const char* DTE21 = "Mobil DTE 21 hydraulic oil";
constexpr const char* DTE24 = "Mobil DTE 24 hydraulic oil";
constexpr const char* DTE26 = "Mobil DTE 26 hydraulic oil";
constexpr const char* MX22 = "Shell Tellus S2 MX 22 hydraulic oil";
constexpr const char* MX46 = "Shell Tellus S2 MX 46 hydraulic oil";
constexpr const char* M32 = "Shell Tellus S3 M 32 hydraulic oil";
constexpr const char* M68 = "Shell Tellus S3 M 68 hydraulic oil";
constexpr const char* AW68 = "CITGO AW 68 hydraulic oil";
constexpr const char* BIODIESEL = "Biodiesel";
constexpr const char* KEROSENE = "Kerosene (JP-1 jet fuel, fuel oil #1)";
constexpr const char* JP4 = "JP-4 fuel";
constexpr const char* JP8 = "JP-8 fuel";
constexpr const char* JP10 = "JP-10 fuel (CC(C10H16)CC)";
constexpr const char* JETA = "Jet A fuel";

// A kinematic viscosity (cSt) times a density (g/cm^3) in Pa-s.
constexpr double mu(double cSt, double rho) { return cSt * rho * 1e-3; }

const Case CASES[] = {
    // Mineral hydraulic oils hold 0.85 to 0.89 g/cm^3 at 15 C.
    {16162, DTE24, RHO, 0, -1, 288.15, 0.87, 0.025},
    {16146, M68, RHO, 0, -1, 288.15, 0.87, 0.025},
    // ISO 10, 32 and 68: 10, 32 and 68 cSt at 40 C; 2.7, 5.4 and 8.7 cSt at
    // 100 C.
    {16159, DTE21, VIS, 1, -1, 313.15, mu(10, 0.845), 0.1},
    {16159, DTE21, VIS, 1, -1, 373.15, mu(2.7, 0.845), 0.1},
    {16162, DTE24, VIS, 1, -1, 313.15, mu(32, 0.871), 0.1},
    {16162, DTE24, VIS, 1, -1, 373.15, mu(5.4, 0.871), 0.1},
    {16164, DTE26, VIS, 1, -1, 313.15, mu(68, 0.881), 0.1},
    {16164, DTE26, VIS, 1, -1, 373.15, mu(8.7, 0.881), 0.1},
    {16167, AW68, VIS, 1, -1, 313.15, mu(68, 0.87), 0.1},
    // ISO 22, 32, 46 and 68 oils of viscosity index 100 over the wider
    // range: about 54, 86, 135 and 215 cSt at 20 C, 190, 340, 600 and
    // 1060 cSt at 0 C (ASTM D341 charts).
    {16138, MX22, VIS, 1, -1, 293.15, mu(54, 0.852), 0.15},
    {16138, MX22, VIS, 1, -1, 273.15, mu(190, 0.852), 0.2},
    {16138, MX22, VIS, 1, -1, 373.15, mu(4.3, 0.852), 0.1},
    {16140, MX46, VIS, 1, -1, 293.15, mu(135, 0.856), 0.15},
    {16140, MX46, VIS, 1, -1, 273.15, mu(600, 0.856), 0.2},
    {16140, MX46, VIS, 1, -1, 373.15, mu(6.8, 0.856), 0.1},
    {16144, M32, VIS, 1, -1, 293.15, mu(86, 0.855), 0.15},
    {16144, M32, VIS, 1, -1, 273.15, mu(340, 0.855), 0.2},
    {16146, M68, VIS, 1, -1, 293.15, mu(215, 0.87), 0.15},
    {16146, M68, VIS, 1, -1, 373.15, mu(8.7, 0.87), 0.1},
    // Soybean biodiesel: 0.885 g/cm^3 at 15 C, 4.0 cSt (3.5 mPa-s) at 40 C,
    // about 30 mN/m at 40 C.
    {3414, BIODIESEL, RHO, 1, -1, 288.15, 0.885, 0.01},
    {3414, BIODIESEL, VIS, 1, -1, 313.15, mu(4.0, 0.873), 0.1},
    {3414, BIODIESEL, ST, 1, -1, 313.15, 0.0297, 0.08},
    // Kerosene: 0.81 g/cm^3 at 15 C, about 2 cSt (1.6 mPa-s) at 20 C,
    // 0.145 W/(m-K) and 2.0 J/(g-K) at 20 C, 0.135 W/(m-K) at 80 C, about
    // 5 mm Hg at 38 C.
    {2130, KEROSENE, RHO, 1, -1, 288.15, 0.81, 0.03},
    {2130, KEROSENE, VIS, 1, -1, 293.15, 1.6e-3, 0.15},
    {2130, KEROSENE, K, 1, -1, 293.15, 1.45e-3, 0.05},
    {2130, KEROSENE, K, 1, -1, 353.15, 1.35e-3, 0.05},
    {2130, KEROSENE, CP, 1, -1, 293.15, 2.0 / 4.184, 0.05},
    {2130, KEROSENE, VP, 2, -1, 311.15, 5.0, 0.25},
    // JP-4: 0.75 to 0.80 g/cm^3 at 15 C.
    {14588, JP4, RHO, 1, -1, 288.15, 0.775, 0.035},
    // JP-8: 0.800 g/cm^3 at 15 C and 0.1 MPa, 0.721 at 150 C; 2.5 % denser
    // at 40 MPa and 20 C; a bulk modulus of about 1.4 GPa at 20 C.
    {17855, JP8, RHO, 1, 0, 288.15, 0.800, 0.01},
    {17855, JP8, RHO, 1, 0, 423.15, 0.70, 0.03},
    {17855, JP8, RHO, 1, 8, 293.15, 0.797 * 1.025, 0.01},
    {17855, JP8, B, 1, -1, 293.15, 1.4, 0.08},
    // JP-10: 0.936 g/cm^3, 3.0 mPa-s and 0.113 W/(m-K) at 20 C; 0.95 mPa-s
    // at 100 C.
    {17848, JP10, RHO, 1, -1, 293.15, 0.936, 0.01},
    {17848, JP10, VIS, 1, -1, 293.15, 3.0e-3, 0.08},
    {17848, JP10, VIS, 1, -1, 373.15, 0.95e-3, 0.1},
    {17848, JP10, K, 1, 0, 293.15, 1.13e-3, 0.05},
    // Jet A: 0.804 g/cm^3 at 20 C and 0.70 at 150 C; about 1 % denser at
    // 15 MPa; 1.6 mPa-s at 20 C; 0.113 W/(m-K) at 20 C and 0.10 at 400 K;
    // a bulk modulus of about 1.4 GPa at 20 C.
    {17843, JETA, RHO, 1, 0, 293.15, 0.804, 0.01},
    {17843, JETA, RHO, 1, 0, 423.15, 0.70, 0.03},
    {17843, JETA, RHO, 1, 1, 293.15, 0.804 * 1.011, 0.005},
    {17843, JETA, VIS, 1, 0, 293.15, 1.6e-3, 0.15},
    {17843, JETA, K, 1, 0, 293.15, 1.13e-3, 0.05},
    {17843, JETA, K, 1, 0, 400, 1.00e-3, 0.06},
    {17843, JETA, B, 1, 0, 293.15, 1.4, 0.08},
};

}  // namespace

TEST(OrganicsHydrocarbonsP091_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(44, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP091_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP091_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  EXPECT_LT(0, p091::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p091::p091Run())));
}
