// The cokes, coal, charcoals, anthracites and electrode paste of
// zDefineCarbonsP07: their records and separators, the particle-bed
// resistivities stored again as conductivities, the coal's runs in several
// atmospheres and the paste's three binder conditions.
#include <gtest/gtest.h>

#include <string>

#include "data/CarbonsP04_Support.h"

namespace {

using namespace cb04;

// These ids are the lookup keys for byId, find and at; the other beds, 253, 254 and 257 to 260,
// appear only in the id table of the first test.
constexpr long CORUS = 251, SWEDISH = 252, COAL = 17037, BRAZILIAN = 255, INDONESIAN = 256, VIETNAMESE = 261,
               PASTE = 16890;
// Each coal note must end with exactly this text, since the notes are compared whole, markup and
// spacing included.
const std::string SAMPLE =
    "PSOC-854 coal from Pennsylvania State University, ground to 150 microns (100 mesh), dried at $$383K$$, riffled, "
    "and pelletized in air, measured by DSC at 5 K/min";

}  // namespace

TEST(CarbonsP07, RecordsSeparatorsAndSets) {
  const Carbons& r = cokesP07();
  // ASSERT stops the test here on a wrong count, because the loop below indexes 19 records.
  ASSERT_EQ(r.start() + 19, r.end());
  // An id of -1 marks a separator, which still has to carry the element family "C" but holds no
  // sets.
  const long ids[] = {-1, 251, 252, 253, 254, -1, COAL, -1, 255, 256, -1, 257, 258, 259, -1, 260, 261, -1, PASTE};
  // A bed measured at one size has 2 curves, resistivity and conductivity; 252 has four sizes, so
  // 4 x 2 = 8. The coal's 11 are 6 first runs and 5 repeated ones, the paste's 6 are 3 binder
  // conditions x 2 properties.
  const int sets[] = {0, 2, 8, 2, 2, 0, 11, 0, 6, 4, 0, 2, 2, 2, 0, 2, 2, 0, 6};
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    const Material& m = r.record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    expectCarbonRecord(m, ids[i] < 0);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(sets[i], countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
  }
  EXPECT_EQ("", str(r.byId(VIETNAMESE).getComposition()));
  // The two name fields spell the paste differently, "oe" here and "o" in the full name, so
  // neither can stand in for the other.
  EXPECT_EQ("Soederberg electrode paste", str(r.byId(PASTE).getOtherNames()));
  EXPECT_EQ("Soderberg electrode paste", str(r.byId(PASTE).getFullName()));
}

// Every bed's conductivity is the reciprocal of its resistivity; the beds of
// several sizes lie at orientations of the phase "particle size" only.
TEST(CarbonsP07, ParticleBedsStoreResistivityTwice) {
  const Carbons& r = cokesP07();
  for (int i = 1; i < 17; ++i) {
    const Material& m = r.record(i);
    // The coal holds only specific heat, so the 1273 K start and version 948 expected below do not
    // apply to it.
    if (m.getUniqueID() < 0 || m.getUniqueID() == COAL) continue;
    SCOPED_TRACE(m.getUniqueID());
    expectConductivityIsReciprocal(m);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(1273.0, d.getTemperature(0));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      const std::string note = str(d.note);
      // Comparing two booleans checks both directions: a conductivity note must hold the
      // reciprocal wording and a resistivity note must not.
      EXPECT_EQ(p == P::ELECTRICAL_CONDUCTIVITY,
                note.find(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)) != std::string::npos);
    });
  }
  for (long uid : {SWEDISH, BRAZILIAN, INDONESIAN}) {
    EXPECT_EQ(nullptr, r.find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ("particle size", r.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0)) << uid;
  }
  // Temperature 1 is the upper limit of the first equation; orientation 3 ends 50 K below
  // orientation 2.
  EXPECT_EQ(1773.16, r.at(SWEDISH, P::ELECTRICAL_RESISTIVITY, 0, 3).getTemperature(1));
  EXPECT_EQ(1823.16, r.at(SWEDISH, P::ELECTRICAL_RESISTIVITY, 0, 2).getTemperature(1));
  EXPECT_EQ("LL(13.4 mm to 35 mm)LL", r.orientationLabel(BRAZILIAN, P::ELECTRICAL_CONDUCTIVITY, 0, 2));
  EXPECT_EQ(1573.16, r.at(VIETNAMESE, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(1));
  // The Corus coke at 1273 K: 3.37e-3 ohm-m, so 296.7 S/m.
  EXPECT_NEAR(296.7, valueAt(r.at(CORUS, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 1273.0), 0.1);
}

// The coal's eleven runs: the first at every atmosphere, the repeated ones
// at all but air; each note its run's prefix and the sample text.
TEST(CarbonsP07, CoalRunsInSeveralAtmospheres) {
  const Carbons& r = cokesP07();
  EXPECT_EQ("first run", r.phaseLabel(COAL, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ("repeated runs", r.phaseLabel(COAL, P::SPECIFIC_HEAT, 1));
  // The repeated runs leave orientation 0 empty instead of moving up, so an index means the same
  // atmosphere in both phases.
  EXPECT_EQ(nullptr, r.orientation(COAL, P::SPECIFIC_HEAT, 1, 0));
  const char* labels[] = {"in air", "in CC(N2)CC", "in Ar", "in He", "in CO", "average of atmospheres"};
  for (int o = 0; o < 6; ++o) {
    EXPECT_EQ(labels[o], r.orientationLabel(COAL, P::SPECIFIC_HEAT, 0, o));
    if (o > 0) { EXPECT_EQ(labels[o], r.orientationLabel(COAL, P::SPECIFIC_HEAT, 1, o)); }
  }
  DataTest::forEachDataSet(r.byId(COAL), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(P::SPECIFIC_HEAT, p);
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    const std::string note = str(d.note);
    // The average is joined by a comma, an atmosphere by a space: q = 0, o = 1 gives "first run in
    // CC(N2)CC, ", and q = 1, o = 5 gives "repeated runs, average of atmospheres, ".
    const std::string prefix = std::string(q == 0 ? "first run" : "repeated runs") +
                               (o == 5 ? ", average of atmospheres, " : " " + std::string(labels[o]) + ", ");
    EXPECT_EQ(prefix + SAMPLE, note);
    // Only the first run in air starts at 323 K; the other ten start at 340 K.
    EXPECT_EQ(q == 0 ? (o == 0 ? 323.0 : 340.0) : 340.0, d.getTemperature(0));
  });
  EXPECT_EQ(4, r.at(COAL, P::SPECIFIC_HEAT, 0, 1).getNumOfEqu());
  EXPECT_EQ(455.0, r.at(COAL, P::SPECIFIC_HEAT, 0, 5).getTemperature(2));
  EXPECT_EQ(508.16, r.at(COAL, P::SPECIFIC_HEAT, 1, 3).getTemperature(1));
  // The averages lie within the runs they average.
  for (double T : {350.0, 400.0, 450.0}) {
    const double avg = valueAt(r.at(COAL, P::SPECIFIC_HEAT, 0, 5), P::SPECIFIC_HEAT, T);
    // The seeds lie far outside any specific heat, so the first run replaces both.
    double lo = 1e9, hi = -1e9;
    // Stopping before orientation 5 keeps the average out of its own bounds, which it would
    // otherwise meet trivially.
    for (int o = 0; o < 5; ++o) {
      const double v = valueAt(r.at(COAL, P::SPECIFIC_HEAT, 0, o), P::SPECIFIC_HEAT, T);
      lo = std::fmin(lo, v);
      hi = std::fmax(hi, v);
    }
    EXPECT_LE(lo, avg) << T;
    EXPECT_GE(hi, avg) << T;
  }
}

TEST(CarbonsP07, PasteBinderConditionsArePhases) {
  const Carbons& r = cokesP07();
  const char* phases[] = {"$$65C$$ softening point binder", "$$90C$$ softening point binder",
                          "$$90C$$ softening point binder, baked to $$1200C$$"};
  for (int q = 0; q < 3; ++q)
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ(phases[q], r.phaseLabel(PASTE, p, q));
      const BlockOfData& d = r.at(PASTE, p, q);
      EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(1073.16, d.getTemperature(1));
      // The binder condition is the phase itself, so the set sits at phase level with no
      // orientation below it.
      EXPECT_EQ(nullptr, r.orientation(PASTE, p, q, 0));
      EXPECT_NE(std::string::npos, str(d.note).find("transient plane source method"));
    }
}
