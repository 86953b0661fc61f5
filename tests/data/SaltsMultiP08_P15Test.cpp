// The sodium metavanadate and the tungstates of zDefineSaltsMultiP15 landed
// so far: its records in order with their data sets, the family's record
// checks over each, the aluminium, dysprosium and erbium tungstates' solid
// expansion and densities, and the dysprosium tungstate forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltsMultiP08_Support.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP15";

const Mixtures& tungstates() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 71);
  return r;
}

constexpr long Al2WO4 = 493, Dy2WO6 = 531, Dy2WO43 = 532;

}  // namespace

TEST(SaltsMultiP15, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {7, -1, 4, 2, 7, 2, 2, 2, 15, 5, 13, 16, 2, 2, 13, 3, 13, 8, 18});
  const long ids[] = {3535, -1,   493,   15838, 3530, 15692, 15684, 15864, 531, 532,
                      535,  9338, 15881, 15894, 9336, 561,   1853,  3531,  562};
  for (long i = 0; i < 19; ++i) EXPECT_EQ(ids[i], tungstates().record(i).getUniqueID()) << i;
}

// Potassium tungstate's melt density runs from 1198 K, 5.15 K below its
// melting point (1203.15 K): the compilations' range.
TEST(SaltsMultiP15, EveryRecordPassesTheSaltChecks) {
  for (long i = 0; i < tungstates().count(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = tungstates().record(i);
    expectSaltRecord(m, (m.getUniqueID() == 3531 ? 5.15 : 0.0) + 1e-9);
    EXPECT_EQ(m.getUniqueID() == 3531, m.getTmp() > 0) << m.getUniqueID();
  }
  EXPECT_EQ(0.0, tungstates().byId(561).getMolecularWeight());
}

// Aluminium tungstate: the coefficient the derivative of the second dL/L
// segment over the whole range, the density 5.0790 g/cm3 at 293 K over
// (1 + dL/L)^3 within 0.02 %, the mean coefficient within 1.5 % of
// dL/L / (T - 293 K) from 600 K up.
TEST(SaltsMultiP15, AluminiumTungstateExpansion) {
  const BlockOfData& dll = tungstates().at(Al2WO4, DLL, SOLID);
  const BlockOfData& cte = tungstates().at(Al2WO4, CTE, SOLID);
  const BlockOfData& mte = tungstates().at(Al2WO4, MTE, SOLID);
  const BlockOfData& rho = tungstates().at(Al2WO4, RHO, SOLID);
  ASSERT_EQ(2, dll.getNumOfEqu());
  for (double T = 293; T <= 1123.16; T += 30) {
    const double slope = DataTest::polynomialValue(dll.getEquation(1), T + 0.5) - DataTest::polynomialValue(dll.getEquation(1), T - 0.5);
    EXPECT_NEAR(slope, valueAt(cte, CTE, T), 1e-12) << T;
    EXPECT_NEAR(1.0, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / 5.0790, 2e-4) << T;
    if (T >= 600) {
      const double q = valueAt(dll, DLL, T) / (T - 293);
      EXPECT_NEAR(q, valueAt(mte, MTE, T), 0.015 * std::fabs(q)) << T;
    }
  }
}

// Dy2WO6: the expansion along its three axes and of the polycrystal in
// phase 0 labelled with the crystal system, the density at orientation 0 of
// the solid 8.3105 g/cm3 at 293 K over (1 + dL/L)^3 of the polycrystal; the
// axes' mean coefficients dL/L / (T - 293 K), every coefficient the
// derivative.
TEST(SaltsMultiP15, DysprosiumTungstateExpansion) {
  const Material& m = tungstates().byId(Dy2WO6);
  EXPECT_EQ("orthorhombic", str(DataTest::phaseLabel(m, DLL, SOLID)));
  EXPECT_EQ("solid", str(DataTest::phaseLabel(m, RHO, SOLID)));
  const BlockOfData& rho = tungstates().at(Dy2WO6, RHO, SOLID, 0);
  for (int r : {0, 1, 2, 3}) {
    const BlockOfData& dll = tungstates().at(Dy2WO6, DLL, SOLID, r);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9) << r;
    for (double T = 313; T <= 1790; T += 49) {
      EXPECT_NEAR(valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5),
                  valueAt(tungstates().at(Dy2WO6, CTE, SOLID, r), CTE, T), 1e-11)
          << r << " at " << T;
      EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(tungstates().at(Dy2WO6, MTE, SOLID, r), MTE, T),
                  r == 0 ? 1e-8 : 1e-11)
          << r << " at " << T;
      if (r == 0) {
        EXPECT_NEAR(1.0, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / 8.3105, 2e-4) << T;
      }
    }
  }
}

// Er2W3O12 (phase 0 "solid", four orientations), Er6WO12 (phase 0
// "rhombohedral", three orientations, and its cubic phase 1), Gd2WO6,
// Ho6WO12 and KLa(WO4)2: dL/L 0 at
// 293 K, each coefficient its derivative, each mean coefficient dL/L /
// (T - 293 K), each density the room-temperature density over (1 +
// dL/L)^3 of the polycrystal or of the phase.
TEST(SaltsMultiP15, ErbiumTungstateExpansion) {
  const struct {
    long uid;
    int phase;
    std::vector<int> orientations;
    double rho293, top;
    int densityOrientation;
  } sets[] = {{535, 0, {0, 1, 2, 3}, 7.5800, 1073.16, 0}, {9338, 0, {0, 1, 2}, 5.9076, 1664, 0},
              {9338, 1, {-1}, 6.0194, 1498.16, -1},         {9336, 0, {0, 1, 2, 3}, 8.3039, 1767, 0},
              {1853, 0, {0, 1, 2}, 8.8495, 1786, -1},       {562, 0, {0, 1, 2}, 6.2500, 723.16, -1}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << ", phase " << s.phase);
    const BlockOfData& rho = tungstates().at(s.uid, RHO, s.phase, s.densityOrientation);
    for (int r : s.orientations) {
      const BlockOfData& dll = tungstates().at(s.uid, DLL, s.phase, r);
      EXPECT_EQ(s.top, high(dll));
      EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9) << r;
      for (double T = 313; T <= s.top; T += 49) {
        EXPECT_NEAR(valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5),
                    valueAt(tungstates().at(s.uid, CTE, s.phase, r), CTE, T), 1e-11)
            << r << " at " << T;
        EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(tungstates().at(s.uid, MTE, s.phase, r), MTE, T),
                    s.uid == 9336 && r == 0 ? 1e-8 : 1e-11)
            << r << " at " << T;
        if (r <= 0) {
          EXPECT_NEAR(1.0, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / s.rho293, 2e-4) << T;
        }
      }
    }
  }
}

// Dy2(WO4)3: the monoclinic single density at orientation 0; its heat
// capacities in phase 0 "alpha" and phase 1 "beta", the specific heats
// over 1068.51.
TEST(SaltsMultiP15, DysprosiumTungstateForms) {
  const BlockOfData& rho = tungstates().at(Dy2WO43, RHO, SOLID, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  const Material& m = tungstates().byId(Dy2WO43);
  EXPECT_EQ(str(DataTest::orientationLabel(m, RHO, SOLID, 0)), str(rho.note));
  EXPECT_NE(str(DataTest::phaseLabel(m, HCAP, 0)), str(DataTest::phaseLabel(m, HCAP, 1)));
  for (int q : {0, 1}) {
    const BlockOfData& hc = tungstates().at(Dy2WO43, HCAP, q);
    const BlockOfData& sh = tungstates().at(Dy2WO43, SPH, q);
    for (double T = low(hc); T <= high(hc); T += 50)
      EXPECT_NEAR(valueAt(hc, HCAP, T) / 1068.51, valueAt(sh, SPH, T), 1e-4 * valueAt(sh, SPH, T)) << q << " at " << T;
  }
}

// Hf0.5Mg0.5(WO4)3: dL/L, its mean coefficient and the density in two
// segments each (the mean coefficient split at 723 K, the others at
// 673 K), the mean coefficient within 1 % of dL/L / (T - 293 K) from 350 K
// up, the density 4.2000 g/cm3 at 293 K over (1 + dL/L)^3.
TEST(SaltsMultiP15, HafniumMagnesiumTungstate) {
  const BlockOfData& dll = tungstates().at(561, DLL, SOLID);
  const BlockOfData& mte = tungstates().at(561, MTE, SOLID);
  const BlockOfData& rho = tungstates().at(561, RHO, SOLID);
  EXPECT_EQ(673, dll.getTemperature(1));
  EXPECT_EQ(723, mte.getTemperature(1));
  EXPECT_EQ(nullptr, DataTest::dataSet(tungstates().byId(561), CTE, SOLID));
  for (double T = 350; T <= 1073.16; T += 23) {
    const double q = valueAt(dll, DLL, T) / (T - 293);
    EXPECT_NEAR(q, valueAt(mte, MTE, T), 0.01 * std::fabs(q)) << T;
    EXPECT_NEAR(1.0, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / 4.2, 2e-4) << T;
  }
}

// KLa(WO4)2: the polycrystal coefficient and diffusivity (2 a + c) / 3 of
// the axes, each conductivity diffusivity x density x specific heat x 4.184
// within 1.5 %; orientation 0 is the a-axis for these, the polycrystal for
// the expansion.
TEST(SaltsMultiP15, PotassiumLanthanumTungstateCrystal) {
  const Material& m = tungstates().byId(562);
  EXPECT_EQ(str(DataTest::orientationLabel(m, DLL, SOLID, 1)), str(DataTest::orientationLabel(m, DIFFUSIVITY, SOLID, 0)));
  EXPECT_EQ(str(DataTest::orientationLabel(m, DLL, SOLID, 0)), str(DataTest::orientationLabel(m, DIFFUSIVITY, SOLID, 2)));
  const BlockOfData& rho = tungstates().at(562, RHO, SOLID);
  const BlockOfData& cp = tungstates().at(562, SPH, SOLID);
  for (double T = 293; T <= 573.16; T += 20) {
    EXPECT_NEAR((2 * valueAt(tungstates().at(562, CTE, SOLID, 1), CTE, T) + valueAt(tungstates().at(562, CTE, SOLID, 2), CTE, T)) / 3,
                valueAt(tungstates().at(562, CTE, SOLID, 0), CTE, T), 1e-12) << T;
    const double a = valueAt(tungstates().at(562, DIFFUSIVITY, SOLID, 0), DIFFUSIVITY, T);
    const double c = valueAt(tungstates().at(562, DIFFUSIVITY, SOLID, 1), DIFFUSIVITY, T);
    EXPECT_NEAR(1.0, valueAt(tungstates().at(562, DIFFUSIVITY, SOLID, 2), DIFFUSIVITY, T) / ((2 * a + c) / 3), 2e-4) << T;
    for (int r : {0, 1, 2}) {
      const double fromDiffusivity = valueAt(tungstates().at(562, DIFFUSIVITY, SOLID, r), DIFFUSIVITY, T) *
                                     valueAt(rho, RHO, T) * valueAt(cp, SPH, T) * 4.184;
      EXPECT_NEAR(1.0, valueAt(tungstates().at(562, TC, SOLID, r), TC, T) / fromDiffusivity, 0.015) << r << " at " << T;
    }
  }
}
