// The samarium to zirconium borides and the rare-earth rhodium borides
// against well-established handbook values: room temperature and one
// elevated temperature where the values are known, the deviations that are
// the sources' own, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/BoridesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int HE = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int NE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const HandbookCheck::Family& samariumToZirconium() {
  static const HandbookCheck::Family f(BoridesTest::classNames(3, 3), 60, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}
const HandbookCheck::Family& rhodiumBorides() {
  static const HandbookCheck::Family f(BoridesTest::classNames(4, 4), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const SMB6 = "CC(SmB6)CC";
const char* const TAB2 = "CC(TaB2)CC";
const char* const THB6 = "CC(ThB6)CC";
const char* const TIB2 = "CC(TiB2)CC";
const char* const VB2 = "CC(VB2)CC";
const char* const WB = "WB";
const char* const W2B = "CC(W2B)CC";
const char* const W2B5 = "CC(W2B5)CC";
const char* const YB6 = "CC(YB6)CC";
const char* const YBB6 = "CC(YbB6)CC";
const char* const ZRB2 = "CC(ZrB2)CC";

const Case BORIDES[] = {
    // The hexaborides: SmB6 5.07 g/cm3 from its lattice, near 95 J/mol-K at
    // 298 K and 165 J/mol-K at 1000 K like the other hexaborides; ThB6 7.1
    // g/cm3 and about 7e-6 /K to 700 C; YB6 3.7 g/cm3 with 165 J/mol-K at
    // 1000 K; YbB6 5.55 g/cm3, conducting about 0.25 W/cm-K.
    {170, SMB6, CPM, 0, -1, 298, 95.0 / 4.184, 0.10},
    {172, THB6, RHO, 0, -1, 293, 7.1, 0.02},
    {172, THB6, MTE, 0, -1, 973, 7.0e-6, 0.10},
    {178, YB6, RHO, 0, -1, 293, 3.7, 0.02},
    {178, YB6, CPM, 0, -1, 1000, 165.0 / 4.184, 0.10},
    {179, YBB6, RHO, 0, -1, 293, 5.55, 0.02},
    {179, YBB6, K, 0, -1, 293.15, 0.25, 0.20},
    // TaB2: 12.5 g/cm3, 48.1 J/mol-K at 298 K and about 77 J/mol-K at
    // 1000 K, a polycrystal expansion near 8e-6 /K to 1000 C.
    {171, TAB2, RHO, 0, -1, 293, 12.5, 0.02},
    {171, TAB2, CPM, 0, -1, 298, 48.1 / 4.184, 0.03},
    {171, TAB2, CPM, 0, -1, 1000, 77.0 / 4.184, 0.06},
    {171, TAB2, MTE, 0, 0, 1273, 8.0e-6, 0.10},
    // TiB2: 4.52 g/cm3, 44.3 J/mol-K at 298 K and 77 J/mol-K at 1000 K,
    // 7.4e-6 /K from room temperature to 1000 C, about 0.96 W/cm-K when
    // dense, Poisson's ratio 0.108, 10 uohm-cm when dense.
    {173, TIB2, RHO, 0, -1, 293, 4.52, 0.01},
    {173, TIB2, CPM, 0, -1, 298, 44.3 / 4.184, 0.03},
    {173, TIB2, CPM, 0, -1, 1000, 77.0 / 4.184, 0.05},
    {173, TIB2, MTE, 0, 0, 1273, 7.4e-6, 0.10},
    {173, TIB2, K, 0, 1, 293, 0.96, 0.10},
    {173, TIB2, NU, 0, -1, 293.15, 0.108, 0.05},
    {173, TIB2, RES, 0, 1, 293, 1.0e-7, 0.15},
    // VB2 5.10 g/cm3; WB 15.7, W2B 16.7 and W2B5 13.1 g/cm3.
    {174, VB2, RHO, 0, -1, 293, 5.10, 0.01},
    {176, WB, RHO, 0, -1, 293, 15.7, 0.02},
    {177, W2B, RHO, 0, -1, 293.15, 16.7, 0.02},
    {175, W2B5, RHO, 0, -1, 293.15, 13.1, 0.03},
    // ZrB2: 6.09 g/cm3, 0.58 W/cm-K, 48.2 J/mol-K at 298 K and 74 J/mol-K
    // at 1000 K, 6.7e-6 /K to 1000 C, E about 500 GPa with v 0.13, 9.2
    // uohm-cm when dense.
    {180, ZRB2, RHO, 0, -1, 293, 6.09, 0.01},
    {180, ZRB2, K, 0, -1, 293, 0.58, 0.10},
    {180, ZRB2, CPM, 0, -1, 298, 48.2 / 4.184, 0.03},
    {180, ZRB2, CPM, 0, -1, 1000, 74.1 / 4.184, 0.03},
    {180, ZRB2, MTE, 0, 0, 1273, 6.7e-6, 0.06},
    {180, ZRB2, E, 0, -1, 293, 500.0, 0.06},
    {180, ZRB2, NU, 0, -1, 293, 0.13, 0.10},
    {180, ZRB2, RES, 0, 0, 293, 9.2e-8, 0.15},
    // The sources' own: SmB6's stated density is its porous sample's; its
    // heat capacity runs 10 % above the hexaborides' at 1000 K; the 1966
    // TiB2 diffusivity belongs to a conductivity far below the dense
    // material's; the 1966 modulus is that of 93 to 97 % dense bodies.
    {170, SMB6, RHO, 0, -1, 293.15, 5.07, 0.02, Source::STATED},
    {170, SMB6, CPM, 0, -1, 1000, 165.0 / 4.184, 0.10, Source::QUOTED},
    {173, TIB2, K, 0, 0, 293, 0.96, 0.30, Source::FROM_QUOTED, DIF},
    {173, TIB2, E, 0, -1, 293, 545.0, 0.10, Source::NOTED, -1, "93% to 97% dense"},
};

// The rhodium borides near room temperature hold the classical 15 R of five
// atoms (124.7 J/mol-K); the computed heat capacity rises far beyond it at
// 1000 K, the study's own.  The other materials' curves follow EuBRh3's and
// leave no further handbook value to compare.
const Case RHODIUM_BORIDES[] = {
    {17371, "CC(EuBRh3)CC", CPM, 0, 0, 293, 124.7 / 4.184, 0.10},
    {17372, "CC(GdBRh3)CC", CPM, 0, 0, 293, 124.7 / 4.184, 0.10},
    {17373, "CC(SmBRh3)CC", CPM, 0, 0, 293, 124.7 / 4.184, 0.10},
    {17374, "CC(TbBRh3)CC", CPM, 0, 0, 293, 124.7 / 4.184, 0.10},
    {17371, "CC(EuBRh3)CC", CPM, 0, 0, 1000, 124.7 / 4.184, 0.10, Source::QUOTED},
};

}  // namespace

TEST(BoridesP03_P04HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : BORIDES)
    if (c.source == Source::NONE && samariumToZirconium().expectAgrees(c)) ++checked;
  for (const Case& c : RHODIUM_BORIDES)
    if (c.source == Source::NONE && rhodiumBorides().expectAgrees(c)) ++checked;
  EXPECT_EQ(34, checked);
}

TEST(BoridesP03_P04HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : BORIDES)
    if (c.source != Source::NONE) samariumToZirconium().expectSourcesOwn(c);
  for (const Case& c : RHODIUM_BORIDES)
    if (c.source != Source::NONE) rhodiumBorides().expectSourcesOwn(c);
}

TEST(BoridesP03_P04HandbookValues, SuppliedCurvesArePositive) {
  samariumToZirconium().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, RES, E, G, NU, B, HE, NE});
  // The computed expansion coefficients dip below zero near 4 K, as the
  // study's own EuBRh3 curves do.
  rhodiumBorides().expectNonNegative({RHO, MTE, CP, CPM, B});
}

// The borides' densities and moduli fall with temperature; their heat
// capacities, mean expansion coefficients and resistivities rise; their
// conductivities and diffusivities fall.
TEST(BoridesP03_P04HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& b = samariumToZirconium();
  b.expectTrend(RHO, -1, 0.0005, 1e9);
  b.expectTrend(CP, 1, 0.002, 1e9);
  b.expectTrend(CPM, 1, 0.002, 1e9);
  b.expectTrend(MTE, 1, 0.01, 1e9);
  b.expectTrend(RES, 1, 0.002, 1e9);
  b.expectTrend(E, -1, 0.002, 1e9);
  b.expectTrend(DIF, -1, 0.002, 1e9);
  // TiB2's 1966 conductivity follows its quoted diffusivity, which rises
  // again above 520 K.
  b.expectTrend(K, -1, 0.002, 1e9, {173});
  const HandbookCheck::Family& r = rhodiumBorides();
  r.expectTrend(RHO, -1, 0.0005, 1e9);
  r.expectTrend(CP, 1, 0.002, 1e9);
  r.expectTrend(CPM, 1, 0.002, 1e9);
  r.expectTrend(B, -1, 0.002, 1e9);
  // At 30 GPa the mean coefficient levels off above 600 K and gives back
  // about 2 %, the shape of the study's own EuBRh3 curve.
  r.expectTrend(MTE, 1, 0.01, 600);
}
