// Haynes HR-235 (zDefineNiAlloysP64): the record with its set counts, the
// stated relations of its physical data, tensile data of plate and welds,
// and creep strength and rupture of plate within the spread of their master
// curves, the rupture curves at 1500 F to 1700 F the creep-strength texts one
// step cooler.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HR235 = 14917;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29, CREEP = 30;

const Alloys& alloys() {
  static const Alloys a(64, 64);
  return a;
}

}  // namespace

TEST(NiAlloysP64, AppendsHR235) {
  expectRows(alloys(), 64,
             {{HR235,
               "Haynes HR-235",
               {{0, "N06235"}, {4, "B166 / B167 / B168 / B619 / B626"}},
               "",
               "Ni",
               "bal. Ni, 31 Cr, 5.6 Mo, 3.8 Cu, 1.5 Fe max, 1 Nb max, 0.65 Mn max, 0.6 Si max, 0.5 Ti max, 0.4 Al max, "
               "0.06 max (wt %)",
               40,
               0}});
  const Alloys& a = alloys();
  const Material& m = a.byId(HR235);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m,
      oneEach({DLL, MTE, CTE, RHO, RES, COND, K, DIF, CP, E}, {{UTS, 4}, {YS, 4}, {EL, 4}, {CREEP, 9}, {RUPTURE, 9}}),
      40);
  expectDefaultVersionsAndContinuity(m);
  expectTwin(a.at(HR235, RES, 0), a.at(HR235, COND, 0),
             "solution heat treated at $$2050F$$ to $$2150F$$, rapidly cooled or water quenched");
}

// dL/L with its expansion coefficients, and the specific heat the producer
// calculates from conductivity, diffusivity and density.
TEST(NiAlloysP64, PhysicalDataKeepTheirRelations) {
  const Alloys& a = alloys();
  expectExpansionFollowsDlL(a, HR235, 1e-5, 1e-4);
  EXPECT_NEAR(1.19381e-5, valueAt(a.at(HR235, CTE, 0), CTE, 293), 1e-10);
  for (double T = 293; T <= 1366; T += 50) {
    const double rho = valueAt(a.at(HR235, RHO, 0), RHO, T), k = valueAt(a.at(HR235, K, 0), K, T);
    const double cp = k / (rho * valueAt(a.at(HR235, DIF, 0), DIF, T) * JOULES_PER_CALORIE);
    EXPECT_NEAR(1, valueAt(a.at(HR235, CP, 0), CP, T) / cp, 0.02) << T;
  }
  EXPECT_NEAR(8.15999, valueAt(a.at(HR235, RHO, 0), RHO, 293), 1e-5);
}

// Plate at phase level in phase 0, the three weld forms as orientations of
// phase 1; yield below tensile strength throughout.
TEST(NiAlloysP64, PlateAndWelds) {
  const Alloys& a = alloys();
  const char* welds[] = {"GTAW welded sheet, transverse", "GTAW welded plate, transverse", "weld metal from GTAW"};
  for (int o = -1; o < 3; ++o) {
    SCOPED_TRACE(o);
    const int q = o < 0 ? 0 : 1;
    if (o >= 0) {
      EXPECT_EQ(welds[o], a.orientationLabel(HR235, UTS, 1, o));
    }
    const BlockOfData &uts = a.at(HR235, UTS, q, o), &ys = a.at(HR235, YS, q, o);
    // the producer's welded-plate curves touch near 1144 K, the yield 0.2%
    // above the tensile strength there
    for (double T = 293; T <= uts.getTemperature(uts.getNumOfEqu()); T += 20)
      EXPECT_LT(valueAt(ys, YS, T), (o == 1 ? 1.005 : 1.0) * valueAt(uts, UTS, T)) << T;
  }
  EXPECT_EQ(nullptr, a.find(HR235, UTS, 1, 3));
  EXPECT_EQ(nullptr, a.find(HR235, UTS, 1));
  EXPECT_NEAR(500.94, valueAt(a.at(HR235, UTS, 0), UTS, 922), 0.01);
}

// Creep strength and rupture from 1000 F to 1700 F on their master curves,
// weaker at every hotter temperature.
TEST(NiAlloysP64, CreepAndRuptureOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Family {
    int property;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  for (const Family& f : {Family{CREEP, {17.5, 810, 1200, 10}, 15.81, 24.593, 1},
                          Family{RUPTURE, {17.2, 810, 1200, 10}, 15.567, 24.233, 1e10}}) {
    SCOPED_TRACE(f.property);
    const BlockOfData& m = a.at(HR235, f.property, 0, 8);
    expectMasterCurve(&m, a.orientation(HR235, f.property, 0, 8), f.lmp, f.first, f.last);
    EXPECT_EQ(nullptr, a.find(HR235, f.property, 0, 9));
    for (int o = 0; o < 8; ++o) {
      const BlockOfData& d = a.at(HR235, f.property, 0, o);
      expectExtras(d, f.extra, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1000 + 100 * o), d.getRefTemperatureK()) << o;
      // the producer's curves at 1500 F and 1600 F lie up to 11% off their
      // master curves, beyond the stated 10% spread
      const double spread = o == 5 || o == 6 ? 0.11 : f.lmp.spread / 100.0;
      EXPECT_LE(3, expectOnMasterCurve(a, HR235, f.property, 0, o, 8, spread)) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, f.property, 300), valueAt(a.at(HR235, f.property, 0, o - 1), f.property, 300)) << o;
      }
    }
  }
  for (int o = 5; o < 8; ++o) ElementTest::expectSameSegments(a.at(HR235, RUPTURE, 0, o), a.at(HR235, CREEP, 0, o - 1));
  EXPECT_NEAR(393.0, valueAt(a.at(HR235, CREEP, 0, 0), CREEP, 100), 0.1);
  EXPECT_NEAR(558.0, valueAt(a.at(HR235, RUPTURE, 0, 0), RUPTURE, 100), 0.1);
}
