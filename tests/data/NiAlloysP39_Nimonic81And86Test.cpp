// Nimonic 81 and Nimonic 86 (zDefineNiAlloysP39): their records and set
// counts, Nimonic 81's resistivity pair and its zones, the fatigue metadata,
// the tensile orientations of Nimonic 86, zones that meet, and the rupture
// curves of both alloys on their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N81 = 1900, N86 = 1901;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13, CTE = 16,
              NU = 19, RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29;

const Alloys& alloys() {
  static const Alloys a(39, 39);
  return a;
}

}  // namespace

TEST(NiAlloysP39, AppendsNimonic81And86) {
  expectRows(alloys(), 39,
             {{N81,
               "Nimonic 81",
               {},
               "",
               "Ni",
               "bal. Ni, 30 Cr, 1.8 Ti, 0.9 Al, 0.3 Si, 0.06 Zr, 0.03 C, 0.003 B (wt %)",
               26,
               0},
              {N86, "Nimonic 86", {}, "", "Ni", "bal. Ni, 25 Cr, 10 Mo, 0.03 Ce, 0.05 C, 0.015 Mg (wt %)", 17, 0}});
  const Material &m81 = alloys().byId(N81), &m86 = alloys().byId(N86);
  expectSetsPerProperty(m81,
                        {{DLL, 2},
                         {K, 1},
                         {RES, 1},
                         {E, 2},
                         {UTS, 1},
                         {SN, 1},
                         {MTE, 2},
                         {CP, 1},
                         {COND, 1},
                         {G, 1},
                         {YS, 1},
                         {CTE, 2},
                         {NU, 1},
                         {RUPTURE, 4},
                         {RHO, 2},
                         {DIF, 1},
                         {BULK, 1},
                         {EL, 1}},
                        26);
  expectSetsPerProperty(m86, {{DLL, 1}, {E, 1}, {UTS, 2}, {MTE, 1}, {YS, 2}, {CTE, 1}, {RUPTURE, 6}, {RHO, 1}, {EL, 2}},
                        17);
  for (const Material* m : {&m81, &m86}) {
    expectOwnIdentifiers(*m);
    DataTest::forEachDataSet(*m, [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    });
  }
}

// The conductivity holds the resistivity's three zones, which meet at 673 K
// and 1073 K; the elastic constants of sheet and bar are phase-level sets.
TEST(NiAlloysP39, Nimonic81ResistivityAndElasticSets) {
  const Alloys& a = alloys();
  const BlockOfData &rho = a.at(N81, RES, 0), &sigma = a.at(N81, COND, 0);
  expectTwin(rho, sigma, "bar material, $$1100C$$ 8 h air cooled, $$705C$$ 16 h air cooled");
  EXPECT_NEAR(1.2701e-6, valueAt(rho, RES, 293), 1e-10);
  EXPECT_NEAR(1 / 1.2701e-6, valueAt(sigma, COND, 293), 1e2);
  EXPECT_NEAR(1.3424e-6, valueAt(rho, RES, 673), 1e-10);
  EXPECT_NEAR(1.3449e-6, valueAt(rho, RES, 1073), 1e-10);
  EXPECT_EQ("sheet, solution annealed & aged", a.phaseLabel(N81, E, 0));
  EXPECT_EQ("extruded bar", a.phaseLabel(N81, E, 1));
  for (int p : {G, NU, BULK}) EXPECT_EQ(nullptr, a.find(N81, p, 1)) << p;
  // the bulk modulus is E / 3 (1 - 2v) of the stored E and v
  for (double T : {293.0, 773.0, 1273.16}) {
    const double e = valueAt(a.at(N81, E, 0), E, T), nu = valueAt(a.at(N81, NU, 0), NU, T);
    EXPECT_NEAR(1, e / (3 * (1 - 2 * nu)) / valueAt(a.at(N81, BULK, 0), BULK, T), 1e-3) << T;
  }
}

TEST(NiAlloysP39, FatigueAndTensileSets) {
  const Alloys& a = alloys();
  const BlockOfData& sn = a.at(N81, SN, 0, 0);
  expectExtras(sn, -1, 1e10, 1.0);
  EXPECT_DOUBLE_EQ(973.15, sn.getRefTemperatureK());
  expectNoteEndsWithLabelKind(a.orientationLabel(N81, SN, 0, 0), str(sn.note));
  EXPECT_NEAR(550, valueAt(sn, SN, 14000), 1);
  EXPECT_NEAR(307, valueAt(sn, SN, 6.43e7), 1);
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ("cold-rolled sheet", a.orientationLabel(N86, p, 0, 1)) << p;
    EXPECT_EQ("forged bar", a.orientationLabel(N86, p, 0, 0)) << p;
  }
  // the yield strengths stay below the tensile strengths of their product
  for (double T : {573.0, 873.0, 1123.0}) {
    for (int o : {0, 1}) EXPECT_LT(valueAt(a.at(N86, YS, 0, o), YS, T), valueAt(a.at(N86, UTS, 0, o), UTS, T)) << T;
    EXPECT_LT(valueAt(a.at(N81, YS, 0), YS, std::fmin(T, 1033)), valueAt(a.at(N81, UTS, 0), UTS, std::fmin(T, 1033)));
  }
  int joined = 0;
  for (long uid : {N81, N86})
    DataTest::forEachDataSet(a.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (d.getNumOfEqu() < 2) return;
      SCOPED_TRACE(testing::Message() << uid << ": property " << p << ", phase " << q << ", orientation " << r);
      expectZonesMeet(d, p, 1e-6);
      ++joined;
    });
  EXPECT_EQ(2 + 1 + 1 + 4, joined);
}

// Nimonic 81's rupture curves at 1200 F and 1300 F lie within the 5 % of
// their master curve (C = 17); the source's 1400 F line bows away from it, by
// up to 10 % near 300 h, and is kept as the source gives it.  Nimonic 86's at 700 C to 900 C within 2.5 % of theirs
// (C = 20), 0.3 % from 700 C to 850 C.
TEST(NiAlloysP39, RuptureOnTheMasterCurves) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(N81, RUPTURE, 0, 3), a.orientation(N81, RUPTURE, 0, 3), {17, 922, 1034, 5}, 17.51, 20.67);
  const double fahrenheit[] = {1200, 1300, 1400};
  for (int o = 0; o < 3; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), a.at(N81, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LT(0, expectOnMasterCurve(a, N81, RUPTURE, 0, o, 3, o < 2 ? 0.05 : 0.11)) << o;
  }
  EXPECT_NEAR(485, valueAt(a.at(N81, RUPTURE, 0, 0), RUPTURE, 100), 0.5);
  EXPECT_NEAR(365, valueAt(a.at(N81, RUPTURE, 0, 0), RUPTURE, 1000), 0.5);
  const BlockOfData& m86 = a.at(N86, RUPTURE, 0, 5);
  expectMasterCurve(&m86, a.orientation(N86, RUPTURE, 0, 5), {20, 973, 1174, 99999}, 25, 30);
  for (int o = 0; o < 5; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(700 + 50 * o), a.at(N86, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LT(2, expectOnMasterCurve(a, N86, RUPTURE, 0, o, 5, o < 4 ? 0.003 : 0.025)) << o;
  }
  EXPECT_NEAR(1, valueAt(a.at(N86, RUPTURE, 0, 2), RUPTURE, 1e5) / valueAt(m86, RUPTURE, 26.83), 0.01);
}
