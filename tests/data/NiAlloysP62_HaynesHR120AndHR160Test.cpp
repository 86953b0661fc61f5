// Haynes HR-120 and HR-160 (zDefineNiAlloysP62): the two records with their
// set counts, the stated relations of their physical data, the tensile data
// of HR-120 plate and of HR-160 plate and sheet, and the creep strength and
// rupture of HR-160 plate within the spread of their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HR120 = 1937, HR160 = 1938;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29, CREEP = 30;

const Alloys& alloys() {
  static const Alloys a(62, 62);
  return a;
}

}  // namespace

TEST(NiAlloysP62, AppendsHR120AndHR160) {
  expectRows(
      alloys(), 62,
      {{HR120,
        "Haynes HR-120",
        {{0, "N08120"}, {1, "2.4854"}},
        "",
        "Ni",
        "37 Ni, 33 Fe, 25 Cr, 3 Co max, 2.5 Mo max, 2.5 W max, 0.7 Mn, 0.7 Nb, 0.6 Si, 0.2 N, 0.1 Al, 0.05 C, 0.004 "
        "B (wt %)",
        13,
        0,
        1573.15,
        1698.15},
       {HR160,
        "Haynes HR-160",
        {{0, "N12160"}, {1, "2.4880"}},
        "",
        "Ni",
        "37 Ni, 29 Co, 28 Cr, 2.75 Si, 2 Fe, 0.5 Mn, 0.05 C (wt %)",
        34,
        0}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(HR120), oneEach({DLL, RHO, MTE, CTE, K, DIF, CP, E, RES, COND, UTS, YS, EL}), 13);
  expectSetsPerProperty(
      a.byId(HR160),
      oneEach({DLL, CTE, RHO, MTE, K, DIF, CP, E, RES, COND}, {{UTS, 2}, {YS, 2}, {EL, 2}, {CREEP, 9}, {RUPTURE, 9}}),
      34);
  for (long uid : {HR120, HR160}) {
    expectOwnIdentifiers(a.byId(uid));
    expectDefaultVersionsAndContinuity(a.byId(uid));
    expectTwin(a.at(uid, RES, 0), a.at(uid, COND, 0), "");
  }
  EXPECT_NEAR(1.0565e-6, valueAt(a.at(HR120, RES, 0), RES, 293), 1e-10);
  EXPECT_NEAR(1.1127e-6, valueAt(a.at(HR160, RES, 0), RES, 293), 1e-10);
}

// dL/L zero at 293 K with the expansion coefficients derived from it, the
// HR-160 density from its room-temperature density and dL/L, and the
// diffusivity k / (rho cp) of both alloys.
TEST(NiAlloysP62, PhysicalDataKeepTheirRelations) {
  const Alloys& a = alloys();
  for (long uid : {HR120, HR160}) {
    SCOPED_TRACE(uid);
    expectExpansionFollowsDlL(a, uid, 1e-5, 1e-4);
    const BlockOfData& dll = a.at(uid, DLL, 0);
    EXPECT_EQ(uid == HR120 ? 1273.16 : 1173.16, dll.getTemperature(1));
    if (uid == HR160) {
      for (double T = 343; T <= 1173; T += 50)
        EXPECT_NEAR(8.08, valueAt(a.at(uid, RHO, 0), RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3), 8.08e-4) << T;
    }
    for (double T = 293; T <= 1473.16; T += 100) {
      const double rho = valueAt(a.at(uid, RHO, 0), RHO, T), cp = valueAt(a.at(uid, CP, 0), CP, T);
      const double k = valueAt(a.at(uid, K, 0), K, T);
      EXPECT_NEAR(1, valueAt(a.at(uid, DIF, 0), DIF, T) * rho * cp * JOULES_PER_CALORIE / k, 0.04) << T;
    }
  }
  EXPECT_NEAR(0.017453, valueAt(a.at(HR120, DLL, 0), DLL, 1273.16), 1e-6);
}

// Tensile data: HR-120 plate at phase level, HR-160 plate (orientation 1)
// and sheet (orientation 0) in the solid phase, yield below tensile strength
// throughout.
TEST(NiAlloysP62, TensileData) {
  const Alloys& a = alloys();
  EXPECT_EQ("solution annealed", a.phaseLabel(HR120, UTS, 0));
  const double uts[] = {734.7, 504.7, 324.7, 33.7};
  const BlockOfData& hr120 = a.at(HR120, UTS, 0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(uts[i], valueAt(hr120, UTS, hr120.getTemperature(i)), 0.05) << i;
  for (double T = 293; T <= 1477; T += 20) EXPECT_LT(valueAt(a.at(HR120, YS, 0), YS, T), valueAt(hr120, UTS, T)) << T;
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ(nullptr, a.find(HR160, p, 0)) << p;
    EXPECT_EQ("hot-rolled & solution annealed plate", a.orientationLabel(HR160, p, 0, 1));
    EXPECT_EQ("solution annealed sheet", a.orientationLabel(HR160, p, 0, 0));
  }
  for (int o : {0, 1})
    for (double T = 293; T <= 1477; T += 20)
      EXPECT_LT(valueAt(a.at(HR160, YS, 0, o), YS, T), valueAt(a.at(HR160, UTS, 0, o), UTS, T)) << o << " " << T;
}

// Creep strength and rupture of HR-160 plate: each curve at a test
// temperature, 1100 F to 1800 F, within its master curve's spread and
// weaker than the one before.
TEST(NiAlloysP62, CreepAndRuptureOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Family {
    int property;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  for (const Family& f :
       {Family{CREEP, {17, 866, 1256, 6}, 16.45, 26.36, 1}, Family{RUPTURE, {14, 866, 1256, 5}, 13.85, 23.86, 1e10}}) {
    SCOPED_TRACE(f.property);
    const BlockOfData& m = a.at(HR160, f.property, 0, 8);
    expectMasterCurve(&m, a.orientation(HR160, f.property, 0, 8), f.lmp, f.first, f.last);
    EXPECT_EQ(nullptr, a.find(HR160, f.property, 0, 9));
    for (int o = 0; o <= 8; ++o) {
      const BlockOfData& d = a.at(HR160, f.property, 0, o);
      expectExtras(d, f.extra, 1e10, 1);
      if (o == 8) continue;
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1100 + 100 * o), d.getRefTemperatureK()) << o;
      EXPECT_LE(8, expectOnMasterCurve(a, HR160, f.property, 0, o, 8, f.lmp.spread / 100.0)) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, f.property, 1000), valueAt(a.at(HR160, f.property, 0, o - 1), f.property, 1000)) << o;
      }
    }
  }
  EXPECT_NEAR(203, valueAt(a.at(HR160, CREEP, 0, 0), CREEP, 100), 0.5);
  const double p1100 = LarsonMillerCheck::parameter(TempConversion::convertFtoK(1100), 17, 100);
  EXPECT_NEAR(200.6, valueAt(a.at(HR160, CREEP, 0, 8), CREEP, p1100), 0.2);
  EXPECT_EQ("1% plastic strain, solution annealed & rapidly cooled plate", a.phaseLabel(HR160, CREEP, 0));
}
