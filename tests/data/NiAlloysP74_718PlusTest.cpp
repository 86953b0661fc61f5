// 718 Plus (zDefineNiAlloysP74): the separator and the record with its set
// counts and version codes, the physical curves and their relations, the
// tensile and flow curves of sheet and plate, rupture with its measured
// points, creep strength and isochronous creep on the master curves, and
// the stress- and strain-life curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"
#include "model/RawData.h"

using namespace NiAlloysTest;

namespace {

constexpr long P718 = 2962;
constexpr int DLL = 0, K = 1, E = 3, SS = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, G = 11, YS = 13, EN = 14, NU = 19,
              RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(74, 74);
  return a;
}

double F(double f) { return TempConversion::convertFtoK(f); }
double C(double c) { return TempConversion::convertCtoK(c); }

}  // namespace

TEST(NiAlloysP74, AppendsASeparatorAnd718Plus) {
  expectRows(
      alloys(), 74,
      {separator("Ni"),
       {P718,
        "718 Plus",
        {{0, "N07818"}, {7, "5442"}},
        "",
        "Ni",
        "bal. Ni, (17-21) Cr, (8-10) Fe, (8-10) Co, (5.2-5.8) Nb, (2.5-3.1) Mo, (0.5-1) Ti, (1.2-1.7) Al, (0.8-1.4) "
        "W, (0.003-0.008) B, (0.01-0.05) C, 0.35 Mn max, 0.35 Si max, (0.004-0.02) P, 0.0025 S max, 0.3 Cu max, "
        "0.0005 Pb max (wt %)",
        72,
        0}});
  const Material& m = alloys().byId(P718);
  expectSetsPerProperty(m,
                        oneEach({DLL, MTE, RHO, CP, K, DIF, RUPTURE}, {{E, 2},
                                                                       {G, 2},
                                                                       {NU, 2},
                                                                       {BULK, 2},
                                                                       {UTS, 2},
                                                                       {YS, 2},
                                                                       {EL, 2},
                                                                       {SS, 4},
                                                                       {CREEP, 13},
                                                                       {ISO, 9},
                                                                       {SN, 2},
                                                                       {EN, 23}}),
                        72);
  expectOwnIdentifiers(m);
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == EN ? "950" : "948", str(d.getAddEditHistoryVersionStr())) << p;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
  });
}

// Expansion, density and diffusivity follow their stated relations; the
// elastic constants of billet follow from E and G.
TEST(NiAlloysP74, PhysicalCurvesFollowTheirRelations) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(P718, DLL, 0), &mte = a.at(P718, MTE, 0), &rho = a.at(P718, RHO, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-9);
  EXPECT_EQ(981, dll.getTemperature(1));
  EXPECT_EQ(884, mte.getTemperature(1));
  for (double T = 293; T <= 1183; T += 22.25) {
    const double e = valueAt(dll, DLL, T);
    if (T > 360) {
      EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / e, 0.02) << T;
    }
    EXPECT_NEAR(1, valueAt(rho, RHO, T) * std::pow(1 + e, 3) / 8.21, 2e-4) << T;
    const double k = valueAt(a.at(P718, K, 0), K, T), cp = valueAt(a.at(P718, CP, 0, 0), CP, T);
    EXPECT_NEAR(1, valueAt(a.at(P718, DIF, 0), DIF, T) * JOULES_PER_CALORIE * cp * valueAt(rho, RHO, T) / k, 5e-3) << T;
  }
  for (int o = 0; o < 2; ++o)
    for (double T = 293; T <= 1073; T += 40) {
      const double e = valueAt(a.at(P718, E, 0, o), E, T), g = valueAt(a.at(P718, G, 0, o), G, T);
      EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(P718, NU, 0, o), NU, T), 1e-3) << T;
      EXPECT_NEAR(1, valueAt(a.at(P718, BULK, 0, o), BULK, T) * 3 * (3 * g - e) / (e * g), 1e-3) << T;
      if (o == 1) {
        EXPECT_GT(e, valueAt(a.at(P718, E, 0, 0), E, T));
      }
    }
}

// Plate: the tensile curves pass through the values the flow curves state,
// and each flow curve runs from the stated yield strength to the true
// tensile strength with the slope equal to the stress at its end; sheet
// shows the dip near 700 K.
TEST(NiAlloysP74, TensileAndFlowCurves) {
  const Alloys& a = alloys();
  struct Lot {
    double kelvin, uts, ys, elongation;
  };
  const Lot lots[4] = {
      {C(23), 1500, 1100, 25}, {C(400), 1440, 1030, 23}, {C(650), 1410, 975, 19}, {F(1300), 1220, 965, 6}};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const Lot& l = lots[o];
    const double T = std::fmin(l.kelvin, 977);  // the plate curves end at 977 K
    EXPECT_NEAR(l.uts, valueAt(a.at(P718, UTS, 0, 1), UTS, T), 0.01 * l.uts);
    EXPECT_NEAR(l.ys, valueAt(a.at(P718, YS, 0, 1), YS, T), 0.01 * l.ys);
    EXPECT_NEAR(l.elongation, valueAt(a.at(P718, EL, 0, 1), EL, T), 0.02 * l.elongation);
    const BlockOfData& d = a.at(P718, SS, 0, o);
    const double eu = d.getTemperature(2), top = valueAt(d, SS, eu), h = 1e-4 * eu;
    EXPECT_DOUBLE_EQ(l.kelvin, d.getRefTemperatureK());
    EXPECT_NEAR(1, valueAt(d, SS, 0) / l.ys, 1e-3);
    EXPECT_NEAR(1, top / (l.uts * std::exp(eu)), 2e-3);
    EXPECT_NEAR(1, (top - valueAt(d, SS, eu - h)) / h / top, 0.06);
    expectExtras(d, 8.3e-05, 1e10, 1);
    EXPECT_EQ(str(a.at(P718, UTS, 0, 1).getComposition()), str(d.getComposition()));
  }
  const BlockOfData& sheet = a.at(P718, UTS, 0, 0);
  EXPECT_LT(valueAt(sheet, UTS, 700), valueAt(sheet, UTS, 811));
  EXPECT_LT(valueAt(sheet, UTS, 700), valueAt(sheet, UTS, 600));
  EXPECT_EQ("", str(sheet.getComposition()));
}

// Rupture of sheet: 922 K as given, its four points in the order given.
TEST(NiAlloysP74, RuptureWithItsPoints) {
  const Alloys& a = alloys();
  const BlockOfData& d = a.at(P718, RUPTURE, 0, 0);
  EXPECT_EQ(922, d.getRefTemperatureK());
  const Orientation* o = a.orientation(P718, RUPTURE, 0, 0);
  ASSERT_TRUE(o && o->hasRawData());
  const RawData raw = o->getRawData();
  ASSERT_EQ(4, raw.getNumDataPoints());
  EXPECT_EQ("60.100000 448.2", str(raw.getDataPoints()[3]));
  for (const FXString& line : raw.getDataPoints()) {
    char* end = nullptr;
    const double t = std::strtod(line.text(), &end), s = std::strtod(end, nullptr);
    EXPECT_NEAR(1, valueAt(d, RUPTURE, t) / s, 0.12) << line.text();
  }
}

// Creep strength at three total strains on their master curves, and the
// isochronous curves through the three master curves at their time.
TEST(NiAlloysP74, CreepAndIsochronousCreepOnTheMasterCurves) {
  const Alloys& a = alloys();
  struct Master {
    int phase;
    double strain;
    ElementTest::Lmp lmp;
    double first, last;
  };
  for (const Master& m :
       {Master{0, 0.2, {28.0, 922, 978, 7}, 28.49, 29.52}, Master{1, 0.5, {28.0, 949, 978, 5}, 28.78, 29.82},
        Master{2, 1, {25.0, 949, 978, 5}, 26.08, 27.04}}) {
    SCOPED_TRACE(m.phase);
    expectMasterCurve(&a.at(P718, CREEP, m.phase, 4), a.orientation(P718, CREEP, m.phase, 4), m.lmp, m.first, m.last);
    EXPECT_EQ(m.phase == 0, a.find(P718, CREEP, m.phase, 0) != nullptr);
    for (int o = m.phase == 0 ? 0 : 1; o < 5; ++o) {
      expectExtras(a.at(P718, CREEP, m.phase, o), m.strain, 1e10, 1);
      if (o < 4) {
        EXPECT_LE(3, expectOnMasterCurve(a, P718, CREEP, m.phase, o, 4, 2e-3)) << o;
      }
    }
  }
  const double fahrenheit[5] = {1200, 1225, 1250, 1275, 1300};
  const double hours[5] = {30, 100, 300, 1000, 3000};
  const char* labels[5] = {"30 h", "100 h", "300 h", "1,000 h", "3,000 h"};
  int curves = 0;
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* d = a.find(P718, ISO, q, o);
      if (!d) continue;
      SCOPED_TRACE(testing::Message() << q << " " << o);
      ++curves;
      expectExtras(*d, hours[o], 1e10, 1);
      EXPECT_EQ(labels[o], a.orientationLabel(P718, ISO, q, o));
      EXPECT_DOUBLE_EQ(F(fahrenheit[q]), d->getRefTemperatureK());
      EXPECT_EQ(0.002, d->getTemperature(1));
      // the quoted 3,000 h curve at 1200 F lies within 4% of the master curves, the others on them
      expectThroughMasterCurves(a, P718, *d, F(fahrenheit[q]), hours[o], {{0.002, 0, 4}, {0.005, 1, 4}, {0.01, 2, 4}},
                                q == 0 ? 0.04 : 1e-3);
    }
  EXPECT_EQ(9, curves);
  EXPECT_EQ(0.005, a.at(P718, ISO, 3, 1).getTemperature(2));
  EXPECT_EQ(0.005, a.at(P718, ISO, 4, 0).getTemperature(2));
}

// Stress-life: the quoted curves level off at their runout stress; strain-
// life at room temperature splits into its elastic and plastic parts, and to
// crack initiation the dwell and the higher temperature shorten the life.
TEST(NiAlloysP74, StressAndStrainLife) {
  const Alloys& a = alloys();
  EXPECT_NEAR(725.9632, valueAt(a.at(P718, SN, 0, 0), SN, 641698.7785), 1e-3);
  EXPECT_NEAR(895.65, valueAt(a.at(P718, SN, 0, 1), SN, 1409418.262), 1e-3);
  for (int o = 0; o < 2; ++o) expectFatigueSet(a, P718, SN, 0, o, 0.1, 1, o == 0 ? C(23) : F(1200));
  for (double N = 1; N <= 2000; N *= 2) {
    const double total = valueAt(a.at(P718, EN, 0, 0), EN, N);
    EXPECT_NEAR(1, (valueAt(a.at(P718, EN, 0, 1), EN, N) + valueAt(a.at(P718, EN, 0, 2), EN, N)) / total, 0.01) << N;
  }
  for (int o = 0; o < 3; ++o) EXPECT_EQ("", str(expectFatigueSet(a, P718, EN, 0, o, -1, 1, C(20)).getComposition()));
  for (int q = 0; q < 5; ++q) {
    const int first = q == 0 ? 3 : 0;  // kinds A to D: 1200 F, 1300 F, dwell at 1200 F, dwell at 1300 F
    for (int k = 0; k < 4; ++k) {
      const BlockOfData& d = expectFatigueSet(a, P718, EN, q, first + k, 0, 1, F(k % 2 == 0 ? 1200 : 1300));
      EXPECT_EQ(str(a.at(P718, EN, 4, 0).getComposition()), str(d.getComposition()));
    }
    const double N = 10000;
    const double plain = valueAt(a.at(P718, EN, q, first), EN, N);
    EXPECT_LT(valueAt(a.at(P718, EN, q, first + 1), EN, N), plain) << q;
    EXPECT_LT(valueAt(a.at(P718, EN, q, first + 2), EN, N), plain) << q;
  }
}
