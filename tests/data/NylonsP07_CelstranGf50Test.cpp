// The Celstran 40 and 50 % long-glass-fibre PA66 and PA66/6 grades
// (zDefineNylonsPolyamidesP07): eight grades without a separator, the sets
// each carries, the flexural lines through 23 C and 80 C, the dry curves of
// GF50-02 AD3002 and the three tensile-strength slots of GF50-0111 P7.5/11.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

// Checks eight consecutive grade records, their data sets and the labels that tell test conditions
// apart. All tests read one Nylons object that run() constructs on first use and hands out as
// const, so no test can depend on another having run before it. Tables of expected numbers drive
// most checks: a row names the id, property and slot, the lookup returns the BlockOfData, and
// valueAt() or a raw equation is compared with the row. The strength, elongation and stress-strain
// data of 13453 describe the same fractures and have to stay in step with each other.
const Nylons& run() {
  static const Nylons n(7, 7, 160, 8);
  return n;
}

// Combines the lookup with the evaluation for checks that need one number. Checks on breakpoints,
// notes or equation text take the BlockOfData from run().at() instead.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP07_CelstranGf50, AppendsEightGradesWithoutASeparator) {
  EXPECT_EQ(run().start() + 8, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  // With no separator in front, record 0 is already the first grade, so the ids run from 13451 at
  // index 0 to 13458 at index 7.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(13451 + i, run().record(i).getUniqueID()) << i;
}

TEST(NylonsP07_CelstranGf50, RecordsCarryTheirIdentity) {
  const Identity rows[] = {
      {13451, "Celstran PA66-GF40-0101 P10/11", "40% long glass fiber polyamide 66 nylon 66 PA66/6 PA6 copolymer",
       "40% long glass fiber filled, PA66/6 copolymer", {}, 0, 513.15, 40, 32, ""},
      {13452, "Celstran PA66-GF50-01", "50% long glass fiber polyamide 66 nylon 66 PA66",
       "50% long glass fiber filled, PA66", {}, 0, 0, 50, 36, ""},
      {13453, "Celstran PA66-GF50-02 AD3002 Black", "50% long glass fiber heat resistant polyamide 66 nylon 66 PA66",
       "50% long glass fiber filled, heat resistant, PA66", {}, 0, 0, 50, 36, ""},
      {13454, "Celstran PA66-GF50-02 Natural", "50% long glass fiber heat stabilized polyamide 6 nylon 6 PA66",
       "50% long glass fiber filled heat stabilized PA66", {}, 0, 534.15, 50, 36, ""},
      {13455, "Celstran PA66-GF50-20 AD3007", "50% long glass fiber impact modified polyamide 66 nylon 66 PA66",
       "50% long glass fiber filled, impact modified, PA66", {}, 0, 533.15, 50, 36, ""},
      {13456, "Celstran PA66-GF50-0111 P7.5/11", "50% long glass fiber polyamide 66 nylon 66 PA66 PA6 PA66/6 coploymer",
       "50% long glass fiber filled, PA66/6 coploymer", {}, 0, 513.15, 50, 32, ""},
      {13457, "Celstran PA66-GF50-0111 P10/11", "50% long glass fiber polyamide 66 nylon 66 PA66 PA6 PA66/6 coploymer",
       "50% long glass fiber filled, PA66/6 coploymer", {}, 0, 513.15, 50, 32, ""},
      {13458, "Celstran PA66-GF50-0112 P7.5/10",
       "50% long glass fiber UV-resistant polyamide 66 nylon 66 PA66 PA6 PA66/6 coploymer",
       "50% long glass fiber filled, UV-resistant, PA66/6 coploymer", {}, 0, 513.15, 50, 32, ""},
  };
  for (const Identity& id : rows) {
    // The trace adds the grade's name to a failure raised inside expectIdentity(), which is shared
    // by all the rows.
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

TEST(NylonsP07_CelstranGf50, SetCountsAndDensities) {
  const struct {
    long uid;
    int curves, singles;
    double density;
  } rows[] = {{13451, 2, 9, 1.2},  {13452, 4, 7, 1.56}, {13453, 6, 4, 1.56}, {13454, 1, 5, 1.43},
              {13455, 2, 9, 1.56}, {13456, 2, 10, 1.56}, {13457, 2, 9, 1.56}, {13458, 2, 9, 1.56}};
  // The rows also hold a density, so the count rows are assembled in the loop and checked together
  // after it. Their sum is 11 + 11 + 10 + 6 + 11 + 12 + 11 + 11 = 83.
  std::vector<SetCountRow> counts;
  for (const auto& r : rows) {
    counts.push_back({r.uid, r.curves, r.singles, -1});
    EXPECT_EQ(r.density, at(r.uid, P::DENSITY, 0, -1, 293.15)) << r.uid;
    EXPECT_EQ("ISO(1183)ISO", str(run().at(r.uid, P::DENSITY, 0).note)) << r.uid;
  }
  EXPECT_EQ(83, expectSetCounts(run(), counts));
}

// Every flexural curve is the line through the sheet's values at 296 K and
// 353 K, from 293 K to 353.16 K.
TEST(NylonsP07_CelstranGf50, FlexuralLinesThroughTwoTemperatures) {
  // Two points fix each line: the modulus of 13451 falls from 11.5 to 8.3 over 57 K, about -0.0561
  // per K, and so starts near 11.67 at 293 K. The tolerance is absolute, 1e-4 for moduli and
  // strengths alike, which is far tighter in relative terms for a strength of 420 than for a
  // modulus of 7.2.
  const struct {
    long uid;
    int property, orientation;
    double at296, at353;
  } rows[] = {{13451, P::FLEXURAL_MODULUS, 0, 11.5, 8.3},  {13451, P::FLEXURAL_STRENGTH, 0, 350, 240},
              {13452, P::FLEXURAL_MODULUS, 0, 14.5, 8.6},  {13452, P::FLEXURAL_MODULUS, 1, 8.7, 7.2},
              {13452, P::FLEXURAL_STRENGTH, 0, 350, 250},  {13452, P::FLEXURAL_STRENGTH, 1, 260, 210},
              {13454, P::FLEXURAL_MODULUS, -1, 14.7, 9.0}, {13455, P::FLEXURAL_MODULUS, 0, 14.4, 10.0},
              {13455, P::FLEXURAL_STRENGTH, 0, 420, 265},  {13456, P::FLEXURAL_STRENGTH, 0, 380, 260},
              {13456, P::FLEXURAL_MODULUS, 0, 13.5, 9.5},  {13457, P::FLEXURAL_MODULUS, 0, 13.4, 9.5},
              {13458, P::FLEXURAL_MODULUS, 0, 14.0, 10.5}, {13458, P::FLEXURAL_STRENGTH, 0, 300, 250}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property << " " << r.orientation);
    const BlockOfData& d = run().at(r.uid, r.property, 0, r.orientation);
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(353.16, d.getTemperature(1));
    EXPECT_NEAR(r.at296, valueAt(d, r.property, 296), 1e-4);
    EXPECT_NEAR(r.at353, valueAt(d, r.property, 353), 1e-4);
    EXPECT_NE(std::string::npos, str(d.note).find("data given at $$23C$$ and $$80C$$"));
  }
  // 13457 has no strength row above. Equal equation text ties it to the line through 380 and 260
  // that was checked for 13456, so changing one grade's equation means changing the other's.
  EXPECT_EQ(str(run().at(13456, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)),
            str(run().at(13457, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
}

// GF50-02 AD3002: dry curves over temperature and four stress-strain
// curves, each ending at the strength of its test temperature.
TEST(NylonsP07_CelstranGf50, Gf50AD3002DryCurves) {
  const BlockOfData& uts = run().at(13453, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ(353, uts.getTemperature(1));
  // Equation 0 ends and equation 1 begins at 353 K. Evaluating both there shows that the curve has
  // no step at the joint.
  EXPECT_NEAR(149.86, DataTest::polynomialValue(uts.getEquation(0), 353), 0.01);
  EXPECT_NEAR(149.86, DataTest::polynomialValue(uts.getEquation(1), 353), 0.01);
  EXPECT_NEAR(253.67, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 233), 0.01);
  EXPECT_NEAR(128.90, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 393.16), 0.01);
  // The elongation is not monotonic: it dips from 1.61 to 1.57 and rises again to 1.70. It is in
  // percent, while the stress-strain curves below use plain strain, so 1.70 here corresponds to an
  // end strain of 0.017.
  EXPECT_NEAR(1.61, at(13453, P::PERCENT_ELONGATION, 0, 0, 233), 0.005);
  EXPECT_NEAR(1.57, at(13453, P::PERCENT_ELONGATION, 0, 0, 296.15), 0.005);
  EXPECT_NEAR(1.70, at(13453, P::PERCENT_ELONGATION, 0, 0, 393.16), 0.005);
  // The end stresses lie close to the strength curve but are not equal to it: 252.65 against
  // 253.67 at the cold end and 128.63 against 128.90 at the hot end. They are therefore written
  // out separately, not derived from it.
  const struct {
    int celsius;
    double end, stress;
  } rows[] = {{-40, 0.016, 252.65}, {23, 0.0156, 215.98}, {80, 0.0162, 149.74}, {120, 0.017, 128.63}};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(13453, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(rows[o].celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(rows[o].end, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_NEAR(rows[o].stress, valueAt(d, P::ENG_STRESS_ENG_STRAIN, rows[o].end), 0.01);
    EXPECT_EQ("tested at $$" + std::to_string(rows[o].celsius) + "C$$, tested to fracture",
              run().orientationLabel(13453, P::ENG_STRESS_ENG_STRAIN, 0, o));
    // The four curves must carry the same note, with curve 0 as the yardstick. What differs
    // between them belongs in the orientation label and the reference temperature.
    EXPECT_EQ(str(run().at(13453, P::ENG_STRESS_ENG_STRAIN, 0, 0).note), str(d.note));
  }
  const BlockOfData& hot = run().at(13453, P::ENG_STRESS_ENG_STRAIN, 0, 3);
  // The 120 C curve has a breakpoint at strain 0.01, and equation 1 starts there. Its value at
  // that point pins the left end of the second segment, while the row above pins the right end at
  // 0.017.
  EXPECT_EQ(0.01, hot.getTemperature(1));
  EXPECT_NEAR(88.89, DataTest::polynomialValue(hot.getEquation(1), 0.01), 0.01);
  EXPECT_EQ("5 mm/min", run().phaseLabel(13453, P::ENG_STRESS_ENG_STRAIN, 0));
}

// GF50-0111 P7.5/11 gives its tensile strength at two speeds: 50 mm/min dry
// and conditioned in phase 0, 5 mm/min dry in phase 1, 180 MPa each.
TEST(NylonsP07_CelstranGf50, TensileStrengthAtTwoSpeeds) {
  EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(13456, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("ISO 527, 5 mm/min", run().phaseLabel(13456, P::ULTIMATE_TENSILE_STRENGTH, 1));
  // The three slots hold the same 180, so a value cannot show that two of them were swapped. The
  // phase labels above and the empty fourth slot below do the telling apart.
  EXPECT_EQ(180, at(13456, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(180, at(13456, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 293.15));
  EXPECT_EQ(180, at(13456, P::ULTIMATE_TENSILE_STRENGTH, 1, 0, 293.15));
  EXPECT_EQ(nullptr, run().find(13456, P::ULTIMATE_TENSILE_STRENGTH, 1, 1));
  EXPECT_NE(std::string::npos,
            str(run().at(13456, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).note).find("50 mm/min cross-head speed"));
  // GF50-02 Natural keeps its moduli at phase level.
  EXPECT_NE(nullptr, run().find(13454, P::ELASTIC_MODULUS, 0, -1));
  // An absent orientation slot confirms that the modulus is not stored a second time below the
  // phase level.
  EXPECT_EQ(nullptr, run().find(13454, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("5 mm/min", run().orientationLabel(13454, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

}  // namespace
