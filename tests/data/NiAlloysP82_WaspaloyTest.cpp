// Waspaloy (zDefineNiAlloysP82): the record with its designations, set
// counts, identifiers and version codes; expansion, density and diffusivity
// by their relations and the resistivity and conductivity pairs; tensile
// data of heat-treated and mill-annealed sheet and the flow curves in tension
// and hot compression; rupture and creep strength on their master curves;
// stress-life and strain-life fatigue with their metadata; and the minimum
// creep rate of cold-reduced sheet with its measured points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"
#include "model/RawData.h"
#include "notes/ConstantsForCreepFatigueData.h"

using namespace NiAlloysTest;

namespace {

constexpr long WASPALOY = 1964;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, TENSION = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10,
              COMPRESSION = 12, YS = 13, EN = 14, CTE = 16, RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30,
              RATE = 51;

const Alloys& alloys() {
  static const Alloys a(82, 82);
  return a;
}

double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }

/// The test temperature in degrees Fahrenheit that a label "tested at
/// $$1200F$$..." opens with.
double labelledFahrenheit(const std::string& label) {
  const std::string open = "tested at $$";
  EXPECT_EQ(0u, label.find(open)) << label;
  return std::atof(label.c_str() + open.size());
}

/// The creep-rate series: phase, orientation and the number of measured points.
struct Series {
  int phase, orientation, points;
};
const Series SERIES[] = {
    {0, 0, 3}, {0, 1, 2},  {0, 2, 3},  {0, 3, 3},  {0, 7, 2},  {1, 0, 2},  {1, 2, 2},  {1, 5, 2},  {1, 7, 2},
    {2, 0, 5}, {2, 1, 3},  {2, 2, 4},  {2, 3, 4},  {2, 4, 2},  {2, 5, 2},  {2, 6, 3},  {2, 7, 2},  {2, 8, 2},
    {2, 9, 2}, {2, 10, 2}, {2, 11, 2}, {2, 12, 2}, {2, 13, 2}, {2, 14, 2}, {2, 15, 2}, {2, 16, 2}, {3, 0, 3},
    {3, 5, 3}, {3, 7, 3},  {4, 0, 4},  {4, 1, 3},  {4, 2, 2},  {4, 3, 2},  {4, 4, 2},
};

}  // namespace

TEST(NiAlloysP82, AppendsOneAlloy) {
  Row row{WASPALOY,
          "Waspaloy",
          {{0, "N07001"},
           {2, "NiCr20Co13Mo4Ti3Al / NW7001"},
           {1, "2.4654"},
           {5, "685"},
           {7, "5704 / 5706 / 5707 / 5708 / 5709 / 5728 / 5544 / 7471"}},
          "",
          "Ni",
          "bal. Ni, (18-21) Cr, (12-15) Co, (3.5-5) Mo, (2.75-3.25) Ti, 2 Fe max, (1.2-1.6) Al, (0.02-0.12) Zr, "
          "(0.003-0.01) B, (0.02-0.1) C, 0.5 Cu max, 0.03 S max, 0.75 Si max, 1 Mn max, 0.03 P max (wt %)",
          139,
          0};
  row.solidus = 1603.15;
  row.liquidus = 1633.15;
  expectRows(alloys(), 82, {row});
  const Alloys& a = alloys();
  const Material& m = a.byId(WASPALOY);
  const std::vector<std::pair<int, int>> more = {{RES, 2},   {COND, 2},    {UTS, 2},          {YS, 2},
                                                 {EL, 2},    {TENSION, 5}, {COMPRESSION, 31}, {RUPTURE, 25},
                                                 {CREEP, 7}, {EN, 18},     {RATE, 34}};
  expectSetsPerProperty(m, oneEach({DLL, K, E, SN, MTE, CP, CTE, RHO, DIF}, more), 139);
  expectOwnIdentifiers(m);
  for (const char* id : {"1964|0|0|-1", "1964|10|0|0", "1964|12|4|4", "1964|22|2|3", "1964|14|5|3", "1964|51|2|16"}) {
    int p = 0, q = 0, r = 0;
    ASSERT_EQ(3, std::sscanf(id + 5, "%d|%d|%d", &p, &q, &r)) << id;
    EXPECT_EQ(id, str(a.at(WASPALOY, p, q, r).getDatasetUniqueIdentifierStr()));
  }
}

// Every set carries the default code but rupture of the 1950s bar ("882
// 950"), the strain-life fatigue of the disk lot ("950") and the creep rates
// ("994"); every curve of several segments is continuous.
TEST(NiAlloysP82, VersionCodesAndContinuity) {
  const Material& m = alloys().byId(WASPALOY);
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    const char* code = p == RATE ? "994" : p == RUPTURE && q == 2 ? "882 950" : p == EN && q >= 3 ? "950" : "948";
    EXPECT_EQ(code, str(d.getAddEditHistoryVersionStr())) << p << " " << q;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
  });
}

// dL/L from zero at 293 K with its slope and mean coefficient, the density
// 8.19 g/cm3 over (1 + dL/L)^3, all four on 293 K to 1366.51 K; the
// diffusivity from the conductivity, specific heat and density.
TEST(NiAlloysP82, ExpansionDensityAndDiffusivity) {
  const Alloys& a = alloys();
  expectExpansionFollowsDlL(a, WASPALOY, 1e-4, 1e-6);
  expectDensityFollowsDlL(a, WASPALOY, 8.19, 1e-4);
  for (int p : {DLL, RHO, MTE, CTE}) {
    const BlockOfData& d = a.at(WASPALOY, p, 0);
    EXPECT_EQ(293, d.getTemperature(0)) << p;
    EXPECT_EQ(1366.51, d.getTemperature(1)) << p;
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(a.phaseLabel(WASPALOY, DLL, 0), a.phaseLabel(WASPALOY, p, 0));
  }
  const BlockOfData &k = a.at(WASPALOY, K, 0, 0), &cp = a.at(WASPALOY, CP, 0), &rho = a.at(WASPALOY, RHO, 0),
                    &dif = a.at(WASPALOY, DIF, 0, 0);
  EXPECT_EQ(a.orientationLabel(WASPALOY, K, 0, 0), a.orientationLabel(WASPALOY, DIF, 0, 0));
  EXPECT_EQ(cp.getTemperature(1), dif.getTemperature(1));
  EXPECT_EQ(k.getTemperature(1), dif.getTemperature(2));
  for (double T = 293; T <= 1173; T += 20)
    EXPECT_NEAR(
        1, valueAt(dif, DIF, T) * JOULES_PER_CALORIE * valueAt(cp, CP, T) * valueAt(rho, RHO, T) / valueAt(k, K, T),
        1e-4)
        << T;
}

// The two low-temperature resistivity curves, annealed and aged, each stored
// again as conductivity with the reciprocal remark; their notes open with
// their condition.
TEST(NiAlloysP82, ResistivityAndConductivityPairs) {
  const Alloys& a = alloys();
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& rho = a.at(WASPALOY, RES, 0, o);
    expectTwin(rho, a.at(WASPALOY, COND, 0, o), str(rho.note));
    EXPECT_EQ(0u, str(rho.note).find(a.orientationLabel(WASPALOY, RES, 0, o) + ", "));
    EXPECT_EQ(a.orientationLabel(WASPALOY, RES, 0, o), a.orientationLabel(WASPALOY, COND, 0, o));
    EXPECT_EQ(4, rho.getTemperature(0));
    EXPECT_EQ(293.16, rho.getTemperature(1));
    expectExtras(rho, 1e10, 1e10, 1);
  }
}

// Heat-treated sheet to 1368 K and mill-annealed sheet from 1033 K; the
// mill-annealed yield note is the tensile note opened by its offset; flow
// curves in tension start at the heat-treated yield strength of their test
// temperature and harden, weaker the hotter.
TEST(NiAlloysP82, TensileDataAndFlowCurvesInTension) {
  const Alloys& a = alloys();
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ(1368.16, a.at(WASPALOY, p, 0).getTemperature(2)) << p;
    EXPECT_EQ(1033, a.at(WASPALOY, p, 1).getTemperature(0)) << p;
    EXPECT_EQ(1144, a.at(WASPALOY, p, 1).getTemperature(a.at(WASPALOY, p, 1).getNumOfEqu())) << p;
    expectExtras(a.at(WASPALOY, p, 0), 1e10, 1e10, 1e10);
  }
  EXPECT_EQ(str(a.at(WASPALOY, UTS, 1).note), str(a.at(WASPALOY, EL, 1).note));
  EXPECT_EQ("0.2% offset, " + str(a.at(WASPALOY, UTS, 1).note), str(a.at(WASPALOY, YS, 1).note));
  const double FAHRENHEIT[5] = {80, 800, 1000, 1200, 1400};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(WASPALOY, TENSION, 0, o);
    EXPECT_DOUBLE_EQ(F(FAHRENHEIT[o]), d.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(F(labelledFahrenheit(a.orientationLabel(WASPALOY, TENSION, 0, o))), d.getRefTemperatureK());
    expectExtras(d, 1e10, 1e10, 1);
    EXPECT_EQ(0.025, d.getTemperature(1));
    EXPECT_NEAR(1, valueAt(d, TENSION, 0) / valueAt(a.at(WASPALOY, YS, 0), YS, d.getRefTemperatureK()), 1e-4);
    EXPECT_GT(valueAt(d, TENSION, 0.025), 1.1 * valueAt(d, TENSION, 0));
    EXPECT_EQ(str(a.at(WASPALOY, TENSION, 0, 0).note), str(d.note));
    if (o > 0) {
      EXPECT_LT(valueAt(d, TENSION, 0.01), valueAt(a.at(WASPALOY, TENSION, 0, o - 1), TENSION, 0.01));
    }
  }
}

// Hot compression: solution-annealed material at its temperatures and strain
// rates (the extra value), stronger the faster and the cooler; aged bar on a
// grid of four strain rates (its phases) and five temperatures.
TEST(NiAlloysP82, HotCompression) {
  const Alloys& a = alloys();
  struct Test {
    double celsius, rate;
  };
  const Test ANNEALED[11] = {{950, 0.0005},  {950, 0.005},   {950, 0.083},  {950, 0.38},   {1000, 0.083}, {1050, 0.093},
                             {1100, 0.0019}, {1100, 0.0056}, {1100, 0.093}, {1150, 0.093}, {1220, 0.093}};
  const std::string first = str(a.at(WASPALOY, COMPRESSION, 0, 0).note);
  for (int o = 0; o < 11; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(WASPALOY, COMPRESSION, 0, o);
    expectExtras(d, ANNEALED[o].rate, 1e10, 1);
    EXPECT_DOUBLE_EQ(C(ANNEALED[o].celsius), d.getRefTemperatureK());
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(first, str(d.note));
  }
  for (int o : {1, 2, 3})
    EXPECT_GT(valueAt(a.at(WASPALOY, COMPRESSION, 0, o), COMPRESSION, 0.4),
              valueAt(a.at(WASPALOY, COMPRESSION, 0, o - 1), COMPRESSION, 0.4));
  // 0.083/s at 950 C and 1000 C
  EXPECT_GT(valueAt(a.at(WASPALOY, COMPRESSION, 0, 2), COMPRESSION, 0.4),
            valueAt(a.at(WASPALOY, COMPRESSION, 0, 4), COMPRESSION, 0.4));
  for (int o : {8, 9, 10})  // 0.093/s from 1050 C to 1220 C
    EXPECT_LT(valueAt(a.at(WASPALOY, COMPRESSION, 0, o), COMPRESSION, 0.4),
              valueAt(a.at(WASPALOY, COMPRESSION, 0, o == 8 ? 5 : o - 1), COMPRESSION, 0.4));
  const double RATES[4] = {0.01, 0.14, 1.84, 25}, FAHRENHEIT[5] = {1800, 1850, 1900, 1975, 2100};
  const std::string aged = str(a.at(WASPALOY, COMPRESSION, 1, 0).note);
  EXPECT_NE(first, aged);
  for (int p = 1; p <= 4; ++p)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      const BlockOfData& d = a.at(WASPALOY, COMPRESSION, p, o);
      expectExtras(d, RATES[p - 1], 1e10, 1);
      EXPECT_DOUBLE_EQ(F(FAHRENHEIT[o]), d.getRefTemperatureK());
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ(aged, str(d.note));
      EXPECT_GT(valueAt(d, COMPRESSION, 0), 0);
      // past every peak and within every curve's range
      if (p > 1) {
        EXPECT_GT(valueAt(d, COMPRESSION, 0.34), valueAt(a.at(WASPALOY, COMPRESSION, p - 1, o), COMPRESSION, 0.34));
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, COMPRESSION, 0.34), valueAt(a.at(WASPALOY, COMPRESSION, p, o - 1), COMPRESSION, 0.34));
      }
    }
  EXPECT_EQ(1, a.at(WASPALOY, COMPRESSION, 2, 0).getNumOfEqu());
  EXPECT_EQ(1, a.at(WASPALOY, COMPRESSION, 4, 4).getNumOfEqu());
}

// Rupture of two sheets, the bar and the service-exposed disk, and the 1%
// creep strength of sheet: each curve at its test temperature on its
// phase's master curve, the master curves with their Larson-Miller data.
TEST(NiAlloysP82, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Phase {
    int property, phase, master;
    ElementTest::Lmp lmp;
    double first, last, tolerance;
  };
  const Phase PHASES[5] = {{RUPTURE, 0, 6, {16.0, 922, 1200, 10}, 16.59, 22.81, 1e-6},
                           {RUPTURE, 1, 6, {20.0, 873, 1200, 5}, 20.07, 26.37, 1e-6},
                           {RUPTURE, 2, 3, {21.0, 921, 1089, 10}, 20.51, 26.104, 6e-3},
                           {RUPTURE, 3, 6, {23.0, 873, 1089, 4}, 22.346, 28.49, 1e-6},
                           {CREEP, 0, 6, {22.0, 922, 1200, 10}, 22.13, 30.01, 1e-3}};
  for (const Phase& s : PHASES) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    expectMasterCurve(&a.at(WASPALOY, s.property, s.phase, s.master),
                      a.orientation(WASPALOY, s.property, s.phase, s.master), s.lmp, s.first, s.last);
    EXPECT_EQ(nullptr, a.find(WASPALOY, s.property, s.phase, s.master + 1));
    for (int o = 0; o < s.master; ++o) {
      const BlockOfData& d = a.at(WASPALOY, s.property, s.phase, o);
      EXPECT_LE(2, expectOnMasterCurve(a, WASPALOY, s.property, s.phase, o, s.master, s.tolerance));
      const double kelvin = s.phase == 3 ? C(std::vector<double>{600, 650, 700, 760, 815, 850}[o])
                                         : F(labelledFahrenheit(a.orientationLabel(WASPALOY, s.property, s.phase, o)));
      EXPECT_DOUBLE_EQ(kelvin, d.getRefTemperatureK());
    }
  }
  EXPECT_DOUBLE_EQ(F(1400), a.at(WASPALOY, RUPTURE, 3, 3).getRefTemperatureK());
  EXPECT_NEAR(922.0388889, a.at(WASPALOY, RUPTURE, 0, 0).getRefTemperatureK(), 1e-7);
  // the disk's seven sets share its tested lot; the bar's note ends in a full
  // stop its master curve's lacks
  const std::string lot = str(a.at(WASPALOY, RUPTURE, 3, 0).getComposition());
  EXPECT_NE("", lot);
  EXPECT_NE(str(a.byId(WASPALOY).getComposition()), lot);
  for (int o = 0; o <= 6; ++o) EXPECT_EQ(lot, str(a.at(WASPALOY, RUPTURE, 3, o).getComposition())) << o;
  EXPECT_EQ(str(a.at(WASPALOY, RUPTURE, 2, 3).note) + ".", str(a.at(WASPALOY, RUPTURE, 2, 0).note));
  EXPECT_EQ(str(a.at(WASPALOY, RUPTURE, 0, 0).note), str(a.at(WASPALOY, RUPTURE, 0, 6).note));
  for (int o = 0; o <= 6; ++o) expectExtras(a.at(WASPALOY, CREEP, 0, o), 1, 1e10, 1);
  // creep strength to 1% below the rupture strength of the same sheet
  for (int o = 0; o < 6; ++o)
    for (double t : {100.0, 300.0, 1000.0})
      EXPECT_LT(valueAt(a.at(WASPALOY, CREEP, 0, o), CREEP, t), valueAt(a.at(WASPALOY, RUPTURE, 0, o), RUPTURE, t))
          << o << " " << t;
}

// Stress-life fatigue of bar and strain-life fatigue of sheet, castings, bar
// and the disk lot, with their R ratios and temperatures; the plastic range
// below the total range; the curves of both treatments together that repeat
// texts of the curves with the dwell.
TEST(NiAlloysP82, Fatigue) {
  const Alloys& a = alloys();
  const BlockOfData& sn = expectFatigueSet(a, WASPALOY, SN, 0, 0, -1, 1, C(870));
  EXPECT_NE("", str(sn.getComposition()));
  expectFatigueSet(a, WASPALOY, EN, 0, 0, -1, 1, F(1500));
  EXPECT_EQ(0.5, expectFatigueSet(a, WASPALOY, EN, 1, 0, -1, 1, F(1200)).getTemperature(0));
  const std::string bar = str(a.at(WASPALOY, EN, 2, 0).getComposition());
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = expectFatigueSet(a, WASPALOY, EN, 2, o, -1, 1, o < 2 ? C(20) : F(1000));
    EXPECT_EQ(bar, str(d.getComposition()));
    if (o % 2 == 1) {
      const BlockOfData& total = a.at(WASPALOY, EN, 2, o - 1);
      for (double N : {200.0, 1000.0}) EXPECT_LT(valueAt(d, EN, N), 0.7 * valueAt(total, EN, N)) << o << " " << N;
    }
  }
  EXPECT_EQ(1129.4, a.at(WASPALOY, EN, 2, 1).getTemperature(1));
  // every tested lot names each element once (the bar's lists cobalt where
  // its source repeats chromium)
  for (const std::string& lot : {bar, str(sn.getComposition()), str(a.at(WASPALOY, EN, 3, 0).getComposition())}) {
    std::vector<std::string> elements;
    for (size_t at = 0; (at = lot.find(' ', at)) != std::string::npos; ++at) {
      const std::string element = lot.substr(at + 1, lot.find_first_of(", ", at + 1) - at - 1);
      if (element.empty() || !std::isupper((unsigned char)element[0]) || element == "Ni") continue;
      EXPECT_EQ(0, std::count(elements.begin(), elements.end(), element)) << element << " in " << lot;
      elements.push_back(element);
    }
    EXPECT_LE(7u, elements.size()) << lot;
  }
  const std::string disk = str(a.at(WASPALOY, EN, 3, 0).getComposition());
  EXPECT_NE(bar, disk);
  for (int q = 3; q <= 5; ++q)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = expectFatigueSet(a, WASPALOY, EN, q, o, 0, 1, F(o % 2 == 0 ? 1200 : 1300));
      EXPECT_EQ(disk, str(d.getComposition()));
      EXPECT_EQ(a.orientationLabel(WASPALOY, EN, 3, o), a.orientationLabel(WASPALOY, EN, q, o));
      EXPECT_GT(valueAt(d, EN, d.getTemperature(0)), valueAt(d, EN, d.getTemperature(1)));
    }
  const std::string both = a.phaseLabel(WASPALOY, EN, 5);
  for (int o = 0; o < 4; ++o) EXPECT_NE(std::string::npos, str(a.at(WASPALOY, EN, 5, o).note).find(", " + both + ", "));
  EXPECT_EQ(str(a.at(WASPALOY, EN, 3, 3).getEquation(0)), str(a.at(WASPALOY, EN, 5, 0).getEquation(0)));
  EXPECT_EQ(str(a.at(WASPALOY, EN, 4, 3).getEquation(0)), str(a.at(WASPALOY, EN, 5, 1).getEquation(0)));
  EXPECT_NE(a.at(WASPALOY, EN, 3, 3).getTemperature(0), a.at(WASPALOY, EN, 5, 0).getTemperature(0));
}

// The minimum creep rate: every series with its number of measured points,
// ascending in rate and enclosed by its breakpoints a few per cent outside
// them, the curve through them; the stress rising with the rate; one lot,
// one reference, the test temperature of its label.
TEST(NiAlloysP82, CreepRatesWithTheirPoints) {
  const Alloys& a = alloys();
  const std::string lot = str(a.at(WASPALOY, RATE, 0, 0).getComposition());
  const std::string rateNote = ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE.text();
  int series = 0;
  for (const Series& s : SERIES) {
    SCOPED_TRACE(testing::Message() << "phase " << s.phase << ", orientation " << s.orientation);
    const BlockOfData& d = a.at(WASPALOY, RATE, s.phase, s.orientation);
    const Orientation* o = a.orientation(WASPALOY, RATE, s.phase, s.orientation);
    ++series;
    ASSERT_TRUE(o && o->hasRawData());
    const RawData raw = o->getRawData();
    ASSERT_EQ(s.points, raw.getNumDataPoints());
    double before = 0, first = 0, last = 0;
    for (const FXString& point : raw.getDataPoints()) {
      double rate = 0, stress = 0;
      ASSERT_EQ(2, std::sscanf(point.text(), "%lf %lf", &rate, &stress)) << str(point);
      EXPECT_GT(rate, before);
      EXPECT_NEAR(1, valueAt(d, RATE, rate) / stress, 0.02) << str(point);
      if (first == 0) first = rate;
      before = last = rate;
    }
    EXPECT_LT(d.getTemperature(0), first);
    EXPECT_GT(d.getTemperature(0), 0.95 * first);
    EXPECT_GT(d.getTemperature(1), last);
    EXPECT_LT(d.getTemperature(1), 1.05 * last);
    EXPECT_GT(valueAt(d, RATE, d.getTemperature(1)), valueAt(d, RATE, d.getTemperature(0)));
    EXPECT_EQ(lot, str(d.getComposition()));
    EXPECT_DOUBLE_EQ(F(labelledFahrenheit(a.orientationLabel(WASPALOY, RATE, s.phase, s.orientation))),
                     d.getRefTemperatureK());
    const std::string note = str(d.note);
    ASSERT_LT(rateNote.size(), note.size());
    EXPECT_EQ(", " + rateNote, note.substr(note.size() - rateNote.size() - 2));
    EXPECT_EQ(str(a.at(WASPALOY, RATE, 0, 0).getReference()), str(d.getReference()));
  }
  EXPECT_EQ(34, series);
  EXPECT_NE(str(a.byId(WASPALOY).getComposition()), lot);
  // the two series of phase 2 tested without a yield strength leave it out
  for (int o : {10, 11, 12})
    EXPECT_EQ(o != 10, str(a.at(WASPALOY, RATE, 2, o).note).find("YS =") == std::string::npos) << o;
  for (int o : {4, 5, 6, 8, 9}) EXPECT_EQ(nullptr, a.find(WASPALOY, RATE, 0, o)) << o;
  for (int o : {1, 3, 4, 6, 8}) EXPECT_EQ(nullptr, a.find(WASPALOY, RATE, 1, o)) << o;
  for (int o : {1, 2, 3, 4, 6}) EXPECT_EQ(nullptr, a.find(WASPALOY, RATE, 3, o)) << o;
  EXPECT_EQ(nullptr, a.find(WASPALOY, RATE, 4, 5));
}
