// Haynes 25 (zDefineCobaltAlloysP02): the two isochronous creep series,
// the maker's solution-annealed sheet (phases 0 to 12) and the 1965
// report's annealed and quenched bar (phases 13 to 25), 1200 F to 1800 F,
// calculated from the creep-strength master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/CobaltAlloysP02_Support.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace Haynes25Test;

// The creep times of a series, by orientation.
const std::vector<double> SHEET_HOURS = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
const std::vector<double> BAR_HOURS = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};

// Per phase of a series: the first and last orientation.
struct Span {
  int first, last;
};
const Span SHEET[] = {{3, 12}, {2, 12}, {1, 12}, {1, 12}, {0, 12}, {0, 12}, {0, 12},
                      {0, 11}, {0, 10}, {0, 9},  {0, 8},  {0, 6},  {0, 5}};
const Span BAR[] = {{7, 14}, {6, 14}, {4, 14}, {3, 14}, {2, 14}, {1, 14}, {0, 14},
                    {0, 12}, {0, 11}, {0, 10}, {0, 9},  {0, 8},  {0, 7}};

struct Series {
  int firstPhase;
  const Span* spans;
  const std::vector<double>* hours;
};
const Series SERIES[] = {{0, SHEET, &SHEET_HOURS}, {13, BAR, &BAR_HOURS}};

std::string hoursLabel(double h) {
  if (h < 1000) {
    std::ostringstream s;
    s << h;
    return s.str();
  }
  std::string digits = std::to_string((long)h), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

TEST(CobaltAlloysP02_IsochronousCreep, EveryPhaseHoldsItsCreepTimes) {
  const Material& m = haynes25().byId(H25);
  const std::string lot = str(set(CRS, 2, 0).getComposition());
  int total = 0;
  for (const Series& s : SERIES) {
    std::string prefix;
    for (int k = 0; k < 13; ++k) {
      const int phase = s.firstPhase + k;
      SCOPED_TRACE(phase);
      expectOrientationSets(IC, phase, s.spans[k].last - s.spans[k].first + 1);
      EXPECT_EQ(nullptr, haynes25().find(H25, IC, phase, s.spans[k].first - 1));
      EXPECT_EQ(nullptr, haynes25().find(H25, IC, phase, s.spans[k].last + 1));
      const std::string label = str(DataTest::phaseLabel(m, IC, phase));
      EXPECT_EQ(0u, label.find("tested at $$" + std::to_string(1200 + 50 * k) + "F$$, " +
                               str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL)));
      for (int o = s.spans[k].first; o <= s.spans[k].last; ++o) {
        SCOPED_TRACE(o);
        const BlockOfData& d = set(IC, phase, o);
        ++total;
        const double hours = (*s.hours)[o];
        const std::string time = hoursLabel(hours);
        EXPECT_EQ(time + " h", str(DataTest::orientationLabel(m, IC, phase, o)));
        EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        // The note: the series' description, then the note of the minimum
        // strain (the second breakpoint) and the creep time.
        const std::string note = str(d.getNote());
        const std::string tail =
            str(FunctionsForDataInput::getPlasticStrain_IC_Note(d.getTemperature(1), time.c_str()));
        ASSERT_GE(note.size(), tail.size());
        EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
        if (prefix.empty()) prefix = note.substr(0, note.size() - tail.size());
        EXPECT_EQ(prefix, note.substr(0, note.size() - tail.size()));
        EXPECT_DOUBLE_EQ(phase == 9 ? 1172 : fToK(1200 + 50 * k), d.getRefTemperatureK());
        EXPECT_EQ(s.firstPhase == 0 ? "948" : "948 982", str(d.getAddEditHistoryVersionStr()));
        EXPECT_EQ(s.firstPhase == 0 ? "" : lot, str(d.getComposition()));
        EXPECT_EQ(0, d.getTemperature(0));
        EXPECT_EQ(0.01, d.getTemperature(d.getNumOfEqu()));
        EXPECT_EQ(0, valueAt(d, IC, 0));
        expectSegmentsMeet(d, IC, 1e-6);
      }
    }
  }
  EXPECT_EQ(284, total);
}

// Each curve gives, at its breakpoints, the creep strengths of the master
// curves at its temperature and time (the 1650 F sheet phase by its label's
// temperature); the stress never falls with strain, nor rises with time or
// temperature.
TEST(CobaltAlloysP02_IsochronousCreep, CurvesFollowTheCreepStrengthMasterCurves) {
  // Master curve (phase, orientation) of property 30 by strain.
  auto masterStress = [](bool sheet, double strain, double T, double t) {
    const int phase = sheet ? (strain == 0.005 ? 0 : 1) : (strain == 0.001 ? 2 : strain == 0.005 ? 3 : 4);
    const int o = sheet ? 7 : 5;
    const BlockOfData& m = set(CRS, phase, o);
    return valueAt(m, CRS, T * (m.getLMP_Constant() + std::log10(t)) / 1000);
  };
  for (const Series& s : SERIES) {
    const bool sheet = s.firstPhase == 0;
    for (int k = 0; k < 13; ++k) {
      const int phase = s.firstPhase + k;
      for (int o = s.spans[k].first; o <= s.spans[k].last; ++o) {
        SCOPED_TRACE(testing::Message() << phase << " " << o);
        const BlockOfData& d = set(IC, phase, o);
        const double T = fToK(1200 + 50 * k), t = (*s.hours)[o];
        for (int i = 1; i <= d.getNumOfEqu(); ++i) {
          const double x = d.getTemperature(i), expected = masterStress(sheet, x, T, t);
          EXPECT_NEAR(expected, valueAt(d, IC, x), 2e-4 * expected) << x;
        }
        const BlockOfData* longer = haynes25().find(H25, IC, phase, o + 1);
        const BlockOfData* hotter = k < 12 ? haynes25().find(H25, IC, phase + 1, o) : nullptr;
        double last = 0;
        for (int j = 0; j <= 100; ++j) {
          const double x = 0.0001 * j, v = valueAt(d, IC, x);
          EXPECT_GE(v + 1e-9, last) << x;
          last = v;
          if (longer) {
            EXPECT_LE(valueAt(*longer, IC, x), v + 1e-9) << x;
          }
          if (hotter) {
            EXPECT_LE(valueAt(*hotter, IC, x), v + 1e-9) << x;
          }
        }
      }
    }
  }
}

TEST(CobaltAlloysP02_IsochronousCreep, QuotedCurvesEvaluated) {
  EXPECT_NEAR(377.53, at(IC, 0, 0.005, 3), 0.01);
  EXPECT_NEAR(434.89, at(IC, 0, 0.01, 3), 0.01);
  EXPECT_NEAR(23.90, at(IC, 12, 0.005, 5), 0.01);
  EXPECT_NEAR(29.68, at(IC, 12, 0.01, 5), 0.01);
  EXPECT_NEAR(193.72, at(IC, 13, 0.001, 7), 0.01);
  EXPECT_NEAR(264.92, at(IC, 13, 0.01, 7), 0.01);
  EXPECT_NEAR(29.19, at(IC, 25, 0.005, 7), 0.01);
  EXPECT_NEAR(32.26, at(IC, 25, 0.01, 7), 0.01);
}

}  // namespace
