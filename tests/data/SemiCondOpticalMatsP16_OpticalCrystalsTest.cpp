// zDefineSemiCondOpticalMatsP16: LiRbSO4's index, the rare-earth arsenates'
// heat pairs, the ternary halides with CsPbCl3's transport across its phase
// change, ZnGeP2's axes, indices and two transmission grades, Bi4Ge3O12,
// YAB and the vanadates along their axes; their values against
// well-established ones.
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
  static const Mats run(16, 16, 40, 22);
  return run;
}

const long LIRBSO4 = 14596, ERASO4 = 2493, LAASO4 = 2490, CSPBBR3 = 2168, CSPBCL3 = 2169, RBCAF3 = 2170, ZGP = 18577,
           YVO4 = 2166, GDVO4 = 2538, ND_GDVO4 = 2539, ND_YVO4 = 2540;

TEST(SemiCondOpticalMatsP16_OpticalCrystals, AppendsSixGroupsOfCrystals) {
  const Mats& run = crystals();
  expectRecordIdsAndSets(run, {-1,   14596, -1,    2493, 2492, 2490, 2491, -1,   2168, 2169, 2170,
                               2171, -1,    18577, -1,   2537, 2541, -1,   2166, 2538, 2539, 2540},
                         {0, 1, 0, 3, 3, 4, 3, 0, 3, 6, 4, 2, 0, 18, 0, 6, 10, 0, 18, 18, 17, 8});
  EXPECT_EQ("O Gd V", str(run.byId(GDVO4).getElementFamily()));
  for (long uid : {ND_GDVO4, ND_YVO4}) EXPECT_EQ("", str(run.byId(uid).getComposition())) << uid;
  EXPECT_EQ("ZGP", str(run.byId(ZGP).getOtherNames()));
}

// ZnGeP2: the polycrystal averages the axes; its conductivity along c from
// diffusivity, specific heat and density; two transmission grades ending
// in zero; the two rays' indices.
TEST(SemiCondOpticalMatsP16_OpticalCrystals, ZincGermaniumPhosphide) {
  const Mats& run = crystals();
  expectPolycrystalAveragesAxes(run, ZGP, {400, 600});
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run.orientationLabel(ZGP, P::THERMAL_CONDUCTIVITY, 0, 0));
  for (double T : {300.0, 450.0, 600.0}) {
    const double expected = 4.184 * valueAt(run.at(ZGP, P::THERMAL_DIFFUSIVITY, 0, 0), P::THERMAL_DIFFUSIVITY, T) *
                            valueAt(run.at(ZGP, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) *
                            valueAt(run.at(ZGP, P::DENSITY, 0), P::DENSITY, T);
    EXPECT_NEAR(expected, valueAt(run.at(ZGP, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T),
                0.02 * expected)
        << T;
  }
  const BlockOfData& c = run.at(ZGP, P::TRANSMISSION_VS_WL, 0, 0);
  const BlockOfData& ys = run.at(ZGP, P::TRANSMISSION_VS_WL, 1, 0);
  ASSERT_EQ(14, c.getNumOfEqu());
  ASSERT_EQ(16, ys.getNumOfEqu());
  EXPECT_NEAR(0.550528, valueAt(c, P::TRANSMISSION_VS_WL, 2035), 1e-6);
  EXPECT_NEAR(0.0, DataTest::polynomialValue(c.getEquation(12), 12468.4), 3e-8);
  EXPECT_NEAR(0.55928, valueAt(ys, P::TRANSMISSION_VS_WL, 2035), 1e-4);
  for (const BlockOfData* d : {&c, &ys}) EXPECT_EQ(0.0, valueAt(*d, P::TRANSMISSION_VS_WL, 13000));
  EXPECT_GT(valueAt(run.at(ZGP, P::REFRACTIVE_INDEX_VS_WL, 0, 1), P::REFRACTIVE_INDEX_VS_WL, 5000),
            valueAt(run.at(ZGP, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 5000));
}

// The vanadates: the quoted GdVO4 polycrystal and the texts with
// unnormalised mantissas read as written, the axes averaging to the
// polycrystal, the doped crystals' versions.
TEST(SemiCondOpticalMatsP16_OpticalCrystals, Vanadates) {
  const Mats& run = crystals();
  const BlockOfData& p = run.at(GDVO4, P::DL_L, 0, 0);
  EXPECT_NEAR(0.0, valueAt(p, P::DL_L, 293), 3e-12);
  EXPECT_NEAR(0.00227901, valueAt(p, P::DL_L, 809), 1e-8);
  EXPECT_NEAR(5.24555e-06, valueAt(run.at(GDVO4, P::CTE, 0, 0), P::CTE, 293), 1e-10);
  EXPECT_NEAR(5.24555e-06, valueAt(run.at(GDVO4, P::MTE, 0, 0), P::MTE, 293), 1e-10);
  EXPECT_NEAR(3.58783e-06, valueAt(run.at(GDVO4, P::CTE, 0, 0), P::CTE, 809), 1e-10);
  EXPECT_NEAR(4.41669e-06, valueAt(run.at(GDVO4, P::MTE, 0, 0), P::MTE, 809), 1e-10);
  EXPECT_NEAR(1.24205e-07, valueAt(run.at(ND_GDVO4, P::CTE, 0, 1), P::CTE, 293), 1e-11);
  EXPECT_NEAR(2.23098e-06, valueAt(run.at(ND_GDVO4, P::CTE, 0, 1), P::CTE, 573.16), 1e-10);
  EXPECT_NEAR(0.00481797, valueAt(run.at(YVO4, P::DL_L, 0, 2), P::DL_L, 943.16), 1e-8);
  for (long uid : {YVO4, GDVO4, ND_GDVO4}) {
    SCOPED_TRACE(uid);
    expectPolycrystalAveragesAxes(run, uid, {400, 550}, {P::DL_L, P::CTE});
  }
  for (long uid : {ND_GDVO4, ND_YVO4})
    EXPECT_EQ("948 974", str(run.at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr())) << uid;
  EXPECT_EQ("974", str(run.at(YVO4, P::THERMAL_CONDUCTIVITY, 0, 1).getAddEditHistoryVersionStr()));
  const double mw = run.byId(YVO4).getMolecularWeight();
  EXPECT_NEAR(valueAt(run.at(YVO4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 400) * mw,
              valueAt(run.at(YVO4, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 400), 1e-6);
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
// near 4e-5/K; ZnGeP2 4.17 g/cm3, 0.39 J/g-K and 36 W/m-K along c; BGO
// 7e-6/K; YVO4 0.50 J/g-K and 5.1 W/m-K along a; GdVO4 5.47 g/cm3.
const Case CASES[] = {
    {2170, "CC(RbCaF3)CC", RHO, 0, -1, 293, 3.43, 0.01},  {2168, "CC(CsPbBr3)CC", CTE, 0, -1, 500, 4.1e-5, 0.10},
    {18577, "CC(ZnGeP2)CC", RHO, 0, -1, 293, 4.17, 0.01}, {18577, "CC(ZnGeP2)CC", CP, 0, -1, 293, 0.39 * J, 0.05},
    {18577, "CC(ZnGeP2)CC", K, 0, 0, 300, 0.35, 0.10},    {2537, "CC(Bi4Ge3O12)CC", CTE, 0, -1, 300, 7.0e-6, 0.05},
    {2166, "CC(YVO4)CC", CP, 0, -1, 293, 0.50 * J, 0.05}, {2166, "CC(YVO4)CC", K, 0, 1, 300, 0.051, 0.05},
    {2538, "CC(GdVO4)CC", RHO, 0, -1, 293, 5.47, 0.01},
};

TEST(SemiCondOpticalMatsP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(16);
  EXPECT_EQ(9, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, DIF, RHO, NRI, TR});
  for (int p : {HC, CP})
    f.expectTrend(p, +1, 1e-3, 1e4, {}, {2493, 2492, 2490, 2491, 18577, 2537, 2166, 2538, 2539, 2540});
  f.expectTrend(K, -1, 1e-3, 1e4, {}, {18577, 2537, 2166, 2538, 2539, 2540});
}

}  // namespace
