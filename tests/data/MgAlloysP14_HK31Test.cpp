// HK31 (zDefineMgAlloysP14): the separator and the record, its sets by
// property, the resistivity twins, the sheet's tensile values after 1,000 h,
// the flow curves from the yield of their product, and the creep of sheet and
// castings: creep strengths ordered by strain and under rupture, test curves
// on their master curves, isochronous curves through the creep strengths, and
// the measured creep rates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long HK31 = 1695;
const WeightedClassRun& run() { return classRun(14, 40, 2); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(HK31, p, phase, o); }

TEST(MgAlloysP14, AppendsASeparatorAndHK31) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  const Material& m = run().record(1);
  expectMaterialRecord(m, HK31, "HK31");
  expectDesignations(m, {{0, "M13310"}});
  EXPECT_EQ("bal. Mg, (2.5-4) Th, (0.4-1) Zr, 0.1 Cu max, 0.01 Ni max, 0.3 Zn max (wt %)", str(m.getComposition()));
  EXPECT_EQ(863.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  expectCurvesByProperty(m, {{P::DL_L, 1},
                             {P::THERMAL_CONDUCTIVITY, 3},
                             {P::ELECTRICAL_RESISTIVITY, 4},
                             {P::ELASTIC_MODULUS, 1},
                             {P::TRUE_STRESS_TRUE_STRAIN, 19},
                             {P::ULTIMATE_TENSILE_STRENGTH, 4},
                             {P::MTE, 1},
                             {P::SPECIFIC_HEAT, 2},
                             {P::ELECTRICAL_CONDUCTIVITY, 4},
                             {P::YIELD_STRENGTH, 9},
                             {P::CTE, 1},
                             {P::COMP_YIELD_STRENGTH, 7},
                             {P::DENSITY, 1},
                             {P::THERMAL_DIFFUSIVITY, 1},
                             {P::PERCENT_ELONGATION, 2},
                             {P::STRESS_RUPTURE, 7},
                             {P::CREEP_STRENGTH, 35},
                             {P::ISOCHRONOUS_CREEP, 29},
                             {P::CREEP_RATE, 3}});
  EXPECT_EQ(134, countSets(m).curves);
}

TEST(MgAlloysP14, ResistivityTwinsAndTheirIdentifiers) {
  const char* tempers[] = {"as-cast", "O temper", "H24 temper", "T6 temper"};
  for (int o = 0; o < 4; ++o)
    FeAlloysTest::expectTwin(set(P::ELECTRICAL_RESISTIVITY, 0, o), set(P::ELECTRICAL_CONDUCTIVITY, 0, o), tempers[o]);
  EXPECT_NEAR(1 / 7.2454483359E-08, at(set(P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293), 10);
  EXPECT_EQ("1695|0|0|-1", str(set(P::DL_L, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1695|10|0|0", str(set(P::ELECTRICAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1695|4|1|2", str(set(P::TRUE_STRESS_TRUE_STRAIN, 1, 2).getDatasetUniqueIdentifierStr()));
  // The annealed sheet conducts between the T6 castings and the H24 sheet, as its resistivity lies.
  for (double T : {293.0, 400.0, 523.0}) {
    const int K = P::THERMAL_CONDUCTIVITY;
    EXPECT_LT(at(set(K, 0, 1), K, T), at(set(K, 0, 0), K, T)) << T;
    EXPECT_LT(at(set(K, 0, 0), K, T), at(set(K, 0, 2), K, T)) << T;
  }
}

// The H24 sheet after 1,000 h at temperature passes through its stated
// strength and elongation; the T6 curves of longer exposure meet their
// quoted neighbours continuously.
TEST(MgAlloysP14, SheetAfter1000HoursAtTemperature) {
  const struct {
    int property;
    double values[3];
  } stated[] = {{P::ULTIMATE_TENSILE_STRENGTH, {255.1, 121.2, 67.08}}, {P::PERCENT_ELONGATION, {2.34, 16.68, 66.65}}};
  const double temperatures[] = {293, 533.15, 588.71};
  for (const auto& s : stated)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(s.values[k], at(set(s.property, 1, 0), s.property, temperatures[k]), 1e-3 * s.values[k]);
  EXPECT_EQ("1,000 h at temperature", run().orientationLabel(HK31, P::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  // The 500 h or 1,000 h tensile curve lies below the 100 h one above room temperature.
  for (double T : {350.0, 450.0, 550.0})
    EXPECT_LT(at(set(P::ULTIMATE_TENSILE_STRENGTH, 0, 2), P::ULTIMATE_TENSILE_STRENGTH, T),
              at(set(P::ULTIMATE_TENSILE_STRENGTH, 0, 1), P::ULTIMATE_TENSILE_STRENGTH, T));
}

// Flow curves start at the yield of their product at the test temperature
// (converted from Fahrenheit at load) and harden less as it rises.
TEST(MgAlloysP14, FlowCurvesStartAtTheYieldOfTheirProduct) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN, YS = P::YIELD_STRENGTH;
  const double fahrenheits[] = {75, 300, 400, 500, 600, 700, 800};
  const struct {
    int phase, ysPhase, ysOrientation, temperatures;
  } products[] = {{0, 0, 2, 6}, {1, 0, 3, 6}, {2, 1, 0, 7}};
  for (const auto& p : products) {
    EXPECT_EQ(nullptr, run().find(HK31, F, p.phase, p.temperatures));
    for (int o = 0; o < p.temperatures; ++o) {
      const BlockOfData& d = set(F, p.phase, o);
      EXPECT_DOUBLE_EQ(fahrenheit(fahrenheits[o]), d.getRefTemperatureK());
      const double ys = at(set(YS, p.ysPhase, p.ysOrientation), YS, d.getRefTemperatureK());
      EXPECT_NEAR(ys, at(d, F, 0), 0.01 * ys) << p.phase << "|" << o;
    }
  }
  EXPECT_NEAR(533.15, set(F, 0, 3).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(297.0388889, set(F, 2, 0).getRefTemperatureK(), 1e-6);
}

// Sheet: at each temperature and time the creep strength rises with the
// strain and stays under the rupture stress; the rupture curves lie on the
// master curve (the quoted 400 F and 600 F curves within their spread); the
// isochronous curves meet the creep strengths of the strains they span
// beyond their first segment.  The quoted 600 F, 10 h isochronous curve
// bends more than the creep strengths (15 % under them at 4 % strain, 15 %
// over at 0.5 %) and is left out.
TEST(MgAlloysP14, SheetCreepStrengthsRuptureAndIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, R = P::STRESS_RUPTURE, ISO = P::ISOCHRONOUS_CREEP;
  const BlockOfData& master = set(R, 0, 3);
  const double onMaster[] = {0.05, 0.01, 0.12};
  for (int o = 0; o < 3; ++o) expectOnMasterCurve(set(R, 0, o), master, R, onMaster[o]);
  const double strains[] = {0.5, 1, 2, 3, 4, 5, 7.5, 10, 15};
  for (int o = 0; o < 3; ++o)
    for (double t : {1.0, 3.0, 10.0, 100.0, 300.0, 1000.0}) {
      const double kelvin = set(CS, 0, o).getRefTemperatureK();
      const double rupture = at(master, R, LarsonMillerCheck::parameter(kelvin, 18, t));
      double below = 0;
      for (int ph = 0; ph < 9; ++ph) {
        const BlockOfData* d = run().find(HK31, CS, ph, o);
        if (!d || t < d->getTemperature(0) || t > d->getTemperature(d->getNumOfEqu())) continue;
        EXPECT_EQ(strains[ph], extraValue(*d));
        const double s = at(*d, CS, t);
        EXPECT_GT(s, below) << ph << "|" << o << " at " << t << " h";
        EXPECT_LT(s, 1.01 * rupture) << ph << "|" << o << " at " << t << " h";
        below = s;
      }
    }
  int met = 0;
  for (int ph = 0; ph < 3; ++ph)
    for (int o = 0; o < 7; ++o) {
      const BlockOfData* iso = run().find(HK31, ISO, ph, o);
      if (!iso || (ph == 2 && o == 2)) continue;
      const double hours = extraValue(*iso), last = iso->getTemperature(iso->getNumOfEqu());
      for (int level = 0; level < 9; ++level) {
        const BlockOfData* cs = run().find(HK31, CS, level, ph);
        if (!cs || strains[level] / 100 > last || strains[level] / 100 < iso->getTemperature(1) ||
            hours < cs->getTemperature(0) || hours > cs->getTemperature(cs->getNumOfEqu()))
          continue;
        const double s = at(*cs, CS, hours);
        EXPECT_NEAR(s, at(*iso, ISO, strains[level] / 100), 0.05 * s) << ph << "|" << o << " at " << strains[level];
        ++met;
      }
    }
  EXPECT_LT(60, met);
}

// The 1,000 h curves carry the display text, the hours and the minimum strain
// in their notes; the castings' curves run through their creep strengths.
TEST(MgAlloysP14, IsochronousLabelsNotesAndCastings) {
  const int ISO = P::ISOCHRONOUS_CREEP;
  const BlockOfData& first = set(ISO, 0, 2);
  EXPECT_EQ("1695|39|0|2", str(first.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(10, extraValue(first));
  EXPECT_NE(std::string::npos, str(first.getNote()).find("EE(2.05^-3)EE")) << str(first.getNote());
  EXPECT_NE(std::string::npos, str(set(ISO, 2, 2).getNote()).find("EE(1.3^-4)EE"));
  const int thousand[][2] = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}};
  for (const auto& k : thousand) {
    EXPECT_EQ("1,000 h", run().orientationLabel(HK31, ISO, k[0], k[1]));
    EXPECT_EQ(1000, extraValue(set(ISO, k[0], k[1])));
    EXPECT_NE(std::string::npos, str(set(ISO, k[0], k[1]).getNote()).find("data for 1,000 h"));
  }
  EXPECT_EQ(nullptr, run().find(HK31, ISO, 0, 1));
  // Castings: 500 F from 30 h and 600 F through the creep strengths; the
  // quoted 500 F, 10 h curve within 7 % of them (the spread of the masters).
  expectIsochronousThroughCreepStrengths(run(), HK31, 3, 3, 6, 9, 0, 1e-4);
  expectIsochronousThroughCreepStrengths(run(), HK31, 4, 2, 6, 9, 1, 1e-4);
  const BlockOfData& quoted = set(ISO, 3, 2);
  for (int k = 1; k <= 4; ++k) {
    const double cs = at(set(P::CREEP_STRENGTH, 8 + k, 0), P::CREEP_STRENGTH, 10);
    EXPECT_NEAR(cs, at(quoted, ISO, quoted.getTemperature(k)), 0.07 * cs) << k;
  }
  EXPECT_EQ(nullptr, run().find(HK31, ISO, 3, 1));
}

// Castings: rupture and creep-strength curves on their master curves, which
// carry their constants; the creep-strength masters keep the strain.
TEST(MgAlloysP14, CastingsOnTheirMasterCurves) {
  const int CS = P::CREEP_STRENGTH, R = P::STRESS_RUPTURE;
  for (int o = 0; o < 2; ++o) expectOnMasterCurve(set(R, 1, o), set(R, 1, 2), R, 0.01);
  EXPECT_EQ(17.7, set(R, 1, 2).getLMP_Constant());
  EXPECT_EQ(18, set(R, 0, 3).getLMP_Constant());
  EXPECT_EQ(9, set(R, 0, 3).getLMP_info().percentSpread);
  const double constants[] = {16.3, 13.7, 17, 16.8}, levels[] = {0.1, 0.2, 0.5, 1};
  for (int k = 0; k < 4; ++k) {
    const BlockOfData& master = set(CS, 9 + k, 2);
    EXPECT_EQ(constants[k], master.getLMP_Constant());
    EXPECT_EQ(533, master.getLMP_MinT());
    EXPECT_EQ(levels[k], extraValue(master));
    for (int o = 0; o < 2; ++o) expectOnMasterCurve(set(CS, 9 + k, o), master, CS, 0.01);
  }
  EXPECT_EQ(1e10, extraValue(set(R, 1, 2)));
  EXPECT_DOUBLE_EQ(fahrenheit(600), set(R, 1, 1).getRefTemperatureK());
}

// The minimum creep rates keep their points as measured, unsorted, within
// the range of their curves; the supplied 600 F curve passes near them.
TEST(MgAlloysP14, CreepRatesKeepTheirPoints) {
  expectCreepRatePoints(run(), HK31, {9, 7, 7}, {2}, 0.2);
  const int RATE = P::CREEP_RATE;
  EXPECT_EQ("1.116667E-07 127.6", str(run().orientation(HK31, RATE, 0, 0)->getRawData().getDataPoints()[7]));
  EXPECT_EQ("2.944444E-05 31.0", str(run().orientation(HK31, RATE, 0, 2)->getRawData().getDataPoints()[6]));
}

}  // namespace
