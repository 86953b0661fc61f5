// The solder data against well-established handbook values of the tin-lead
// solders: room temperature and one elevated temperature (the melt for the
// liquid sets), the deviations that are the sources' own, and every supplied
// curve sampled for sign and trend.
#include <cmath>

#include <gtest/gtest.h>

#include "data/DataChecker.h"
#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const HandbookCheck::Family& solders() {
  static const HandbookCheck::Family f(SoldersTest::classNames(0, 5), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const SN5 = "5 Sn - 95 Pb (wt %)";
const char* const SN10 = "10 Sn - 90 Pb (wt %)";
const char* const SN15 = "15 Sn - 85 Pb (wt %)";
const char* const SN25 = "25 Sn - 75 Pb (wt %)";
const char* const SN36 = "36 Sn - 64 Pb (wt %)";
const char* const SN50 = "50 Sn - 50 Pb (wt %)";
const char* const SN55 = "55 Sn - 45 Pb (wt %)";
const char* const SN60 = "60 Sn - 40 Pb (wt %)";
const char* const SN63 = "63 Sn - 37 Pb (wt %)";
const char* const SN90 = "90 Sn - 10 Pb (wt %)";
const char* const SN95 = "95 Sn - 5 Pb (wt %)";
const char* const AG2 = "62 Sn - 36 Pb - 2 Ag (wt %)";
const char* const CASTIN = "Sn - 2.5 Ag - 0.8 Cu - 0.5 Sb (wt %) (Castin)";
const char* const SAC305 = "Sn - 3 Ag - 0.5 Cu (wt %) (SAC305)";
const char* const SNAG = "Sn - 3.5 Ag (wt %)";
const char* const SNAG4 = "Sn - 4 Ag (wt %)";
const char* const SAC355 = "Sn - 3.5 Ag - 0.5 Cu (wt %)";
const char* const SAC359 = "Sn - 3.5 Ag - 0.9 Cu (wt %)";
const char* const SAC396 = "Sn - 3.9 Ag - 0.6 Cu (wt %)";
const char* const SAC387 = "Sn - 3.8 Ag - 0.7 Cu (wt %)";
const char* const SNCU = "Sn - 1 Cu (wt %)";
const char* const LBE = "Pb - 56 Bi (at %) (eutectic)";

// Lead-rich solders: 5 Sn 11.0 g/cm3 and 28.4e-6 /K, 10 Sn 10.75 g/cm3 and
// 27.9e-6 /K at room temperature, about 1 % less dense at 500 K; specific
// heat 0.134 J/g-K (5 Sn) and 0.142 (10 Sn); Young's modulus 17 to 24 GPa
// (creep makes it hard to measure), shear modulus about 7 GPa, Poisson's
// ratio 0.42 to 0.44; tensile strength of 5 Sn 28 to 30 MPa at room
// temperature, 50 Sn 42 MPa.  Melts (volume-additive lead and tin, with
// the lead melt 10.67 g/cm3 at 600 K and tin 6.98 at 505 K): 5 Sn 10.39
// g/cm3 at 600 K, 15 Sn 9.85 at 600 K, 55 Sn 8.19 at 600 K; viscosity of
// lead-rich melts 2.5 mPa s at 600 K; resistivity of the lead-rich melt
// 97 uohm-cm at 700 K; surface tension of the equiatomic melt 0.47 N/m at
// 623 K and of the lead-rich melt 0.41 N/m at 800 K.
const Case CASES[] = {
    {2736, SN5, RHO, 0, -1, 293, 11.0, 0.01},
    {2736, SN5, RHO, 0, -1, 500, 11.0 * (1 - 3 * 28.9e-6 * 207), 0.01},
    {2736, SN5, MTE, 0, -1, 400, 28.8e-6, 0.05},
    {2736, SN5, CTE, 0, -1, 293, 28.4e-6, 0.03},
    {2736, SN5, CP, 0, -1, 293, 0.134 / 4.184, 0.05},
    {2736, SN5, E, 0, -1, 293, 20, 0.20},
    {2736, SN5, G, 0, -1, 293, 7.0, 0.20},
    {2736, SN5, NU, 0, -1, 293, 0.43, 0.03},
    {2736, SN5, UTS, 0, -1, 293, 29, 0.10},
    {2736, SN5, RHO, 1, -1, 600, 10.39, 0.01},
    {2736, SN5, VIS, 1, -1, 600, 2.5e-3, 0.10},
    {2736, SN5, RES, 1, -1, 700, 9.7e-7, 0.05},
    {2736, SN5, ST, 1, -1, 800, 0.41, 0.05},
    {2737, SN10, RHO, 0, -1, 293, 10.75, 0.01},
    {2737, SN10, CTE, 0, -1, 293, 27.9e-6, 0.03},
    {2737, SN10, MTE, 0, -1, 400, 28.3e-6, 0.05},
    {2737, SN10, CP, 0, -1, 293, 0.142 / 4.184, 0.05},
    {2737, SN10, E, 0, -1, 293, 20, 0.20},
    {2737, SN10, NU, 0, -1, 293, 0.42, 0.03},
    {2737, SN10, RHO, 1, -1, 700, 10.0, 0.01},
    {2737, SN10, VIS, 1, -1, 600, 2.45e-3, 0.10},
    {15379, SN15, RHO, 1, -1, 600, 9.85, 0.01},
    {12310, SN25, UTS, 0, -1, 293, 38, 0.15},
    {16554, SN36, ST, 1, -1, 623, 0.47, 0.05},
    {12311, SN50, UTS, 0, -1, 293, 42, 0.10},
    {15381, SN55, RHO, 1, -1, 600, 8.19, 0.02},
    {15381, SN55, VIS, 1, -1, 600, 1.9e-3, 0.15},
    // 60 Sn - 40 Pb: conductivity 0.50 W/cm-K and resistivity 14.5 uohm-cm
    // at room temperature, Young's modulus 30 GPa, tensile strength 45 to
    // 52 MPa; the melt 8.1 g/cm3 near 500 K, 2.3 mPa s, 0.60 uohm-m at 523 K
    // and 0.50 N/m; a cast bar yields near 27 MPa at 23 C.
    {2738, SN60, K, 0, 0, 293, 0.50, 0.05},
    {2738, SN60, RES, 0, -1, 293, 1.45e-7, 0.05},
    {2738, SN60, E, 0, -1, 293, 30, 0.10},
    {2738, SN60, UTS, 0, -1, 300, 48, 0.10},
    {2738, SN60, RHO, 1, -1, 500, 8.1, 0.02},
    {2738, SN60, VIS, 1, -1, 500, 2.3e-3, 0.10},
    {2738, SN60, RES, 1, -1, 523, 6.0e-7, 0.05},
    {2738, SN60, ST, 1, -1, 550, 0.50, 0.05},
    {2738, SN60, YS, 0, 1, 296, 27, 0.10},
    // Its one solid density, 8.42 g/cm3, is the source's: the handbook's
    // 60 Sn - 40 Pb is 8.52.
    {2738, SN60, RHO, 0, -1, 293.15, 8.52, 0.01, Source::STATED},
    // The eutectic: 8.40 g/cm3 and 24.7e-6 /K at room temperature, 0.50
    // W/cm-K, 0.18 J/g-K, E 32 GPa, tensile strength about 45 MPa at slow
    // rates and twice that at 73 K; the melt 8.07 g/cm3 and 2.2 mPa s at
    // 500 K, 0.64 uohm-m at 700 K.  90 Sn - 10 Pb melt 7.05 g/cm3 at 600 K;
    // 95 Sn - 5 Pb about 31 MPa; 62 Sn - 36 Pb - 2 Ag 8.41 g/cm3, 0.51
    // W/cm-K.
    {2739, SN63, RHO, 0, -1, 293, 8.40, 0.01},
    {2739, SN63, CTE, 0, -1, 293, 24.7e-6, 0.05},
    {2739, SN63, MTE, 0, -1, 400, 25.5e-6, 0.06},
    {2739, SN63, K, 0, -1, 293, 0.50, 0.05},
    {2739, SN63, CP, 0, -1, 293, 0.18 / 4.184, 0.10},
    {2739, SN63, E, 0, -1, 293, 32, 0.10},
    {2739, SN63, UTS, 0, 2, 296, 45, 0.10},
    {2739, SN63, UTS, 0, 2, 73, 85, 0.10},
    {2739, SN63, RHO, 1, -1, 500, 8.07, 0.01},
    {2739, SN63, VIS, 1, -1, 500, 2.2e-3, 0.10},
    {2739, SN63, RES, 1, -1, 700, 6.4e-7, 0.05},
    {3282, SN90, RHO, 1, -1, 600, 7.05, 0.02},
    {12312, SN95, UTS, 0, -1, 300, 31, 0.10},
    {2741, AG2, RHO, 0, -1, 293, 8.41, 0.01},
    {2741, AG2, K, 0, -1, 293, 0.51, 0.05},
    // Lead-free tin solders: Castin 7.35 g/cm3, 21.8e-6 /K and 51 GPa at
    // room temperature; the tin-silver eutectic 7.40 g/cm3, 22e-6 /K, 0.33
    // W/cm-K, 0.22 J/g-K, E 52 GPa, 12.3 uohm-cm, cast 35 MPa at 0.001/s,
    // its melt 7.02 g/cm3 at 540 K, 0.55 N/m and 2.0 mPa s near 520 K, 49
    // uohm-cm just above the melting point; tin - 4 silver about 40 MPa.
    {2744, CASTIN, RHO, 0, -1, 293, 7.35, 0.01},
    {2744, CASTIN, CTE, 0, -1, 293, 21.8e-6, 0.03},
    {2744, CASTIN, E, 0, -1, 293, 51, 0.05},
    {2745, SNAG, RHO, 0, -1, 293, 7.40, 0.01},
    {2745, SNAG, CTE, 0, -1, 293, 22.0e-6, 0.05},
    {2745, SNAG, K, 0, -1, 293, 0.33, 0.05},
    {2745, SNAG, CP, 0, -1, 293, 0.22 / 4.184, 0.05},
    {2745, SNAG, E, 0, -1, 293, 52, 0.10},
    {2745, SNAG, RES, 0, -1, 293, 1.23e-7, 0.05},
    {2745, SNAG, UTS, 0, 2, 296, 35, 0.10},
    {2745, SNAG, RHO, 1, -1, 540, 7.02, 0.01},
    {2745, SNAG, ST, 1, -1, 520, 0.55, 0.05},
    {2745, SNAG, VIS, 1, -1, 520, 2.0e-3, 0.15},
    {2745, SNAG, RES, 1, -1, 520, 4.9e-7, 0.05},
    {2746, SNAG4, UTS, 0, -1, 296, 40, 0.10},
    // Tin-silver-copper solders: 7.40 g/cm3, 0.23 J/g-K, 0.58 W/cm-K and
    // E 50 GPa at room temperature, E about 40 GPa at 423 K; compressive
    // yield of aged SAC396 about 28 MPa at room temperature.
    {2749, SAC396, RHO, 0, -1, 293, 7.40, 0.01},
    {2749, SAC396, E, 0, 0, 293, 50, 0.05},
    {2749, SAC396, E, 0, 0, 423, 40.5, 0.05},
    {2749, SAC396, DefinePropNames::COMP_YIELD_STRENGTH, 0, 0, 293, 28, 0.10},
    {2748, SAC355, CP, 0, -1, 293, 0.23 / 4.184, 0.05},
    {3128, SAC359, K, 0, -1, 293, 0.58, 0.05},
    // SAC387 melt 0.30 W/cm-K near 600 K; tin-copper eutectic melt 6.98
    // g/cm3 and 1.9 mPa s at 520 K; lead-bismuth eutectic 10.55 g/cm3, 1.5
    // mPa s (at 600 K 1.8), 0.41 N/m and 1.07 uohm-m at 400 to 600 K, 0.14
    // J/g-K, 0.11 W/cm-K at 400 K.
    {2750, SAC387, K, 1, -1, 600, 0.30, 0.05},
    {3131, SNCU, RHO, 1, -1, 520, 6.98, 0.01},
    {3131, SNCU, VIS, 1, -1, 520, 1.9e-3, 0.10},
    {9341, LBE, RHO, 1, -1, 400, 10.55, 0.01},
    {9341, LBE, VIS, 1, -1, 600, 1.7e-3, 0.10},
    {9341, LBE, ST, 1, -1, 500, 0.41, 0.03},
    {9341, LBE, RES, 1, -1, 600, 1.17e-6, 0.05},
    {9341, LBE, CP, 1, -1, 500, 0.146 / 4.184, 0.05},
    {9341, LBE, K, 1, -1, 400, 0.096, 0.10},
    // The SAC305 wire's curve at 1.5e-4 /s falls from 37 MPa at 293 K to
    // 12 MPa at 323 K: the source's; the alloy keeps about 33 MPa at 50 C.
    {14610, SAC305, UTS, 0, 1, 323, 33, 0.15, Source::QUOTED},
    // The 55 Sn melt's source gives one expansion coefficient, 2.10e-5 /K,
    // for both its sets: the volume-additive melts expand about 3.3e-5 /K
    // (linear) there.
    {15381, SN55, CTE, 1, -1, 600, 3.3e-5, 0.15, Source::QUOTED},
    {15381, SN55, MTE, 1, -1, 600, 3.3e-5, 0.15, Source::QUOTED},
};

}  // namespace

TEST(SoldersHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && solders().expectAgrees(c)) ++checked;
  EXPECT_EQ(81, checked);
}

TEST(SoldersHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) solders().expectSourcesOwn(c);
}

// The quoted expansion of 5 Sn - 95 Pb climbs from 25 K at 2.2e-5 /K, 1.6
// times its own quoted coefficient there: the source's pair disagrees
// below 65 K.  The 10 Sn expansion is the integral of its coefficient and
// keeps to it from 35 K up (below, the fit of the integral rounds the
// coefficient's knee).
TEST(SoldersHandbookValues, TheQuotedLeadRichExpansionPartsFromItsCoefficientWhenCold) {
  const auto slope = [](const BlockOfData& d, double T) {
    return (DataChecker::value(d, DLL, T + 0.5) - DataChecker::value(d, DLL, T - 0.5));
  };
  const FXArray<Material>& m = solders().materials();
  const Material* sn5 = nullptr;
  const Material* sn10 = nullptr;
  for (long i = 0; i < solders().size(); ++i) {
    if (m[(FXint)i].getUniqueID() == 2736) sn5 = &m[(FXint)i];
    if (m[(FXint)i].getUniqueID() == 2737) sn10 = &m[(FXint)i];
  }
  ASSERT_TRUE(sn5 && sn10);
  const double T = 26;
  const double quoted = DataChecker::value(*DataTest::dataSet(*sn5, CTE, 0), CTE, T);
  EXPECT_GT(slope(*DataTest::dataSet(*sn5, DLL, 0), T), 1.4 * quoted);
  for (double at : {35.0, 50.0, 100.0, 300.0, 450.0}) {
    const double own = DataChecker::value(*DataTest::dataSet(*sn10, CTE, 0), CTE, at);
    EXPECT_NEAR(own, slope(*DataTest::dataSet(*sn10, DLL, 0), at), 0.02 * own) << at;
  }
}

TEST(SoldersHandbookValues, SuppliedCurvesArePositive) {
  solders().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, COND, E, G, NU, B, UTS, YS, VIS, ST, EL});
}

// Solid and melt expand, so their densities fall; the moduli, strengths,
// viscosity and surface tension fall with temperature, while specific heat,
// the melts' resistivity and the conductivity between the superconducting
// transition and 100 K rise, and the solders grow more ductile.
TEST(SoldersHandbookValues, SuppliedCurvesRunTheRightWay) {
  solders().expectTrend(RHO, -1, 0.0005, 1e9);
  solders().expectTrend(DLL, 1, 0.0, 1e9);
  solders().expectTrend(CTE, 1, 0.0, 1e9);
  solders().expectTrend(MTE, 1, 0.001, 1e9);
  solders().expectTrend(E, -1, 0.002, 1e9);
  solders().expectTrend(G, -1, 0.002, 1e9);
  solders().expectTrend(B, -1, 0.01, 1e9);
  solders().expectTrend(CP, 1, 0.002, 1e9);
  // In the solid; a melt's diffusivity rises (the tin-silver melt lies above
  // 490 K, the lead-bismuth eutectic, 9341, is molten from 398 K).
  solders().expectTrend(DIF, -1, 0.002, 490, {9341});
  solders().expectTrend(RES, 1, 0.0, 1e9);
  solders().expectTrend(K, 1, 0.0, 100);
  solders().expectTrend(UTS, -1, 0.0, 1e9);
  // SAC305 (14610): its yield at 1.5e-4 /s follows the quoted tensile curve,
  // which rises by 5 % from 323 to 373 K.
  solders().expectTrend(YS, -1, 0.0, 1e9, {14610});
  solders().expectTrend(VIS, -1, 0.0, 1e9);
  solders().expectTrend(ST, -1, 0.0, 1e9);
  solders().expectTrend(EL, 1, 0.0, 1e9);
}

// Yield stays under the tensile strength wherever both are given.
TEST(SoldersHandbookValues, YieldStaysBelowTensileStrength) { solders().expectYieldBelowTensile(); }

// Creep, fatigue and strength curves over strain, time, cycles or rate:
// stress rises with strain and with the creep rate and falls with the time
// to a strain or to rupture; the strain range falls with the cycles.
TEST(SoldersHandbookValues, CreepAndStressStrainCurvesRunTheRightWay) {
  using HandbookCheck::Family;
  const int SS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, IC = DefinePropNames::ISOCHRONOUS_CREEP;
  const int CS = DefinePropNames::CREEP_STRENGTH, CR = DefinePropNames::CREEP_RATE;
  const int SR = DefinePropNames::STRESS_RUPTURE, EN = DefinePropNames::FATIGUE_E_N_CURVE;
  int curves = 0;
  solders().forEachSuppliedCurve({SS, IC, CS, CR, SR, EN}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    ++curves;
    const bool falling = p == CS || p == SR || p == EN;
    Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, p != IC);  // an isochronous curve starts at 0
  });
  EXPECT_GT(curves, 100);
}
