// IN-738LC, IN-792 and IN-792 5A (zDefineNiAlloysP69): the records with
// their set counts and version codes, the curves IN-738LC takes over from
// IN-738 with its dL/L mended to zero at 293 K, its tensile, powder-bed and
// fatigue data, the IN-792 DS expansion both IN-792 records share, and
// rupture and creep strength on their master curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long IN738 = 1953, IN738LC = 10257, IN792 = 14925, IN792_5A = 10258;
constexpr int DLL = 0, K = 1, E = 3, TRUE_SS = 4, UTS = 5, MTE = 8, CP = 9, G = 11, YS = 13, EN = 14, CTE = 16, NU = 19,
              RUPTURE = 22, RHO = 24, DIF = 25, VISCOSITY = 26, BULK = 27, EL = 29, CREEP = 30;

// IN-738 and the three records after it.
const Alloys& alloys() {
  static const Alloys a(68, 69);
  return a;
}

// The curves the source gives beyond their master curve's spread, with how
// far they lie off it: IN-738LC's 1% creep at 900 C and IN-792 5A's rupture
// at 950 C.
double beyondSpread(long uid, int property, int orientation, double spread) {
  if (uid == IN738LC && property == CREEP && orientation == 3) return 0.14;
  if (uid == IN792_5A && property == RUPTURE && orientation == 8) return 0.21;
  return spread;
}

std::string versionOf(long uid, int property) {
  if (property == DLL || property == MTE || (property == RHO && uid != IN738LC)) return uid == IN738LC ? "948" : "950";
  return property == TRUE_SS ? "956" : "948";
}

}  // namespace

TEST(NiAlloysP69, AppendsIN738LCAndTwoIN792Grades) {
  const Alloys one(69, 69);
  expectRows(
      one, 69,
      {{IN738LC,
        "IN-738LC",
        {},
        "",
        "Ni",
        "bal. Ni, (0.09-0.13) C, (3-9) Co, (15.7-16.3) Cr, (1.5-2) Mo, (2.4-2.8) W, (0.6-1.1) Nb, (3.2-3.7) Al, "
        "(3.2-3.7) Ti, (0.007-0.012) B, (0.03-0.08) Zr, 0.05 Fe max, 0.02 Mn max, 0.3 Si max, 0.015 S max (wt %)",
        33,
        0},
       {IN792,
        "IN-792",
        {},
        "",
        "Ni",
        "bal. Ni, 0.12 C, 12.4 Cr, 9 Co, 3.9 Ta, 3.8 W, 4.5 Ti, 3.1 Al, 1.9 Mo, 0.02 B, 0.1 Zr (wt %)",
        3,
        0},
       {IN792_5A,
        "IN-792 5A",
        {},
        "",
        "Ni",
        "bal. Ni, 0.08 C, 12.5 Cr, 9 Co, 4.2 Ta, 4.2 W, 4 Ti, 3.3 Al, 1.9 Mo, 0.015 B, 0.03 Zr (wt %)",
        20,
        0}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(IN738LC),
                        oneEach({DLL, CTE, MTE, RHO, K, CP, DIF, VISCOSITY, E, G, NU, BULK, UTS, YS, EL},
                                {{TRUE_SS, 3}, {RUPTURE, 5}, {CREEP, 7}, {EN, 3}}),
                        33);
  expectSetsPerProperty(a.byId(IN792), oneEach({RHO, DLL, MTE}), 3);
  expectSetsPerProperty(a.byId(IN792_5A), oneEach({RHO, DLL, MTE}, {{RUPTURE, 11}, {CREEP, 6}}), 20);
  for (long uid : {IN738LC, IN792, IN792_5A}) {
    const Material& m = a.byId(uid);
    expectOwnIdentifiers(m);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(versionOf(uid, p), str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q << " " << r;
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
      // only IN-792 5A's rupture and creep sets carry the tested lot
      const bool lot = uid == IN792_5A && (p == RUPTURE || p == CREEP);
      EXPECT_EQ(lot ? 0u : std::string::npos, str(d.getComposition()).find("bal. Ni, 0.078 C, 12.28 Cr"))
          << uid << " " << p;
    });
  }
  for (int p : {RHO, DLL, MTE}) {
    expectSameCurve(a.at(IN792, p, 0), a.at(IN792_5A, p, 0));
    EXPECT_EQ(str(a.at(IN792, p, 0).note), str(a.at(IN792_5A, p, 0).note)) << p;
    EXPECT_EQ(0u, str(a.at(IN792, p, 0).note).find("data for IN-792 DS, ")) << p;
  }
  EXPECT_NEAR(8.2502, valueAt(a.at(IN792, RHO, 0), RHO, 293), 5e-5);
  EXPECT_NEAR(8.0540, valueAt(a.at(IN792, RHO, 0), RHO, 950), 5e-5);
}

// IN-738LC keeps IN-738's curves, its notes opened by "data for IN-738, ";
// its dL/L is IN-738's, zero at its reference temperature, where the given
// constant term would leave -1.02e-5.
TEST(NiAlloysP69, IN738LCTakesOverIN738sCurves) {
  const Alloys& a = alloys();
  for (int p : {DLL, CTE, RHO, K, CP, DIF, E, G, NU, BULK}) {
    SCOPED_TRACE(p);
    const int o = p == K || p == CP || p == DIF ? 0 : -1;
    const BlockOfData &lc = a.at(IN738LC, p, 0, o), &in738 = a.at(IN738, p, 0, o);
    expectSameCurve(lc, in738);
    EXPECT_EQ("data for IN-738, " + str(in738.note), str(lc.note));
  }
  EXPECT_NEAR(0, valueAt(a.at(IN738LC, DLL, 0), DLL, 293), 1e-10);
  EXPECT_NEAR(1.10243e-5, valueAt(a.at(IN738LC, MTE, 0), MTE, 293), 1e-10);
  const BlockOfData& melt = a.at(IN738LC, VISCOSITY, 1);
  EXPECT_EQ("", str(melt.note));
  EXPECT_NEAR(0.009194, valueAt(melt, VISCOSITY, 1648), 1e-6);
  expectSameCurve(melt, a.at(IN738, VISCOSITY, 1));
}

// HIPed and aged tensile data at the strain rate, the powder-bed curves at
// room temperature, fatigue of HIPed material.
TEST(NiAlloysP69, IN738LCTensileAndFatigue) {
  const Alloys& a = alloys();
  for (int p : {UTS, YS, EL}) {
    expectExtras(a.at(IN738LC, p, 0), 0.0001, 1e10, 1e10);
    EXPECT_EQ("HIPed & aged", a.phaseLabel(IN738LC, p, 0));
  }
  EXPECT_NEAR(925.68, valueAt(a.at(IN738LC, UTS, 0), UTS, 811), 0.005);
  EXPECT_NEAR(810.17, valueAt(a.at(IN738LC, YS, 0), YS, 700), 0.005);
  EXPECT_NEAR(716.46, valueAt(a.at(IN738LC, YS, 0), YS, 922), 0.005);
  for (double T = 293; T <= 1144; T += 10)
    EXPECT_LT(valueAt(a.at(IN738LC, YS, 0), YS, T), valueAt(a.at(IN738LC, UTS, 0), UTS, T)) << T;
  const double start[] = {1089.322, 1317.31717, 906.903017};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(IN738LC, TRUE_SS, 0, o);
    expectExtras(d, 0.001, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_NEAR(start[o], valueAt(d, TRUE_SS, 0), 1e-6) << o;
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Ni, 16.2 Cr, 8.5 Co")) << o;
  }
  EXPECT_NEAR(1151.39, valueAt(a.at(IN738LC, TRUE_SS, 0, 0), TRUE_SS, 0.00486), 0.005);
  EXPECT_NEAR(1587.98, valueAt(a.at(IN738LC, TRUE_SS, 0, 0), TRUE_SS, 0.157), 0.005);
  const int fahrenheit[] = {800, 1200, 1600};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(IN738LC, EN, 0, o);
    expectExtras(d, -1, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    expectNoteEndsWithLabelKind(a.orientationLabel(IN738LC, EN, 0, o), str(d.note));
  }
}

// Rupture and 1% creep strength of IN-738LC and of one IN-792 5A lot: each
// curve at its temperature and within its master curve's spread (IN-738LC's
// rupture, of a typical spread, within 5%), but the two the source gives
// beyond it.
TEST(NiAlloysP69, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Family {
    long uid;
    int property, master;
    ElementTest::Lmp lmp;
    double first, last, extra, tolerance;
    bool fahrenheit;
    int firstT, stepT;
  };
  const Family families[] = {
      {IN738LC, RUPTURE, 4, {20.0, 1005, 1256, 99999}, 23.11, 30.14, 1e10, 0.05, true, 1350, 0},
      {IN738LC, CREEP, 6, {23.0, 1023, 1274, 11}, 24.779, 32.892, 1, 0.11, false, 750, 50},
      {IN792_5A, RUPTURE, 10, {18.0, 1023, 1249, 17}, 21.446, 26.765, 1e10, 0.17, false, 750, 25},
      {IN792_5A, CREEP, 5, {26.0, 1023, 1224, 11}, 28.874, 36.391, 1, 0.11, false, 750, 50},
  };
  const int rupture738[] = {1350, 1500, 1700, 1800};
  for (const Family& f : families) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.property);
    const BlockOfData& m = a.at(f.uid, f.property, 0, f.master);
    expectMasterCurve(&m, a.orientation(f.uid, f.property, 0, f.master), f.lmp, f.first, f.last);
    expectExtras(m, f.extra, 1e10, 1);
    EXPECT_EQ(nullptr, a.find(f.uid, f.property, 0, f.master + 1));
    for (int o = 0; o < f.master; ++o) {
      const BlockOfData& d = a.at(f.uid, f.property, 0, o);
      expectExtras(d, f.extra, 1e10, 1);
      const double T = f.fahrenheit ? TempConversion::convertFtoK(rupture738[o])
                                    : TempConversion::convertCtoK(f.firstT + f.stepT * o);
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK()) << o;
      EXPECT_LE(
          3, expectOnMasterCurve(a, f.uid, f.property, 0, o, f.master, beyondSpread(f.uid, f.property, o, f.tolerance)))
          << o;
    }
  }
  EXPECT_NEAR(551.60, valueAt(a.at(IN738LC, RUPTURE, 0, 0), RUPTURE, 1000), 0.005);
  EXPECT_NEAR(541.52, valueAt(a.at(IN792_5A, RUPTURE, 0, 0), RUPTURE, 900), 0.005);
  EXPECT_NEAR(531.05, valueAt(a.at(IN738LC, CREEP, 0, 0), CREEP, 16), 0.005);
}
