// zDefineFeAlloysP096: 410S, 414, 416 and S42030.  The records in order, sets
// per record, the resistivity loops, phases per property, the creep-rate
// points of 414 and the strain-life and rupture metadata of 416.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/FeAlloysP093_P097Support.h"

using namespace FeAlloysP093Test;

namespace {

const Steels& s() { return types414And416(); }

}  // namespace

TEST(FeAlloysP096, AppendsItsRecordsInOrder) {
  // The set counts of the four rows add up to the total checked below: (4 + 9) + 17 + (26 + 19) +
  // 4 = 79.
  expectRows(s(), 96,
             {{T410S, "410S",
               {{0, "S41008"}, {1, "1.4000"}, {4, "A240"}, {3, "SUS 403"}, {2, "X6Cr13"}, {8, "Z6C13"}, {9, "0Cr13"}},
               "ferritic SA240 SINOXX 4000 Ravne PK1 ferromagnetic X7Cr14",
               "bal. Fe, (11.5-13.5) Cr, 0.08 C max, 1 Mn max, 1 Si max, 0.6 Ni max, 0.04 P max, 0.03 S max (wt %)", 4, 9,
               0, 1753.15},
              {T414, "414",
               {{0, "S41400"}, {1, "1.4313"}, {2, "X8CrNi13 / X3CrNiMo13-4"}, {5, "414"},
                {4, "A276 / A314 / A473 / A511 / A580"}, {3, "SUS Ti6NM"}, {6, "J405"}, {7, "5615"}},
               "", "bal. Fe, (11.5-13.5) Cr, (1.25-2.5) Ni, 0.15 C max, 1 Mn max, 1 Si max, 0.04 P max, 0.03 S max (wt %)",
               17, 0, 1698.15, 1753.15},
              {T416, "416",
               {{0, "S41600"}, {1, "1.4005"}, {2, "X12CrS13"}, {3, "SUS 416"}, {5, "416"},
                {4, "A194 / A314 / A473 / A581 / A582"}, {6, "J405"}, {7, "5610"}, {9, "1Cr13 / Y1Cr13"},
                {8, "Z12C13 / Z6C13"}},
               "SINOXX 4005 Ravne PK333 magnetic MIL-W-52263 QQ-S-764",
               "bal. Fe, (12-14) Cr, 1.25 Mn max, 1 Si max, 0.15 C (wt %)", 26, 19, 1753.15, 1803.15},
              {S42030, "S42030", {{0, "S42030"}}, "Trinamet",
               "bal. Fe, (12-14) Cr, (2-3) Cu, (1-3) Mo, 1 Si, 1 Mn, 0.3 C, 0.04 P, 0.03 S (wt %)", 4, 0, 0, 0}});
  // Records are fetched by position here, not by id, so the loop also relies on the order checked
  // above.
  for (int i = 0; i < 4; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  s().expectVersionCounts(79, {{"994", 6}, {"948 988", 4}});
  // As many distinct identifiers as sets, hence no key is used twice.
  EXPECT_EQ(79u, identifiers(s()).size());
}

TEST(FeAlloysP096, ResistivityLoops) {
  expectTwin(s().at(T410S, 2, 0), s().at(T410S, 10, 0), "");
  EXPECT_TRUE(s().at(T410S, 10, 0).isSinglePointData());
  // The single value of property 10 is the reciprocal of 6e-7, about 1666666.7, compared at 20 C.
  EXPECT_NEAR(1 / 6e-7, valueAt(s().at(T410S, 10, 0), 10, 293.15), 1);
  // For 416 the pair is a curve starting at 4 K, not a single point as for 410S, and its note has
  // to state the scaling applied above 20 C.
  expectTwin(s().at(T416, 2, 0), s().at(T416, 10, 0),
             "data below $$20C$$ is for hardened, Rockwell hardness C39, martensitic grain structure, data above $$20C$$ "
             "was multiplied by 1.17 to match the low temperature data");
  EXPECT_EQ(4, s().at(T416, 2, 0).getTemperature(0));
  EXPECT_NEAR(5.23e-7, valueAt(s().at(T416, 2, 0), 2, 10), 1e-13);
  // Expected is the quotient 0.46 / 4.184, about 0.1099, as with the same property of the 409HP
  // grades.
  EXPECT_NEAR(0.46 / 4.184, valueAt(s().at(T416, 9, 0), 9, 293.15), 1e-8);
}

TEST(FeAlloysP096, PhasesPerProperty) {
  // The same three phases repeat for each of these properties: 0 annealed, 1 heat treated, 2
  // tempering series. 410S shares only the annealed label.
  for (int p : {5, 13, 29}) {
    EXPECT_EQ("annealed", s().phaseLabel(T410S, p, 0)) << p;
    EXPECT_EQ("annealed", s().phaseLabel(T416, p, 0)) << p;
    EXPECT_EQ("heat treated", s().phaseLabel(T416, p, 1)) << p;
    EXPECT_EQ("effect of tempering temperature on room temperature value", s().phaseLabel(T416, p, 2)) << p;
    EXPECT_EQ(20, s().at(T416, p, 1).getTemperature(0));
    // The first segment of the heat-treated curve ends at 293.16, so it covers just the range from
    // 20 K to room temperature.
    EXPECT_EQ(293.16, s().at(T416, p, 1).getTemperature(1));
    EXPECT_EQ(3.3e-05, s().at(T416, p, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 6; ++o) EXPECT_TRUE(s().at(T416, p, 2, o).isSinglePointData()) << p << " " << o;
    // find returns a null pointer when no set exists. Phase 2 keeps its data in orientations only,
    // so asking for a set on the phase itself must yield nothing.
    EXPECT_EQ(nullptr, s().find(T416, p, 2));
  }
  EXPECT_EQ("solid", s().phaseLabel(T410S, 3, 0));
  EXPECT_EQ(0, s().at(T416, 0, 0).getTemperature(0));
  EXPECT_EQ(20, s().at(T416, 0, 0).getTemperature(1));
  // 414 sets orientation 1 before 0 and ends it at 923.16 K
  for (int p : {5, 13, 29}) {
    // The last breakpoint is read through the number of equations, so the check still finds the
    // upper end if a curve gets more segments.
    EXPECT_EQ(923.16, s().at(T414, p, 0, 1).getTemperature(s().at(T414, p, 0, 1).getNumOfEqu())) << p;
    EXPECT_EQ(977.16, s().at(T414, p, 0, 0).getTemperature(s().at(T414, p, 0, 0).getNumOfEqu())) << p;
  }
  EXPECT_EQ("tempered at $$1200F$$", s().orientationLabel(T414, 13, 0, 1));
  EXPECT_EQ("948 988", str(s().at(S42030, 0, 0).getAddEditHistoryVersionStr()));
}

TEST(FeAlloysP096, CreepRatePointsOf414) {
  // Indexed by phase, then orientation. Each count has to match the raw points stored beside the
  // fitted line.
  const int points[2][3] = {{6, 5, 7}, {5, 5, 6}};
  // 900 F, 1100 F and 1200 F; the series leaves out 1000 F, so orientation is not a uniform
  // temperature step.
  const double kelvin[] = {755.37222222222226, 866.48333333333335, 922.03888888888889};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const Orientation* orient = s().orientation(T414, 51, q, o);
      ASSERT_TRUE(orient);
      const RawData raw = orient->getRawData();
      EXPECT_EQ(points[q][o], raw.getNumDataPoints());
      const BlockOfData& d = s().at(T414, 51, q, o);
      EXPECT_NEAR(kelvin[o], d.getRefTemperatureK(), 1e-9);
      EXPECT_FALSE(d.getComposition().empty());
      // Declared inside the orientation loop, so the comparison restarts from 0 for each curve.
      // The first point must then be positive, and a line that failed to parse, leaving rate at 0,
      // is caught by the order check.
      double lastRate = 0, lastStress = 0;
      for (int i = 0; i < raw.getNumDataPoints(); ++i) {
        double rate = 0, stress = 0;
        std::sscanf(str(raw.getDataPoints()[i]).c_str(), "%lf %lf", &rate, &stress);
        EXPECT_GE(rate, d.getTemperature(0));
        // The upper bound is breakpoint 1, so the points have to lie within the first segment.
        EXPECT_LE(rate, d.getTemperature(1));
        EXPECT_GT(rate, lastRate);
        EXPECT_GT(stress, lastStress);
        // The line is a fit and not an interpolation, so a point may miss it by up to 10 %: a
        // measured 241.3 allows a deviation of about 24.
        EXPECT_NEAR(stress, valueAt(d, 51, rate), 0.1 * stress);
        // Updated only after the comparisons; moved above them, each point would be compared with
        // itself and fail.
        lastRate = rate;
        lastStress = stress;
      }
    }
  // Compared as text, so the number of digits and the exponent format of the stored point matter
  // as well as its value.
  EXPECT_EQ("1.305556E-07 241.3", str(s().orientation(T414, 51, 0, 0)->getRawData().getDataPoints()[1]));
}

TEST(FeAlloysP096, RuptureAndStrainLifeOf416) {
  // The master curve follows the isothermal orientations. Its upper limit of 923 is the 922.04 K
  // of orientation 4 taken to a whole kelvin.
  expectMasterCurve(s().find(T416, 22, 0, 5), s().orientation(T416, 22, 0, 5), {28, 699, 923, 15}, 21, 28.62);
  EXPECT_EQ(1000, s().at(T416, 22, 0, 4).getTemperature(1));
  EXPECT_NEAR(922.03888888888889, s().at(T416, 22, 0, 4).getRefTemperatureK(), 1e-9);
  // The order total, elastic, plastic is the orientation order, and the sum check at the end of
  // this test relies on it.
  const char* kinds[] = {"total strain amplitude", "elastic strain amplitude", "plastic strain amplitude"};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(T416, 14, q, o);
      // The first two extras repeat what the label says: R = -1 and a strain rate of 0.01/s.
      expectExtras(d, -1, 0.01, 1.0);
      EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(std::string("tested at $$20C$$, R = -1, axial, 0.01/s strain rate, ") + kinds[o],
                s().orientationLabel(T416, 14, q, o));
      const std::string note = str(d.note);
      // Only the end of the note is compared, with the length taken from the expected text, so the
      // part before it may differ between sets.
      EXPECT_EQ(kinds[o], note.substr(note.size() - std::string(kinds[o]).size()));
      // The two conditions start at different lives, 120 and 150 cycles. The sum check below uses
      // 1000 and 30000, above both starts.
      EXPECT_EQ(q == 0 ? 120 : 150, d.getTemperature(0));
    }
  // elastic and plastic parts make up the total strain
  for (int q = 0; q < 2; ++q)
    for (double n : {1000.0, 30000.0}) {
      const double total = valueAt(s().at(T416, 14, q, 0), 14, n);
      // Orientation 0 is set against 1 plus 2. For a total of 0.01 the two parts may add up to
      // between 0.009 and 0.011.
      EXPECT_NEAR(total, valueAt(s().at(T416, 14, q, 1), 14, n) + valueAt(s().at(T416, 14, q, 2), 14, n), 0.1 * total);
    }
  EXPECT_EQ("cold-rolled, tested in CC(H2)CC", s().phaseLabel(T416, 14, 1));
}
