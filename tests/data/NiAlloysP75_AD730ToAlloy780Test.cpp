// AD730, AEREX 350, AF955 and Alloy 780 (zDefineNiAlloysP75): the four
// records with their set counts and version codes, the expansion of AD730
// and AEREX 350, the thermal and elastic relations and the resistivity pair
// of AEREX 350 with its rupture on the quoted master curve, the mended
// density and flow curves of AF955 and the hot compression of Alloy 780.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long AD730 = 8973, AEREX = 3017, AF955 = 10240, A780 = 15068;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, SS = 4, UTS = 5, MTE = 8, CP = 9, COND = 10, G = 11, HOT = 12, YS = 13,
              CTE = 16, NU = 19, RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29;

const Alloys& alloys() {
  static const Alloys a(75, 75);
  return a;
}

}  // namespace

TEST(NiAlloysP75, AppendsTheFourAlloys) {
  expectRows(
      alloys(), 75,
      {{AD730,
        "AD730",
        {{2, "NiCr16Co9Fe4Mo3W3Ti3Al2"}},
        "",
        "Ni",
        "bal. Ni, 16 Cr, 9 Co, 4 Fe, 4 Ti, 3 Mo, 3 W, 2 Al, 1 Nb (wt %)",
        8,
        0},
       {AEREX, "AEREX 350", {}, "", "Ni", "45 Ni, 25 Co, 17 Cr, 4 Ta, 3 Mo, 2.2 Ti, 2 W, 1.1 Nb, 1.1 Al (wt %)", 16, 3},
       {AF955,
        "AF955",
        {{0, "N09955"}},
        "",
        "Ni",
        "57.4 Ni, 21.6 Cr, 8.65 Fe, 5.88 Mo, 4.8 Nb, 0.86 Ti, 0.43 Al, 0.09 Si, 0.08 Mn, 0.015 C, 0.0086 P, 0.0002 S "
        "(wt %)",
        3,
        1},
       {A780,
        "Alloy 780",
        {{1, "2.4960"}, {2, "NiCr18Co25Nb5Mo3Al2"}},
        "VDM alloy 780",
        "Ni",
        "bal. Ni, (22-28) Co, (16-20) Cr, (4-6) Nb, (2-4) Mo, (1-3) Al, 4 Fe max, (0.1-1) Ti, 0.1 C max, 0.5 Mn max, "
        "0.3 Si max, 0.5 Cu max, 0.02 B max, 0.03 P max, 0.015 max (wt %)",
        3,
        1}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(AD730), oneEach({DLL, RHO, MTE, CTE, K, UTS, YS, EL}), 8);
  expectSetsPerProperty(
      a.byId(AEREX), oneEach({UTS, YS, EL, DLL, CTE, RHO, MTE, K, CP, DIF, E, G, NU, BULK, RES, COND}, {{RUPTURE, 3}}),
      19);
  expectSetsPerProperty(a.byId(AF955), oneEach({RHO}, {{SS, 3}}), 4);
  expectSetsPerProperty(a.byId(A780), oneEach({RHO}, {{HOT, 3}}), 4);
  for (long uid : {AD730, AEREX, AF955, A780}) {
    expectOwnIdentifiers(a.byId(uid));
    DataTest::forEachDataSet(a.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(uid == A780 ? "954" : "948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
    });
  }
}

// Expansion of AD730 and AEREX 350: dL/L zero at 293 K, the expansion
// coefficient its slope, the mean coefficient dL/L / (T - 293) and the
// density the room-temperature density over (1 + dL/L)^3; the diffusivity
// and elastic constants of AEREX 350 follow from its curves.
TEST(NiAlloysP75, PhysicalCurvesFollowTheirRelations) {
  const Alloys& a = alloys();
  for (long uid : {AD730, AEREX}) expectExpansionFollowsDlL(a, uid, 1e-6, 1e-6);
  expectDensityFollowsDlL(a, AD730, 8.23, 2e-5);
  expectDensityFollowsDlL(a, AEREX, 8.36, 2e-5);
  for (double T = 293; T <= 963; T += 30) {
    const double k = valueAt(a.at(AEREX, K, 0), K, T), cp = valueAt(a.at(AEREX, CP, 0), CP, T);
    EXPECT_NEAR(
        1, valueAt(a.at(AEREX, DIF, 0), DIF, T) * JOULES_PER_CALORIE * cp * valueAt(a.at(AEREX, RHO, 0), RHO, T) / k,
        1e-3)
        << T;
    const double e = valueAt(a.at(AEREX, E, 0), E, T), g = valueAt(a.at(AEREX, G, 0), G, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(AEREX, NU, 0), NU, T), 2e-4) << T;
    EXPECT_NEAR(1, valueAt(a.at(AEREX, BULK, 0), BULK, T) * 3 * (3 * g - e) / (e * g), 1e-4) << T;
  }
  EXPECT_EQ(84, a.at(AEREX, K, 0).getTemperature(0));
  EXPECT_EQ(275, a.at(AEREX, CP, 0).getTemperature(0));
}

// AEREX 350: the resistivity stored twice, the room-temperature strengths as
// single values under their own phase name, rupture on the quoted master.
TEST(NiAlloysP75, ResistivityStrengthsAndRuptureOfAerex350) {
  const Alloys& a = alloys();
  expectTwin(
      a.at(AEREX, RES, 0), a.at(AEREX, COND, 0),
      "LL(0.21 inch)LL diameter bar, cold worked, stabilized at $$1625F$$ for 2 h, age hardened at $$1400F$$ for 4 h, "
      "reference has the wrong units");
  EXPECT_NEAR(1.1771e-06, valueAt(a.at(AEREX, RES, 0), RES, 295), 1e-10);
  const double values[3] = {1653, 1423, 20.5};
  const int properties[3] = {UTS, YS, EL};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(values[i], valueAt(a.at(AEREX, properties[i], 0), properties[i], 293.15), 1e-9);
    EXPECT_EQ("cold worked and aged", a.phaseLabel(AEREX, properties[i], 0));
  }
  EXPECT_EQ("cold worked & aged", a.phaseLabel(AEREX, RUPTURE, 0));
  expectMasterCurve(&a.at(AEREX, RUPTURE, 0, 2), a.orientation(AEREX, RUPTURE, 0, 2), {22, 922, 1006, 5}, 20.96, 24.19);
  const double fahrenheit[2] = {1200, 1350};
  for (int o = 0; o < 2; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), a.at(AEREX, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(3, expectOnMasterCurve(a, AEREX, RUPTURE, 0, o, 2, 2e-3)) << o;
  }
}

// AF955: the density mended to 8.3 g/cm3; each flow curve runs from the
// yield strength its note states to the true tensile strength, with the
// slope equal to the stress at its end, stronger with each ageing step.
TEST(NiAlloysP75, DensityAndFlowCurvesOfAF955) {
  const Alloys& a = alloys();
  const BlockOfData& rho = a.at(AF955, RHO, 0);
  EXPECT_NEAR(8.3, valueAt(rho, RHO, 293), 1e-9);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
  struct Lot {
    double uts, ys;
  };
  const Lot lots[3] = {{805, 397}, {1150, 911}, {1250, 1050}};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = a.at(AF955, SS, q, 0);
    const double eu = d.getTemperature(2), top = valueAt(d, SS, eu), h = 1e-4 * eu;
    expectExtras(d, 0.0001, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_NEAR(1, valueAt(d, SS, 0) / lots[q].ys, q == 1 ? 0.03 : 1e-3);
    EXPECT_NEAR(1, top / (lots[q].uts * std::exp(eu)), 0.01);
    if (q != 1) {
      EXPECT_NEAR(1, (top - valueAt(d, SS, eu - h)) / h / top, 0.01);
    }
    if (q > 0) {
      EXPECT_GT(valueAt(d, SS, 0), valueAt(a.at(AF955, SS, q - 1, 0), SS, 0));
    }
  }
}

// Alloy 780: the hot compression curves of one lot fall with the test
// temperature by the Zener-Hollomon factor of the hot-working law.
TEST(NiAlloysP75, HotCompressionOfAlloy780) {
  const Alloys& a = alloys();
  const double celsius[3] = {950, 1000, 1050};
  const BlockOfData& quoted = a.at(A780, HOT, 0, 0);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(A780, HOT, 0, o);
    const double T = TempConversion::convertCtoK(celsius[o]);
    expectExtras(d, 0.001, 1e10, 1);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ("45.5 Ni, 25.5 Co, 18 Cr, 5.1 Nb, 2.8 Mo, 2 Al, 0.6 Fe, 0.4 Ti (wt %)", str(d.getComposition()));
    const double factor = std::exp(400000.0 / (5 * 8.314) * (1 / T - 1 / TempConversion::convertCtoK(950)));
    for (double e = 0.01; e <= 0.175; e += 0.015)
      EXPECT_NEAR(1, valueAt(d, HOT, e) / (factor * valueAt(quoted, HOT, e)), 5e-3);
  }
  EXPECT_NEAR(232.900594, valueAt(quoted, HOT, 0), 1e-6);
  const BlockOfData& rho = a.at(A780, RHO, 0);
  EXPECT_NEAR(8.25, valueAt(rho, RHO, 293), 1e-9);
  EXPECT_EQ("", str(rho.note));
  EXPECT_NE("", str(rho.reference));
}
