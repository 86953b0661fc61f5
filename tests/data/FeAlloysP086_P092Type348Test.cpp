// Type 348 stainless steel of zDefineFeAlloysP092: the record, the 347 rupture
// and creep data it repeats from one place, its stress-strain and strain-life
// curves of one lot, the resistivity pair and the liquid emissivity.
#include <gtest/gtest.h>

#include "data/FeAlloysP086_P092Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP086Test;

namespace {

const Steels& type348() { return only(92); }

// Loads both classes into one object, so that a 347 set and its 348 counterpart can be looked up
// side by side with the same find and at calls.
const Steels& types347and348() { return classes(91, 92); }

const BlockOfData& set(int property, int phase, int orientation = -1) {
  return type348().at(S348, property, phase, orientation);
}

}  // namespace

TEST(FeAlloysP092, AppendsItsRecord) {
  expectRows(type348(), 92,
             {{S348, "348",
               {{0, "S34800"}, {5, "348"}, {4, "A167 / A182 / A213 / A240 / A249 / A269 / A276 / A312 / A314"},
                {9, "1Cr19Ni11Nb"}, {8, "Z6CNNb18.10"}},
               "austenitic",
               "bal. Fe, (17-19) Cr, (9-13) Ni, 0.1 Ta, 10xC min to 1 max [Nb+Ta], 0.08 C, 2 Mn max (wt %)", 108, 0,
               1673.15, 1698.15}});
}

TEST(FeAlloysP092, SetsPerProperty) {
  const struct {
    int property, sets;
  } rows[] = {{0, 1},  {2, 1},  {3, 1},  {4, 6},  {5, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1}, {13, 1},
              {14, 3}, {16, 1}, {19, 1}, {22, 6}, {24, 1}, {25, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 19},
              {39, 58}};
  int all = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.sets, countSets(type348().byId(S348), r.property).all()) << "property " << r.property;
    all += r.sets;
  }
  EXPECT_EQ(108, all);
  // The table lists only properties that have sets, so a wrongly added set for property 1 would
  // not fail the loop. This states outright that 348 has none, where 347 has two.
  EXPECT_EQ(0, countSets(type348().byId(S348), 1).all());
}

// The 83 rupture and creep sets are 347's: keys, breakpoints, texts,
// reference temperatures, extras, notes and references alike.
TEST(FeAlloysP092, RuptureAndCreepAre347s) {
  const Steels& s = types347and348();
  int shared = 0;
  // The bounds are those of the largest group, the isochronous curves with 9 phases and 12 times.
  // Properties 22 and 30 fill only part of that grid, and their empty keys are visited too.
  for (int p : {22, 30, 39})
    for (int ph = 0; ph < 9; ++ph)
      for (int o = 0; o < 12; ++o) {
        const BlockOfData* a = s.find(S347, p, ph, o);
        const BlockOfData* b = s.find(S348, p, ph, o);
        EXPECT_EQ(a == nullptr, b == nullptr) << p << " " << ph << " " << o;
        // EXPECT_EQ records a mismatch but lets the test go on, so a set present in only one steel
        // still reaches this point. Without the check the comparisons below would dereference
        // null.
        if (!a || !b) continue;
        SCOPED_TRACE(testing::Message() << p << " " << ph << " " << o);
        ++shared;
        expectSameCurve(*a, *b);
        EXPECT_EQ(str(a->note), str(b->note));
        EXPECT_EQ(a->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
                  b->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(s.orientationLabel(S347, p, ph, o), s.orientationLabel(S348, p, ph, o));
      }
  // The total is 6 rupture, 19 creep-strength and 58 isochronous sets. It also keeps the loop from
  // passing when both steels have lost the same set, since two nulls count as equal.
  EXPECT_EQ(83, shared);
  expectSameCurve(s.at(S347, 28, 1), s.at(S348, 28, 1));
  EXPECT_EQ(str(s.at(S347, 28, 1).getComposition()), str(s.at(S348, 28, 1).getComposition()));
  EXPECT_EQ(nullptr, s.find(S348, 28, 0, 0));
}

TEST(FeAlloysP092, StressStrainAndFatigueOfOneLot) {
  const Steels& s = type348();
  // Orientations 0 to 2 were run at a rate of 4e-5 and 3 to 5 at 0.004. The middle temperatures
  // are not interchangeable: 923.15 K is 650 C, while 1200 F is 922.04 K, and the tolerance of
  // 1e-9 tells them apart.
  const struct {
    int orientation;
    double kelvin, rate;
  } curves[] = {{0, 703.15, 4e-5}, {1, 923.15, 4e-5}, {2, fToK(1500), 4e-5},
                {3, 703.15, 0.004}, {4, fToK(1200), 0.004}, {5, fToK(1500), 0.004}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.orientation);
    const BlockOfData& d = set(4, 0, c.orientation);
    EXPECT_NEAR(c.kelvin, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(c.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_FALSE(d.getComposition().empty());
    EXPECT_EQ(0, d.getTemperature(0));
  }
  // the faster test is the stronger at 1500 F
  EXPECT_GT(valueAt(set(4, 0, 5), 4, 0.5), valueAt(set(4, 0, 2), 4, 0.5));
  for (int o = 0; o < 3; ++o) {
    expectExtras(set(14, 0, o), -1, 0.004, 1.0);
    EXPECT_FALSE(set(14, 0, o).getComposition().empty());
  }
  EXPECT_EQ(str(set(4, 0, 0).getComposition()), str(set(14, 0, 2).getComposition()));
  EXPECT_NE(str(s.byId(S348).getComposition()), str(set(14, 0, 0).getComposition()));
  // the note keeps the degree token for the cooling rate
  EXPECT_NE(std::string::npos, str(set(4, 0, 0).note).find("cooled at 100;deg;C/min"));
  // 1500 F gives a shorter life than 650 C at one strain
  EXPECT_LT(valueAt(set(14, 0, 2), 14, 1000), valueAt(set(14, 0, 1), 14, 1000));
  // Phase numbers have meaning only within a property: phase 0 is a different condition in each of
  // the first four checks. A label must be looked up with its property and never reused for
  // another.
  EXPECT_EQ("annealed, stress relieved, water quenched, annealed", s.phaseLabel(S348, 14, 0));
  EXPECT_EQ("annealed bar", s.phaseLabel(S348, 22, 0));
  EXPECT_EQ("stabilized at $$2000F$$", s.phaseLabel(S348, 13, 0));
  EXPECT_EQ("annealed", s.phaseLabel(S348, 4, 0));
  EXPECT_EQ("liquid", s.phaseLabel(S348, 28, 1));
}

TEST(FeAlloysP092, PairAndEnds) {
  expectTwin(set(2, 0), set(10, 0), "");
  EXPECT_NEAR(1 / valueAt(set(2, 0), 2, 600), valueAt(set(10, 0), 10, 600), 1e-3);
  EXPECT_EQ(1173.16, set(10, 0).getTemperature(1));
  EXPECT_EQ(1255.41, set(9, 0).getTemperature(5));
  EXPECT_EQ(80, set(3, 0).getTemperature(0));
  EXPECT_NEAR(0, valueAt(set(0, 0), 0, 293), 1e-9);
  // The liquid's range starts at 1783 K, above the 1698.15 that ends the record's row in
  // AppendsItsRecord.
  EXPECT_EQ(1783, set(28, 1).getTemperature(0));
}
