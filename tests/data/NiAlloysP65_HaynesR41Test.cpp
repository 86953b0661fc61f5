// Haynes R-41 (zDefineNiAlloysP65): the record with its set counts and
// version codes, the stated relations of its physical data, tensile data by
// product form, rupture and creep strength on their master curves, the
// isochronous curves read from the creep curves, and the fatigue curves with
// their lots, R ratios and temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long R41 = 1939;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, TRUE_SS = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13,
              EN = 14, NU = 19, CYS = 21, RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(65, 65);
  return a;
}

// The version code of a set, by property and phase: the sheet aged at
// 1650 F keeps its rupture data under two codes, the report on creep data
// for design (and its tensile data) under "974", the compressive data "952".
std::string versionOf(int property, int phase, int orientation) {
  if (property == CYS) return "952";
  if (property == RUPTURE) return phase == 0 ? "948 974" : "974";
  if (property == CREEP) return phase < 2 ? "974" : orientation == 6 ? "950" : "948";
  if (property == ISO) return "974";
  if ((property == UTS || property == YS) && phase == 0 && orientation == 2) return "974";
  return "948";
}

}  // namespace

TEST(NiAlloysP65, AppendsHaynesR41) {
  expectRows(alloys(), 65,
             {{R41,
               "Haynes R-41 (Rene 41)",
               {{0, "N07041"}, {1, "2.4973"}, {5, "683"}, {7, "5545 / 5712 / 5800"}},
               "GE-J1610 Udimet R41",
               "Ni",
               "bal. Ni, (18-20) Cr, (10-12) Co, (9-10.5) Mo, (3-3.3) Ti, (1.4-1.6) Al, (0.003-0.01) B, 5 Fe max, "
               "(0.06-0.12) C, 0.1 Mn max, 0.2 Si max (wt %)",
               104,
               0,
               1503.15,
               1653.15}});
  const Alloys& a = alloys();
  const Material& m = a.byId(R41);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m,
      oneEach({DLL, MTE, RHO, K, CP, DIF, E, G, NU, BULK, RES, COND, EN},
              {{UTS, 5}, {YS, 5}, {EL, 4}, {CYS, 3}, {TRUE_SS, 4}, {RUPTURE, 14}, {CREEP, 16}, {ISO, 11}, {SN, 29}}),
      104);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(versionOf(p, q, r), str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 2e-3);
  });
  expectTwin(a.at(R41, RES, 0), a.at(R41, COND, 0),
             "solution treated, Rockwell hardness C40, 22 micron average grain size, 1% error, interpolated between "
             "$$0C$$ and $$20C$$, Haynes International Inc.");
  EXPECT_NEAR(1.26798e-6, valueAt(a.at(R41, RES, 0), RES, 293.16), 1e-11);
  EXPECT_NEAR(7.88656e5, valueAt(a.at(R41, COND, 0), COND, 293.16), 1);
}

// dL/L zero at 293 K, the mean coefficient and the density from it, the
// diffusivity from conductivity, specific heat and density, and Poisson's
// ratio and the bulk modulus from E and G.
TEST(NiAlloysP65, PhysicalDataKeepTheirRelations) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(R41, DLL, 0), &mte = a.at(R41, MTE, 0), &rho = a.at(R41, RHO, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-13);
  EXPECT_NEAR(-2.1609e-3, valueAt(dll, DLL, 33), 1e-7);
  EXPECT_NEAR(8.8421e-4, valueAt(dll, DLL, 366), 1e-8);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_NEAR(8.25, valueAt(rho, RHO, 293), 1e-3);
  for (double T = 20; T <= 1366; T += 23) {
    const double e = valueAt(dll, DLL, T);
    EXPECT_NEAR(1, valueAt(rho, RHO, T) * std::pow(1 + e, 3) / 8.25, 3e-4) << T;
    // the quoted dL/L changes slope at 366 K: the mean coefficient across it
    // keeps within 3%
    if (std::fabs(T - 293) >= 50) {
      EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / e, 0.03) << T;
    }
  }
  for (double T = 293; T <= 1173; T += 40) {
    const double k = valueAt(a.at(R41, K, 0), K, T), cp = valueAt(a.at(R41, CP, 0), CP, T);
    EXPECT_NEAR(1, valueAt(a.at(R41, DIF, 0), DIF, T) * JOULES_PER_CALORIE * cp * valueAt(rho, RHO, T) / k, 0.005) << T;
  }
  for (double T = 77; T <= 1005; T += 40) {
    const double e = valueAt(a.at(R41, E, 0), E, T), g = valueAt(a.at(R41, G, 0), G, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(R41, NU, 0), NU, T), 1e-4) << T;
    EXPECT_NEAR(1, valueAt(a.at(R41, BULK, 0), BULK, T) * 3 * (3 * g - e) / (e * g), 1e-3) << T;
  }
}

// Sheet in four conditions and bar: the elongation has no slot for the sheet
// aged after 1975 F and labels the bar as aged; the tensile data of the
// report on creep data carry their lot, the bar and the compressive data
// their strain rates; yield below tensile strength throughout.
TEST(NiAlloysP65, TensileDataByProductForm) {
  const Alloys& a = alloys();
  EXPECT_EQ(nullptr, a.find(R41, EL, 0, 2));
  EXPECT_EQ("solution treated at $$1975F$$ & aged", a.orientationLabel(R41, EL, 1, 0));
  EXPECT_EQ("solution treated at $$1975F$$", a.orientationLabel(R41, UTS, 1, 0));
  EXPECT_EQ(str(a.at(R41, UTS, 0, 2).getComposition()), str(a.at(R41, YS, 0, 2).getComposition()));
  EXPECT_EQ(0u, str(a.at(R41, UTS, 0, 2).getComposition()).find("bal. Ni, 19.04 Cr, 10.85 Co"));
  for (int p : {UTS, YS, EL}) expectExtras(a.at(R41, p, 1, 0), 0.000333, 1e10, 1);
  for (int o : {0, 1}) expectExtras(a.at(R41, CYS, 0, o), 8.333e-05, 1e10, 1);
  expectExtras(a.at(R41, CYS, 1, 0), 8.333e-05, 1e10, 1);
  for (int o = 0; o < 4; ++o) {
    const BlockOfData &uts = a.at(R41, UTS, 0, o), &ys = a.at(R41, YS, 0, o);
    for (double T = uts.getTemperature(0); T <= uts.getTemperature(uts.getNumOfEqu()); T += 10)
      EXPECT_LT(valueAt(ys, YS, T), valueAt(uts, UTS, T)) << o << " " << T;
  }
  // the first elongation segment of the bar maker's sheet is a constant
  EXPECT_EQ(valueAt(a.at(R41, EL, 0, 1), EL, 300), valueAt(a.at(R41, EL, 0, 1), EL, 900));
  EXPECT_NEAR(1420.0, valueAt(a.at(R41, UTS, 0, 1), UTS, 293), 0.1);
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a.at(R41, TRUE_SS, 0, o);
    expectExtras(d, 0.00033, 1e10, 1);
    EXPECT_EQ(0, d.getTemperature(0));
    if (o > 0) {
      EXPECT_GT(valueAt(d, TRUE_SS, 0.1), valueAt(a.at(R41, TRUE_SS, 0, o - 1), TRUE_SS, 0.1)) << o;
    }
  }
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), a.at(R41, TRUE_SS, 0, 0).getRefTemperatureK());
  EXPECT_EQ(20, a.at(R41, TRUE_SS, 0, 3).getRefTemperatureK());
}

// Two rupture families and three creep-strength families: each test curve at
// its temperature (converted at load), within the spread of its family's
// master curve where the family has one, weaker at every hotter temperature.
TEST(NiAlloysP65, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Family {
    int property, phase, master;
    std::vector<int> fahrenheit;  // by orientation; 0 for an empty slot
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  const Family families[] = {
      {RUPTURE, 0, 7, {1200, 1300, 1400, 1500, 1600, 1700, 1800}, {24.9, 921, 1256, 17}, 24.802, 33.751, 1e10},
      {RUPTURE, 1, 5, {1200, 1300, 1400, 1600, 1800}, {23.2, 921, 1256, 11}, 21.943, 31.713, 1e10},
      {CREEP, 0, -1, {1400, 1550, 1700, 1850, 2000}, {}, 0, 0, 0.5},
      {CREEP, 1, -1, {0, 1550, 1700, 1850, 2000}, {}, 0, 0, 1},
      {CREEP, 2, 6, {1200, 1300, 1400, 1500, 1600, 1700}, {23.7, 921, 1200, 9}, 23.695, 32.04, 1},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(testing::Message() << "property " << f.property << ", phase " << f.phase);
    const int slots = (int)f.fahrenheit.size() + (f.master >= 0 ? 1 : 0);
    EXPECT_EQ(nullptr, a.find(R41, f.property, f.phase, slots));
    if (f.master >= 0) {
      const BlockOfData& m = a.at(R41, f.property, f.phase, f.master);
      expectMasterCurve(&m, a.orientation(R41, f.property, f.phase, f.master), f.lmp, f.first, f.last);
      expectExtras(m, f.extra, 1e10, 1);
    }
    const BlockOfData* hotter = nullptr;
    for (int o = (int)f.fahrenheit.size() - 1; o >= 0; --o) {
      if (f.fahrenheit[o] == 0) {
        EXPECT_EQ(nullptr, a.find(R41, f.property, f.phase, o));
        continue;
      }
      const BlockOfData& d = a.at(R41, f.property, f.phase, o);
      expectExtras(d, f.extra, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f.fahrenheit[o]), d.getRefTemperatureK()) << o;
      EXPECT_EQ("tested at $$" + std::to_string(f.fahrenheit[o]) + "F$$",
                a.orientationLabel(R41, f.property, f.phase, o));
      if (f.master >= 0) {
        EXPECT_LE(3, expectOnMasterCurve(a, R41, f.property, f.phase, o, f.master, f.lmp.spread / 100.0));
      }
      if (hotter) {
        EXPECT_GT(valueAt(d, f.property, 100), valueAt(*hotter, f.property, 100)) << o;
      }
      hotter = &d;
    }
  }
  EXPECT_NEAR(269.0, valueAt(a.at(R41, RUPTURE, 0, 3), RUPTURE, 100), 0.05);
  EXPECT_NEAR(165.0, valueAt(a.at(R41, RUPTURE, 0, 3), RUPTURE, 1000), 0.05);
  // the 1% creep strength above the 0.5% one, below the rupture strength of
  // the same sheet
  for (int o = 1; o < 5; ++o) {
    const BlockOfData &half = a.at(R41, CREEP, 0, o), &one = a.at(R41, CREEP, 1, o);
    const double t = one.getTemperature(0);
    EXPECT_GT(valueAt(one, CREEP, t), valueAt(half, CREEP, t)) << o;
    const double T = one.getRefTemperatureK();
    const BlockOfData& master = a.at(R41, RUPTURE, 1, 5);
    EXPECT_LT(valueAt(one, CREEP, t), valueAt(master, RUPTURE, LarsonMillerCheck::parameter(T, 23.2, t))) << o;
  }
}

// The isochronous curves of the aged sheet: a slot per hold time of the one
// list 75 h to 300 h, empty where the test temperature has no curve; each
// from zero stress through the 0.5% and 1% creep strength at its hold time.
TEST(NiAlloysP65, IsochronousCurvesFollowTheCreepCurves) {
  const Alloys& a = alloys();
  const double hours[] = {75, 100, 150, 200, 250, 300};
  const std::vector<std::vector<int>> slots = {{2, 3, 4, 5}, {1, 2}, {0, 1, 2, 3}, {0}};
  const int fahrenheit[] = {1550, 1700, 1850, 2000};
  int curves = 0;
  for (int q = 0; q < 4; ++q) {
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(R41, ISO, q, o);
      const bool wanted = std::find(slots[q].begin(), slots[q].end(), o) != slots[q].end();
      EXPECT_EQ(wanted, d != nullptr);
      if (!d) continue;
      ++curves;
      expectExtras(*d, hours[o], 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[q]), d->getRefTemperatureK());
      const std::string time = std::to_string((int)hours[o]);
      EXPECT_EQ(time + " h", a.orientationLabel(R41, ISO, q, o));
      const std::string note = str(d->note);
      EXPECT_EQ("data for " + time + " h, plastic strain, elastic strain is not included",
                note.substr(std::min(note.size(), note.find("data for "))));
      EXPECT_EQ(str(a.at(R41, UTS, 0, 2).getComposition()), str(d->getComposition()));
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      EXPECT_NEAR(1, valueAt(*d, ISO, 0.005) / valueAt(a.at(R41, CREEP, 0, q + 1), CREEP, hours[o]), 1e-4);
      EXPECT_NEAR(1, valueAt(*d, ISO, 0.01) / valueAt(a.at(R41, CREEP, 1, q + 1), CREEP, hours[o]), 1e-4);
    }
  }
  EXPECT_EQ(11, curves);
  EXPECT_NEAR(128.78, valueAt(a.at(R41, ISO, 0, 2), ISO, 0.005), 0.01);
  EXPECT_NEAR(149.23, valueAt(a.at(R41, ISO, 0, 2), ISO, 0.01), 0.01);
  EXPECT_EQ("tested at $$2000F$$, plastic strain", a.phaseLabel(R41, ISO, 3));
}

// Strain-life fatigue at 1500 F and the stress-life curves of two sheet
// gauges and of bar: each with the R ratio and temperature its label names,
// its lot, and a note ending with the stress kind of its label.
TEST(NiAlloysP65, FatigueCurvesCarryTheirTestConditions) {
  const Alloys& a = alloys();
  const BlockOfData& en = a.at(R41, EN, 0, 0);
  expectExtras(en, -1, 1e10, 1);
  EXPECT_NEAR(0.010614, valueAt(en, EN, 1000), 1e-6);
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1500), en.getRefTemperatureK());
  expectNoteEndsWithLabelKind(a.orientationLabel(R41, EN, 0, 0), str(en.note));
  const int curves[] = {16, 7, 6};
  const char* lots[] = {"bal. Ni, 18.68 Cr", "bal. Ni, 18.68 Cr", "bal. Ni, 18.96 Cr"};
  int all = 0;
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(nullptr, a.find(R41, SN, q, curves[q]));
    for (int o = 0; o < curves[q]; ++o, ++all) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(R41, SN, q, o);
      const std::string label = a.orientationLabel(R41, SN, q, o);
      ASSERT_EQ(0u, label.find("tested at $$"));
      const std::string t = label.substr(12, label.find("$$, R = ") - 12);
      const double T = t == "20C" ? TempConversion::convertCtoK(20) : TempConversion::convertFtoK(std::stod(t));
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
      expectExtras(d, std::stod(label.substr(label.find("R = ") + 4)), 1e10, 1);
      expectNoteEndsWithLabelKind(label, str(d.note));
      EXPECT_EQ(0u, str(d.getComposition()).find(lots[q]));
      EXPECT_EQ(7, d.getEquationType());
    }
  }
  EXPECT_EQ(29, all);
  const BlockOfData& runout = a.at(R41, SN, 0, 2);
  EXPECT_NEAR(660.58237, valueAt(runout, SN, 1.117e6 * 1.001), 1e-5);
  EXPECT_NEAR(660.58237, valueAt(runout, SN, 1e7), 1e-5);
  EXPECT_NE(std::string::npos, str(runout.note).find("at $$1400F$$: UTS = SS(164.00 ksi)SS"));
}
