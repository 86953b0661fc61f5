// zDefineFeAlloysP104: the separator that opens the precipitation-hardening
// grades and AM-350.  The records, the sets per property, fit types and
// histories, the resistivity loop, temperatures converted at load, the
// extra values and fatigue metadata, the creep master curves with the lines
// read off them, the isochronous curves, the raw creep-rate points and the
// S-N knees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data/FeAlloysP104_Support.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

using namespace FeAlloysP104Test;

namespace {

const Steels& s() { return am350(); }

}  // namespace

TEST(FeAlloysP104, AppendsTheSeparatorAndAm350) {
  expectRows(s(), 104,
             {SEPARATOR,
              {AM350, "AM-350",
               {{0, "S35000"}, {5, "633"}, {4, "A579 / A693"}, {7, "5546 / 5548 / 5554 / 5745"}, {6, "J467"}},
               "precipitation hardening", "bal. Fe, 16.6 Cr, 4.4 Ni, 2.9 Mo, 0.79 Mn, 0.12 C, 0.1 N, 0.09 Si (wt %)", 97,
               0, 1643.15, 1673.15}});
  const Material& sep = s().record(0);
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  EXPECT_EQ("", str(s().record(1).getMaterialNote()));
  // the sets per property, the phase-level ones, fit types and histories
  std::map<int, int> perProperty;
  int phaseLevel = 0, most = 0, fours = 0;
  std::map<int, int> fits;
  s().forEachSet([&](const Material&, int p, int, int r, const BlockOfData& d) {
    ++perProperty[p];
    phaseLevel += r < 0;
    ++fits[(int)d.getEquationType()];
    most = std::max(most, d.getNumOfEqu());
    fours += d.getNumOfEqu() == 4;
  });
  const std::map<int, int> expected = {{0, 1},  {1, 1},  {8, 1},  {11, 1}, {16, 1}, {19, 1}, {21, 1}, {24, 1},
                                       {27, 1}, {3, 2},  {28, 2}, {51, 2}, {2, 3},  {10, 3}, {22, 6}, {29, 6},
                                       {5, 7},  {13, 7}, {39, 8}, {6, 9},  {30, 12}, {4, 21}};
  EXPECT_EQ(expected, perProperty);
  EXPECT_EQ(9, phaseLevel);
  EXPECT_EQ((std::map<int, int>{{0, 68}, {6, 4}, {7, 25}}), fits);
  EXPECT_EQ(4, most);
  EXPECT_EQ(3, fours);
  s().expectVersionCounts(97, {{"974", 6}, {"976", 2}, {"994", 2}});
  EXPECT_EQ(97u, identifiers(s()).size());
  // the modulus is the one property with two phase-level sets
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), s().phaseLabel(AM350, 3, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), s().phaseLabel(AM350, 3, 1));
  EXPECT_EQ("", str(s().at(AM350, 11, 0).note));
}

TEST(FeAlloysP104, ResistivityLoop) {
  const char* labels[] = {"annealed", "solution annealed & aged", "sub-zero cooled, tempered at $$850F$$"};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = s().at(AM350, 2, 0, o);
    expectTwin(rho, s().at(AM350, 10, 0, o), str(rho.note));
    EXPECT_EQ(labels[o], s().orientationLabel(AM350, 10, 0, o));
    const double x = rho.getTemperature(0) + 1;
    EXPECT_NEAR(1 / valueAt(rho, 2, x), valueAt(s().at(AM350, 10, 0, o), 10, x), 1);
  }
  EXPECT_EQ("974", str(s().at(AM350, 10, 0, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ(1005.16, s().at(AM350, 2, 0, 2).getTemperature(1));
}

// Test temperatures given in Fahrenheit or Celsius are converted at load;
// the master curves keep 0 and the stress-strain curves their kelvin values.
TEST(FeAlloysP104, ConvertedTemperatures) {
  int converted = 0;
  s().forEachSet([&](const Material&, int p, int q, int r, const BlockOfData& d) {
    if (p == 30 || p == 39 || p == 51 || p == 22) {
      if (d.getEquationType() == 6) {
        EXPECT_EQ(0, d.getRefTemperatureK());
        return;
      }
      const std::string label = p == 39 ? s().phaseLabel(AM350, p, q) : s().orientationLabel(AM350, p, q, r);
      const double f = label.find("$$800F$$") != std::string::npos   ? 800
                       : label.find("$$900F$$") != std::string::npos ? 900
                                                                     : 1000;
      EXPECT_DOUBLE_EQ(fahrenheit(f), d.getRefTemperatureK()) << p << " " << q << " " << r;
      ++converted;
    }
    if (p == 6) {
      EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
      ++converted;
    }
  });
  EXPECT_EQ(24 + 9, converted);
  const double kelvin[] = {299.82, 699.82, 922.05, 477.59, 699.82, 477.59, 922.05, 922.05};
  for (int o = 0; o < 8; ++o) EXPECT_EQ(kelvin[o], s().at(AM350, 4, 0, o).getRefTemperatureK()) << o;
}

// The one extra value: strain rate of tensile and stress-strain sets,
// plastic strain of the creep strengths, hours of the isochronous curves.
TEST(FeAlloysP104, ExtraValuesAndFatigueMetadata) {
  const double rates[] = {5e-5, 0.01, 1}, strains[] = {0.1, 0.3, 0.5, 1};
  s().forEachSet([&](const Material&, int p, int q, int r, const BlockOfData& d) {
    const double extra = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    if (p == 4) {
      EXPECT_EQ(rates[q], extra) << q << " " << r;
    }
    if (p == 30) {
      EXPECT_EQ(strains[q], extra) << q << " " << r;
    }
    if (p == 39) {
      EXPECT_EQ(std::stod(s().orientationLabel(AM350, p, q, r)), extra) << q << " " << r;
    }
  });
  const struct {
    int orientation;
    double extra;
  } tensile[] = {{0, 1e10}, {1, 1e10}, {2, 3.3e-5}, {3, 1e10}, {4, 5e-5}, {5, 0.01}, {6, 1}};
  for (const auto& t : tensile)
    for (int p : {5, 13, 29}) {
      if (p == 29 && t.orientation == 1) continue;
      EXPECT_EQ(t.extra, s().at(AM350, p, 0, t.orientation).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << p << " " << t.orientation;
    }
  EXPECT_EQ(nullptr, s().find(AM350, 29, 0, 1));
  for (int o : {1, 3, 5}) EXPECT_EQ(nullptr, s().find(AM350, 4, 1, o)) << o;
  // fatigue: the notched samples carry Kt 4, reverse bending R = -1
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 4; ++o) expectExtras(s().at(AM350, 6, q, o), 1e10, 1e10, o == 1 ? 4 : 1.0);
  expectExtras(s().at(AM350, 6, 2, 0), -1, 1e10, 1.0);
  // the batch tested for the creep report, on every set from it
  const std::string batch = str(s().at(AM350, 5, 0, 3).getComposition());
  EXPECT_FALSE(batch.empty());
  int batches = 0;
  s().forEachSet([&](const Material&, int, int, int, const BlockOfData& d) {
    if (str(d.getComposition()).empty()) return;
    EXPECT_EQ(batch, str(d.getComposition()));
    ++batches;
  });
  EXPECT_EQ(3 + 8 + 8 + 2 + 2, batches);
}

// Four master curves (C = 25, 33, 35 and 37, fitted 700 to 811 K) and the
// 800 F and 1000 F lines on each, which lie on their master curve; more
// plastic strain takes more stress at the same time and temperature.
TEST(FeAlloysP104, CreepMasterCurvesAndLines) {
  const struct {
    double c;
    int spread;
    double first, last;
  } masters[] = {{25, 6, 17.289, 21.33}, {33, 15, 23.923, 29.07}, {35, 13, 25.572, 29.85}, {37, 7, 27.34, 31.755}};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const auto& m = masters[q];
    const BlockOfData* d = s().find(AM350, 30, q, 2);
    expectMasterCurve(d, s().orientation(AM350, 30, q, 2), {m.c, 700, 811, m.spread}, m.first, m.last);
    if (!d) continue;
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(d->getReference()));
    EXPECT_EQ("", str(d->getComposition()));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& line = s().at(AM350, 30, q, o);
      EXPECT_EQ(7, (int)line.getEquationType());
      const double lo = line.getTemperature(0), hi = line.getTemperature(1);
      for (double t : {lo, std::sqrt(lo * hi), hi}) {
        const double lmp = line.getRefTemperatureK() * (m.c + std::log10(t)) / 1000;
        EXPECT_NEAR(valueAt(*d, 30, lmp), valueAt(line, 30, t), 0.01 * valueAt(*d, 30, lmp)) << o << " " << t;
      }
      EXPECT_GT(valueAt(line, 30, lo), valueAt(line, 30, hi));
    }
  }
  for (double h : {1.0, 3.0, 10.0}) {
    const double T = fahrenheit(1000);
    double last = 0;
    for (int q = 0; q < 4; ++q) {
      const double v = valueAt(s().at(AM350, 30, q, 2), 30, T * (masters[q].c + std::log10(h)) / 1000);
      EXPECT_GT(v, last) << h << " " << q;
      last = v;
    }
  }
}

// Isochronous curves pass through zero stress at zero strain, rise with
// strain, fall with time, and carry the note of the shared builder.
TEST(FeAlloysP104, IsochronousCurves) {
  const std::map<int, std::vector<int>> times = {{0, {3, 4, 5}}, {1, {0, 1, 2, 3, 4}}};
  for (const auto& phase : times) {
    for (int o : phase.second) {
      SCOPED_TRACE(testing::Message() << phase.first << " " << o);
      const BlockOfData& d = s().at(AM350, 39, phase.first, o);
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_NEAR(0, valueAt(d, 39, 0), 1e-9);
      const double end = d.getTemperature(d.getNumOfEqu());
      for (int k = 1; k <= 20; ++k) EXPECT_GT(valueAt(d, 39, end * k / 20), valueAt(d, 39, end * (k - 1) / 20)) << k;
      const std::string label = s().orientationLabel(AM350, 39, phase.first, o), hours = label.substr(0, label.size() - 2);
      const std::string tail =
          str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(d.getTemperature(1), FXString(hours.c_str())));
      const std::string note = str(d.note);
      EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
      if (o != phase.second.front()) {
        const BlockOfData& earlier = s().at(AM350, 39, phase.first, o - 1);
        EXPECT_LT(valueAt(d, 39, 0.003), valueAt(earlier, 39, 0.003));
      }
    }
  }
  EXPECT_EQ(4, s().at(AM350, 39, 1, 0).getNumOfEqu());
  EXPECT_EQ(nullptr, s().find(AM350, 39, 0, 0));
}

TEST(FeAlloysP104, CreepRatesCarryTheirPoints) {
  const int points[] = {4, 8};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const RawData raw = s().orientation(AM350, 51, 0, o)->getRawData();
    ASSERT_EQ(points[o], raw.getNumDataPoints());
    const BlockOfData& d = s().at(AM350, 51, 0, o);
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    // the points lie near their line (the 1000 F points scatter by up to 11%)
    for (const FXString& p : raw.getDataPoints()) {
      double rate = 0, stress = 0;
      ASSERT_EQ(2, std::sscanf(p.text(), "%lf %lf", &rate, &stress));
      EXPECT_NEAR(stress, valueAt(d, 51, rate), 0.12 * stress) << p.text();
    }
  }
  EXPECT_EQ("2.400000E-09 1158.4", str(s().orientation(AM350, 51, 0, 0)->getRawData().getDataPoints()[0]));
}

// The two-segment S-N curves turn flat at their knee and meet there.
TEST(FeAlloysP104, FatigueKnees) {
  int flat = 0;
  s().forEachSet([&](const Material&, int p, int q, int r, const BlockOfData& d) {
    if (p != 6) return;
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(1e7, d.getTemperature(d.getNumOfEqu())) << q << " " << r;
    EXPECT_GT(valueAt(d, 6, d.getTemperature(0)), valueAt(d, 6, 1e7)) << q << " " << r;
    if (d.getNumOfEqu() != 2) return;
    ++flat;
    const double knee = d.getTemperature(1);
    EXPECT_EQ(valueAt(d, 6, knee * 1.5), valueAt(d, 6, 1e7)) << q << " " << r;
    EXPECT_NEAR(valueAt(d, 6, knee * 0.9999), valueAt(d, 6, knee * 1.0001), 0.002 * valueAt(d, 6, knee));
  });
  EXPECT_EQ(7, flat);
}
