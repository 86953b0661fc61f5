// zDefineSemiCondOpticalMatsP16 so far, its first twelve records: LiRbSO4's
// index, the rare-earth arsenates' heat pairs and the ternary halides'
// densities, expansion and CsPbCl3's transport across its phase change;
// their values against well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& crystals() {
  static const Mats run(16, 16, 40, 12);
  return run;
}

const long LIRBSO4 = 14596, ERASO4 = 2493, LAASO4 = 2490, CSPBBR3 = 2168, CSPBCL3 = 2169, RBCAF3 = 2170;

TEST(SemiCondOpticalMatsP16_OpticalCrystals, AppendsTheFirstGroups) {
  expectRecordIdsAndSets(crystals(), {-1, 14596, -1, 2493, 2492, 2490, 2491, -1, 2168, 2169, 2170, 2171},
                         {0, 1, 0, 3, 3, 4, 3, 0, 3, 6, 4, 2});
}

// LiRbSO4's index meets at its breakpoints; the arsenates' specific heats
// are their heat capacities over the molecular weight; a single density's
// note begins with its structure's label.
TEST(SemiCondOpticalMatsP16_OpticalCrystals, IndexAndHeat) {
  const Mats& run = crystals();
  const BlockOfData& n = run.at(LIRBSO4, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(295.0, n.getRefTemperatureK());
  const double nm[] = {270, 324, 370, 435, 580, 780};
  const double index[] = {7.097, 4.55578, 3.14407, 2.38497, 2.12438, 1.87187};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(index[i], valueAt(n, P::REFRACTIVE_INDEX_VS_WL, nm[i]), 2e-3) << nm[i];
  for (int k = 1; k < 5; ++k) {
    const double x = n.getTemperature(k);
    EXPECT_NEAR(DataTest::polynomialValue(n.getEquation(k - 1), x), DataTest::polynomialValue(n.getEquation(k), x),
                2e-3)
        << x;
  }
  EXPECT_NEAR(30.9314, valueAt(run.at(ERASO4, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 293), 1e-3);
  EXPECT_NEAR(46.0997, valueAt(run.at(ERASO4, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 673.16), 1e-3);
  for (long uid : {2493L, 2492L, 2490L, 2491L}) {
    const double mw = run.byId(uid).getMolecularWeight();
    for (double T : {300.0, 600.0})
      EXPECT_NEAR(valueAt(run.at(uid, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, T) / mw,
                  valueAt(run.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T), 1e-6)
          << uid << " at " << T;
  }
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(0u, str(run.at(LAASO4, P::DENSITY, 0, o).getNote()).find(run.orientationLabel(LAASO4, P::DENSITY, 0, o)));
    EXPECT_EQ(0u,
              str(run.at(CSPBBR3, P::DENSITY, 0, o).getNote()).find(run.orientationLabel(CSPBBR3, P::DENSITY, 0, o)));
  }
}

// CsPbCl3 across its phase change: the quoted specific heat without steps,
// the conductivity from diffusivity, specific heat and the crystal's
// density; RbCaF3's expansion hanging together.
TEST(SemiCondOpticalMatsP16_OpticalCrystals, HalidesAcrossTheirTransitions) {
  const Mats& run = crystals();
  const BlockOfData& sh = run.at(CSPBCL3, P::SPECIFIC_HEAT, 0);
  const double T[] = {273, 316, 319, 320, 322, 333.16};
  const double cp[] = {0.0617057, 0.0725543, 0.102546, 0.105796, 0.0601772, 0.0601553};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(cp[i], valueAt(sh, P::SPECIFIC_HEAT, T[i]), 1e-6) << T[i];
  const double density = valueAt(run.at(CSPBCL3, P::DENSITY, 0, 0), P::DENSITY, 293.15);
  for (double x : {306.0, 315.0, 319.5, 322.0}) {
    const double expected = 4.184 * valueAt(run.at(CSPBCL3, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, x) *
                            valueAt(sh, P::SPECIFIC_HEAT, x) * density;
    EXPECT_NEAR(expected, valueAt(run.at(CSPBCL3, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, x),
                0.03 * expected)
        << x;
  }
  for (int p : {P::SPECIFIC_HEAT, P::HEAT_CAPACITY, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ("982", str(run.at(CSPBCL3, p, 0).getAddEditHistoryVersionStr())) << p;
  const BlockOfData& dll = run.at(RBCAF3, P::DL_L, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  for (double x : {400.0, 700.0}) {
    const double h = 0.01;
    EXPECT_NEAR((valueAt(dll, P::DL_L, x + h) - valueAt(dll, P::DL_L, x - h)) / (2 * h),
                valueAt(run.at(RBCAF3, P::CTE, 0), P::CTE, x), 1e-9);
    EXPECT_NEAR(valueAt(dll, P::DL_L, x) / (x - 293), valueAt(run.at(RBCAF3, P::MTE, 0), P::MTE, x), 1e-10);
  }
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// RbCaF3 3.43 g/cm3 from its lattice; the halide perovskites' cubic phases
// near 4e-5/K.
const Case CASES[] = {
    {2170, "CC(RbCaF3)CC", RHO, 0, -1, 293, 3.43, 0.01},
    {2168, "CC(CsPbBr3)CC", CTE, 0, -1, 500, 4.1e-5, 0.10},
};

TEST(SemiCondOpticalMatsP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(16);
  EXPECT_EQ(2, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, DIF, RHO, CTE});
  for (int p : {HC, CP}) f.expectTrend(p, +1, 1e-3, 1e4, {}, {2493, 2492, 2490, 2491});
}

}  // namespace
