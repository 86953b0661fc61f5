// Haynes 25 against well-established values of the alloy: 9.13 g/cm3, 9.4
// W/m-K and 0.385 J/g-K at room temperature, a mean expansion coefficient
// near 16 um/m-K to 1000 C, a modulus of about 225 to 240 GPa and a
// resistivity of about 0.89 uohm-m, at room temperature and in the heat;
// annealed sheet and bar near 1000 MPa tensile and 475 MPa yield strength
// with about 60 % elongation at room temperature, about 400 MPa tensile and
// 235 MPa yield strength near 1150 K; a compressive yield strength near the
// tensile one, about 460 MPa at room temperature and 250 MPa near 1030 K,
// and unworked sheet of the cold-work series near 1000 MPa; annealed sheet
// hardening to a true stress near 1450 MPa at 0.37 true strain at room
// temperature and near 1290 MPa at 0.4 at 300 C; 1% creep in 1,000 h at
// about 85 MPa at 1500 F (so the isochronous curve of that time there), and
// rupture in 1,000 h at about 395 MPa at 1200 F and 125 MPa at 1500 F.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EPS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int FSN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int CRS = DefinePropNames::CREEP_STRENGTH;
constexpr int CRR = DefinePropNames::CREEP_RATE;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;

const HandbookCheck::Family &haynes25() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(2, 2), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char *const H25 = "Haynes 25 (L-605)";

// clang-format off
const Case CASES[] = {
    {472, H25, RHO, 0, -1, 293, 9.13, 0.01},
    {472, H25, K, 0, -1, 293, 0.094, 0.05},
    {472, H25, K, 0, -1, 1073, 0.243, 0.1},
    {472, H25, MTE, 0, -1, 1273, 16.2e-6, 0.06},
    {472, H25, E, 0, -1, 293, 230, 0.05},
    {472, H25, E, 0, -1, 1073, 175, 0.1},
    {472, H25, G, 1, -1, 293, 90, 0.05},
    {472, H25, B, 1, -1, 293, 195, 0.05},
    {472, H25, RES, 0, 0, 293, 0.886e-6, 0.03},
    {472, H25, RES, 0, 0, 1073, 1.07e-6, 0.06},
    {472, H25, EPS, 0, 1, 1300, 0.87, 0.1},
    {472, H25, UTS, 0, 2, 293, 1000, 0.08},
    {472, H25, UTS, 0, 2, 1144, 400, 0.15},
    {472, H25, YS, 0, 1, 293, 475, 0.08},
    {472, H25, YS, 0, 1, 1144, 235, 0.15},
    {472, H25, EL, 0, 1, 293, 64, 0.15},
    {472, H25, EL, 0, 2, 293, 60, 0.15},
    {472, H25, UTS, 1, 0, 293, 1000, 0.08},
    {472, H25, YS, 2, 0, 293, 475, 0.08},
    {472, H25, UTS, 3, 0, 1144, 400, 0.15},
    {472, H25, CYS, 0, 0, 293, 460, 0.08},
    {472, H25, CYS, 0, 2, 293, 460, 0.08},
    {472, H25, CYS, 0, 0, 1032, 250, 0.15},
    {472, H25, CYS, 0, 2, 1032, 250, 0.15},
    {472, H25, UTS, 6, 0, 293.15, 1000, 0.05},
    {472, H25, SSC, 1, 0, 0.37, 1450, 0.1},
    {472, H25, SSC, 3, 1, 0.4, 1290, 0.1},
    {472, H25, CRS, 1, 3, 1000, 85, 0.05},
    {472, H25, IC, 6, 6, 0.01, 85, 0.05},
    {472, H25, SR, 0, 0, 1000, 395, 0.05},
    {472, H25, SR, 0, 3, 1000, 125, 0.05},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case &c : CASES)
    if (haynes25().expectAgrees(c)) ++checked;
  EXPECT_EQ((int)(sizeof(CASES) / sizeof(CASES[0])), checked);
}

// Moduli and strengths fall with temperature; Poisson's ratio, resistivity
// and the conductivity rise; nothing supplied goes below zero.
TEST(CobaltAlloysP02_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  haynes25().expectNonNegative({E, G, B, NU, RES, UTS, YS, EL, CYS});
  for (int p : {E, G, B, UTS, YS, CYS}) haynes25().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {NU, RES}) haynes25().expectTrend(p, +1, 1e-4, 2000);
}

// True stress and isochronous stress rise with strain, creep stress with
// creep rate; fatigue, creep and rupture stresses fall with cycles and time.
TEST(CobaltAlloysP02_HandbookValues, SuppliedMechanicalCurvesRunTheirWay) {
  haynes25().expectNonNegative({SSC, FSN, CRS, CRR, IC, SR});
  for (int p : {SSC, CRR, IC}) haynes25().expectTrend(p, +1, 1e-6, 1e12);
  for (int p : {FSN, CRS, SR}) haynes25().expectTrend(p, -1, 1e-6, 1e12);
}
