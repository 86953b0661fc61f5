// Udimet 500 (zDefineNiAlloysP71): the record with its set counts and
// version codes, the physical, electrical and tensile data of aged bar,
// fatigue at five cycling rates, rupture and creep strength on their master
// curves, minimum creep rate with its points, and the isochronous grid of
// thirteen temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"
#include "model/RawData.h"

using namespace NiAlloysTest;

namespace {

constexpr long U500 = 1941;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, SN = 6, MTE = 8, COND = 10, YS = 13, EN = 14, CTE = 16,
              RUPTURE = 22, RHO = 24, EL = 29, CREEP = 30, ISO = 39, RATE = 51;

const Alloys& alloys() {
  static const Alloys a(71, 71);
  return a;
}

const char* const TIMES[13] = {"0.1",   "1",      "10",     "30",      "100",     "300",      "1,000",
                               "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};
const double HOURS[13] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
const int FIRST[13] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
          LAST[13] = {12, 12, 12, 12, 12, 12, 12, 11, 10, 8, 7, 5, 4};

// The grid's test temperature in kelvin: 1650 F passes 1172 K as a number.
double kelvin(int phase) { return phase == 9 ? 1172 : TempConversion::convertFtoK(1200 + 50 * phase); }

}  // namespace

TEST(NiAlloysP71, AppendsUdimet500) {
  expectRows(alloys(), 71,
             {{U500,
               "Udimet 500",
               {{0, "N07500"}, {4, "B637"}},
               "",
               "Ni",
               "54 Ni, 18 Cr, 18.5 Co, 4 Mo, 2.9 Al, 2.9 Ti, 0.08 C, 0.006 B, 0.05 Zr (wt %)",
               190,
               0,
               1533.15,
               1618.15}});
  const Alloys& a = alloys();
  const Material& m = a.byId(U500);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m,
                        oneEach({DLL, CTE, RHO, MTE, K, E, RES, COND, UTS, YS, EL},
                                {{EN, 5}, {SN, 5}, {RUPTURE, 6}, {CREEP, 18}, {RATE, 5}, {ISO, 140}}),
                        190);
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    const char* version = p == EN || p == SN ? "978" : p == RATE ? "994" : "948";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
  });
  expectTwin(a.at(U500, RES, 0), a.at(U500, COND, 0), "Special Metals Corporation");
  EXPECT_NEAR(1.20424e-6, valueAt(a.at(U500, RES, 0), RES, 293), 1e-11);
  EXPECT_NEAR(8.3040e5, valueAt(a.at(U500, COND, 0), COND, 293), 10);
  EXPECT_NEAR(1.39983e-6, valueAt(a.at(U500, RES, 0), RES, 1144), 1e-11);
}

// Expansion, density, conductivity and modulus of aged bar (the mean
// coefficient mended to follow dL/L), its tensile data, yield below the
// tensile strength.
TEST(NiAlloysP71, PhysicalAndTensileData) {
  const Alloys& a = alloys();
  const BlockOfData& dll = a.at(U500, DLL, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NEAR(0.0137322, valueAt(dll, DLL, 1144), 1e-7);
  for (double T = 343; T <= 1144; T += 50)
    EXPECT_NEAR(1, valueAt(a.at(U500, MTE, 0), MTE, T) * (T - 293) / valueAt(dll, DLL, T), 1e-6) << T;
  // the mean coefficient at 293 K is the slope of dL/L there, the quoted
  // expansion coefficient, not the 1.15167e-5 1/K the source states
  EXPECT_NEAR(valueAt(a.at(U500, CTE, 0), CTE, 293), valueAt(a.at(U500, MTE, 0), MTE, 293), 1e-10);
  EXPECT_NEAR(1.32274e-5, valueAt(a.at(U500, MTE, 0), MTE, 293), 1e-10);
  EXPECT_NEAR(8.02078, valueAt(a.at(U500, RHO, 0), RHO, 293), 5e-6);
  EXPECT_NEAR(0.110558, valueAt(a.at(U500, K, 0), K, 293), 1e-6);
  EXPECT_NEAR(0.172624, valueAt(a.at(U500, K, 0), K, 750), 1e-6);
  EXPECT_NEAR(221.99, valueAt(a.at(U500, E, 0), E, 293), 0.005);
  EXPECT_NEAR(1310.24, valueAt(a.at(U500, UTS, 0), UTS, 293), 0.005);
  EXPECT_NEAR(1215.05, valueAt(a.at(U500, UTS, 0), UTS, 922), 0.005);
  for (double T = 293; T <= 1255; T += 10)
    EXPECT_LT(valueAt(a.at(U500, YS, 0), YS, T), valueAt(a.at(U500, UTS, 0), UTS, T)) << T;
  for (int p : {UTS, YS, EL}) EXPECT_EQ("solution annealed & aged", a.phaseLabel(U500, p, 0));
  for (int p : {DLL, CTE, RHO, MTE, K, E}) EXPECT_EQ("solid", a.phaseLabel(U500, p, 0));
}

// Fatigue of cast bars at 1500 F: the faster the cycling, the longer the
// life at a strain range or stress amplitude.
TEST(NiAlloysP71, FatigueAtFiveCyclingRates) {
  const Alloys& a = alloys();
  for (int p : {EN, SN})
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = a.at(U500, p, 0, o);
      expectExtras(d, -1, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1500), d.getRefTemperatureK());
      expectNoteEndsWithLabelKind(a.orientationLabel(U500, p, 0, o), str(d.note));
      if (o > 0) {
        for (double N : {1e3, 1e5}) EXPECT_GT(valueAt(d, p, N), valueAt(a.at(U500, p, 0, o - 1), p, N)) << N;
      }
    }
  EXPECT_EQ(nullptr, a.find(U500, EN, 0, 5));
  EXPECT_NEAR(0.0059100, valueAt(a.at(U500, EN, 0, 0), EN, 100), 5e-8);
}

// Rupture and creep strength of aged material on their master curves, the
// creep strength rising with the strain; minimum creep rate with its points.
TEST(NiAlloysP71, RuptureCreepAndCreepRate) {
  const Alloys& a = alloys();
  struct Family {
    int property, phase;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  for (const Family& f : {Family{RUPTURE, 0, {24, 922, 1256, 10}, 22.62, 34.34, 1e10},
                          Family{CREEP, 0, {26, 921, 1255, 12}, 23.917, 35.577, 0.1},
                          Family{CREEP, 1, {25, 921, 1255, 12}, 22.521, 35.239, 0.5},
                          Family{CREEP, 2, {24.5, 921, 1255, 13}, 22.266, 34.367, 1}}) {
    SCOPED_TRACE(testing::Message() << f.property << " " << f.phase);
    const BlockOfData& m = a.at(U500, f.property, f.phase, 5);
    expectMasterCurve(&m, a.orientation(U500, f.property, f.phase, 5), f.lmp, f.first, f.last);
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = a.at(U500, f.property, f.phase, o);
      expectExtras(d, f.extra, 1e10, 1);
      const double T = f.property == RUPTURE && o == 3 ? 1172 : TempConversion::convertFtoK(1200 + 150 * o);
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK()) << o;
      EXPECT_LE(3, expectOnMasterCurve(a, U500, f.property, f.phase, o, 5, f.lmp.spread / 100.0)) << o;
      if (f.property == CREEP && f.phase > 0) {
        const double t = std::max(d.getTemperature(0), a.at(U500, CREEP, f.phase - 1, o).getTemperature(0));
        EXPECT_GT(valueAt(d, CREEP, t), valueAt(a.at(U500, CREEP, f.phase - 1, o), CREEP, t)) << o;
      }
    }
  }
  EXPECT_NEAR(1123.59, valueAt(a.at(U500, RUPTURE, 0, 0), RUPTURE, 1), 0.005);
  EXPECT_NEAR(651.94, valueAt(a.at(U500, RUPTURE, 0, 0), RUPTURE, 2320), 0.005);
  EXPECT_NEAR(1031.63, valueAt(a.at(U500, RUPTURE, 0, 5), RUPTURE, 22.62), 0.005);
  EXPECT_NEAR(32.13, valueAt(a.at(U500, RUPTURE, 0, 5), RUPTURE, 34.34), 0.005);
  const int points[] = {13, 9, 14, 11, 17};
  const char* firstPoint[] = {"3.267069E-10 547.931446", "1.460713E-09 363.264799", "5.657708E-10 159.667860",
                              "1.138056E-09 82.282930", "7.445292E-10 41.293865"};
  const char* lastPoint[] = {"5.184419E-06 931.220773", "1.739584E-05 763.273742", "1.138056E-05 533.592742",
                             "3.434303E-06 267.784700", "4.491275E-07 127.446766"};
  // Tests that share a creep rate keep both points (1500 F: two at the
  // lowest rate), as neighbours with stresses of their own.
  const int sharedRates[] = {0, 0, 1, 0, 0};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const Orientation* slot = a.orientation(U500, RATE, 0, o);
    ASSERT_NE(nullptr, slot);
    ASSERT_TRUE(slot->hasRawData());
    const std::vector<FXString> raw = slot->getRawData().getDataPoints();
    ASSERT_EQ(points[o], (int)raw.size());
    EXPECT_EQ(firstPoint[o], str(raw.front()));
    EXPECT_EQ(lastPoint[o], str(raw.back()));
    for (size_t k = 1; k < raw.size(); ++k) EXPECT_LE(std::stod(str(raw[k - 1])), std::stod(str(raw[k]))) << k;
    FXArray<double> x, y;
    RawData::getData(raw, &x, &y);
    int shared = 0;
    for (int k = 1; k < x.no(); ++k) {
      if (x[k - 1] != x[k]) continue;
      ++shared;
      EXPECT_NE(y[k - 1], y[k]) << k;
    }
    EXPECT_EQ(sharedRates[o], shared);
    const BlockOfData& d = a.at(U500, RATE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 150 * o), d.getRefTemperatureK());
    EXPECT_LT(d.getTemperature(0), std::stod(firstPoint[o]));
    EXPECT_GT(d.getTemperature(d.getNumOfEqu()), std::stod(lastPoint[o]));
  }
  EXPECT_NEAR(553.60, valueAt(a.at(U500, RATE, 0, 0), RATE, 3.2e-10), 0.005);
}

// The grid: each phase from its first time to its last with no gap, every
// curve from zero stress rising with strain, weaker at a longer time and at
// a hotter temperature.
TEST(NiAlloysP71, IsochronousGrid) {
  const Alloys& a = alloys();
  int curves = 0;
  for (int q = 0; q < 13; ++q) {
    EXPECT_EQ(nullptr, a.find(U500, ISO, q));
    EXPECT_EQ("tested at $$" + std::to_string(1200 + 50 * q) + "F$$, plastic strain, aged", a.phaseLabel(U500, ISO, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(U500, ISO, q, o);
      EXPECT_EQ(o >= FIRST[q] && o <= LAST[q], d != nullptr);
      if (!d) continue;
      ++curves;
      expectExtras(*d, HOURS[o], 1e10, 1);
      EXPECT_DOUBLE_EQ(kelvin(q), d->getRefTemperatureK());
      EXPECT_EQ(std::string(TIMES[o]) + " h", a.orientationLabel(U500, ISO, q, o));
      const std::string note = str(d->note);
      EXPECT_EQ("data for " + std::string(TIMES[o]) + " h, plastic strain, elastic strain is not included",
                note.substr(std::min(note.size(), note.find("data for "))));
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      for (int k = 1; k <= 100; ++k) ASSERT_LT(valueAt(*d, ISO, 0.0001 * (k - 1)), valueAt(*d, ISO, 0.0001 * k)) << k;
      for (const BlockOfData* stronger : {a.find(U500, ISO, q, o - 1), q > 0 ? a.find(U500, ISO, q - 1, o) : nullptr}) {
        if (!stronger) continue;
        for (double x : {0.0005, 0.001, 0.003, 0.005, 0.01})
          EXPECT_LT(valueAt(*d, ISO, x), valueAt(*stronger, ISO, x)) << x;
      }
    }
  }
  EXPECT_EQ(140, curves);
  struct Given {
    int phase, orientation;
    double strain, stress;
  };
  for (const Given& g : {Given{0, 1, 0.001, 755.37}, Given{0, 1, 0.01, 912.42}, Given{5, 12, 0.001, 59.06},
                         Given{5, 12, 0.01, 83.80}, Given{6, 0, 0.003, 538.192}, Given{6, 12, 0.005, 57.169},
                         Given{9, 0, 0.01, 363.130}, Given{12, 4, 0.001, 42.302}})
    EXPECT_NEAR(g.stress, valueAt(a.at(U500, ISO, g.phase, g.orientation), ISO, g.strain), 0.005)
        << g.phase << " " << g.orientation;
}
