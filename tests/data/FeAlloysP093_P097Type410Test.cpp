// zDefineFeAlloysP095: type 410.  The record, sets per property and phase,
// the resistivity loop, the three forms of the stress-strain curves, the
// creep-strength scaling, the isochronous-creep labels and the creep-rate
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP093_P097Support.h"

using namespace FeAlloysP093Test;

namespace {

const Steels& s() { return type410(); }

}  // namespace

TEST(FeAlloysP095, AppendsItsRecord) {
  // One record holds 129 + 16 = 145 sets. The same total returns in the version counts, the
  // identifier count and the sum over properties below, so a new set touches each of these.
  expectRows(s(), 95,
             {{T410, "410",
               {{0, "S41000"}, {1, "1.4006"}, {2, "X12Cr13 / X10Cr13"}, {3, "SUS 410"}, {5, "410"},
                {4, "A176 / A182 / A276 / A479 / A493 / A580 / F899"}, {6, "J405"}, {7, "5504 / 5505 / 5613"},
                {8, "Z10C13 / Z13C13"}, {9, "1Cr12"}},
               "SINOXX 4006 Ravne PK330 martensitic QQ-S-763",
               "bal. Fe, (11.5-13.5) Cr, 0.15 C max, 1 Mn max, 1 Si max, 0.75 Ni max, 0.04 P max, 0.03 S max (wt %)", 129,
               16, 1753.15, 1803.15}});
  s().expectVersionCounts(145, {{"948 970", 1}, {"956", 3}, {"974", 85}, {"994", 4}});
  // Identifiers read material, property, phase and orientation, with -1 as the orientation of a
  // set stored on the phase itself. The container is a std::set, so two sets with the same key
  // would collapse and the size would fall below 145.
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(145u, ids.size());
  for (const char* id : {"1000|2|0|-1", "1000|10|0|-1", "1000|5|1|0", "1000|13|1|7", "1000|39|0|0", "1000|39|6|6",
                         "1000|51|1|1", "1000|13|0|5"})
    EXPECT_EQ(1u, ids.count(id)) << id;
}

TEST(FeAlloysP095, SetsPerPropertyAndPhase) {
  const Material& m = s().byId(T410);
  // The larger counts follow from the phase and orientation grids tested further down: 4 x 7 = 28
  // for property 30, 7 x 7 = 49 for property 39, 2 x 2 = 4 for property 51, and 1 + 4 + 3 = 8 for
  // property 4.
  const struct {
    int property, sets;
  } rows[] = {{0, 1}, {8, 1}, {24, 1}, {1, 1}, {25, 1}, {9, 1}, {3, 1}, {11, 1}, {19, 1}, {27, 1}, {2, 1},
              {10, 1}, {5, 13}, {13, 14}, {29, 5}, {4, 8}, {12, 1}, {22, 11}, {30, 28}, {39, 49}, {51, 4}};
  int all = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.sets, countSets(m, r.property).all()) << "property " << r.property;
    all += r.sets;
  }
  // The listed properties must account for the whole record. A set added under a property missing
  // from the table would leave this sum short of the 145 identifiers.
  EXPECT_EQ(145, all);
  // curves in phase 0, tempering single values in phase 1, each phase with its label
  for (int p : {5, 13}) {
    EXPECT_EQ("solid", s().phaseLabel(T410, p, 0));
    EXPECT_EQ("effect of tempering temperature on room temperature value", s().phaseLabel(T410, p, 1));
    // Eight tempering values for each of the two properties give the 16 single-point sets in the
    // record's row.
    for (int o = 0; o < 8; ++o) EXPECT_TRUE(s().at(T410, p, 1, o).isSinglePointData()) << p << " " << o;
    EXPECT_FALSE(s().at(T410, p, 0, 0).isSinglePointData());
  }
  EXPECT_EQ(554, valueAt(s().at(T410, 5, 1, 0), 5, 293.15));
  EXPECT_EQ(589, valueAt(s().at(T410, 13, 1, 7), 13, 293.15));
}

TEST(FeAlloysP095, ResistivityLoopAndLowTemperatureStarts) {
  expectTwin(s().at(T410, 2, 0), s().at(T410, 10, 0),
             "data below $$20C$$ is for hardened, Rockwell hardness C39, martensitic grain structure");
  // The twin check is backed by values: at 500 K property 10 must be the reciprocal of property 2,
  // within 1 in absolute terms.
  EXPECT_NEAR(1 / valueAt(s().at(T410, 2, 0), 2, 500), valueAt(s().at(T410, 10, 0), 10, 500), 1);
  EXPECT_EQ(3.82e-7, valueAt(s().at(T410, 2, 0), 2, 10));
  EXPECT_EQ(4, s().at(T410, 2, 0).getTemperature(0));
  // Lower limits differ by property: 0 K for these three, 1 K for property 1 and 4 K for
  // resistivity. Evaluating near absolute zero is therefore not equally covered.
  for (int p : {0, 8, 24}) EXPECT_EQ(0, s().at(T410, p, 0).getTemperature(0)) << p;
  EXPECT_EQ(1, s().at(T410, 1, 0).getTemperature(0));
  // The reference temperature is exactly 293 here, whereas the stress-strain sets below use 20 C
  // converted to 293.15.
  EXPECT_EQ(293, s().at(T410, 0, 0).getRefTemperatureK());
  EXPECT_EQ("948 970", str(s().at(T410, 1, 0).getAddEditHistoryVersionStr()));
}

// The tension and the compression curve of the hardened bar are one curve
// stored under two forms; the annealed rod carries its strain rates.
TEST(FeAlloysP095, StressStrainForms) {
  const BlockOfData& tension = s().at(T410, 4, 0, 0);
  const BlockOfData& compression = s().at(T410, 12, 0, 0);
  // Only the segments are shared. Both sets carry the rate 0.0003, but the second extra value is
  // -0.14 for tension and 1e10 for compression, so copying one whole set over the other would
  // break the checks that follow.
  expectSameSegments(tension, compression);
  EXPECT_EQ(0.0003, tension.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(-0.14, tension.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(0.0003, compression.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, compression.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  // Index o is the orientation within phase 1. The rates must stay in ascending order, because the
  // flow-stress loop below compares each curve with the one before it at a strain of 0.05.
  const double rates[] = {0.00044, 4, 20, 700};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(rates[o], s().at(T410, 4, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(293.15, s().at(T410, 4, 1, o).getRefTemperatureK(), 1e-9);
  }
  // a faster test gives a higher flow stress
  for (int o = 1; o < 4; ++o)
    EXPECT_GT(valueAt(s().at(T410, 4, 1, o), 4, 0.05), valueAt(s().at(T410, 4, 1, o - 1), 4, 0.05)) << o;
  for (int o = 0; o < 3; ++o) {
    EXPECT_FALSE(s().at(T410, 4, 2, o).getComposition().empty());
    EXPECT_EQ("956", str(s().at(T410, 4, 2, o).getAddEditHistoryVersionStr()));
    // The searched text stops after the first digit of the temperature, so one pattern serves the
    // three curves as long as each temperature begins with 4.
    EXPECT_NE(std::string::npos, str(s().at(T410, 4, 2, o).note).find("heated at 10;deg;C/s to $$4"));
  }
  EXPECT_EQ("Q & P", s().phaseLabel(T410, 4, 2));
}

TEST(FeAlloysP095, RuptureMasterCurves) {
  // The limits 755 and 811 are 900 F and 1000 F in whole kelvins (755.37 and 810.93).
  expectMasterCurve(s().find(T410, 22, 0, 2), s().orientation(T410, 22, 0, 2), {16.5, 755, 811, 5}, 14.72, 17.44);
  expectMasterCurve(s().find(T410, 22, 1, 7), s().orientation(T410, 22, 1, 7), {23.8, 699, 1033, 6}, 18.751, 28.717);
  // These are 800 F to 1400 F in steps of 100 F, each step being 55.56 K: (800 + 459.67) / 1.8 =
  // 699.8167. Orientations 0 to 6 hold one temperature each; orientation 7 is the master curve
  // over them and so has 0 as its reference temperature.
  const double kelvin[] = {699.81666666666672, 755.37222222222226, 810.92777777777775, 866.48333333333335,
                           922.03888888888889, 977.59444444444443, 1033.15};
  for (int o = 0; o < 7; ++o) EXPECT_NEAR(kelvin[o], s().at(T410, 22, 1, o).getRefTemperatureK(), 1e-9) << o;
  EXPECT_EQ(0, s().at(T410, 22, 1, 7).getRefTemperatureK());
}

// At one temperature the k x 0.1 % creep-strength curve gives at k times the
// time the stress of the 0.1 % curve; its breakpoints are k times as long.
TEST(FeAlloysP095, CreepStrengthPhasesScaleWithTheStrain) {
  // The scaling means that strain grows in proportion to time at fixed stress. For q = 2, k is 5:
  // the curve starts at 5000 h, carries the strain 0.5, and its stress at 15000 h must equal that
  // of the 0.1 % curve at 3000 h.
  const double k[] = {1, 2, 5, 10};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(T410, 30, q, o);
      const BlockOfData& base = s().at(T410, 30, 0, o);
      EXPECT_EQ(k[q] * 1000, d.getTemperature(0));
      EXPECT_EQ(k[q] * 0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(valueAt(base, 30, 3000), valueAt(d, 30, 3000 * k[q]), 1e-6 * valueAt(base, 30, 3000));
    }
}

TEST(FeAlloysP095, IsochronousCreepLabelsAndContinuity) {
  const char* times[] = {"5,000 h", "6,000 h", "7,000 h", "8,000 h", "9,000 h", "10,000 h", "20,000 h"};
  const double hours[] = {5000, 6000, 7000, 8000, 9000, 10000, 20000};
  for (int q = 0; q < 7; ++q)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(T410, 39, q, o);
      EXPECT_EQ(times[o], s().orientationLabel(T410, 39, q, o));
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // The isochronous curve has to pass through the origin: no strain, no stress.
      EXPECT_NEAR(0, valueAt(d, 39, 0), 1e-9);
      // the curve meets the creep-strength line of its temperature at x[1]
      const double strain = d.getTemperature(1);
      // The time is scaled back to 0.1 % strain, a fraction of 0.001. If the breakpoint were a
      // strain of 0.005 on the 10,000 h curve, the strength line would be read at 10000 * 0.001 /
      // 0.005 = 2000 h. Phase q of property 39 and orientation q of property 30 must therefore
      // belong to the same temperature.
      const double fromStrength = valueAt(s().at(T410, 30, 0, q), 30, hours[o] * 0.001 / strain);
      EXPECT_NEAR(fromStrength, valueAt(d, 39, strain), 0.002 * fromStrength);
      EXPECT_NE(std::string::npos, str(d.note).find(std::string("data for ") + times[o]));
      // The 20,000 h curve, o == 6, quotes a different figure in its note than the six shorter
      // times.
      EXPECT_NE(std::string::npos, str(d.note).find(o == 6 ? "EE(2^-3)EE" : "EE(1^-3)EE"));
    }
  EXPECT_EQ("tested at $$1400F$$, creep strain", s().phaseLabel(T410, 39, 6));
}

TEST(FeAlloysP095, CreepRatePointsLieInsideTheirRange) {
  const int points[][2] = {{4, 4}, {3, 3}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 2; ++o) {
      const Orientation* orient = s().orientation(T410, 51, q, o);
      ASSERT_TRUE(orient);
      const RawData raw = orient->getRawData();
      EXPECT_EQ(points[q][o], raw.getNumDataPoints());
      const BlockOfData& d = s().at(T410, 51, q, o);
      for (int i = 0; i < raw.getNumDataPoints(); ++i) {
        double rate = 0, stress = 0;
        std::sscanf(str(raw.getDataPoints()[i]).c_str(), "%lf %lf", &rate, &stress);
        EXPECT_GE(rate, d.getTemperature(0));
        // A set with n equations has breakpoints 0 to n, so index getNumOfEqu() is the upper end
        // of the last segment. Measured rates outside both ends would mean a line that does not
        // cover its own points.
        EXPECT_LE(rate, d.getTemperature(d.getNumOfEqu()));
      }
      // Checked in both directions: phase 0 must carry a composition and phase 1 must not.
      EXPECT_EQ(q == 0, !d.getComposition().empty());
    }
}
