// IN-100 (zDefineNiAlloysP66): the separator and the record with their set
// counts and version codes, the stated relations and values of the cast
// alloy's physical and tensile data, the hot compression grid, fatigue,
// rupture and creep strength on their master curves, and the isochronous
// curves read from the creep curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long IN100 = 1951;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, HOT = 12, YS = 13, EN = 14,
              CTE = 16, RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(66, 66);
  return a;
}

// The creep-strength phases: plastic strain in per cent, test temperatures
// (deg F) by orientation, then the master curve.
struct CreepPhase {
  double strain;
  std::vector<int> fahrenheit;
  ElementTest::Lmp lmp;
  double first, last;
};
const CreepPhase CREEP_PHASES[] = {
    {0.1, {1350, 1500, 1700, 1800, 1900}, {27, 1005, 1311, 15}, 27.145, 36.579},
    {0.2, {1350, 1500, 1700, 1800, 1900}, {26, 1005, 1311, 18}, 26.442, 35.79},
    {0.5, {1350, 1500, 1700, 1800, 1900}, {28.5, 1005, 1311, 14}, 29.561, 39.923},
    {1, {1350, 1500, 1700, 1800, 1900}, {23.8, 1005, 1311, 9}, 25.35, 34.387},
    {0.1, {1500, 1700}, {23, 1088, 1256, 2}, 23.951, 30.728},
    {0.2, {1500, 1700}, {20.5, 1088, 1256, 4}, 21.421, 28.176},
    {0.5, {1500, 1700}, {18.5, 1088, 1256, 4}, 19.708, 26.008},
    {1, {1500, 1700}, {34, 1088, 1256, 10}, 37.307, 47.02},
};

std::string versionOf(int property, int phase, int orientation) {
  if (property == RES || property == COND) return "974";
  if (property == HOT) return "978";
  if (property == K || property == CP || property == DIF) return "948";
  if (property == SN || property == ISO) return "950";
  if (property == EN) return phase == 0 ? "882" : "950";
  if (property == CREEP) {
    const bool master = orientation == (int)CREEP_PHASES[phase].fahrenheit.size();
    const bool late = (phase < 4 && master) || (phase >= 1 && phase <= 3 && orientation == 1) ||
                      (phase <= 1 && orientation == 4) || (phase == 4 && orientation == 0);
    return late ? "910 950" : "910";
  }
  return "910";
}

}  // namespace

TEST(NiAlloysP66, AppendsASeparatorAndIN100) {
  expectRows(alloys(), 66,
             {separator("Ni"),
              {IN100,
               "IN-100",
               {{0, "N13100"}, {7, "5397"}},
               "2HC204",
               "Ni",
               "60 Ni, 15 Co, 10 Cr, 5.5 Al, 4.7 Ti, 3 Mo, 1 V, 0.18 C, 0.014 B, 0.06 Zr (wt %)",
               109,
               2,
               1538.15,
               1608.15}});
  const Alloys& a = alloys();
  const Material& m = a.byId(IN100);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m,
                        oneEach({DLL, K, RES, E, MTE, CP, COND, CTE, RHO, DIF, UTS, YS, EL},
                                {{HOT, 25}, {SN, 2}, {EN, 3}, {RUPTURE, 6}, {CREEP, 36}, {ISO, 26}}),
                        111);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(versionOf(p, q, r), str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 2e-3);
  });
  const BlockOfData &rho = a.at(IN100, RES, 0), &sigma = a.at(IN100, COND, 0);
  EXPECT_TRUE(rho.isSinglePointData() && sigma.isSinglePointData());
  EXPECT_NEAR(1.43e-6, valueAt(rho, RES, 293.15), 1e-12);
  EXPECT_NEAR(6.993e5, valueAt(sigma, COND, 293.15), 1);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(sigma.note));
}

// The expansion coefficients and density follow the quoted dL/L; the quoted
// conductivity is the diffusivity times specific heat and density; the
// stated modulus, tensile and yield values at their temperatures.
TEST(NiAlloysP66, PhysicalAndTensileDataKeepTheirValues) {
  const Alloys& a = alloys();
  expectExpansionFollowsDlL(a, IN100, 1e-4, 1e-4);
  EXPECT_NEAR(0, valueAt(a.at(IN100, DLL, 0), DLL, 293), 1e-11);
  EXPECT_NEAR(7.75, valueAt(a.at(IN100, RHO, 0), RHO, 293), 5e-5);
  EXPECT_NEAR(215.66, valueAt(a.at(IN100, E, 0), E, 293), 0.005);
  for (double T = 293; T <= 1366; T += 41) {
    const double e = valueAt(a.at(IN100, DLL, 0), DLL, T);
    EXPECT_NEAR(7.75, valueAt(a.at(IN100, RHO, 0), RHO, T) * std::pow(1 + e, 3), 0.005) << T;
    const double cp = valueAt(a.at(IN100, CP, 0), CP, T), dif = valueAt(a.at(IN100, DIF, 0), DIF, T);
    const double k = JOULES_PER_CALORIE * cp * valueAt(a.at(IN100, RHO, 0), RHO, T) * dif;
    EXPECT_NEAR(1, valueAt(a.at(IN100, K, 0), K, T) / k, 0.02) << T;
  }
  EXPECT_NEAR(0.09091, valueAt(a.at(IN100, K, 0), K, 291), 1e-5);
  EXPECT_NEAR(0.2765, valueAt(a.at(IN100, K, 0), K, 1470), 1e-4);
  struct Stated {
    double T, uts, ys;
  };
  for (const Stated& s : {Stated{293, 1017.89, 849.91}, Stated{922, 1110.00, 890.00}, Stated{1255, 565.00, 370.00},
                          Stated{1366.51, 379.46, 239.85}}) {
    EXPECT_NEAR(s.uts, valueAt(a.at(IN100, UTS, 0), UTS, s.T), 0.01) << s.T;
    EXPECT_NEAR(s.ys, valueAt(a.at(IN100, YS, 0), YS, s.T), 0.01) << s.T;
  }
  for (double T = 293; T <= 1366; T += 10)
    EXPECT_LT(valueAt(a.at(IN100, YS, 0), YS, T), valueAt(a.at(IN100, UTS, 0), UTS, T)) << T;
  EXPECT_EQ("as-cast", a.phaseLabel(IN100, UTS, 0));
  EXPECT_EQ(1255, a.at(IN100, UTS, 0).getTemperature(2));
  EXPECT_EQ(1255.41, a.at(IN100, EL, 0).getTemperature(1));
}

// Five strain rates by five temperatures of one lot: flow stress rising with
// the rate and falling with the temperature; the quoted curve at 1100 C.
TEST(NiAlloysP66, HotCompressionGrid) {
  const Alloys& a = alloys();
  const auto segments = [](int p, int o) { return o < 3 || (o == 3 && p == 2) ? 1 : 2; };
  expectFlowCurveGrid(a, IN100, {0.003, 0.01, 0.1, 1, 10}, {900, 1000, 1050, 1100, 1200}, segments, 0.2);
  const BlockOfData& given = a.at(IN100, HOT, 0, 3);
  EXPECT_NEAR(245.10, valueAt(given, HOT, 0), 0.005);
  EXPECT_NEAR(267.43, valueAt(given, HOT, 0.068), 0.005);
  EXPECT_NEAR(199.75, valueAt(given, HOT, 0.4), 0.005);
  EXPECT_EQ("10/s", a.phaseLabel(IN100, HOT, 4));
  EXPECT_EQ("tested at $$1050C$$", a.orientationLabel(IN100, HOT, 0, 2));
}

// S-N curves at 650 C with and without a dwell, strain-life curves at
// 1200 F: R ratios, temperatures and the kind that ends label and note.
TEST(NiAlloysP66, FatigueCurves) {
  const Alloys& a = alloys();
  struct Curve {
    int property, phase, orientation;
    double R, kelvin;
  };
  for (const Curve& c :
       {Curve{SN, 0, 0, 0.05, TempConversion::convertCtoK(650)},
        Curve{SN, 0, 1, 0.05, TempConversion::convertCtoK(650)}, Curve{EN, 0, 0, -1, TempConversion::convertFtoK(1200)},
        Curve{EN, 1, 0, -1, TempConversion::convertFtoK(1200)},
        Curve{EN, 1, 1, -1, TempConversion::convertFtoK(1200)}}) {
    SCOPED_TRACE(testing::Message() << c.property << " " << c.phase << " " << c.orientation);
    const BlockOfData& d = a.at(IN100, c.property, c.phase, c.orientation);
    expectExtras(d, c.R, 1e10, 1);
    EXPECT_DOUBLE_EQ(c.kelvin, d.getRefTemperatureK());
    expectNoteEndsWithLabelKind(a.orientationLabel(IN100, c.property, c.phase, c.orientation), str(d.note));
  }
  EXPECT_NEAR(1198.86, valueAt(a.at(IN100, SN, 0, 0), SN, 4800), 0.005);
  EXPECT_NEAR(0.1722, valueAt(a.at(IN100, EN, 0, 0), EN, 0.5), 5e-5);
  EXPECT_NEAR(0.01432, valueAt(a.at(IN100, EN, 0, 0), EN, 500), 5e-6);
  // the dwell shortens the life at every stress
  for (double N : {2000.0, 10000.0, 50000.0})
    EXPECT_LT(valueAt(a.at(IN100, SN, 0, 1), SN, N), valueAt(a.at(IN100, SN, 0, 0), SN, N < 4800 ? 4800 : N)) << N;
  for (double N : {410.0, 1000.0, 2500.0})
    EXPECT_LT(valueAt(a.at(IN100, EN, 1, 1), EN, N), valueAt(a.at(IN100, EN, 1, 0), EN, N < 410 ? 410 : N)) << N;
  EXPECT_NE(std::string::npos, str(a.at(IN100, EN, 1, 0).note).find("UTS = SS(1270.00 MPa)SS"));
}

// Rupture and creep strength at four strains in two grain sizes: each curve
// at its temperature within the spread of its master curve, weaker at every
// hotter temperature; the quoted values of the rupture and 0.1% curves.
TEST(NiAlloysP66, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  const BlockOfData& rm = a.at(IN100, RUPTURE, 0, 5);
  expectMasterCurve(&rm, a.orientation(IN100, RUPTURE, 0, 5), {19.5, 1005, 1311, 4}, 21.615, 29.496);
  const int rupture[] = {1350, 1500, 1700, 1800, 1900};
  for (int o = 0; o < 5; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(rupture[o]), a.at(IN100, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(3, expectOnMasterCurve(a, IN100, RUPTURE, 0, o, 5, 0.04)) << o;
  }
  EXPECT_NEAR(668.81, valueAt(a.at(IN100, RUPTURE, 0, 0), RUPTURE, 100), 0.005);
  EXPECT_NEAR(572.28, valueAt(a.at(IN100, RUPTURE, 0, 0), RUPTURE, 1000), 0.005);
  EXPECT_NEAR(677.11, valueAt(rm, RUPTURE, 21.615), 0.005);
  EXPECT_NEAR(59.29, valueAt(rm, RUPTURE, 29.496), 0.005);
  for (int q = 0; q < 8; ++q) {
    const CreepPhase& f = CREEP_PHASES[q];
    SCOPED_TRACE(testing::Message() << "phase " << q);
    const int master = (int)f.fahrenheit.size();
    const BlockOfData& m = a.at(IN100, CREEP, q, master);
    expectMasterCurve(&m, a.orientation(IN100, CREEP, q, master), f.lmp, f.first, f.last);
    expectExtras(m, f.strain, 1e10, 1);
    EXPECT_EQ(nullptr, a.find(IN100, CREEP, q, master + 1));
    for (int o = 0; o < master; ++o) {
      const BlockOfData& d = a.at(IN100, CREEP, q, o);
      expectExtras(d, f.strain, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f.fahrenheit[o]), d.getRefTemperatureK());
      EXPECT_LE(3, expectOnMasterCurve(a, IN100, CREEP, q, o, master, f.lmp.spread / 100.0)) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, CREEP, 10), valueAt(a.at(IN100, CREEP, q, o - 1), CREEP, 10)) << o;
      }
    }
  }
  EXPECT_NEAR(689.5, valueAt(a.at(IN100, CREEP, 0, 0), CREEP, 1), 0.005);
  EXPECT_NEAR(551.60, valueAt(a.at(IN100, CREEP, 0, 0), CREEP, 25), 0.005);
  EXPECT_EQ("0.1% plastic strain, as-cast, coarse grain (>= LL(0.125 inch)LL) material", a.phaseLabel(IN100, CREEP, 0));
}

// The isochronous curves: 26 slots over six times, each from zero stress
// through the creep strength at each breakpoint strain at its hold time (the
// quoted curve at 1500 F, 10 h within 2% of the creep curves), the 1000 h
// label with its thousands separator.
TEST(NiAlloysP66, IsochronousCurvesFollowTheCreepCurves) {
  const Alloys& a = alloys();
  const double hours[] = {3, 10, 30, 100, 300, 1000};
  // phase: test temperature, first creep phase of its grain size, creep
  // orientation of its temperature
  struct IsoPhase {
    int fahrenheit, creepPhase, creepOrientation;
  };
  const IsoPhase phases[] = {{1350, 0, 0}, {1500, 0, 1}, {1700, 0, 2}, {1800, 0, 3}, {1500, 4, 0}, {1700, 4, 1}};
  int curves = 0;
  for (int q = 0; q < 6; ++q)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData* d = a.find(IN100, ISO, q, o);
      if (!d) continue;
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      ++curves;
      expectExtras(*d, hours[o], 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(phases[q].fahrenheit), d->getRefTemperatureK());
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      const double tolerance = q == 1 && o == 1 ? 0.02 : 1e-4;
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const double strain = d->getTemperature(k);
        const int s = strain == 0.001 ? 0 : strain == 0.002 ? 1 : strain == 0.005 ? 2 : strain == 0.01 ? 3 : -1;
        if (s < 0) continue;
        const BlockOfData& creep = a.at(IN100, CREEP, phases[q].creepPhase + s, phases[q].creepOrientation);
        EXPECT_NEAR(1, valueAt(*d, ISO, strain) / valueAt(creep, CREEP, hours[o]), tolerance) << strain;
        EXPECT_GT(valueAt(*d, ISO, strain), valueAt(*d, ISO, d->getTemperature(k - 1))) << strain;
      }
    }
  EXPECT_EQ(26, curves);
  EXPECT_EQ(nullptr, a.find(IN100, ISO, 3, 0));
  EXPECT_EQ("1,000 h", a.orientationLabel(IN100, ISO, 2, 5));
  const BlockOfData& given = a.at(IN100, ISO, 1, 1);
  EXPECT_NEAR(448.175, valueAt(given, ISO, 0.001), 0.001);
  EXPECT_NEAR(479.970, valueAt(given, ISO, 0.0035), 0.001);
  EXPECT_NEAR(518.868, valueAt(given, ISO, 0.01), 0.001);
  EXPECT_EQ("tested at $$1700F$$, plastic strain, as-cast, fine grain (<= LL(0.0625 inch)LL) material",
            a.phaseLabel(IN100, ISO, 5));
}
