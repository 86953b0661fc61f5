// The CoolPoly grades of zDefineThermalCondPolymersP00 and after against
// well-established values of filled PA6, PPS, LCP and TPE compounds:
// density, specific heat, moduli, strength and expansion at room
// temperature and above it; every supplied curve sampled for sign and for
// its trend.
#include <gtest/gtest.h>

#include "data/ThermalCondPolymersP00_Support.h"

namespace {

using namespace tcp00::Handbook;

// Filled compounds (the plastics handbooks' tables of filled grades):
// mineral-filled PA6 of about half its weight in filler 1.5 to 1.7 g/cm3,
// 8 to 12 GPa, Poisson's ratio about 0.35, its specific heat about 1.2
// J/(g-K) (PA6 1.6 to 1.7, the minerals about 0.8); PPS with 60 to 65 %
// glass and mineral 1.9 to 2.05 g/cm3, 15 to 19 GPa, 120 to 140 MPa at room
// temperature and below half of it at 150 C, above its glass transition;
// mineral-filled LCP 1.6 to 1.8 g/cm3, 10 to 15 GPa, expanding 5 to 10
// ppm/K along the flow and 40 to 70 ppm/K across it, its density falling
// by 0.45 % from 20 to 55 C.  A TPE of Shore A 56 has a modulus of about
// 3 MPa (Gent's relation); D8102's sheet states 7.14 MPa, its own figure.
const Case P00[] = {
    {13125, "CoolPoly D3612", RHO, 0, -1, 293.15, 1.6, 0.05},
    {13125, "CoolPoly D3612", CP, 0, -1, 293.15, 0.287, 0.15},
    {13125, "CoolPoly D3612", E, 0, -1, 293.15, 10.0, 0.2},
    {13125, "CoolPoly D3612", NU, 0, -1, 293.15, 0.35, 0.1},
    {13126, "CoolPoly D5120", RHO, 0, -1, 293.15, 1.97, 0.04},
    {13126, "CoolPoly D5120", E, 0, -1, 293.15, 17.0, 0.15},
    {13126, "CoolPoly D5120", UTS, 0, 0, 296, 130, 0.1},
    {13126, "CoolPoly D5120", UTS, 0, 0, 423, 58, 0.15},
    {13127, "CoolPoly D5506", RHO, 0, -1, 293.15, 1.72, 0.05},
    {13127, "CoolPoly D5506", E, 0, -1, 293.15, 11.0, 0.15},
    {13128, "CoolPoly D5522", RHO, 0, -1, 293, 1.64, 0.04},
    {13128, "CoolPoly D5522", RHO, 0, -1, 328, 1.6327, 0.04},
    {13128, "CoolPoly D5522", E, 0, -1, 293.15, 13.0, 0.15},
    {13128, "CoolPoly D5522", MTE, 0, 0, 300, 8e-6, 0.3},
    {13128, "CoolPoly D5522", MTE, 0, 1, 320, 5.5e-5, 0.3},
    {13128, "CoolPoly D5522", CP, 0, -1, 293.15, 0.33, 0.15},
    {13129, "CoolPoly D8102", NU, 0, -1, 293.15, 0.46, 0.05},
    {13129, "CoolPoly D8102", E, 0, -1, 293.15, 0.0031, 0.3, S},
};

// Graphite-filled compounds: LCP with graphite 1.8 to 1.9 g/cm3, of
// specific heat about 0.9 J/(g-K) (graphite 0.71, LCP 1.1 to 1.2),
// expanding 5 to 10 ppm/K in both in-plane directions of a graphite-flake
// filled moulding, 20 to 40 GPa; PA6 with graphite 1.45 to 1.65 g/cm3,
// about 1.2 J/(g-K), dry 7 to 11 GPa, 35 to 55 MPa and brittle, expanding
// 20 to 25 ppm/K along the flow and 50 to 65 across it, losing over half
// its strength by 140 C.
const Case P01[] = {
    {13130, "CoolPoly E2", RHO, 0, -1, 293, 1.85, 0.04},
    {13130, "CoolPoly E2", CP, 0, -1, 293.15, 0.215, 0.15},
    {13130, "CoolPoly E2", E, 0, -1, 293.15, 25, 0.2},
    {13130, "CoolPoly E2", MTE, 0, 0, 300, 8e-6, 0.3},
    {13131, "CoolPoly E3609", RHO, 0, -1, 293, 1.5, 0.05},
    {13131, "CoolPoly E3609", RHO, 0, -1, 328, 1.4934, 0.05},
    {13131, "CoolPoly E3609", E, 0, 0, 293.15, 8, 0.2},
    {13131, "CoolPoly E3609", UTS, 0, 0, 296, 40, 0.15},
    {13131, "CoolPoly E3609", UTS, 0, 0, 413, 17, 0.2},
    {13131, "CoolPoly E3609", MTE, 0, 1, 320, 5.5e-5, 0.2},
    {13132, "CoolPoly E3617", RHO, 0, -1, 293.15, 1.6, 0.05},
    {13132, "CoolPoly E3617", CP, 0, -1, 293.15, 0.287, 0.15},
    {13133, "CoolPoly E3629", RHO, 0, -1, 293, 1.6, 0.05},
    {13133, "CoolPoly E3629", RHO, 0, -1, 328, 1.5917, 0.05},
    {13133, "CoolPoly E3629", CP, 0, -1, 293.15, 0.287, 0.15},
    {13133, "CoolPoly E3629", MTE, 0, 0, 300, 2.2e-5, 0.2},
    {13133, "CoolPoly E3629", MTE, 0, 1, 320, 6.0e-5, 0.2},
};

constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

// The densities and strengths fall with temperature, dL/L rises through
// zero at 293 K, the mean coefficients and coefficients are constants, and
// the stresses rise with strain to the break; the elongations at break run
// as their curves' breaking strains do, some through a minimum.
const std::vector<PolymerGradesTest::Trend> TRENDS = {
    {RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {SS, false, false}};

}  // namespace

TEST(ThermalCondPolymersP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, tcp00::classFamily(0).expectAgreeingUnsourced(P00));
  tcp00::classFamily(0).expectSourcesOwnOf(P00);
}

TEST(ThermalCondPolymersP00_HandbookValues, GraphiteFilledGradesAgree) {
  EXPECT_EQ(17, tcp00::classFamily(1).expectAgreeing(P01));
}

TEST(ThermalCondPolymersP00_HandbookValues, SuppliedCurvesArePositive) {
  for (int part : {0, 1}) tcp00::classFamily(part).expectNonNegative({RHO, UTS, EL, SS});
}

TEST(ThermalCondPolymersP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(25, PolymerGradesTest::expectCurveTrends(tcp00::classFamily(0), TRENDS));
  EXPECT_EQ(38, PolymerGradesTest::expectCurveTrends(tcp00::classFamily(1), TRENDS));
}
