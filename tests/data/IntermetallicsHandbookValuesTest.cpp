// The intermetallic compound data against well-established values of these
// aluminides: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <cmath>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/IntermetallicsTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int ETA = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int EMIS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int SSCC = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;

// The classes from zDefineIntermetallicsAlloysP03 on have their own audit
// (IntermetallicsP03_HandbookValuesTest.cpp).
const HandbookCheck::Family& compounds() {
  static const HandbookCheck::Family f(DataTest::registeredOnly(IntermetallicsTest::classNames(0, 2)), 400,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Al3Ni: about 92 J/mol-K (0.157 cal/g-K) at room temperature and 0.20
// cal/g-K at 1000 K; its melt (Al-25 at % Ni) 3.55 g/cm3 and about 2.8 mPa s
// at 1500 K, surface tension near 1.0 N/m.  Al3Ni2 about 23 J/mol-atom K at
// room temperature.  B2 CoAl and FeAl: 6.09 and 5.59 g/cm3 by their lattice
// parameters, expansion about 1.25e-5 and 1.55e-5/K at room temperature,
// Young's modulus about 280 and 265 GPa falling to about 240 GPa near 1300 K
// and 205 GPa near 1120 K; FeAl resistivity about 1.2e-6 ohm-m; CoAl's melt
// about 17 cal/mol-K.  Fe3Al-base FA-129: 6.72 g/cm3, about 1.5e-5/K at room
// temperature.  The cubic Laves dialuminides by their lattice parameters:
// CeAl2 4.93, HoAl2 6.10, LaAl2 4.74, LuAl2 6.5-6.58, NdAl2 5.15 g/cm3,
// expanding about 1.0-1.1e-5/K at room temperature; LaAl2 about 76 J/mol-K
// at room temperature, conducting about 0.37 W/cm-K at 300 K.  CuAl2 4.36
// g/cm3.  The copper aluminides and Mg4Al3 near 5.6-5.9 cal/mol-K per atom at
// room temperature (CuAl 11.5, CuAl2 16.8, Cu3Al 22.4, Mg4Al3 41 cal/mol-K);
// LiAl about 1.6 J/g-K at 373 K.  B2 NiAl: 5.90 g/cm3, 1.30e-5/K at room
// temperature and a mean 1.52e-5/K to 1273 K, Young's modulus about 184 GPa
// falling to 140 GPa at 1273 K, 46 J/mol-K (11 cal/mol-K) at 300 K.
// Ni3Al-base IC-221M 7.86 g/cm3; polycrystalline Ni3Al E about 200 and G
// about 77 GPa near room temperature.  The Al-31.5 at % Ni melt about
// 3.9 g/cm3 near 1600 K.  PrAl2 5.02 and YAl2 3.88 g/cm3; YAl2 conducts about
// 0.40 W/cm-K at 300 K.  gamma TiAl: 3.80 g/cm3, 1.05e-5/K, 0.22 W/cm-K, 25
// J/mol-atom K, E 176 and G 70 GPa at room temperature, E about 155 GPa near
// 1200 K; TiAl3 about 3.4 g/cm3.  Duplex Ti-46.5Al-2Nb-2Cr yields about
// 420 MPa at room temperature and 305 MPa near 1100 K at 0.001/s.  Cast
// ABB-2 at 700 C breaks near 500 MPa in 30 h.  Ti-47Al-4(Nb,W,B) about
// 4.0 g/cm3, 0.20 W/cm-K and 170 GPa at room temperature.  Ti3Al: about
// 4.2 g/cm3, 1.1e-5/K, 0.135 cal/g-K, E 145 and G 56 GPa at room temperature,
// E about 120 GPa near 1150 K; the Ti3Al-Nb alloys about 1.0e-5/K at room
// temperature, E near 130-140 GPa for the Ti-16/17 Al lots.
const Case CASES[] = {
    {1549, "CC(Al3Ni)CC", CP, 0, -1, 293, 0.157, 0.05},
    {1549, "CC(Al3Ni)CC", CP, 0, -1, 1000, 0.200, 0.05},
    {1549, "CC(Al3Ni)CC", RHO, 1, -1, 1500, 3.55, 0.02},
    {1549, "CC(Al3Ni)CC", ETA, 1, -1, 1500, 0.0028, 0.10},
    {1549, "CC(Al3Ni)CC", ST, 1, -1, 1400, 1.0, 0.10},
    {15190, "CC(Al3Ni2)CC", CP, 0, -1, 293, 0.138, 0.08},
    {1551, "CoAl", RHO, 0, -1, 293, 6.09, 0.02},
    {1551, "CoAl", CTE, 0, -1, 293, 1.25e-5, 0.10},
    {1551, "CoAl", E, 0, -1, 293, 280, 0.08},
    {1551, "CoAl", E, 0, -1, 1300, 240, 0.08},
    {1551, "CoAl", HC, 1, -1, 2000, 17.0, 0.05},
    {1552, "FeAl", RHO, 0, -1, 293, 5.59, 0.02},
    {1552, "FeAl", RHO, 0, -1, 1273, 5.29, 0.02},
    {1552, "FeAl", CTE, 0, -1, 293, 1.55e-5, 0.10},
    {1552, "FeAl", E, 0, -1, 293, 265, 0.05},
    {1552, "FeAl", E, 0, -1, 1123, 205, 0.08},
    {1552, "FeAl", RES, 0, -1, 293, 1.2e-6, 0.15},
    {1553, "CC(Fe3Al)CC", RHO, 0, -1, 293, 6.72, 0.02},
    {1553, "CC(Fe3Al)CC", CTE, 0, -1, 293, 1.5e-5, 0.15},
    {1550, "CC(CeAl2)CC", RHO, 0, 0, 293, 4.93, 0.02},
    {1550, "CC(CeAl2)CC", CTE, 0, -1, 293, 1.05e-5, 0.15},
    {1554, "CC(HoAl2)CC", RHO, 0, 0, 293, 6.10, 0.02},
    {1555, "CC(LaAl2)CC", RHO, 0, -1, 293, 4.74, 0.02},
    {1555, "CC(LaAl2)CC", HC, 0, -1, 293, 18.1, 0.05},
    {1555, "CC(LaAl2)CC", K, 0, -1, 300, 0.37, 0.10},
    {1556, "CC(LuAl2)CC", RHO, 0, 0, 293, 6.5, 0.02},
    {1557, "CC(NdAl2)CC", RHO, 0, 0, 293, 5.15, 0.02},
    {15703, "CC(CuAl2)CC", RHO, 0, -1, 293, 4.36, 0.02},
    {15703, "CC(CuAl2)CC", HC, 0, -1, 298, 16.8, 0.05},
    {15702, "CuAl", HC, 0, -1, 298, 11.5, 0.05},
    {15701, "CC(Cu3Al)CC", HC, 0, -1, 298, 22.4, 0.05},
    {15725, "CC(Mg4Al3)CC", HC, 0, -1, 298, 41.0, 0.05},
    {16277, "LiAl", CP, 0, -1, 373, 0.38, 0.05},
    {1558, "NiAl", RHO, 0, -1, 293, 5.90, 0.02},
    {1558, "NiAl", CTE, 0, -1, 293, 1.30e-5, 0.10},
    {1558, "NiAl", MTE, 0, -1, 1273, 1.52e-5, 0.05},
    {1558, "NiAl", E, 0, -1, 293, 184, 0.05},
    {1558, "NiAl", E, 0, -1, 1273, 140, 0.08},
    {1558, "NiAl", HC, 0, -1, 300, 11.0, 0.05},
    {1559, "CC(Ni3Al)CC", RHO, 0, 0, 293, 7.86, 0.02},
    {1559, "CC(Ni3Al)CC", E, 0, -1, 293, 200, 0.08},
    {1559, "CC(Ni3Al)CC", G, 0, -1, 293, 77, 0.08},
    {1560, "50 Al, 50 Ni (wt %) Raney nickel", RHO, 1, -1, 1603, 3.9, 0.03},
    {1561, "CC(PrAl2)CC", RHO, 0, 0, 293, 5.02, 0.02},
    {1562, "CC(YAl2)CC", RHO, 0, 0, 293, 3.88, 0.02},
    {1562, "CC(YAl2)CC", K, 0, -1, 300, 0.40, 0.10},
    {1563, "TiAl", RHO, 0, -1, 293, 3.80, 0.02},
    {1563, "TiAl", MTE, 0, -1, 293, 1.05e-5, 0.10},
    {1563, "TiAl", K, 0, -1, 293, 0.22, 0.10},
    {1563, "TiAl", HC, 0, -1, 293, 12.0, 0.05},
    {1563, "TiAl", E, 0, -1, 293, 176, 0.05},
    {1563, "TiAl", G, 0, -1, 293, 70, 0.05},
    {1563, "TiAl", E, 0, -1, 1200, 155, 0.08},
    {16062, "CC(TiAl3)CC", RHO, 0, -1, 293, 3.4, 0.03},
    {1564, "Ti - 46.5 Al - 2 Nb - 2 Cr (at %)", YS, 0, 0, 293, 420, 0.05},
    {1564, "Ti - 46.5 Al - 2 Nb - 2 Cr (at %)", YS, 0, 0, 1100, 305, 0.05},
    {1565, "Ti - 46 Al - 2 W - 0.5 Si (at %) (ABB-2)", SR, 0, 0, 30, 500, 0.05},
    {1566, "Ti - 47 Al - 4 (Nb, W, B) (at %)", RHO, 0, -1, 293, 4.0, 0.02},
    {1566, "Ti - 47 Al - 4 (Nb, W, B) (at %)", K, 0, 0, 293, 0.20, 0.10},
    {1566, "Ti - 47 Al - 4 (Nb, W, B) (at %)", E, 0, -1, 293, 170, 0.05},
    {1567, "CC(Ti3Al)CC", RHO, 0, -1, 293, 4.2, 0.02},
    {1567, "CC(Ti3Al)CC", MTE, 0, 0, 350, 1.1e-5, 0.10},
    {1567, "CC(Ti3Al)CC", CP, 0, -1, 293, 0.135, 0.05},
    {1567, "CC(Ti3Al)CC", E, 0, -1, 293, 145, 0.05},
    {1567, "CC(Ti3Al)CC", G, 0, -1, 293, 56, 0.05},
    {1567, "CC(Ti3Al)CC", E, 0, -1, 1150, 120, 0.08},
    {1568, "CC(Ti3Al)CC (Ti - 17 Al (wt %))", E, 0, -1, 293, 140, 0.05},
    {1569, "CC(Ti3Al)CC - 5 Nb (at %)", CTE, 0, 1, 293, 1.0e-5, 0.10},
    {1570, "CC(Ti3Al)CC - 7.5 Nb (at %)", MTE, 0, 0, 350, 1.0e-5, 0.10},
    {1571, "CC(Ti3Al)CC (Ti - 16 Al - 10 Nb (wt %))", E, 0, -1, 293, 130, 0.05},
};

}  // namespace

TEST(IntermetallicsHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && compounds().expectAgrees(c)) ++checked;
  EXPECT_EQ(70, checked);
}

TEST(IntermetallicsHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) compounds().expectSourcesOwn(c);
}

TEST(IntermetallicsHandbookValues, SuppliedCurvesArePositive) {
  compounds().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, HC, RES, E, G, NU, B, ETA, ST, EMIS, SSCC, SSC, YS, SR});
}

// Densities and moduli fall with temperature, expansion, heat capacity and
// the metallic conductivities rise, and so do the solids' resistivities;
// the Al-Ni melts' resistivity falls with temperature, as Al3Ni's quoted
// curve does, and Raney nickel's (1560) follows it.  Ti3Al's polycrystal
// mean coefficient (1567) is (2a + c) / 3 of its axes and follows the
// quoted c-axis curve, which falls from 313 to 600 K.
TEST(IntermetallicsHandbookValues, SuppliedCurvesRunTheRightWay) {
  compounds().expectTrend(RHO, -1, 0.0005, 1e9);
  compounds().expectTrend(DLL, 1, 0.0, 1e9);
  compounds().expectTrend(MTE, 1, 0.002, 1e9, {1567});
  compounds().expectTrend(CTE, 1, 0.0, 1e9);
  compounds().expectTrend(CP, 1, 0.002, 1e9);
  compounds().expectTrend(HC, 1, 0.002, 1e9);
  compounds().expectTrend(E, -1, 0.002, 1e9);
  compounds().expectTrend(K, 1, 0.002, 1e9);
  compounds().expectTrend(DIF, 1, 0.002, 1e9);
  compounds().expectTrend(RES, 1, 0.002, 1e9, {1560});
  compounds().expectTrend(ST, -1, 0.0, 1e9);
  compounds().expectTrend(G, -1, 0.002, 1e9);
  compounds().expectTrend(B, -1, 0.002, 1e9);
  compounds().expectTrend(EMIS, 1, 0.0, 1e9);
  compounds().expectTrend(YS, -1, 0.002, 1e9);
}

// A tensile or compression curve hardens from its yield to its last point;
// a stress-rupture curve falls with the time to rupture.
TEST(IntermetallicsHandbookValues, StressStrainCurvesHardenAndRuptureStressFalls) {
  int curves = 0;
  compounds().forEachSuppliedCurve({SSCC, SSC}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0, NAN, true);
    ++curves;
  });
  EXPECT_EQ(13 + 11, curves);
  int rupture = 0;
  compounds().forEachSuppliedCurve({SR}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0, NAN, true);
    ++rupture;
  });
  EXPECT_EQ(3, rupture);
}
