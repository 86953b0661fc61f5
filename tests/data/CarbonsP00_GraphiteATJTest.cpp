// Graphite ATJ (zDefineCarbonsP01): its one record, the physical and
// mechanical sets with and across the grain, and its tensile creep: the
// creep-strength grid with its Larson-Miller master curves, the isochronous
// stress-strain curves and the minimum creep rates with their raw points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/CarbonsP00_Support.h"
#include "model/Orientation.h"
#include "model/RawData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ConstantsForCarbons.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "catalog/UserLabels.h"

namespace {

using namespace cb00;

constexpr long ATJ = 10330;
constexpr int CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP,
              RATE = DefinePropNames::CREEP_RATE;

const double LEVELS[] = {0.5, 1, 1.5, 2, 3, 5, 7, 10, 15};

}  // namespace

TEST(CarbonsP00_GraphiteATJ, OneRecordWithItsSets) {
  const Carbons& r = graphiteATJ();
  EXPECT_EQ(r.start() + 1, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const Material& m = r.record(0);
  EXPECT_EQ(ATJ, m.getUniqueID());
  EXPECT_EQ("Graphite ATJ", str(m.getFullName()));
  EXPECT_EQ(BULK_GRADE_PURITY, str(m.getComposition()));
  expectCarbonRecord(m, false);
  EXPECT_EQ(152, countSets(m).curves);
  EXPECT_EQ(8, countSets(m).singles);
  EXPECT_EQ(45 + 43, countSets(m, CS).curves);
  EXPECT_EQ(15 + 16, countSets(m, IC).curves);
  EXPECT_EQ(14, countSets(m, RATE).curves);
}

// The conductivity singles store the resistivity numbers; the flexural
// strengths are the psi values converted exactly.
TEST(CarbonsP00_GraphiteATJ, SingleValues) {
  const Carbons& r = graphiteATJ();
  expectLoopPairs(r, {{ATJ, 0, 0, false}, {ATJ, 0, 1, false}});
  EXPECT_NEAR(1.0 / 1.45e-05, valueAt(r.at(ATJ, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3);
  EXPECT_EQ(0, str(r.at(ATJ, P::ELECTRICAL_RESISTIVITY, 0, 0).note).find(str(ConstantsForCarbons::WITH_GRAIN)));
  EXPECT_EQ(0, str(r.at(ATJ, P::ELECTRICAL_RESISTIVITY, 0, 1).note).find(str(ConstantsForCarbons::CROSS_GRAIN)));
  EXPECT_DOUBLE_EQ(4010 * 0.006895, valueAt(r.at(ATJ, P::FLEXURAL_STRENGTH, 0, 0), P::FLEXURAL_STRENGTH, 293.15));
  EXPECT_DOUBLE_EQ(3580 * 0.006895, valueAt(r.at(ATJ, P::FLEXURAL_STRENGTH, 0, 1), P::FLEXURAL_STRENGTH, 293.15));
}

// Density is the one phase-level set; the strengths carry the cross-head
// speed as their phase label; across the grain and on the weighted average
// the expansion is 1.3 and 1.2 times that with the grain.
TEST(CarbonsP00_GraphiteATJ, PhysicalAndMechanicalSets) {
  const Carbons& r = graphiteATJ();
  EXPECT_NE(nullptr, r.find(ATJ, P::DENSITY, 0));
  EXPECT_EQ(nullptr, r.orientation(ATJ, P::DENSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(ATJ, P::DENSITY, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::COMPRESSIVE_STRENGTH})
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(0.51)), r.phaseLabel(ATJ, p, 0)) << p;
  EXPECT_NE(std::string::npos, str(r.at(ATJ, P::ULTIMATE_TENSILE_STRENGTH, 0, 2).note).find(str(UserLabels::getCrossHeadSpeedNote(0.51))));
  for (double T : {800.0, 1500.0, 3000.0}) {
    const double with = valueAt(r.at(ATJ, P::DL_L, 0, 0), P::DL_L, T);
    EXPECT_NEAR(1.3 * with, valueAt(r.at(ATJ, P::DL_L, 0, 1), P::DL_L, T), 1e-6 * with);
    EXPECT_NEAR(1.2 * with, valueAt(r.at(ATJ, P::DL_L, 0, 2), P::DL_L, T), 1e-6 * with);
    EXPECT_NEAR(1.15 * valueAt(r.at(ATJ, P::ELASTIC_MODULUS, 0, 1), P::ELASTIC_MODULUS, T),
                valueAt(r.at(ATJ, P::ELASTIC_MODULUS, 0, 0), P::ELASTIC_MODULUS, T), 0.02 * 12);
  }
  EXPECT_EQ(str(ConstantsForCarbons::WEIGHTED_AVERAGE), str(r.orientation(ATJ, P::MTE, 0, 2)->getName()));
}

// Each strain level is one phase, each test temperature one orientation
// (2300 C at 0): the grid leaves the slots the tests did not fill, and each
// level's master curve follows its highest test temperature.
TEST(CarbonsP00_GraphiteATJ, CreepStrengthGrid) {
  const Carbons& r = graphiteATJ();
  const std::vector<std::vector<int>> filled = {
      {0}, {0, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7},
      {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}, {5},
      // against the grain
      {1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7},
      {3, 4, 5, 6, 7}, {3, 4, 5, 6, 7}, {4, 6, 7}};
  const int masters[] = {-1, 6, 5, 7, 7, 7, 7, 7, -1, -1, 3, 6, 7, 7, 7, 7, 7, 7};
  for (int q = 0; q < 18; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(filled[q], filledOrientations(r, ATJ, CS, q));
    const bool against = q >= 9;
    EXPECT_NE(std::string::npos, r.phaseLabel(ATJ, CS, q).find(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL)));
    if (against) { EXPECT_NE(r.phaseLabel(ATJ, CS, q - 9), r.phaseLabel(ATJ, CS, q)); }
    for (int o : filled[q]) {
      const BlockOfData& d = r.at(ATJ, CS, q, o);
      const std::string label = str(r.orientation(ATJ, CS, q, o)->getName());
      EXPECT_DOUBLE_EQ(LEVELS[q % 9], d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
      if (o == masters[q]) {
        EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), label);
        EXPECT_EQ(6, (int)d.getEquationType());
        EXPECT_EQ(0.0, d.getRefTemperatureK());
        EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(d.getReference()));
      } else {
        EXPECT_EQ(q == 1 && o == 5 ? 2900 : 2300 + 100 * o, testTemperatureC(label));  // no 2800 C test at 1%
        EXPECT_EQ(7, (int)d.getEquationType());
        EXPECT_DOUBLE_EQ(testTemperatureC(label) + 273.15, d.getRefTemperatureK());
      }
    }
  }
  ElementTest::expectLmp(r.find(ATJ, CS, 1, 6), r.orientation(ATJ, CS, 1, 6), {18, 2573, 3174, 15});
  ElementTest::expectLmp(r.find(ATJ, CS, 10, 3), r.orientation(ATJ, CS, 10, 3), {14.5, 2573, 2774, 5});
  ElementTest::expectLmp(r.find(ATJ, CS, 17, 7), r.orientation(ATJ, CS, 17, 7), {24, 2973, 3174, 5});
}

// Within a strain level the creep strength at a common time falls from one
// test temperature to the next (1.5% against the grain at 2600 and 2700 C
// included); the master curve stays near the test curves (its spread and
// the 25% by which the description of the tests meets the quoted curves).
TEST(CarbonsP00_GraphiteATJ, CreepStrengthFallsWithTemperature) {
  const Carbons& r = graphiteATJ();
  for (int q = 0; q < 18; ++q) {
    const BlockOfData* master = nullptr;
    int spread = 0;
    for (int o : filledOrientations(r, ATJ, CS, q))
      if (r.at(ATJ, CS, q, o).getEquationType() == 6) {
        master = &r.at(ATJ, CS, q, o);
        spread = master->getLMP_info().getPercentSpread();
      }
    const BlockOfData* prev = nullptr;
    for (int o : filledOrientations(r, ATJ, CS, q)) {
      const BlockOfData& d = r.at(ATJ, CS, q, o);
      if (d.getEquationType() != 7) continue;
      if (prev) {
        const double lo = std::fmax(prev->getTemperature(0), d.getTemperature(0)), hi = std::fmin(prev->getTemperature(1), d.getTemperature(1));
        for (double t : {lo, std::sqrt(lo * hi), hi})
          if (hi >= lo) { EXPECT_LT(valueAt(d, CS, t), valueAt(*prev, CS, t)) << q << " orientation " << o << " at " << t << " h"; }
      }
      prev = &d;
      if (!master) continue;
      const double T = d.getRefTemperatureK(), C = master->getLMP_Constant();
      for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
        const double lmp = T * (C + std::log10(t)) / 1000;
        if (lmp < master->getTemperature(0) || lmp > master->getTemperature(1)) continue;
        const double s = valueAt(d, CS, t);
        EXPECT_NEAR(s, valueAt(*master, CS, lmp), (spread + 25) * 0.01 * s) << q << " orientation " << o << " at " << t << " h";
      }
    }
  }
}

// Each phase is one test temperature, each orientation one duration; every
// curve starts at zero stress, rises with strain, and carries its duration
// as its extra number and the test temperature as its reference.
TEST(CarbonsP00_GraphiteATJ, IsochronousCreepCurves) {
  const Carbons& r = graphiteATJ();
  const std::vector<std::vector<int>> filled = {{0, 1}, {0, 1}, {0, 1, 2}, {0, 1, 2}, {0, 1}, {0, 1, 2},
                                                {2}, {1, 2}, {1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1}};
  const double hours[] = {0.1, 0.3, 1};
  for (int q = 0; q < 13; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(filled[q], filledOrientations(r, ATJ, IC, q));
    const int T = testTemperatureC(r.phaseLabel(ATJ, IC, q));
    EXPECT_EQ(q < 6 ? 2400 + 100 * q : 2300 + 100 * (q - 6), T);
    for (int o : filled[q]) {
      const BlockOfData& d = r.at(ATJ, IC, q, o);
      EXPECT_DOUBLE_EQ(hours[o], d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
      EXPECT_EQ(std::to_string(hours[o]).substr(0, o == 2 ? 1 : 3) + " h", str(r.orientation(ATJ, IC, q, o)->getName()));
      EXPECT_DOUBLE_EQ(T + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      double last = 0;
      const double hi = d.getTemperature(d.getNumOfEqu());
      for (int k = 1; k <= 60; ++k) {
        const double s = valueAt(d, IC, hi * k / 60);
        EXPECT_GT(s, last) << "orientation " << o << " at strain " << hi * k / 60;
        last = s;
      }
    }
  }
}

// Stress against minimum creep rate: the measured points lie within each
// curve's range and rise in rate and stress; the curve passes near them.
TEST(CarbonsP00_GraphiteATJ, CreepRatesAndTheirPoints) {
  const Carbons& r = graphiteATJ();
  for (int q : {0, 1}) {
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6}), filledOrientations(r, ATJ, RATE, q));
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = r.at(ATJ, RATE, q, o);
      const Orientation* slot = r.orientation(ATJ, RATE, q, o);
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(2300 + 100 * o + 273.15, d.getRefTemperatureK());
      ASSERT_TRUE(slot->hasRawData());
      FXArray<double> x, y;
      RawData::getData(slot->getRawData().getDataPoints(), &x, &y);
      ASSERT_GE(x.no(), 3);
      for (int i = 0; i < x.no(); ++i) {
        EXPECT_GE(x[i], d.getTemperature(0));
        EXPECT_LE(x[i], d.getTemperature(1));
        if (i > 0) {
          EXPECT_GT(x[i], x[i - 1]);
          EXPECT_GT(y[i], y[i - 1]);
        }
        EXPECT_NEAR(y[i], valueAt(d, RATE, x[i]), 0.1 * y[i]);  // the quoted lines pass within 9% of their points
      }
    }
  }
}
