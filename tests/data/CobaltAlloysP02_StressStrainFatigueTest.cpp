// Haynes 25 (zDefineCobaltAlloysP02): the true stress-strain curves of the
// 1958 report's sheet at three strain rates, of the memorandum's
// mill-annealed and aged sheet and of the two articles' bars, and the axial
// fatigue curves of the 1964 report's sheet and bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "catalog/EquationTypeEnums.h"
#include "catalog/UserLabels.h"
#include "data/CobaltAlloysP02_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace Haynes25Test;

// Per phase: orientations, strain rate, and whether the sets name a tested lot.
struct SscPhase {
  int sets;
  double rate;
  bool lot;
};
const SscPhase SSC_PHASES[] = {{7, 5e-05, false},  {7, 0.01, false},   {9, 1, false},        {5, 8.3e-05, true},
                               {5, 8.3e-05, true}, {5, 8.3e-05, true}, {1, 0.000167, false}, {6, 0.000167, true}};

TEST(CobaltAlloysP02_StressStrainFatigue, StressStrainPhasesCarryTheirRateAndLot) {
  const Material& m = haynes25().byId(H25);
  const std::string heat = str(set(P::SHEAR_MODULUS, 0).getComposition());
  for (int phase = 0; phase < 8; ++phase) {
    SCOPED_TRACE(phase);
    const SscPhase& s = SSC_PHASES[phase];
    expectOrientationSets(SSC, phase, s.sets);
    std::set<std::string> labels;
    for (int o = 0; o < s.sets; ++o) {
      const BlockOfData& d = set(SSC, phase, o);
      labels.insert(str(DataTest::orientationLabel(m, SSC, phase, o)));
      FeAlloysTest::expectExtras(d, s.rate, 1e10, 1.0);
      EXPECT_EQ(s.lot, !str(d.getComposition()).empty()) << o;
      if (phase >= 3 && phase <= 5) {
        EXPECT_EQ(heat, str(d.getComposition())) << o;
      }
      EXPECT_EQ(0, d.getTemperature(0)) << o;
      // Rising true stress from a positive start.
      const double end = d.getTemperature(d.getNumOfEqu());
      double last = 0;
      for (int k = 0; k <= 40; ++k) {
        const double v = valueAt(d, SSC, end * k / 40);
        EXPECT_GT(v, last - 1e-6) << o << " " << end * k / 40;
        last = v;
      }
      expectSegmentsMeet(d, SSC, 1e-4);
    }
    EXPECT_EQ(s.sets, (int)labels.size());
  }
  EXPECT_EQ(nullptr, haynes25().find(H25, SSC, 8, 0));
}

TEST(CobaltAlloysP02_StressStrainFatigue, QuotedStressStrainValues) {
  EXPECT_NEAR(229.9735, at(SSC, 1, 0, 1), 1e-4);
  EXPECT_NEAR(1073.08, at(SSC, 1, 0.42, 1), 0.01);
  const BlockOfData& c23 = set(SSC, 3, 0);
  EXPECT_NEAR(617.634, value(c23, SSC, 0, 0.04), 1e-3);
  EXPECT_NEAR(617.634, value(c23, SSC, 1, 0.04), 1e-3);
  // The 10 s and 1800 s holds: the 80 F sets carry the 1800 s note.
  for (int phase = 0; phase < 3; ++phase) {
    EXPECT_EQ(str(set(SSC, phase, 1).getNote()), str(set(SSC, phase, 0).getNote())) << phase;
    EXPECT_NE(str(set(SSC, phase, 1).getNote()), str(set(SSC, phase, 4).getNote())) << phase;
  }
}

// Kelvin literals stand for the Fahrenheit labels; only one 1600 F set is
// converted at load, and the memorandum's and articles' sets convert Celsius.
TEST(CobaltAlloysP02_StressStrainFatigue, StressStrainTestTemperatures) {
  EXPECT_EQ(922.05, set(SSC, 0, 2).getRefTemperatureK());
  EXPECT_EQ(922.05, set(SSC, 2, 2).getRefTemperatureK());
  EXPECT_EQ(1144.26, set(SSC, 1, 2).getRefTemperatureK());
  EXPECT_EQ(1144.26, set(SSC, 2, 5).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(fToK(1600), set(SSC, 1, 6).getRefTemperatureK());
  EXPECT_EQ(299.82, set(SSC, 0, 0).getRefTemperatureK());
  const double CELSIUS[] = {23, 300, 500, 650, 800};
  for (int phase = 3; phase <= 5; ++phase)
    for (int o = 0; o < 5; ++o) EXPECT_DOUBLE_EQ(CELSIUS[o] + 273.15, set(SSC, phase, o).getRefTemperatureK());
  for (int o = 0; o < 6; ++o) EXPECT_DOUBLE_EQ(293.15, set(SSC, 7, o).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, set(SSC, 6, 0).getRefTemperatureK());
}

// The bars' notes end with their tensile summary, and the curves' last true
// stress, taken back to engineering stress, is near that tensile strength.
TEST(CobaltAlloysP02_StressStrainFatigue, BarNotesEndWithTheirTensileSummary) {
  struct Row {
    int phase, o;
    double uts, ys, el;
  };
  const Row ROWS[] = {{6, 0, 1000, 552, 48}, {7, 0, 943, 499, 48},  {7, 1, 940, 486, 58}, {7, 2, 1227, 613, 63},
                      {7, 3, 1195, 592, 71}, {7, 4, 1245, 697, 40}, {7, 5, 1256, 766, 53}};
  const std::string swaged = str(set(SSC, 7, 0).getNote());
  for (const Row& r : ROWS) {
    SCOPED_TRACE(testing::Message() << r.phase << " " << r.o);
    const BlockOfData& d = set(SSC, r.phase, r.o);
    const std::string note = str(d.getNote()), summary = str(UserLabels::UTS_et_al_MPa_at_RT(r.uts, r.ys, r.el));
    EXPECT_EQ(note.size() - summary.size(), note.rfind(summary));
    if (r.phase == 7) {
      EXPECT_EQ(0, note.compare(0, 60, swaged, 0, 60));
    }
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(r.uts, valueAt(d, SSC, end) * std::exp(-end), 0.05 * r.uts);
    EXPECT_NEAR(r.ys, valueAt(d, SSC, 0), 0.1 * r.ys);
  }
}

// Per orientation of the sheet phase: R ratio and test temperature (C when
// negative: -20 is 20 C).
struct SnRow {
  int phase, o;
  double r, temperature;
};
const SnRow SN[] = {{0, 0, 0.6, -20},   {0, 1, 0.6, 1800},  {0, 2, 0.2, -20},  {0, 3, 0.2, 1200},
                    {0, 4, 0.2, 1400},  {0, 5, 0.2, 1600},  {0, 6, 0.2, 1800}, {0, 7, 0.01, -20},
                    {0, 8, 0.01, 1400}, {0, 9, 0.01, 1800}, {1, 0, 0.2, -20},  {2, 0, 0.2, -20}};

TEST(CobaltAlloysP02_StressStrainFatigue, FatigueCurvesCarryRatioKindAndLot) {
  const Material& m = haynes25().byId(H25);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0)));
  EXPECT_EQ(10, orientationSets(FSN, 0));
  EXPECT_EQ(1, orientationSets(FSN, 1));
  EXPECT_EQ(1, orientationSets(FSN, 2));
  const std::string sheetLot = str(set(FSN, 0, 0).getComposition());
  EXPECT_FALSE(sheetLot.empty());
  for (const SnRow& r : SN) {
    SCOPED_TRACE(testing::Message() << r.phase << " " << r.o);
    const BlockOfData& d = set(FSN, r.phase, r.o);
    FeAlloysTest::expectExtras(d, r.r, 1e10, 1.0);
    const std::string label = str(DataTest::orientationLabel(m, FSN, r.phase, r.o)), note = str(d.getNote());
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind));
    EXPECT_EQ(note.size() - kind.size(), note.rfind(kind));
    EXPECT_DOUBLE_EQ(r.temperature < 0 ? 293.15 : fToK(r.temperature), d.getRefTemperatureK());
    EXPECT_EQ(r.phase == 2, str(d.getComposition()) != sheetLot);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    // Fewer cycles to failure at a higher stress.
    const double lo = std::log(d.getTemperature(0)), hi = std::log(d.getTemperature(d.getNumOfEqu()));
    for (int k = 0; k < 30; ++k) {
      EXPECT_GE(valueAt(d, FSN, std::exp(lo + (hi - lo) * k / 30)) + 1e-6,
                valueAt(d, FSN, std::exp(lo + (hi - lo) * (k + 1) / 30)))
          << k;
    }
    expectSegmentsMeet(d, FSN, 1e-4);
  }
  // The elevated-temperature sheet sets at R = 0.2 and 0.01 open with a
  // limited-data remark before the sheet's description; at R = 0.6 not.
  const std::string room = str(set(FSN, 0, 0).getNote()), sheet = room.substr(0, 40);
  EXPECT_EQ(0u, str(set(FSN, 0, 1).getNote()).find(sheet));
  for (int o : {3, 4, 5, 6, 8, 9}) {
    const std::string note = str(set(FSN, 0, o).getNote());
    EXPECT_NE(0u, note.find(sheet)) << o;
    EXPECT_NE(std::string::npos, note.find(sheet)) << o;
  }
}

// On the 0.04 inch sheet a higher R ratio carries a higher maximum stress
// at one temperature, and a higher temperature a lower one at one R ratio,
// wherever two curves share cycles: pairs of (higher, lower) orientations.
TEST(CobaltAlloysP02_StressStrainFatigue, SheetFatigueFallsWithTemperatureAndRatio) {
  const std::pair<int, int> PAIRS[] = {{0, 2}, {2, 7}, {4, 8}, {1, 6}, {6, 9}, {2, 3},
                                       {3, 4}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {0, 1}};
  for (auto [higher, lower] : PAIRS) {
    SCOPED_TRACE(testing::Message() << higher << " over " << lower);
    const BlockOfData &h = set(FSN, 0, higher), &l = set(FSN, 0, lower);
    const double lo = std::max(h.getTemperature(0), l.getTemperature(0));
    const double hi = std::min(h.getTemperature(h.getNumOfEqu()), l.getTemperature(l.getNumOfEqu()));
    ASSERT_LT(lo, hi);
    for (int k = 0; k <= 10; ++k) {
      const double n = lo * std::pow(hi / lo, k / 10.0);
      EXPECT_GT(valueAt(h, FSN, n), valueAt(l, FSN, n)) << n;
    }
  }
}

TEST(CobaltAlloysP02_StressStrainFatigue, FatigueEvaluatedAtLnN) {
  EXPECT_NEAR(955.07, at(FSN, 0, 160000, 0), 0.01);
  EXPECT_NEAR(581.99, at(FSN, 0, 13000000, 0), 0.01);
  const BlockOfData& d = set(FSN, 0, 0);
  EXPECT_NEAR(682.433, value(d, FSN, 0, 2450000), 1e-3);
  EXPECT_NEAR(682.433, value(d, FSN, 1, 2450000), 1e-3);
  // The 1600 F curve runs from about 200 MPa to under 100 MPa.
  EXPECT_NEAR(200.54, at(FSN, 0, 260000, 5), 0.01);
  EXPECT_NEAR(95.81, at(FSN, 0, 10000000, 5), 0.01);
}

}  // namespace
