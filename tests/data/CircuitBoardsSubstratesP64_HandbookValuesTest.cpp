// The Rogers laminates and prepregs of zDefineCircuitBoardsSubstratesP64
// and after against well-established values of filled PTFE laminates and
// low-loss prepregs: density, thermal
// conductivity, specific heat and expansion at room temperature and above
// it, the permittivity and dissipation factor at 10 GHz; every curve
// sampled for sign and for its trend.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP64_Support.h"

namespace {

using namespace cb64;
using namespace HandbookCheck::Shorthand;

// Filled PTFE laminates (the makers' tables and the circuit-board
// handbooks): PTFE itself 2.15 to 2.2 g/cm3, about 1.0 J/(g-K) and 0.25
// W/(m-K); woven-glass PTFE about 2.1 to 2.2 g/cm3, 15 to 20 ppm/K in the
// plane and 25 to 40 ppm/K through it; ceramic-filled PTFE of Dk 6 about
// 2.7 g/cm3 and 0.5 W/(m-K), of Dk 10 about 3.1 g/cm3 and 0.8 to 0.9
// W/(m-K), expanding 20 to 50 ppm/K in the plane and 50 to 120 ppm/K
// through it; the high-conductivity grade of Dk 3.6 about 1.4 W/(m-K).
// Above room temperature the density falls by the volume growth of the
// expansion: 2.5 % by 420 K for the Dk 6 grade.
const HandbookCheck::Case P64[] = {
    {10571, "RT/duroid 6006", RHO, 0, -1, 293, 2.7, 0.03},
    {10571, "RT/duroid 6006", RHO, 0, -1, 420, 2.635, 0.03},
    {10571, "RT/duroid 6006", K, 0, -1, 293.15, 0.005, 0.15},
    {10571, "RT/duroid 6006", CP, 0, -1, 293.15, 0.23, 0.1},
    {10571, "RT/duroid 6006", MTE, 0, 0, 300, 4.5e-5, 0.15},
    {10571, "RT/duroid 6006", MTE, 0, 2, 400, 1.2e-4, 0.15},
    {10572, "RT/duroid 6010.2LM", RHO, 0, -1, 293, 3.1, 0.03},
    {10572, "RT/duroid 6010.2LM", K, 0, -1, 293.15, 0.0085, 0.15},
    {10572, "RT/duroid 6010.2LM", MTE, 0, 0, 300, 2.4e-5, 0.15},
    {10572, "RT/duroid 6010.2LM", CTE, 0, 2, 400, 4.7e-5, 0.15},
    {10573, "RT/duroid 6035HTC", RHO, 0, -1, 293, 2.2, 0.03},
    {10573, "RT/duroid 6035HTC", RHO, 0, -1, 550, 2.157, 0.03},
    {10573, "RT/duroid 6035HTC", K, 0, -1, 293.15, 0.014, 0.1},
    {10574, "RT/duroid 6202", RHO, 0, -1, 293, 2.15, 0.04},
    {10574, "RT/duroid 6202", K, 0, -1, 293.15, 0.0068, 0.15},
    {10574, "RT/duroid 6202", CP, 0, -1, 293.15, 0.23, 0.1},
    {10574, "RT/duroid 6202", MTE, 0, 0, 300, 1.6e-5, 0.15},
    {10574, "RT/duroid 6202", MTE, 0, 2, 500, 3.0e-5, 0.2},
};

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

// Woven-glass PTFE as above; low-loss thermoset prepregs of 60 to 75 %
// resin on E glass about 3.0 to 3.2 at 10 GHz, dissipation factor near
// 0.002, 0.3 to 0.5 W/(m-K) through the thickness; ceramic-filled PTFE on
// woven glass of Dk 3.5 about 2.3 g/cm3, 0.7 W/(m-K), 7 to 10 ppm/K in the
// plane and a dissipation factor of 0.0015 to 0.002 at 10 GHz.
const HandbookCheck::Case P65[] = {
    {10575, "RT/duroid 6202PR", RHO, 0, -1, 293, 2.15, 0.04},
    {10575, "RT/duroid 6202PR", RHO, 0, -1, 500, 2.074, 0.04},
    {10575, "RT/duroid 6202PR", K, 0, -1, 293.15, 0.0068, 0.15},
    {10575, "RT/duroid 6202PR", MTE, 0, 0, 300, 1.6e-5, 0.15},
    {10542, "SpeedWave 300P prepreg", K, 0, 0, 293.15, 0.0045, 0.15},
    {10542, "SpeedWave 300P prepreg", MTE, 0, 0, 400, 1.5e-5, 0.15},
    {10542, "SpeedWave 300P prepreg", DK, 6, -1, 1e10, 3.1, 0.05},
    {10542, "SpeedWave 300P prepreg", DF, 6, -1, 1e10, 0.002, 0.2},
    {10543, "TC350 laminate", RHO, 0, -1, 293, 2.3, 0.03},
    {10543, "TC350 laminate", RHO, 0, -1, 420, 2.289, 0.03},
    {10543, "TC350 laminate", K, 0, -1, 293.15, 0.0072, 0.15},
    {10543, "TC350 laminate", MTE, 0, 0, 300, 7.5e-6, 0.15},
    {10543, "TC350 laminate", DK, 0, 0, 1e10, 3.5, 0.03},
    {10543, "TC350 laminate", DF, 0, 0, 1e10, 0.0017, 0.2},
};

// Ceramic-filled PTFE on woven glass of higher conductivity: of Dk 3.5
// about 2.2 g/cm3 and 1.2 W/(m-K) through the thickness, of Dk 6.15 about
// 2.9 g/cm3 and 1.1 to 1.4 W/(m-K), both 9 to 10 ppm/K in the plane;
// ceramic-filled hydrocarbon thermosets of Dk 3.3 about 1.8 g/cm3 and of
// Dk 4.5 about 2.1 g/cm3, 0.7 W/(m-K), 15 to 16 ppm/K in the plane and
// near 20 ppm/K through it.
const HandbookCheck::Case P66[] = {
    {10544, "TC350 Plus laminate", RHO, 0, -1, 293, 2.22, 0.03},
    {10544, "TC350 Plus laminate", K, 0, 0, 293.15, 0.012, 0.1},
    {10544, "TC350 Plus laminate", MTE, 0, 0, 400, 1.0e-5, 0.15},
    {10545, "TC600 laminate", RHO, 0, -1, 293, 2.9, 0.03},
    {10545, "TC600 laminate", RHO, 0, -1, 420, 2.886, 0.03},
    {10545, "TC600 laminate", K, 0, 0, 293.15, 0.014, 0.15},
    {10545, "TC600 laminate", DK, 0, 0, 1e10, 6.15, 0.02},
    {10576, "TMM 3 laminate", RHO, 0, -1, 293, 1.78, 0.03},
    {10576, "TMM 3 laminate", RHO, 0, -1, 400, 1.770, 0.03},
    {10576, "TMM 3 laminate", K, 0, 0, 293.15, 0.007, 0.15},
    {10576, "TMM 3 laminate", MTE, 0, 0, 300, 1.5e-5, 0.15},
    {10577, "TMM 4 laminate", RHO, 0, -1, 293, 2.07, 0.03},
    {10577, "TMM 4 laminate", MTE, 0, 2, 400, 2.1e-5, 0.15},
};

// Ceramic-filled hydrocarbon thermosets by permittivity: Dk 6 about 2.4
// g/cm3, Dk 9 to 10 about 2.8, Dk 12 to 13 about 3.0; 0.7 to 0.76
// W/(m-K) through the thickness, 16 to 21 ppm/K in the plane; a
// ceramic-filled PTFE bondply of Dk 3 about 2.1 g/cm3, 0.5 W/(m-K),
// near 30 ppm/K and a permittivity near 3.0 at 10 GHz.
const HandbookCheck::Case P67[] = {
    {10578, "TMM 6 laminate", RHO, 0, -1, 293, 2.37, 0.03},
    {10578, "TMM 6 laminate", RHO, 0, -1, 410, 2.357, 0.03},
    {10578, "TMM 6 laminate", K, 0, 0, 293.15, 0.0072, 0.15},
    {10579, "TMM 10 laminate", RHO, 0, -1, 293, 2.77, 0.03},
    {10579, "TMM 10 laminate", MTE, 0, 0, 400, 2.1e-5, 0.15},
    {10580, "TMM 10i laminate", RHO, 0, -1, 293, 2.77, 0.03},
    {10581, "TMM 13i laminate", RHO, 0, -1, 293, 3.0, 0.03},
    {10581, "TMM 13i laminate", K, 0, -1, 293.15, 0.0076, 0.15},
    {10535, "XtremeSpeed RO1200 Bondply", RHO, 0, -1, 293, 2.1, 0.04},
    {10535, "XtremeSpeed RO1200 Bondply", RHO, 0, -1, 550, 2.054, 0.04},
    {10535, "XtremeSpeed RO1200 Bondply", K, 0, 0, 293.15, 0.005, 0.15},
    {10535, "XtremeSpeed RO1200 Bondply", DK, 0, 0, 1e10, 3.0, 0.03},
    {10535, "XtremeSpeed RO1200 Bondply", DF, 0, 0, 1e10, 0.0009, 0.2},
};

// A ceramic-filled PTFE laminate of Dk 3 as the bondply above, expanding
// less in the plane; ceramic-filled epoxy dielectrics of insulated metal
// substrates: 1 to 3 W/(m-K), 17 to 33 ppm/K below Tg and 40 to 60 above
// it, a glassy storage modulus of 14 to 24 GPa falling to a rubbery 2 to 4
// GPa; glass-mat epoxy (Cem-3) about 1.8 g/cm3, 17 to 21 ppm/K in the
// plane, near 11 GPa in the plane; woven-glass epoxy (FR-4) 0.8 to 1.1
// W/(m-K) in the plane and 0.3 through it, 14 to 18 ppm/K in the plane,
// 20 to 24 GPa in the plane.
const HandbookCheck::Case P68[] = {
    {10534, "XtremeSpeed RO1200 laminate", RHO, 0, -1, 293, 2.1, 0.04},
    {10534, "XtremeSpeed RO1200 laminate", RHO, 0, -1, 550, 2.075, 0.04},
    {10534, "XtremeSpeed RO1200 laminate", K, 0, 0, 293.15, 0.0045, 0.15},
    {10534, "XtremeSpeed RO1200 laminate", CP, 0, -1, 293.15, 0.23, 0.1},
    {10534, "XtremeSpeed RO1200 laminate", MTE, 0, 2, 400, 3.0e-5, 0.15},
    // the 0.003 inch laminate's design permittivity is the sheet's text, 2.15
    {10534, "XtremeSpeed RO1200 laminate", DK, 0, 0, 1e10, 3.05, 0.03, Q},
    {10534, "XtremeSpeed RO1200 laminate", DK, 1, 0, 1e10, 3.05, 0.03},
    {961, "TCLAD dielectric CML", K, 0, -1, 293.15, 0.02, 0.5},
    {961, "TCLAD dielectric CML", E, 0, 0, 293, 19, 0.3},
    {961, "TCLAD dielectric CML", E, 0, 0, 473.16, 3.0, 0.35},
    {960, "TCLAD dielectric HR", K, 0, -1, 293.15, 0.02, 0.5},
    {960, "TCLAD dielectric HR", MTE, 0, -1, 300, 2.5e-5, 0.3},
    {960, "TCLAD dielectric HR", MTE, 0, -1, 423.16, 5.0e-5, 0.3},
    {960, "TCLAD dielectric HR", E, 0, 0, 293, 19, 0.3},
    {960, "TCLAD dielectric HR", E, 0, 0, 413.16, 3.0, 0.35},
    {958, "TCLAD dielectric HT", K, 0, -1, 293.15, 0.02, 0.5},
    {958, "TCLAD dielectric HT", MTE, 0, -1, 300, 2.5e-5, 0.3},
    {958, "TCLAD dielectric HT", MTE, 0, -1, 446.16, 5.0e-5, 0.3},
    {958, "TCLAD dielectric HT", E, 0, 0, 293, 19, 0.3},
    {958, "TCLAD dielectric HT", E, 0, 0, 523.16, 3.0, 0.35},
    {11160, "TCLAD dielectric HPL", K, 0, -1, 293.15, 0.02, 0.5},
    {11160, "TCLAD dielectric HPL", MTE, 0, -1, 300, 2.5e-5, 0.3},
    {11160, "TCLAD dielectric HPL", E, 0, 0, 293, 19, 0.3},
    {11160, "TCLAD dielectric HPL", E, 0, 0, 509.16, 3.0, 0.35},
    {959, "TCLAD dielectric LTI", K, 0, -1, 293.15, 0.02, 0.5},
    {959, "TCLAD dielectric LTI", MTE, 0, -1, 300, 2.5e-5, 0.3},
    {959, "TCLAD dielectric LTI", MTE, 0, -1, 448.16, 5.0e-5, 0.3},
    {959, "TCLAD dielectric LTI", E, 0, 0, 293, 19, 0.3},
    {959, "TCLAD dielectric LTI", E, 0, 0, 443.16, 3.0, 0.35},
    {11159, "TCLAD dielectric MP", K, 0, -1, 293.15, 0.02, 0.5},
    {11159, "TCLAD dielectric MP", MTE, 0, -1, 300, 2.5e-5, 0.3},
    {11159, "TCLAD dielectric MP", MTE, 0, -1, 393.16, 5.0e-5, 0.3},
    {11159, "TCLAD dielectric MP", E, 0, 0, 293, 19, 0.3},
    {11159, "TCLAD dielectric MP", E, 0, 0, 418.16, 3.0, 0.35},
    {2254, "Cem-3 (PWB)", RHO, 0, -1, 293, 1.8, 0.05},
    {2254, "Cem-3 (PWB)", RHO, 0, -1, 473.16, 1.764, 0.05},
    {2254, "Cem-3 (PWB)", MTE, 0, 0, 300, 1.9e-5, 0.15},
    {2254, "Cem-3 (PWB)", E, 0, 0, 293, 11, 0.15},
    {2255, "FR-4 (PWB)", K, 0, 0, 300, 0.0095, 0.15},
    {2255, "FR-4 (PWB)", K, 0, 1, 300, 0.003, 0.15},
    {2255, "FR-4 (PWB)", MTE, 0, 0, 400, 1.6e-5, 0.3},
    {2255, "FR-4 (PWB)", E, 0, 0, 293, 22, 0.1},
    // The first article's FR-4 is light and holds little heat: 1.22 g/cm3
    // (epoxy alone is 1.1 to 1.25, FR-4 1.8 to 1.9) and 0.84 J/(g-K)
    // (FR-4 1.1 to 1.2); its in-plane diffusivity, 0.0103 cm2/s from the
    // second, follows from the same density.  Through the thickness it
    // expands 86.5 ppm/K below Tg (FR-4 45 to 70).
    {2255, "FR-4 (PWB)", RHO, 0, -1, 293, 1.85, 0.05, Q},
    {2255, "FR-4 (PWB)", CP, 0, -1, 300, 0.275, 0.15, Q},
    {2255, "FR-4 (PWB)", DIF, 0, 0, 300, 0.0068, 0.2, Q},
    {2255, "FR-4 (PWB)", CTE, 0, 1, 300, 6.0e-5, 0.3, Q},
};

// FR-4 on woven E glass: 1.8 to 1.95 g/cm3, 17 to 24 GPa in the plane
// (warp and fill alike), an in-plane shear modulus of 2.5 to 3.5 GPa
// falling by half or more above Tg, 12 to 16 ppm/K in the plane of filled
// grades, a permittivity of 4.2 to 4.7 at 1 GHz.
const HandbookCheck::Case P69[] = {
    {2256, "FR-4 (Matsushita)", MTE, 0, 0, 300, 1.3e-5, 0.2},
    {10524, "low grade FR-4, at 1 GHz: Dk = 4.34", DK, 0, 0, 1e9, 4.45, 0.06},
    {10525, "medium grade FR-4, at 1 GHz: Dk = 4.64", DK, 0, 0, 1e9, 4.45, 0.06},
    {10526, "high grade FR-4, at 1 GHz: Dk = 4.28", DK, 0, 0, 1e9, 4.45, 0.06},
    {2257, "FR-4 epoxy 1080 glass weave", RHO, 0, -1, 293.15, 1.85, 0.07},
    {2257, "FR-4 epoxy 1080 glass weave", E, 0, 1, 293, 19, 0.2},
    {2257, "FR-4 epoxy 1080 glass weave", G, 0, 0, 293, 3.0, 0.25},
    {2257, "FR-4 epoxy 1080 glass weave", G, 0, 0, 423.16, 1.3, 0.3},
    {2258, "FR-4 epoxy 2116 glass weave", RHO, 0, -1, 293.15, 1.85, 0.07},
    {2258, "FR-4 epoxy 2116 glass weave", E, 0, 0, 293, 19, 0.2},
    {2258, "FR-4 epoxy 2116 glass weave", G, 0, 0, 423.16, 1.3, 0.3},
    {2259, "FR-4 epoxy 7628 glass weave", RHO, 0, -1, 293.15, 1.85, 0.07},
    {2259, "FR-4 epoxy 7628 glass weave", E, 0, 0, 293, 19, 0.2},
    {2259, "FR-4 epoxy 7628 glass weave", G, 0, 0, 293, 3.0, 0.25},
    // The 2007 article's FR-4 of 40 % fibre in a half-filled resin is
    // soft in the plane (12.1 GPa) and expands little through it (16
    // ppm/K against 45 to 70).
    {2256, "FR-4 (Matsushita)", E, 0, 0, 293, 19, 0.2, Q},
    {2256, "FR-4 (Matsushita)", MTE, 0, 1, 300, 5.5e-5, 0.3, Q},
};

}  // namespace

TEST(CircuitBoardsSubstratesP64_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, classFamily(64).expectAgreeing(P64));
  EXPECT_EQ(14, classFamily(65).expectAgreeing(P65));
  EXPECT_EQ(13, classFamily(66).expectAgreeing(P66));
  EXPECT_EQ(13, classFamily(67).expectAgreeing(P67));
  EXPECT_EQ(41, classFamily(68).expectAgreeingUnsourced(P68));
  classFamily(68).expectSourcesOwnOf(P68);
  EXPECT_EQ(14, classFamily(69).expectAgreeingUnsourced(P69));
  classFamily(69).expectSourcesOwnOf(P69);
}

// Every curve is the sheets' own: sampled over its range, the density
// stays positive and falls with temperature, dL/L rises through zero at
// 293 K, the mean coefficient and coefficient stay positive and constant.
TEST(CircuitBoardsSubstratesP64_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::Trend> trends = {
      {RHO, true, true}, {DLL, false, false}, {MTE, false, true}, {CTE, false, true}};
  EXPECT_EQ(40, PolymerGradesTest::expectCurveTrends(classFamily(64), trends));
  // The permittivity against frequency falls too.
  std::vector<PolymerGradesTest::Trend> withDk = trends;
  withDk.push_back({DK, true, true});
  EXPECT_EQ(41, PolymerGradesTest::expectCurveTrends(classFamily(65), withDk));
  EXPECT_EQ(41, PolymerGradesTest::expectCurveTrends(classFamily(66), withDk));
  EXPECT_EQ(51, PolymerGradesTest::expectCurveTrends(classFamily(67), withDk));
  // The moduli fall with temperature, Poisson's ratio does not.  Cem-3's
  // in-plane coefficients are its article's own: they fall from 19 to 12
  // ppm/K as its dL/L bends over.
  std::vector<PolymerGradesTest::Trend> boards = withDk;
  boards.push_back({E, true, true});
  boards.push_back({G, true, true});
  boards.push_back({NU, false, true});
  EXPECT_EQ(59, PolymerGradesTest::expectCurveTrends(classFamily(68), boards,
                                                     {{2254, MTE, 0, 0}, {2254, CTE, 0, 0}}));
  // The 2003 article's G13 of the 1080 and 2116 laminates rises first, to
  // 1.77 GPa near 335 K and 1.79 GPa near 318 K, before it falls.
  EXPECT_EQ(26, PolymerGradesTest::expectCurveTrends(classFamily(69), boards, {{2257, G, 0, 2}, {2258, G, 0, 2}}));
}
