// The intermetallic compound data against well-established values of these
// aluminides: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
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

const HandbookCheck::Family& compounds() {
  static const HandbookCheck::Family f(DataTest::registeredOnly(IntermetallicsTest::classNames(0, 8)), 400,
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
// LiAl about 1.6 J/g-K at 373 K.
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
};

}  // namespace

TEST(IntermetallicsHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && compounds().expectAgrees(c)) ++checked;
  EXPECT_EQ(33, checked);
}

TEST(IntermetallicsHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) compounds().expectSourcesOwn(c);
}

TEST(IntermetallicsHandbookValues, SuppliedCurvesArePositive) {
  compounds().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, HC, RES, E, ETA, ST});
}

// Densities and moduli fall with temperature, expansion, heat capacity and
// the metallic conductivities rise; the supplied resistivity of FeAl rises.
TEST(IntermetallicsHandbookValues, SuppliedCurvesRunTheRightWay) {
  compounds().expectTrend(RHO, -1, 0.0005, 1e9);
  compounds().expectTrend(DLL, 1, 0.0, 1e9);
  compounds().expectTrend(MTE, 1, 0.0, 1e9);
  compounds().expectTrend(CTE, 1, 0.0, 1e9);
  compounds().expectTrend(CP, 1, 0.002, 1e9);
  compounds().expectTrend(HC, 1, 0.002, 1e9);
  compounds().expectTrend(E, -1, 0.002, 1e9);
  compounds().expectTrend(K, 1, 0.002, 1e9);
  compounds().expectTrend(DIF, 1, 0.002, 1e9);
  compounds().expectTrend(RES, 1, 0.002, 1e9);
  compounds().expectTrend(ST, -1, 0.0, 1e9);
}
