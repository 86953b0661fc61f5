// Ti Grade 4 (zDefineTiAlloysP03): the record, the commercially pure block,
// the alpha and beta resistivity pairs, its tensile, stress-strain and S-N
// data sets and its creep data: stress rupture, creep strength with their
// master curves, isochronous creep and creep rate with the measured points.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/TiAlloysP01_Support.h"
#include "model/Orientation.h"
#include "model/RawData.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

// First field of the dataset identifiers checked below, as in "2834|2|0|0", and the key by which
// the tests look up sets.
constexpr long UID = 2834;
// The loaded record is a function-local static in grade4(), built on first use and then shared.
// The const reference keeps one test from changing what the next one sees.
const Titanium& ti() { return grade4(); }
// Fahrenheit to kelvin, left unrounded: 600 F gives 588.71 K, 700 F 644.26 K, 800 F 699.82 K and
// 1000 F 810.93 K. The reference temperatures are compared to 1e-9, so rounded constants would
// fail there.
const double F600 = (600 - 32) / 1.8 + 273.15, F700 = (700 - 32) / 1.8 + 273.15, F800 = (800 - 32) / 1.8 + 273.15,
             F1000 = (1000 - 32) / 1.8 + 273.15;

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test must come first: the subtraction is unsigned, so a tail longer than s would wrap
  // round and compare would throw. An empty tail matches any string.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(TiAlloysP01_Grade4, AppendsOneRecordAtTheIndex) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  // end() is one past the last record, and the slot there must still have the ID -1, which shows
  // that loading wrote nothing beyond its own record.
  EXPECT_EQ(-1, ti().materials()[(FXint)ti().end()].getUniqueID());
  const Material& m = ti().record(0);
  expectIdentity(m, UID, "Ti Grade 4", "Ti75A A70 ISO 5832-2 MIL-T-9047 Timetal 75A",
                 "bal. Ti, 0.05 N max, 0.1 C max, (0.01-0.0125) H max, 0.4 O max, 0.5 Fe max (wt %)", 0.0, 1940.15);
  expectDesignations(m, {{0, "R50700"}, {1, "3.7065"}, {4, "B265 / B348 / B367 / B381 / F67 / F1341"}, {7, "4901 / 4902 / 4921"}});
  // The sum over properties, phases and orientations in the next test must reach the same 149;
  // change both together when a set is added or removed.
  EXPECT_EQ(149, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// Per property and phase: whether it has a phase-level set and which
// orientation slots hold sets (slots may be skipped).
TEST(TiAlloysP01_Grade4, SetsByPropertyPhaseAndOrientation) {
  // Orientations are listed one by one because a count from 0 up to the first empty slot, as
  // expectPhaseRows makes it, would miss sets behind a gap: isochronous creep phase 3 starts at
  // orientation 1 and would count as 0.
  const struct {
    int property, phase;
    bool phaseLevel;
    std::vector<int> orientations;
  } rows[] = {
      {P::ELECTRICAL_RESISTIVITY, 0, false, {0, 1}}, {P::ELECTRICAL_CONDUCTIVITY, 0, false, {0, 1}},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, false, {0, 1, 2, 3, 4, 5, 6}}, {P::ULTIMATE_TENSILE_STRENGTH, 1, false, {0}},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, true, {}},
      {P::YIELD_STRENGTH, 0, false, {0, 1, 2, 3, 4, 5, 6}}, {P::YIELD_STRENGTH, 1, false, {0}}, {P::YIELD_STRENGTH, 2, true, {}},
      {P::PERCENT_ELONGATION, 0, false, {0, 1, 2, 3, 4, 5, 6}}, {P::PERCENT_ELONGATION, 1, false, {0}},
      {P::PERCENT_ELONGATION, 2, true, {}},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, false, {0}}, {P::TRUE_STRESS_TRUE_STRAIN, 1, false, {0}},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, false, {0}},
      {P::FATIGUE_S_N_CURVE, 0, false, {0}}, {P::FATIGUE_S_N_CURVE, 1, false, {0}}, {P::FATIGUE_S_N_CURVE, 2, false, {0}},
      {P::FATIGUE_S_N_CURVE, 3, false, {0, 1, 2, 3, 4}},
      {P::STRESS_RUPTURE, 0, false, {0, 1, 2, 3}}, {P::STRESS_RUPTURE, 1, false, {0, 1, 2, 3}},
      {P::STRESS_RUPTURE, 2, false, {0, 1, 2, 3}}, {P::STRESS_RUPTURE, 3, false, {0, 1}},
      {P::CREEP_STRENGTH, 0, false, {0, 1, 2}},  {P::CREEP_STRENGTH, 1, false, {0, 1, 2}}, {P::CREEP_STRENGTH, 2, false, {0, 1, 2}},
      {P::CREEP_STRENGTH, 3, false, {0, 1, 2}},  {P::CREEP_STRENGTH, 4, false, {0, 1, 2}}, {P::CREEP_STRENGTH, 5, false, {0, 1, 2}},
      {P::CREEP_STRENGTH, 6, false, {0, 1, 2}},  {P::CREEP_STRENGTH, 7, false, {0, 1}},    {P::CREEP_STRENGTH, 8, false, {0, 1}},
      {P::CREEP_STRENGTH, 9, false, {0, 1, 2}},  {P::CREEP_STRENGTH, 10, false, {0, 1, 2}}, {P::CREEP_STRENGTH, 11, false, {1}},
      {P::CREEP_STRENGTH, 12, false, {1}},
      {P::ISOCHRONOUS_CREEP, 0, false, {0, 1, 2, 3, 4, 5, 6, 7}}, {P::ISOCHRONOUS_CREEP, 1, false, {0, 1, 2, 3, 4, 5, 6}},
      {P::ISOCHRONOUS_CREEP, 2, false, {0, 1, 2, 3, 4, 5}},       {P::ISOCHRONOUS_CREEP, 3, false, {1, 2, 3, 4}},
      {P::CREEP_RATE, 0, false, {1, 2}}, {P::CREEP_RATE, 1, false, {1, 2}}, {P::CREEP_RATE, 2, false, {1, 2}},
      {P::CREEP_RATE, 3, false, {1, 2}}, {P::CREEP_RATE, 4, false, {0, 1, 2}}, {P::CREEP_RATE, 5, false, {0, 1, 2}},
      {P::CREEP_RATE, 6, false, {1, 2}},
  };
  // The rows below hold 130 sets and the block 19, which makes 149. The block is counted here in
  // advance and its presence is checked after the loop.
  int total = 19;  // the block
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property << " phase " << r.phase);
    // Without an orientation, find looks for the phase-level set, which is separate from the
    // orientation slots.
    EXPECT_EQ(r.phaseLevel, ti().find(UID, r.property, r.phase) != nullptr);
    std::vector<int> found;
    // Sixteen slots are probed although the highest one listed is 7, so a set stored in an
    // unexpected slot up to 15 shows up as a difference. The slots are found in ascending order,
    // and the rows must list them that way.
    for (int o = 0; o < 16; ++o)
      if (ti().find(UID, r.property, r.phase, o)) found.push_back(o);
    EXPECT_EQ(r.orientations, found);
    total += (r.phaseLevel ? 1 : 0) + (int)found.size();
  }
  // Since countSets also finds 149, a set of a property or phase that is in neither the rows nor
  // the block would make the two totals disagree.
  EXPECT_EQ(149, total);
  for (const BlockSet& s : commercialPureBlock())
    EXPECT_NE(nullptr, ti().find(UID, s.property, s.phase, s.orientation)) << s.property;
  // Creep strength uses phases 0 to 12, so phase 13 must be empty.
  EXPECT_EQ(nullptr, ti().find(UID, P::CREEP_STRENGTH, 13, 0));
}

// The block is grade 2's exactly.
TEST(TiAlloysP01_Grade4, TheBlockIsGradeTwos) { expectBlockAsGradeTwo(ti(), UID); }

// Two resistivity curves, each stored under both properties.
TEST(TiAlloysP01_Grade4, AlphaAndBetaResistivityPairs) {
  // Indexed by orientation: slot 0 holds the alpha (HCP) curve and slot 1 the beta (BCC) curve.
  const char* notes[] = {"HCP phase", "BCC phase"};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& rho = ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& sigma = ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    FeAlloysTest::expectTwin(rho, sigma, notes[o]);
    EXPECT_EQ("commercially pure", str(rho.getComposition()));
    // The identifier is record, property number, phase and orientation joined by bars. The
    // property numbers are written out, so renumbering a property fails here even if the names
    // still compile.
    EXPECT_EQ("2834|2|0|" + std::to_string(o), str(rho.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ("2834|10|0|" + std::to_string(o), str(sigma.getDatasetUniqueIdentifierStr()));
  }
  // A phase-level set has -1 in the orientation field.
  EXPECT_EQ("2834|5|2|-1", str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2834|29|2|-1", str(ti().at(UID, P::PERCENT_ELONGATION, 2).getDatasetUniqueIdentifierStr()));
}

// Test temperatures in degrees Fahrenheit and Celsius are kelvin after
// loading; master curves and tensile sets have none.
TEST(TiAlloysP01_Grade4, ReferenceTemperatures) {
  // Room temperatures of 20 and 25 degrees Celsius appear as 293.15 and 298.15 K. A 0 in the last
  // column stands for a set without a reference temperature.
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 293.15}, {P::TRUE_STRESS_TRUE_STRAIN, 1, 0, F600},
      {P::FATIGUE_S_N_CURVE, 0, 0, 293.15},       {P::FATIGUE_S_N_CURVE, 3, 4, 298.15},
      {P::STRESS_RUPTURE, 0, 0, F600},            {P::STRESS_RUPTURE, 2, 2, F1000},
      {P::STRESS_RUPTURE, 1, 3, 0},               {P::STRESS_RUPTURE, 3, 0, F700},
      {P::CREEP_STRENGTH, 3, 1, F800},            {P::CREEP_STRENGTH, 4, 2, 0},
      {P::ISOCHRONOUS_CREEP, 0, 7, F700},         {P::ISOCHRONOUS_CREEP, 3, 4, F800},
      {P::CREEP_RATE, 5, 0, F600},                {P::CREEP_RATE, 6, 2, F1000},
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 3, 0},    {P::ELECTRICAL_CONDUCTIVITY, 0, 1, 0},
  };
  // The tolerance absorbs rounding in the conversion to kelvin, yet it is far too tight for an
  // offset of 273 in place of 273.15 to pass.
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, ti().at(UID, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.property << "|" << r.phase << "|" << r.orientation;
}

// Strain rates, creep strains, creep times and the fatigue metadata.
TEST(TiAlloysP01_Grade4, MetadataCarryTheSourcesValues) {
  // What extra1 means depends on the property: a strain rate for tensile sets, a creep strain in
  // percent for creep strength and a time in hours for isochronous creep. Orientation -1 addresses
  // a phase-level set.
  const struct {
    int property, phase, orientation;
    double extra1, extra2, kt;
  } rows[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 0.000833, 1e10, 1.0}, {P::PERCENT_ELONGATION, 1, 0, 0.001, 1e10, 1.0},
      {P::YIELD_STRENGTH, 2, -1, 0.001, 1e10, 1e10},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 1e10, 1e10, 1.0},      {P::TRUE_STRESS_TRUE_STRAIN, 2, 0, 0.000833, 1e10, 1.0},
      {P::FATIGUE_S_N_CURVE, 1, 0, -1, 1e10, 1.0},              {P::FATIGUE_S_N_CURVE, 3, 2, 1e10, 1e10, 1.0},
      {P::CREEP_STRENGTH, 0, 0, 0.1, 1e10, 1.0},                {P::CREEP_STRENGTH, 3, 2, 0.5, 1e10, 1.0},
      {P::CREEP_STRENGTH, 12, 1, 2, 1e10, 1.0},                 {P::ISOCHRONOUS_CREEP, 0, 0, 0.1, 1e10, 1.0},
      {P::ISOCHRONOUS_CREEP, 1, 6, 100, 1e10, 1.0},             {P::ISOCHRONOUS_CREEP, 2, 0, 0.3, 1e10, 1.0},
      {P::STRESS_RUPTURE, 0, 1, 1e10, 1e10, 1.0},               {P::CREEP_RATE, 4, 0, 1e10, 1e10, 1.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    FeAlloysTest::expectExtras(ti().at(UID, r.property, r.phase, r.orientation), r.extra1, r.extra2, r.kt);
  }
}

// Every master curve: its Larson-Miller information on set and orientation.
TEST(TiAlloysP01_Grade4, MasterCurvesCarryTheirLarsonMillerData) {
  // The first Lmp value is the constant C, and first and last bound the master's axis, the
  // parameter in thousands. For stress rupture phase 0, 11.49 at 600 F with C = 20.5 is about 0.1
  // h, and 19.05 at 1000 F is about 1000 h.
  const struct {
    int property, phase;
    ElementTest::Lmp lmp;
    double first, last;
  } rows[] = {
      {P::STRESS_RUPTURE, 0, {20.5, 588, 811, 15}, 11.49, 19.05}, {P::STRESS_RUPTURE, 1, {21, 588, 811, 10}, 11.8, 19.36},
      {P::STRESS_RUPTURE, 2, {17, 588, 811, 10}, 9.44, 16.18},    {P::CREEP_STRENGTH, 0, {21, 644, 700, 17}, 13.142, 15.776},
      {P::CREEP_STRENGTH, 1, {29, 644, 700, 15}, 18.622, 21.694}, {P::CREEP_STRENGTH, 2, {26.5, 644, 700, 15}, 17.33, 20.17},
      {P::CREEP_STRENGTH, 3, {24, 644, 700, 10}, 14.756, 18.924}, {P::CREEP_STRENGTH, 4, {23.5, 644, 700, 10}, 14.434, 18.173},
      {P::CREEP_STRENGTH, 5, {18.5, 644, 700, 5}, 12.852, 14.31}, {P::CREEP_STRENGTH, 6, {19, 644, 700, 5}, 13.651, 14.844},
      {P::CREEP_STRENGTH, 9, {20.5, 644, 700, 8}, 13.823, 15.467}, {P::CREEP_STRENGTH, 10, {19.5, 644, 700, 8}, 13.8, 14.95},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase);
    // The master curve sits behind the temperature curves of its phase: after three of them for
    // stress rupture, after two for creep strength.
    const int o = r.property == P::STRESS_RUPTURE ? 3 : 2;
    ElementTest::expectLmp(ti().find(UID, r.property, r.phase, o), ti().orientation(UID, r.property, r.phase, o), r.lmp);
    const BlockOfData& d = ti().at(UID, r.property, r.phase, o);
    EXPECT_EQ(r.first, d.getTemperature(0));
    // A set of n equations has n + 1 break points, so index getNumOfEqu() is the upper end of the
    // curve, not one past it.
    EXPECT_EQ(r.last, d.getTemperature(d.getNumOfEqu()));
  }
}

// The master curve of a condition gives its test temperatures' curves: at
// each temperature's stress the parameter T (C + log10 t) / 1000 falls
// within the master's spread.
TEST(TiAlloysP01_Grade4, TemperatureCurvesFollowTheirMasterCurve) {
  // C must equal the constant in the master's row of the test above, or the parameter lands at the
  // wrong place on the master. The spread is a fraction of the stress, not an absolute value.
  const struct {
    int property, phase, orientation, master;
    double T, C, spread;
  } rows[] = {
      {P::STRESS_RUPTURE, 0, 0, 3, F600, 20.5, 0.15},  {P::STRESS_RUPTURE, 0, 1, 3, F800, 20.5, 0.15},
      {P::STRESS_RUPTURE, 1, 2, 3, F1000, 21, 0.10},   {P::STRESS_RUPTURE, 2, 1, 3, F800, 17, 0.10},
      {P::CREEP_STRENGTH, 3, 0, 2, F700, 24, 0.10},    {P::CREEP_STRENGTH, 3, 1, 2, F800, 24, 0.10},
      {P::CREEP_STRENGTH, 4, 0, 2, F700, 23.5, 0.10},  {P::CREEP_STRENGTH, 6, 1, 2, F800, 19, 0.05},
      {P::CREEP_STRENGTH, 9, 0, 2, F700, 20.5, 0.08},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    const BlockOfData& d = ti().at(UID, r.property, r.phase, r.orientation);
    const BlockOfData& m = ti().at(UID, r.property, r.phase, r.master);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k <= 10; ++k) {
      // Eleven times spaced evenly in log t, ends included, because the parameter is linear in
      // log10 t. This needs a start time above zero.
      const double t = std::exp(std::log(lo) + (std::log(hi) - std::log(lo)) * k / 10);
      // For example, 100 h at 800 F with C = 24 gives 699.82 * (24 + 2) / 1000 = 18.20, inside the
      // 14.756 to 18.924 of creep strength phase 3.
      const double lmp = r.T * (r.C + std::log10(t)) / 1000;
      // Times that map outside the master's range are skipped, so the master is not extrapolated.
      if (lmp < m.getTemperature(0) || lmp > m.getTemperature(m.getNumOfEqu())) continue;
      const double s = valueAt(d, r.property, t), sm = valueAt(m, r.property, lmp);
      EXPECT_NEAR(sm, s, r.spread * s) << t << " h";
    }
  }
}

// The creep data of the sheet hang together: more strain needs more
// stress, rupture needs more than 5 % creep, and the isochronous curves
// start at no stress and rise with strain.
TEST(TiAlloysP01_Grade4, SheetCreepDataHangTogether) {
  // Phases 0 to 6 are ordered by rising creep strain, so comparing each with the next one covers
  // the whole series. Phases from 7 on are not part of this order.
  for (double t : {2.0, 20.0})
    for (int ph = 0; ph + 1 <= 6; ++ph) {
      const BlockOfData& lower = ti().at(UID, P::CREEP_STRENGTH, ph, 1);
      const BlockOfData& higher = ti().at(UID, P::CREEP_STRENGTH, ph + 1, 1);
      // The later start and the earlier end bound the time both curves cover; outside it one of
      // them would be extrapolated and the comparison would mean nothing.
      if (t < std::fmax(lower.getTemperature(0), higher.getTemperature(0)) ||
          t > std::fmin(lower.getTemperature(lower.getNumOfEqu()), higher.getTemperature(higher.getNumOfEqu())))
        continue;
      EXPECT_LT(valueAt(lower, P::CREEP_STRENGTH, t), valueAt(higher, P::CREEP_STRENGTH, t)) << ph << " at " << t << " h";
    }
  // Both curves are read at the same time, 500 h here and 150 h for the next orientation, since
  // creep stresses depend on time.
  EXPECT_GT(valueAt(ti().at(UID, P::STRESS_RUPTURE, 3, 0), P::STRESS_RUPTURE, 500),
            valueAt(ti().at(UID, P::CREEP_STRENGTH, 6, 0), P::CREEP_STRENGTH, 500));
  EXPECT_GT(valueAt(ti().at(UID, P::STRESS_RUPTURE, 3, 1), P::STRESS_RUPTURE, 150),
            valueAt(ti().at(UID, P::CREEP_STRENGTH, 6, 1), P::CREEP_STRENGTH, 150));
  int sets = 0;
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = ti().find(UID, P::ISOCHRONOUS_CREEP, ph, o);
      if (!d) continue;
      ++sets;
      // The stress at zero strain comes out of a fitted equation and needs a tolerance, while the
      // first break point is a stored number and is compared exactly.
      EXPECT_NEAR(0.0, valueAt(*d, P::ISOCHRONOUS_CREEP, 0), 1e-6) << ph << "|" << o;
      EXPECT_EQ(0.0, d->getTemperature(0));
    }
  // 8 + 7 + 6 + 4 sets in phases 0 to 3, as listed in the table of sets above.
  EXPECT_EQ(25, sets);
  // The one-segment compression set names 0.002 as the end of its
  // interpolated range while it runs to 0.003.
  const BlockOfData& c30 = ti().at(UID, P::ISOCHRONOUS_CREEP, 2, 4);
  EXPECT_EQ(1, c30.getNumOfEqu());
  EXPECT_TRUE(endsWith(str(c30.note), str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(0.002, "30"))));
  EXPECT_EQ("30 h", ti().orientationLabel(UID, P::ISOCHRONOUS_CREEP, 2, 4));
}

// The measured points of the creep-rate sets, from the highest rate down;
// they need not lie inside the break points.
TEST(TiAlloysP01_Grade4, CreepRatePointsAreStoredAsMeasured) {
  int sets = 0;
  for (int ph = 0; ph < 7; ++ph)
    for (int o = 0; o < 3; ++o) {
      const Orientation* slot = ti().orientation(UID, P::CREEP_RATE, ph, o);
      if (!slot) continue;
      ++sets;
      // ASSERT rather than EXPECT, because the raw data are read right after it; a slot without
      // them ends the test here.
      ASSERT_TRUE(slot->hasRawData()) << ph << "|" << o;
      FXArray<double> x, y;
      RawData::getData(slot->getRawData().getDataPoints(), &x, &y);
      // Two sets have three measured points, the other fourteen have two.
      const bool three = (ph == 5 || ph == 6) && o == 2;
      EXPECT_EQ(three ? 3 : 2, x.no()) << ph << "|" << o;
      // Strictly falling rates also rule out a rate that is stored twice.
      for (int k = 1; k < x.no(); ++k) EXPECT_LT(x[k], x[k - 1]) << ph << "|" << o;
      // The curve passes through its points.
      const BlockOfData& d = ti().at(UID, P::CREEP_RATE, ph, o);
      // The allowance is 2 % of the measured stress, so it scales with the point and needs
      // positive stresses.
      for (int k = 0; k < x.no(); ++k) EXPECT_NEAR(y[k], valueAt(d, P::CREEP_RATE, x[k]), 0.02 * y[k]) << ph << "|" << o;
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    }
  EXPECT_EQ(16, sets);
  const BlockOfData& low = ti().at(UID, P::CREEP_RATE, 5, 0);
  FXArray<double> x, y;
  RawData::getData(ti().orientation(UID, P::CREEP_RATE, 5, 0)->getRawData().getDataPoints(), &x, &y);
  // The points run downwards, so the last one is the lowest rate. Here it lies below the first
  // break point, which means the loop above evaluates this curve outside its range.
  EXPECT_LT(x[x.no() - 1], low.getTemperature(0));
}

// Built label and note texts; the two history codes of the record's own sets.
TEST(TiAlloysP01_Grade4, NotesLabelsAndHistories) {
  const std::string amplitude = str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  // Phases 0 to 2 hold one S-N set each and phase 3 holds five.
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < (q == 3 ? 5 : 1); ++o) {
      EXPECT_TRUE(endsWith(str(ti().at(UID, P::FATIGUE_S_N_CURVE, q, o).note), amplitude)) << q << "|" << o;
      EXPECT_TRUE(endsWith(ti().orientationLabel(UID, P::FATIGUE_S_N_CURVE, q, o), ", " + amplitude)) << q << "|" << o;
    }
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), ti().orientationLabel(UID, P::STRESS_RUPTURE, 0, 3));
  // Five characters are compared, including the blank after the percent sign. The label has to
  // agree with the 0.1 that the metadata test expects for this phase.
  EXPECT_EQ(ti().phaseLabel(UID, P::CREEP_STRENGTH, 0).substr(0, 5), "0.1% ");
  int defaults = 0, laser = 0;
  DataTest::forEachDataSet(ti().byId(UID), [&](int, int, int, const BlockOfData& d) {
    const std::string h = str(d.getAddEditHistoryVersionStr());
    // Each comparison adds 1 or 0, so one pass over the record's sets tallies both codes.
    defaults += h == "948";
    laser += h == "956";
  });
  EXPECT_EQ(5, laser);
  // This leaves 125 sets. The 16 are the creep-rate sets, which carry code 994, the 5 are those
  // just counted, and the remaining 3 have some other code. A new set under another code needs its
  // own term here.
  EXPECT_EQ(149 - 3 - 5 - 16, defaults);
}

}  // namespace
