// Unitemp AF2-1 DA (zDefineNiAlloysP81): the record with its designation,
// set counts and identifiers; expansion and density by their relations;
// sheet tensile data along and across with their strain rates; stress-life
// fatigue of smooth and notched sheet and strain-life fatigue of its tested
// lot; rupture of bar and sheet on their master curves; creep strength and
// the isochronous curves through it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long AF21 = 1963;
constexpr int DLL = 0, K = 1, UTS = 5, SN = 6, MTE = 8, YS = 13, EN = 14, CTE = 16, CYS = 21, RUPTURE = 22, RHO = 24,
              EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(81, 81);
  return a;
}

double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }

}  // namespace

TEST(NiAlloysP81, AppendsOneAlloy) {
  expectRows(alloys(), 81,
             {{AF21,
               "Unitemp AF2-1 DA",
               {{0, "N07012"}},
               "",
               "Ni",
               "59 Ni, 12 Cr, 10 Co, 3 Mo, 6 W, 1.5 Ta, 3 Ti, 4.6 Al, 1 Fe, 0.35 C, 0.014 B, 0.1 Zr (wt %)",
               51,
               0}});
  const Alloys& a = alloys();
  const Material& m = a.byId(AF21);
  expectSetsPerProperty(
      m,
      oneEach({DLL, CTE, RHO, MTE, K},
              {{UTS, 2}, {YS, 2}, {CYS, 2}, {EL, 2}, {SN, 6}, {EN, 1}, {RUPTURE, 14}, {CREEP, 6}, {ISO, 11}}),
      51);
  expectOwnIdentifiers(m);
  expectDefaultVersionsAndContinuity(m);
  EXPECT_EQ(nullptr, a.find(AF21, CREEP, 1, 0));
  EXPECT_EQ(nullptr, a.find(AF21, ISO, 0, 0));
  EXPECT_EQ("1963|22|1|6", str(a.at(AF21, RUPTURE, 1, 6).getDatasetUniqueIdentifierStr()));
}

// The quoted dL/L with its quoted slope, 2.5e-6 at 293 K where it should be
// zero (the source's own); the mean coefficient and the density 8.26 g/cm3
// follow it from there; everything to 1255.41 K, above the 1800 F of the
// creep tests.
TEST(NiAlloysP81, ExpansionAndDensity) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(AF21, DLL, 0), &cte = a.at(AF21, CTE, 0), &mte = a.at(AF21, MTE, 0);
  const double e0 = valueAt(dll, DLL, 293);
  EXPECT_NEAR(0, e0, 5e-6);
  for (double T = 343; T <= 1255; T += 50) {
    const double slope = (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5));
    EXPECT_NEAR(1, valueAt(cte, CTE, T) / slope, 1e-4) << T;
    EXPECT_NEAR(1, valueAt(mte, MTE, T) * (1 + e0) * (T - 293) / (valueAt(dll, DLL, T) - e0), 5e-3) << T;
  }
  expectDensityFollowsDlL(a, AF21, 8.26, 1e-3);
  for (int p : {DLL, CTE, RHO, MTE, K}) {
    EXPECT_EQ(1255.41, a.at(AF21, p, 0).getTemperature(1)) << p;
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, a.at(AF21, p, 0).getRefTemperatureK()) << p;
  }
  EXPECT_GT(1255.41, F(1800) + 0.03);
}

// Sheet along and across: the same breakpoints and note but the direction,
// across weaker; tensile strength and elongation at 0.000833/s, yield in
// tension and compression at 4.17e-05/s, compression above tension.
TEST(NiAlloysP81, TensileDataOfSheet) {
  const Alloys& a = alloys();
  for (int p : {UTS, YS, CYS, EL}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("solution treated & aged sheet", a.phaseLabel(AF21, p, 0));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = a.at(AF21, p, 0, o);
      expectExtras(d, p == UTS || p == EL ? 0.000833 : 4.17e-05, 1e10, 1);
      EXPECT_EQ(1033, d.getTemperature(1));
      EXPECT_EQ(o == 0 ? "0.5 h hold, longitudinal" : "0.5 h hold, transverse", a.orientationLabel(AF21, p, 0, o));
    }
    const std::string along = str(a.at(AF21, p, 0, 0).note), across = str(a.at(AF21, p, 0, 1).note);
    EXPECT_EQ(along.substr(0, along.rfind(", ")), across.substr(0, across.rfind(", ")));
    for (double T : {293.0, 900.0, 1200.0})
      EXPECT_LT(valueAt(a.at(AF21, p, 0, 1), p, T), valueAt(a.at(AF21, p, 0, 0), p, T)) << T;
  }
  for (int o = 0; o < 2; ++o)
    for (double T : {293.0, 1033.0, 1255.0})
      EXPECT_GT(valueAt(a.at(AF21, CYS, 0, o), CYS, T), valueAt(a.at(AF21, YS, 0, o), YS, T));
  EXPECT_NEAR(-2.04125898E-07 * std::pow(293, 3) + 1.68313490E-04 * 293 * 293 - 5.00879199E-01 * 293 + 1.45928232E+03,
              valueAt(a.at(AF21, UTS, 0, 0), UTS, 293), 1e-6);
}

// Stress-life at R = 0.1: the notched sheet at Kt 3 below the smooth, both
// weaker at 1400 F; strain-life of the tested lot at R = 0.
TEST(NiAlloysP81, Fatigue) {
  const Alloys& a = alloys();
  const double KELVIN[3] = {TempConversion::convertCtoK(20), F(1000), F(1400)};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = expectFatigueSet(a, AF21, SN, q, o, 0.1, q == 0 ? 1.0 : 3.0, KELVIN[o]);
      EXPECT_EQ(1000, d.getTemperature(0));
      EXPECT_EQ(1e7, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(str(a.at(AF21, SN, 0, 0).note), str(d.note));
      for (double N : {1e3, 1e5, 1e7}) {
        if (q == 1) {
          EXPECT_LT(valueAt(d, SN, N), valueAt(a.at(AF21, SN, 0, o), SN, N)) << N;
        }
        if (o == 2) {
          EXPECT_LT(valueAt(d, SN, N), valueAt(a.at(AF21, SN, q, 0), SN, N)) << N;
        }
      }
    }
  EXPECT_EQ(191000, a.at(AF21, SN, 0, 0).getTemperature(1));
  EXPECT_EQ(20600, a.at(AF21, SN, 1, 1).getTemperature(1));
  const BlockOfData& en = a.at(AF21, EN, 0, 0);
  expectExtras(en, 0, 1e10, 1);
  EXPECT_DOUBLE_EQ(F(1400), en.getRefTemperatureK());
  EXPECT_NE("", str(en.getComposition()));
  EXPECT_NE(str(a.byId(AF21).getComposition()), str(en.getComposition()));
  expectNoteEndsWithLabelKind(a.orientationLabel(AF21, EN, 0, 0), str(en.note));
  EXPECT_NE(std::string::npos, str(en.note).find(str(UserLabels::UTS_et_al_ksi_at_T(1400, 138.0, 129.0))));
}

// Rupture of bar and sheet from 1200 F to 1700 F on the master curves, the
// sheet weaker; creep strength at 0.5% on its quoted master curve and at
// 0.2% below it, and the isochronous curves through both.
TEST(NiAlloysP81, RuptureCreepAndIsochronousCreep) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(AF21, RUPTURE, 0, 6), a.orientation(AF21, RUPTURE, 0, 6), {20.0, 922, 1200, 5}, 20.28, 27.61);
  expectMasterCurve(&a.at(AF21, RUPTURE, 1, 6), a.orientation(AF21, RUPTURE, 1, 6), {18.0, 922, 1200, 5}, 18.43, 25.21);
  expectMasterCurve(&a.at(AF21, CREEP, 1, 3), a.orientation(AF21, CREEP, 1, 3), {18.5, 1033, 1256, 10}, 20.07, 27.72);
  expectExtras(a.at(AF21, CREEP, 1, 3), 0.5, 1e10, 1);
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ("for " + str(a.at(AF21, RUPTURE, q, 0).note), str(a.at(AF21, RUPTURE, q, 6).note));
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(AF21, RUPTURE, q, o);
      EXPECT_DOUBLE_EQ(F(1200 + 100 * o), d.getRefTemperatureK());
      EXPECT_LE(3, expectOnMasterCurve(a, AF21, RUPTURE, q, o, 6, 1e-6));
      if (q == 1) {
        EXPECT_LT(valueAt(d, RUPTURE, 300), valueAt(a.at(AF21, RUPTURE, 0, o), RUPTURE, 300));
      }
    }
  }
  const double CREEP_F[3] = {1000, 1400, 1800};
  for (int q = 0; q < 2; ++q)
    for (int o = q; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(AF21, CREEP, q, o);
      expectExtras(d, q == 0 ? 0.2 : 0.5, 1e10, 1);
      EXPECT_DOUBLE_EQ(F(CREEP_F[o]), d.getRefTemperatureK());
      if (q == 1) {
        EXPECT_LE(3, expectOnMasterCurve(a, AF21, CREEP, 1, o, 3, 1e-6));
        for (double t : {4.0, 100.0, 1000.0})
          EXPECT_LT(valueAt(a.at(AF21, CREEP, 0, o), CREEP, t), valueAt(d, CREEP, t)) << t;
      }
    }
  const char* TIMES[6] = {"1", "10", "30", "100", "300", "1000"};
  int curves = 0;
  std::string sheet;
  for (int q = 0; q < 2; ++q)
    for (int o = 1 - q; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(AF21, ISO, q, o);
      ++curves;
      const double hours = std::stod(TIMES[o]);
      const std::string shown = o == 5 ? "1,000" : TIMES[o];
      expectExtras(d, hours, 1e10, 1);
      EXPECT_DOUBLE_EQ(F(q == 0 ? 1400 : 1800), d.getRefTemperatureK());
      EXPECT_EQ(shown + " h", a.orientationLabel(AF21, ISO, q, o));
      const std::string note = str(d.note),
                        tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(0.002, shown.c_str()));
      ASSERT_LT(tail.size(), note.size());
      EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
      if (sheet.empty()) sheet = note.substr(0, note.size() - tail.size());
      EXPECT_EQ(sheet, note.substr(0, note.size() - tail.size()));
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      for (int s = 0; s < 2; ++s)
        EXPECT_NEAR(1, valueAt(d, ISO, s == 0 ? 0.002 : 0.005) / valueAt(a.at(AF21, CREEP, s, q + 1), CREEP, hours),
                    1e-6)
            << s;
      if (o > 1 - q) {
        EXPECT_LT(valueAt(d, ISO, 0.003), valueAt(a.at(AF21, ISO, q, o - 1), ISO, 0.003));
      }
    }
  EXPECT_EQ(11, curves);
}
