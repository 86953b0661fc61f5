// Hastelloy G-50 and HYBRID-BC1 (zDefineNiAlloysP52): the two records with
// their set counts, G-50's tubes lengthwise and across and its mended CTE,
// HYBRID-BC1's elastic constants, expansion from 123 K, resistivity pair,
// moduli below and above room temperature, and its product forms and welds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long G50 = 1927, BC1 = 14912;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13, CTE = 16, NU = 19,
              RHO = 24, DIF = 25, BULK = 27, EL = 29;

const Alloys& alloys() {
  static const Alloys a(52, 52);
  return a;
}

}  // namespace

TEST(NiAlloysP52, AppendsTwoAlloys) {
  expectRows(
      alloys(), 52,
      {{G50,
        "Hastelloy G-50",
        {{0, "N06950"}},
        "",
        "Ni",
        "50 Ni, 20 Cr, 17.5 Fe, 9 Mo, 0.4 Al, 0.5 Nb, 2.5 Co max, 1 W max, 1 Mn max, 1 Si max, 0.5 Cu max, 0.02 C "
        "max (wt %)",
        10,
        0},
       {BC1,
        "Hastelloy HYBRID-BC1",
        {{0, "N10362"}, {1, "2.4708"}, {2, "NiMo22Cr15"}},
        "",
        "Ni",
        "bal. Ni, 22 Mo, 15 Cr, 2 Fe max, 1 Co max, 0.5 Al max, 0.25 Mn, 0.08 Si max, 0.01 C max (wt %)",
        33,
        3}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(G50), {{DLL, 1}, {RHO, 1}, {MTE, 1}, {CTE, 1}, {UTS, 2}, {YS, 2}, {EL, 2}}, 10);
  expectSetsPerProperty(a.byId(BC1),
                        {{NU, 1},
                         {G, 1},
                         {BULK, 1},
                         {DLL, 1},
                         {MTE, 1},
                         {CTE, 1},
                         {RHO, 1},
                         {RES, 1},
                         {COND, 1},
                         {K, 1},
                         {DIF, 1},
                         {CP, 1},
                         {E, 3},
                         {UTS, 7},
                         {YS, 7},
                         {EL, 7}},
                        36);
  for (long uid : {G50, BC1}) {
    expectOwnIdentifiers(a.byId(uid));
    expectDefaultVersionsAndContinuity(a.byId(uid));
  }
}

// G-50: the lengthwise tubes at orientation 1, across at 0, whatever the
// order of definition; the stored CTE is the slope of the quoted dL/L and
// equals the mean coefficient at 293 K (the source's text does neither).
TEST(NiAlloysP52, HastelloyG50) {
  const Alloys& a = alloys();
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ("longitudinal", a.orientationLabel(G50, p, 0, 1));
    EXPECT_EQ("transverse", a.orientationLabel(G50, p, 0, 0));
    EXPECT_EQ(0u, str(a.at(G50, p, 0, 1).note).find("tubes, longitudinal direction"));
    for (double T : {293.0, 588.71})
      EXPECT_LT(valueAt(a.at(G50, p, 0, 0), p, T), valueAt(a.at(G50, p, 0, 1), p, T)) << p;
  }
  // The CTE is the source's own text, not the slope of its dL/L: 10.0e-6/K
  // at 293 K against the 12.6e-6 of the mean coefficient and the slope.
  const BlockOfData &dll = a.at(G50, DLL, 0), &cte = a.at(G50, CTE, 0), &mte = a.at(G50, MTE, 0);
  EXPECT_EQ("7.703616E-09x + 7.720851E-06", str(cte.getEquation(0)));
  EXPECT_NEAR(1.0e-5, valueAt(cte, CTE, 293), 0.01e-5);
  EXPECT_NEAR(valueAt(mte, MTE, 293), valueAt(dll, DLL, 293.5) - valueAt(dll, DLL, 292.5), 1e-9);
}

// HYBRID-BC1: three single elastic constants, expansion and density from
// 123 K, one resistivity curve under both properties with the treatment in
// both notes, and moduli from 116 K and 283 K.
TEST(NiAlloysP52, HybridBC1) {
  const Alloys& a = alloys();
  const double singles[][2] = {{NU, 0.33}, {G, 81.54}, {BULK, 212.63}};
  for (const auto& s : singles) {
    const BlockOfData& d = a.at(BC1, (int)s[0], 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(s[1], valueAt(d, (int)s[0], 293.15), 1e-9);
  }
  EXPECT_EQ("solution annealed at $$2100F$$, calculated from E and v, errors may be large", str(a.at(BC1, G, 0).note));
  EXPECT_EQ("solution annealed at $$2100F$$", str(a.at(BC1, NU, 0).note));
  for (int p : {DLL, MTE, CTE, RHO}) EXPECT_EQ(123, a.at(BC1, p, 0).getTemperature(0)) << p;
  EXPECT_NEAR(0, valueAt(a.at(BC1, DLL, 0), DLL, 293), 1e-12);
  EXPECT_LT(valueAt(a.at(BC1, DLL, 0), DLL, 123), 0);
  expectTwin(a.at(BC1, RES, 0), a.at(BC1, COND, 0), "solution annealed at $$2100F$$");
  EXPECT_NEAR(1.28e-6, valueAt(a.at(BC1, RES, 0), RES, 620), 1e-12);
  EXPECT_EQ(283, a.at(BC1, E, 0, 0).getTemperature(0));
  EXPECT_EQ(116, a.at(BC1, E, 0, 1).getTemperature(0));
  EXPECT_EQ(297, a.at(BC1, E, 0, 1).getTemperature(1));
  EXPECT_EQ(116, a.at(BC1, E, 0, 2).getTemperature(0));
  EXPECT_NEAR(valueAt(a.at(BC1, E, 0, 1), E, 116), valueAt(a.at(BC1, E, 0, 2), E, 116), 2);
  EXPECT_NEAR(valueAt(a.at(BC1, E, 0, 0), E, 773), valueAt(a.at(BC1, E, 0, 2), E, 773), 2);
  const int forms[] = {3, 4};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(nullptr, a.find(BC1, UTS, q, forms[q]));
    for (int o = 0; o < forms[q]; ++o)
      for (double T : {293.0, 500.0, 700.0})
        EXPECT_LT(valueAt(a.at(BC1, YS, q, o), YS, T), valueAt(a.at(BC1, UTS, q, o), UTS, T)) << q << " " << o;
  }
  EXPECT_EQ("weld metal from GMAW/MIG", a.orientationLabel(BC1, EL, 1, 3));
}
