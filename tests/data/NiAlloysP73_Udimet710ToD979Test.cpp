// Udimet 710, 720, 720LI and D-979 (zDefineNiAlloysP73): the four records
// with their set counts and version codes, the expansion and density
// curves, the fatigue of Udimet 710 on its Goodman line, rupture and creep
// on their master curves, the hot compression grid and strain-life fatigue
// of Udimet 720, the flow curves and split strain-life curves of Udimet
// 720LI and the elastic constants of D-979.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long U710 = 1945, U720 = 1946, U720LI = 1947, D979 = 1948;
constexpr int DLL = 0, K = 1, E = 3, SS = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, G = 11, HOT = 12, YS = 13, EN = 14,
              CTE = 16, NU = 19, CYS = 21, RUPTURE = 22, RHO = 24, BULK = 27, EL = 29, CREEP = 30;

const Alloys& alloys() {
  static const Alloys a(73, 73);
  return a;
}

double F(double f) { return TempConversion::convertFtoK(f); }
double C(double c) { return TempConversion::convertCtoK(c); }

/// A set's version code where it is not the default "948": all the
/// orientations of a phase (orientation -1) or one phase-level set.
struct Version {
  long uid;
  int property, phase;
  const char* code;
};
const Version VERSIONS[] = {
    {U720, CP, 0, "982"},       {U720, HOT, 0, "950"},  {U720, HOT, 1, "950"},  {U720, HOT, 2, "950"},
    {U720, HOT, 3, "950"},      {U720, EN, 0, "950"},   {U720, EN, 1, "950"},   {U720LI, UTS, 0, "882 950"},
    {U720LI, YS, 0, "882 950"}, {U720LI, EL, 0, "882"}, {U720LI, SS, 0, "882"}, {U720LI, EN, 0, "950"},
    {D979, CREEP, 0, "950"},
};

const char* versionOf(long uid, int p, int q) {
  for (const Version& v : VERSIONS)
    if (v.uid == uid && v.property == p && v.phase == q) return v.code;
  return "948";
}

}  // namespace

TEST(NiAlloysP73, AppendsTheFourAlloys) {
  expectRows(
      alloys(), 73,
      {{U710,
        "Udimet 710",
        {},
        "",
        "Ni",
        "55 Ni, 18 Cr, 15 Co, 3 Mo, 1.5 W, 2.5 Al, 5 Ti, 0.07 C, 0.02 B (wt %)",
        25,
        0},
       {U720,
        "Udimet 720",
        {},
        "EMS55477 EMS73105 MSRR7252 C50TF105 MTS5013",
        "Ni",
        "bal. Ni, (15.5-16.5) Cr, (14-15.5) Co, (2.75-3.25) Mo, (1-1.5) W, (4.75-5.25) Ti, (2.25-2.75) Al, (0.01-0.02) "
        "C, (0.025-0.05) Zr, (0.01-0.02) B (wt %)",
        15,
        0,
        0,
        0,
        1467.15},
       {U720LI,
        "Udimet 720LI",
        {},
        "",
        "Ni",
        "bal. Ni, 16.03 Cr, 14.4 Co, 4.93 Ti, 2.97 Mo, 2.49 Al, 1.21 W, 0.011 C, 0.015 B, 0.030 Zr (wt %)",
        13,
        1},
       {D979,
        "Udimet D-979",
        {{0, "N09979"}, {5, "664"}, {7, "5509 / 5746"}, {6, "J467"}},
        "",
        "Ni",
        "bal. Fe, (42-48) Ni, (14-16) Cr, (3.75-4.5) Mo, (0.75-1.3) Al, (2.7-3.3) Ti, (3.75-4.5) W, 0.75 max Mn, 0.75 "
        "max Si, 0.08 max C, (0.008-0.016) B (wt %)",
        30,
        0,
        1483.15,
        1668.15}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(U710),
                        oneEach({DLL, CTE, RHO, MTE, K, UTS, YS, CYS, EL}, {{E, 2}, {SN, 6}, {RUPTURE, 8}}), 25);
  expectSetsPerProperty(a.byId(U720), oneEach({DLL, MTE, CTE, RHO, UTS, YS}, {{CP, 3}, {HOT, 4}, {EN, 2}}), 15);
  expectSetsPerProperty(a.byId(U720LI), oneEach({RHO, UTS, YS, EL}, {{SS, 4}, {EN, 6}}), 14);
  expectSetsPerProperty(a.byId(D979),
                        oneEach({DLL, MTE, RHO, K, E, G, NU, BULK, UTS, YS, EL}, {{RUPTURE, 13}, {CREEP, 6}}), 30);
  for (long uid : {U710, U720, U720LI, D979}) {
    const Material& m = a.byId(uid);
    expectOwnIdentifiers(m);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      EXPECT_EQ(versionOf(uid, p, q), str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q;
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
    });
  }
}

// Expansion: dL/L zero at 293 K, the expansion coefficient its slope, the
// mean coefficient dL/L / (T - 293) and the density the room-temperature
// density over (1 + dL/L)^3, for the forged bar of Udimet 710 (orientation
// level), Udimet 720 over its short range and D-979 from 0 K.
TEST(NiAlloysP73, ExpansionAndDensity) {
  const Alloys& a = alloys();
  struct Expansion {
    long uid;
    int orientation;
    double rho293, from, to;
  };
  for (const Expansion& x :
       {Expansion{U710, 0, 8.08, 293, 1255}, Expansion{U720, -1, 8.08, 293, 366}, Expansion{D979, -1, 8.22, 0, 1144}}) {
    SCOPED_TRACE(x.uid);
    const BlockOfData &dll = a.at(x.uid, DLL, 0, x.orientation), &mte = a.at(x.uid, MTE, 0, x.orientation),
                      &rho = a.at(x.uid, RHO, 0, x.orientation);
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, rho.getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-8);
    EXPECT_NEAR(1, valueAt(rho, RHO, 293) / x.rho293, 1e-4);
    for (double T = x.from; T <= x.to; T += (x.to - x.from) / 40) {
      const double e = valueAt(dll, DLL, T);
      EXPECT_NEAR(1, valueAt(rho, RHO, T) * std::pow(1 + e, 3) / x.rho293, 2e-4) << T;
      if (std::fabs(T - 293) > 10) {
        EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / e, 0.01) << T;
      }
      if (const BlockOfData* cte = a.find(x.uid, CTE, 0, x.orientation)) {
        const double h = 0.5, slope = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
        EXPECT_NEAR(1, valueAt(*cte, CTE, T) / slope, 1e-6) << T;
      }
    }
  }
  EXPECT_EQ(nullptr, a.find(D979, CTE, 0));
  // Udimet 720's constant coefficient is one text for both coefficients.
  EXPECT_EQ(str(a.at(U720, MTE, 0).getEquation(0)), str(a.at(U720, CTE, 0).getEquation(0)));
  // D-979 from 0 K: dL/L changes segment at 172 K, the others at 177 K.
  EXPECT_EQ(172, a.at(D979, DLL, 0).getTemperature(2));
  for (int p : {MTE, RHO}) EXPECT_EQ(177, a.at(D979, p, 0).getTemperature(2)) << p;
  EXPECT_NEAR(-2.21e-3, valueAt(a.at(D979, DLL, 0), DLL, 0), 2e-5);
}

// The specific heat of Udimet 720: the quoted aged curve, meeting itself at
// 404 K, and the two other conditions on the same curve.
TEST(NiAlloysP73, SpecificHeatOfUdimet720) {
  const Alloys& a = alloys();
  const BlockOfData& aged = a.at(U720, CP, 0, 1);
  EXPECT_NEAR(0.109835, valueAt(aged, CP, 404), 1e-6);
  EXPECT_NEAR(0.138795, valueAt(aged, CP, 983.16), 1e-6);
  for (int o : {0, 2}) ElementTest::expectSameSegments(aged, a.at(U720, CP, 0, o));
  EXPECT_EQ("as-received", a.orientationLabel(U720, CP, 0, 0));
}

// Udimet 710 fatigue at R = 0.1: the notched curves are the quoted 1200 F
// curve scaled by the tensile strength at their temperature, the smooth
// curves lie above them by the Goodman line of a constant notch factor.
TEST(NiAlloysP73, FatigueOfUdimet710OnItsGoodmanLine) {
  const Alloys& a = alloys();
  const double kelvin[3] = {C(20), F(800), F(1200)};
  const BlockOfData& quoted = a.at(U710, SN, 1, 2);
  const BlockOfData& uts = a.at(U710, UTS, 0);
  const double uts1200 = valueAt(uts, UTS, F(1200));
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = expectFatigueSet(a, U710, SN, q, o, 0.1, q == 0 ? 1 : 3, kelvin[o]);
      const double scale = valueAt(uts, UTS, kelvin[o]) / uts1200;
      for (double N = 1e3; N <= 1e7; N *= 3.1623) {
        const double notched = valueAt(quoted, SN, N) * scale;
        if (q == 1) {
          EXPECT_NEAR(1, valueAt(d, SN, N) / notched, 0.012) << N;
        } else {
          const double r = 0.45 / (uts1200 / valueAt(quoted, SN, N) - 0.55);
          EXPECT_NEAR(1, valueAt(d, SN, N) * (0.45 / (2.8 * r) + 0.55) / valueAt(uts, UTS, kelvin[o]), 0.006) << N;
          EXPECT_GT(valueAt(d, SN, N), valueAt(a.at(U710, SN, 1, o), SN, N)) << N;
        }
      }
    }
  EXPECT_NEAR(513.46, valueAt(quoted, SN, 1000), 0.005);
  EXPECT_NEAR(272.8227, valueAt(quoted, SN, 4840000), 1e-4);
  EXPECT_EQ(3, a.at(U710, SN, 0, 2).getNumOfEqu());
  EXPECT_EQ(6110000, a.at(U710, SN, 0, 2).getTemperature(2));
}

// Rupture and creep strength: every curve on its phase's master curve, the
// master curves with their constants, temperature ranges and breakpoints.
TEST(NiAlloysP73, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Master {
    long uid;
    int property, phase, curves;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  for (const Master& m : {Master{U710, RUPTURE, 0, 7, {18.0, 922, 1256, 5}, 18.43, 26.36, 1e10},
                          Master{D979, RUPTURE, 0, 5, {18.0, 922, 1145, 5}, 18.43, 24.03, 1e10},
                          Master{D979, RUPTURE, 1, 6, {17.0, 810, 1089, 10}, 15.405, 23.334, 1e10},
                          Master{D979, CREEP, 0, 5, {21.5, 866, 1089, 15}, 20.905, 28.03, 1}}) {
    SCOPED_TRACE(testing::Message() << m.uid << " " << m.property << " " << m.phase);
    const BlockOfData& master = a.at(m.uid, m.property, m.phase, m.curves);
    expectMasterCurve(&master, a.orientation(m.uid, m.property, m.phase, m.curves), m.lmp, m.first, m.last);
    EXPECT_EQ(0, master.getRefTemperatureK());
    EXPECT_EQ(m.extra, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < m.curves; ++o) {
      EXPECT_LE(3, expectOnMasterCurve(a, m.uid, m.property, m.phase, o, m.curves, 2e-3)) << o;
      EXPECT_EQ(m.extra,
                a.at(m.uid, m.property, m.phase, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
  const BlockOfData& creep = a.at(D979, CREEP, 0, 5);
  EXPECT_NEAR(659.03, valueAt(creep, CREEP, 20.905), 0.005);
  EXPECT_NEAR(67.188, valueAt(creep, CREEP, 28.03), 0.0005);
  EXPECT_EQ(45000, a.at(D979, CREEP, 0, 0).getTemperature(1));
  // The creep strength lies below the rupture strength of the same lots.
  for (int o = 0; o < 5; ++o) {
    const BlockOfData &c = a.at(D979, CREEP, 0, o), &r = a.at(D979, RUPTURE, 1, o + 1);
    EXPECT_LT(valueAt(c, CREEP, 1000), valueAt(r, RUPTURE, 1000)) << o;
  }
}

// Hot compression of Udimet 720 at 1100 C over four strain rates, and its
// strain-life fatigue of two powders at 1000 F on the tested lot.
TEST(NiAlloysP73, HotCompressionAndFatigueOfUdimet720) {
  const Alloys& a = alloys();
  expectFlowCurveGrid(
      a, U720, {1e-4, 1e-3, 1e-2, 0.1}, {1100}, [](int p, int) { return p == 3 ? 2 : 1; }, 0.3);
  EXPECT_EQ(0.15, a.at(U720, HOT, 3, 0).getTemperature(1));
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = expectFatigueSet(a, U720, EN, q, 0, 0.0, 1.0, F(1000));
    EXPECT_EQ(str(a.at(U720, EN, 0, 0).getComposition()), str(d.getComposition()));
    EXPECT_LT(0.007, valueAt(d, EN, d.getTemperature(1)));
    EXPECT_GT(0.015, valueAt(d, EN, d.getTemperature(0)));
  }
}

// Udimet 720LI: the flow curves start at the yield strength at the test
// temperature and end at the true tensile strength with the slope equal to
// the stress; the strain-life curves split the quoted total range.
TEST(NiAlloysP73, FlowCurvesAndStrainLifeOfUdimet720LI) {
  const Alloys& a = alloys();
  const double celsius[4] = {20, 350, 550, 650};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(U720LI, SS, 0, o);
    const double T = C(celsius[o]), eu = d.getTemperature(1), top = valueAt(d, SS, eu);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(0.0001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(1, valueAt(d, SS, 0) / valueAt(a.at(U720LI, YS, 0), YS, T), 1e-3);
    EXPECT_NEAR(1, top / (valueAt(a.at(U720LI, UTS, 0), UTS, T) * std::exp(eu)), 1e-3);
    const double h = 1e-4 * eu;
    EXPECT_NEAR(1, (top - valueAt(d, SS, eu - h)) / h / top, 0.03);
  }
  for (int p : {UTS, YS, EL})
    EXPECT_EQ(0.0001, a.at(U720LI, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& rho = a.at(U720LI, RHO, 0);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
  EXPECT_NEAR(8.08, valueAt(rho, RHO, 293), 1e-9);
  // Orientations: total, plastic and elastic ranges, air then vacuum.
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = expectFatigueSet(a, U720LI, EN, 0, o, 0.0, 1.0, C(700));
    EXPECT_EQ(str(a.at(U720LI, EN, 0, 0).getComposition()), str(d.getComposition()));
  }
  const BlockOfData &total = a.at(U720LI, EN, 0, 0), &vacuum = a.at(U720LI, EN, 0, 1);
  EXPECT_NEAR(0.015014, valueAt(total, EN, 330), 1e-6);
  EXPECT_NEAR(0.010765, valueAt(total, EN, 1230), 1e-6);
  for (double N = 330; N <= 20000; N *= 1.5) {
    const double air = valueAt(a.at(U720LI, EN, 0, 2), EN, std::fmin(N, 8000)) +
                       valueAt(a.at(U720LI, EN, 0, 4), EN, std::fmin(N, 8000));
    if (N <= 8000) {
      EXPECT_NEAR(1, air / valueAt(total, EN, N), 0.025) << N;
    }
    const double vac = valueAt(a.at(U720LI, EN, 0, 3), EN, N) + valueAt(a.at(U720LI, EN, 0, 5), EN, N);
    EXPECT_NEAR(1, vac / valueAt(vacuum, EN, N), 0.005) << N;
    EXPECT_GT(valueAt(vacuum, EN, N), valueAt(total, EN, N)) << N;
  }
}

// D-979's ultrasonic constants: Poisson's ratio E / (2 G) - 1 and the bulk
// modulus E G / (3 (3 G - E)) of the stored moduli.
TEST(NiAlloysP73, ElasticConstantsOfD979) {
  const Alloys& a = alloys();
  for (double T = 293; T <= 1144; T += 50) {
    const double e = valueAt(a.at(D979, E, 0), E, T), g = valueAt(a.at(D979, G, 0), G, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(D979, NU, 0), NU, T), 2e-4) << T;
    EXPECT_NEAR(1, valueAt(a.at(D979, BULK, 0), BULK, T) * 3 * (3 * g - e) / (e * g), 1e-4) << T;
  }
  EXPECT_EQ(77, a.at(D979, UTS, 0).getTemperature(0));
  EXPECT_EQ(77, a.at(D979, YS, 0).getTemperature(0));
  EXPECT_EQ(293, a.at(D979, EL, 0).getTemperature(0));
}
