// Nimonic 942, Nimonic PE11, Hastelloy C-2000, G-30 and G-35
// (zDefineNiAlloysP51): the five records with their set counts, the two
// phase labels of Nimonic 942, rupture of the two Nimonic alloys on their
// master curves, the resistivity pairs with their notes, PE11's conductivity
// measured on a neighbouring alloy, and G-35's product forms and welds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N942 = 1923, PE11 = 1924, C2000 = 1925, G30 = 1926, G35 = 14913;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29;

const Alloys& alloys() {
  static const Alloys a(51, 51);
  return a;
}

}  // namespace

TEST(NiAlloysP51, AppendsFiveAlloys) {
  expectRows(alloys(), 51,
             {{N942,
               "Nimonic 942",
               {},
               "",
               "Ni Fe",
               "40 Ni, 37 Fe, 12.5 Cr, 6 Mo, 0.6 Al, 3.7 Ti, 0.2 Mn, 0.3 Si, 0.03 C, 0.01 B (wt %)",
               13,
               0,
               1513.15,
               1573.15},
              {PE11,
               "Nimonic PE11",
               {},
               "",
               "Ni Fe",
               "38 Ni, 35 Fe, 18 Cr, 5.2 Mo, 0.8 Al, 2.3 Ti, 0.2 Mn, 0.3 Si, 0.05 C, 0.03 B, 0.2 Zr (wt %)",
               15,
               0,
               1553.15,
               1623.15},
              {C2000,
               "Hastelloy C-2000",
               {{0, "N06200"}, {1, "2.4675"}, {2, "NiCr23Mo16Cu"}},
               "",
               "Ni",
               "bal. Ni, 23 Cr, 16 Mo, 1.6 Cu, 0.01 C, 0.08 Si (wt %)",
               13,
               0},
              {G30,
               "Hastelloy G-30",
               {{0, "N06030"}, {1, "2.4603"}, {2, "NiCr30FeMo"}},
               "",
               "Ni",
               "bal. Ni, 30 Cr, 15 Fe, 5.5 Mo, 2.5 W, 5 Co, 2 Cu, 1.5 Nb, 1.5 Mn, 1 Si, 0.03 C (wt %)",
               11,
               0},
              {G35,
               "Hastelloy G-35",
               {{0, "N06035"}, {1, "2.4643"}, {2, "NiCr33Mo8"}},
               "",
               "Ni",
               "58 Ni, 33.2 Cr, 8.1 Mo, 2 Fe max, 1 Co max, 0.6 W max, 0.6 Si max, 0.5 Mn max, 0.4 Al max, 0.3 Cu max, "
               "0.05 C max (wt %)",
               28,
               0}});
  const Alloys& a = alloys();
  const std::vector<std::pair<int, int>> expansion = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}};
  const auto with = [&](std::vector<std::pair<int, int>> more) {
    more.insert(more.end(), expansion.begin(), expansion.end());
    return more;
  };
  expectSetsPerProperty(a.byId(N942), with({{CP, 1}, {E, 1}, {UTS, 1}, {YS, 1}, {EL, 1}, {RUPTURE, 4}}), 13);
  expectSetsPerProperty(a.byId(PE11),
                        with({{CP, 1}, {K, 1}, {DIF, 1}, {E, 1}, {UTS, 1}, {YS, 1}, {EL, 1}, {RUPTURE, 4}}), 15);
  expectSetsPerProperty(a.byId(C2000),
                        with({{K, 1}, {RES, 1}, {COND, 1}, {E, 1}, {DIF, 1}, {CP, 1}, {UTS, 1}, {YS, 1}, {EL, 1}}), 13);
  expectSetsPerProperty(a.byId(G30), with({{K, 1}, {E, 1}, {RES, 1}, {COND, 1}, {UTS, 1}, {YS, 1}, {EL, 1}}), 11);
  expectSetsPerProperty(a.byId(G35),
                        with({{RES, 1}, {COND, 1}, {K, 1}, {DIF, 1}, {CP, 1}, {E, 1}, {UTS, 6}, {YS, 6}, {EL, 6}}), 28);
  for (long uid : {N942, PE11, C2000, G30, G35}) {
    expectOwnIdentifiers(a.byId(uid));
    expectDefaultVersionsAndContinuity(a.byId(uid));
  }
}

// Rupture of the two Nimonic alloys: three temperatures in deg F and a
// master curve at orientation 3; Nimonic 942 labels its phase differently
// under rupture.
TEST(NiAlloysP51, NimonicRupture) {
  const Alloys& a = alloys();
  EXPECT_EQ("solution annealed & aged", a.phaseLabel(N942, DLL, 0));
  EXPECT_EQ("solution annealed & aged, bar", a.phaseLabel(N942, RUPTURE, 0));
  EXPECT_EQ("bar material", a.phaseLabel(PE11, RUPTURE, 0));
  expectMasterCurve(&a.at(N942, RUPTURE, 0, 3), a.orientation(N942, RUPTURE, 0, 3), {22, 922, 1034, 5}, 22.12, 25.83);
  expectMasterCurve(&a.at(PE11, RUPTURE, 0, 3), a.orientation(PE11, RUPTURE, 0, 3), {20, 922, 1034, 5}, 20.28, 23.76);
  for (long uid : {N942, PE11})
    for (int o = 0; o < 3; ++o) {
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 100 * o), a.at(uid, RUPTURE, 0, o).getRefTemperatureK());
      EXPECT_LE(6, expectOnMasterCurve(a, uid, RUPTURE, 0, o, 3, 0.06)) << uid << " " << o;
    }
  for (long uid : {C2000, G30, G35}) EXPECT_EQ(nullptr, a.find(uid, RUPTURE, 0, 0));
  EXPECT_EQ(nullptr, a.find(G30, CP, 0));
}

// One curve under resistivity and conductivity for C-2000, G-30 and G-35;
// G-35's notes carry its treatment, with the reciprocal remark after it.
TEST(NiAlloysP51, ResistivityPairs) {
  const Alloys& a = alloys();
  for (long uid : {C2000, G30, G35}) {
    const std::string note = uid == G35 ? "solution annealed at $$2050F$$" : "";
    expectTwin(a.at(uid, RES, 0), a.at(uid, COND, 0), note);
    for (double T : {293.0, 600.0, 873.16})
      EXPECT_NEAR(1, valueAt(a.at(uid, RES, 0), RES, T) * valueAt(a.at(uid, COND, 0), COND, T), 1e-9);
  }
  EXPECT_EQ("solution annealed at $$2050F$$, calculated as the reciprocal of the resistivity",
            str(a.at(G35, COND, 0).note));
  EXPECT_EQ(1173.16, a.at(C2000, RES, 0).getTemperature(1));
}

// PE11's conductivity and diffusivity come from Nimonic PE7 at orientation
// 0 "aged", with the tested alloy's composition; its tensile strength has a
// constant middle segment.
TEST(NiAlloysP51, NimonicPE11Sets) {
  const Alloys& a = alloys();
  EXPECT_EQ("aged", a.orientationLabel(PE11, K, 0, 0));
  EXPECT_EQ("37 Ni, 35.5 Fe, 18 Cr, 5 Mo, 1.2 Al, 1.2 Ti, 0.1 C, 2 Co max (wt %)",
            str(a.at(PE11, K, 0, 0).getComposition()));
  EXPECT_EQ(1050, a.at(PE11, K, 0, 0).getTemperature(1));
  EXPECT_EQ("aged", a.orientationLabel(PE11, DIF, 0, 0));
  const BlockOfData& uts = a.at(PE11, UTS, 0);
  EXPECT_NEAR(1012.98947, valueAt(uts, UTS, 600), 1e-6);
  EXPECT_NEAR(1012.98947, valueAt(uts, UTS, 750), 1e-6);
  for (double T : {293.0, 644.0, 755.0, 1033.16})
    EXPECT_LT(valueAt(a.at(PE11, YS, 0), YS, T), valueAt(uts, UTS, T)) << T;
}

// G-35: three product forms of phase 0 and three weld forms of phase 1, the
// modulus from 283 K, the specific heat that the conductivity, diffusivity
// and density give.
TEST(NiAlloysP51, HastelloyG35) {
  const Alloys& a = alloys();
  EXPECT_EQ("sheet/plate/bar", a.phaseLabel(G35, UTS, 0));
  EXPECT_EQ("welds", a.phaseLabel(G35, UTS, 1));
  EXPECT_EQ("solution annealed", a.phaseLabel(G35, DLL, 0));
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      const double top = q ? 811 : 922;
      for (int p : {UTS, YS, EL}) {
        EXPECT_EQ(top, a.at(G35, p, q, o).getTemperature(a.at(G35, p, q, o).getNumOfEqu())) << q << " " << o;
        EXPECT_EQ(a.orientationLabel(G35, UTS, q, o), a.orientationLabel(G35, p, q, o));
      }
      for (double T : {293.0, 600.0, top})
        EXPECT_LT(valueAt(a.at(G35, YS, q, o), YS, T), valueAt(a.at(G35, UTS, q, o), UTS, T)) << q << " " << o;
    }
  EXPECT_EQ("weld metal from GMAW", a.orientationLabel(G35, UTS, 1, 2));
  EXPECT_EQ(283, a.at(G35, E, 0).getTemperature(0));
  for (double T : {293.0, 600.0, 873.16}) {
    const double k = valueAt(a.at(G35, K, 0), K, T), dif = valueAt(a.at(G35, DIF, 0), DIF, T),
                 rho = valueAt(a.at(G35, RHO, 0), RHO, T);
    EXPECT_NEAR(1, valueAt(a.at(G35, CP, 0), CP, T) * 4.184 * rho * dif / k, 0.005) << T;
  }
}

// The expansion sets that follow from the supplied dL/L: zero at 293 K, the
// mean coefficient exact, and the diffusivity of C-2000 k / (4.184 rho cp).
TEST(NiAlloysP51, DerivedSets) {
  const Alloys& a = alloys();
  for (long uid : {PE11, C2000, G30, G35}) {
    const BlockOfData &dll = a.at(uid, DLL, 0), &mte = a.at(uid, MTE, 0);
    EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-12) << uid;
    for (double f : {0.3, 1.0}) {
      const double T = 293 + f * (dll.getTemperature(1) - 293);
      EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(mte, MTE, T), 1e-11) << uid;
    }
  }
  for (double T : {293.0, 600.0, 873.16}) {
    const double k = valueAt(a.at(C2000, K, 0), K, T), cp = valueAt(a.at(C2000, CP, 0), CP, T),
                 rho = valueAt(a.at(C2000, RHO, 0), RHO, T);
    EXPECT_NEAR(1, valueAt(a.at(C2000, DIF, 0), DIF, T) * 4.184 * rho * cp / k, 0.01) << T;
  }
}
