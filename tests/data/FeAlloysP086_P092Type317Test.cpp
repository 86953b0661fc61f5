// The 317 and 317L stainless steels of zDefineFeAlloysP088: the records,
// their shared expansion, specific heat, emissivity and modulus, the two
// forms of the resistivity pair and the cold-work series of single values.
#include <gtest/gtest.h>

#include "data/FeAlloysP086_P092Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP086Test;

namespace {

const Steels& types317() { return only(88); }

// CF-8M with them, for the liquid emissivity all three take from one place
const Steels& typesCF8Mto317() { return classes(87, 88); }

}  // namespace

TEST(FeAlloysP088, AppendsItsRecordsInOrder) {
  // The two counts after each composition add up to the record's sets: 18 + 15 = 33 for 317 and 16
  // + 17 = 33 for 317L. The second counts single-value sets: the fifteen cold-work values of each
  // record and, for 317L, its resistivity pair. Turning a single value into a curve therefore
  // moves one from the second count to the first and leaves the sum alone.
  expectRows(types317(), 88,
             {{S317, "317",
               {{0, "S31700"}, {1, "1.4449"}, {2, "X5CrNiMo17-13 / X5CrNiMo18-15-4"}, {3, "SUS 317"}, {5, "317"},
                {4, "A182 / A213 / A240 / A249 / A276 / A312 / A358 / A376 / A403 / A430"}, {9, "0Cr19Ni13Mo3"},
                {8, "Z8CND18.10.3M"}},
               "austenitic",
               "bal. Fe, (18-20) Cr, (11-15) Ni, (3-4) Mo, 2 Mn max, 1 Si max, 0.045 P max, 0.03 S max (wt %)", 18, 15,
               1648.15, 1673.15},
              {S317L, "317L",
               {{0, "S31703"}, {1, "1.4438"}, {2, "X2CrNiMoN18-15-4 / X2CrNiMo18-15-4"}, {3, "SUS 317L"}, {5, "317L"},
                {4, "A167 / A240"}, {8, "Z2CND19-15 / Z3CND 19-15-04"}, {9, "00Cr19Ni13Mo3"}},
               "austenitic 4438 BS 317S12 SS 2367 18-14-3L 770",
               "bal. Fe, (18-20) Cr, (11-15) Ni, (3-4) Mo, 0.1 N, 0.030 C, 2 Mn max (wt %)", 16, 17, 1648.15, 1673.15}});
}

TEST(FeAlloysP088, SetsPerProperty) {
  // Properties 5, 13 and 29 have six sets each: one annealed curve in phase 0 and the five
  // cold-work levels of phase 1.
  const struct {
    int property, s317, s317L;
  } rows[] = {{0, 2, 2},  {1, 1, 1},  {2, 1, 1},  {3, 1, 1},  {5, 6, 6},  {8, 2, 2},  {9, 1, 1},
              {10, 1, 1}, {13, 6, 6}, {16, 2, 2}, {24, 2, 2}, {25, 1, 1}, {28, 1, 1}, {29, 6, 6}};
  // a and b add up the expected counts of the table, not the counts found, so the closing 33s show
  // a row lost or mistyped in the table itself.
  int a = 0, b = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.s317, countSets(types317().byId(S317), r.property).all()) << "property " << r.property;
    EXPECT_EQ(r.s317L, countSets(types317().byId(S317L), r.property).all()) << "property " << r.property;
    a += r.s317, b += r.s317L;
  }
  EXPECT_EQ(33, a);
  EXPECT_EQ(33, b);
}

TEST(FeAlloysP088, SharedSetsAreIdentical) {
  const Steels& s = typesCF8Mto317();
  const struct {
    int property, phase;
    // The flag is checked in both directions: a true row fails when the notes part, and the one
    // false row, property 9, fails when they become equal.
    bool sameNote;
  } shared[] = {{0, 0, true},  {8, 0, true},  {24, 0, true},  {16, 0, true}, {0, 1, true}, {16, 1, true},
                {8, 1, true},  {24, 1, true}, {9, 0, false},  {28, 1, true}, {3, 0, true}};
  for (const auto& k : shared) {
    SCOPED_TRACE(testing::Message() << k.property << " " << k.phase);
    const BlockOfData& a = s.at(S317, k.property, k.phase);
    const BlockOfData& b = s.at(S317L, k.property, k.phase);
    expectSameCurve(a, b);
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
    EXPECT_EQ(k.sameNote, str(a.note) == str(b.note));
  }
  // the diffusivity follows each record's own conductivity
  EXPECT_NE(s.at(S317, 25, 0).getEquation(0), s.at(S317L, 25, 0).getEquation(0));
  // the liquid lot's emissivity is CF-8M's, composition and all
  const BlockOfData& e317 = s.at(S317, 28, 1);
  expectSameCurve(s.at(CF8M, 28, 1), e317);
  EXPECT_EQ(str(s.at(CF8M, 28, 1).getComposition()), str(e317.getComposition()));
  EXPECT_NE(str(s.byId(S317).getComposition()), str(e317.getComposition()));
  EXPECT_EQ(1783, e317.getTemperature(0));
  EXPECT_EQ("976", str(e317.getAddEditHistoryVersionStr()));
  // the 317 solid CTE is the 316 one
  expectSameSegments(s.at(CF8M, 16, 0), s.at(S317, 16, 0));
}

TEST(FeAlloysP088, ResistivityPairs) {
  const Steels& s = types317();
  expectTwin(s.at(S317, 2, 0), s.at(S317, 10, 0), "");
  // The 317 conductivity is a curve of three segments while 317L has a single value, so the first
  // is checked at a temperature inside its range and the second at its one point.
  EXPECT_EQ(3, s.at(S317, 10, 0).getNumOfEqu());
  EXPECT_NEAR(1 / valueAt(s.at(S317, 2, 0), 2, 500), valueAt(s.at(S317, 10, 0), 10, 500), 1e-3);
  EXPECT_NEAR(5.68e-7, valueAt(s.at(S317, 2, 0), 2, 10), 1e-15);
  expectTwin(s.at(S317L, 2, 0), s.at(S317L, 10, 0), "");
  // The key joins uid, property, phase and orientation, with -1 for a set that has no orientation.
  const BlockOfData* single = s.find("1266|2|0|-1");
  ASSERT_NE(nullptr, single);
  EXPECT_TRUE(single->isSinglePointData());
  EXPECT_EQ(293.15, single->getTemperature(0));
  EXPECT_EQ("8.50000000E-07", str(single->getEquation(0)));
  // 1 / 8.5e-7 is about 1176470.6, so a tolerance of 1 is less than one part in a million.
  EXPECT_NEAR(1 / 8.5e-7, valueAt(s.at(S317L, 10, 0), 10, 293.15), 1);
}

// Fifteen single values per record, by cold-work level: the order, labels and
// rising strength with falling elongation catch a shifted or swapped value.
TEST(FeAlloysP088, ColdWorkSeries) {
  const Steels& s = types317();
  const char* const levels[] = {"0% cold worked", "15% cold worked", "30% cold worked", "45% cold worked",
                                "60% cold worked"};
  for (long uid : {S317, S317L}) {
    EXPECT_EQ("effect of cold work on room temperature value", s.phaseLabel(uid, 5, 1));
    EXPECT_EQ("annealed", s.phaseLabel(uid, 5, 0));
    EXPECT_EQ("solid", s.phaseLabel(uid, 24, 0));
    EXPECT_EQ("liquid", s.phaseLabel(uid, 24, 1));
    // Phase 0 holds its set without an orientation and phase 1 holds sets only under orientations,
    // so a set filed at the wrong level turns one of these three lookups around.
    EXPECT_NE(nullptr, s.find(uid, 5, 0));
    EXPECT_EQ(nullptr, s.find(uid, 5, 0, 0));
    EXPECT_EQ(nullptr, s.find(uid, 5, 1));
    // The starting values let the 0% level pass with positive strengths and an elongation below
    // 100; comparison between levels begins at 15%.
    double uts = 0, ys = 0, el = 100;
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(testing::Message() << uid << " " << levels[k]);
      for (int p : {5, 13, 29}) {
        EXPECT_EQ(levels[k], s.orientationLabel(uid, p, 1, k));
        EXPECT_TRUE(s.at(uid, p, 1, k).isSinglePointData());
        EXPECT_EQ(293.15, s.at(uid, p, 1, k).getTemperature(0));
      }
      const double u = valueAt(s.at(uid, 5, 1, k), 5, 293.15), y = valueAt(s.at(uid, 13, 1, k), 13, 293.15),
                   e = valueAt(s.at(uid, 29, 1, k), 29, 293.15);
      EXPECT_GT(u, uts);
      EXPECT_GT(y, ys);
      EXPECT_LT(y, u);
      EXPECT_LT(e, el);
      uts = u, ys = y, el = e;
    }
  }
  const BlockOfData* uts0 = s.find("1265|5|1|0");
  ASSERT_NE(nullptr, uts0);
  EXPECT_EQ("5.880000E+02", str(uts0->getEquation(0)));
  // A single value repeats its temperature as the end of its range, so index 1 reads the same as
  // index 0.
  EXPECT_EQ(293.15, uts0->getTemperature(1));
  EXPECT_NE(nullptr, s.find("1265|5|1|1"));
  EXPECT_NEAR(772, valueAt(s.at("1265|5|1|1"), 5, 293.15), 1e-9);
  EXPECT_NEAR(23.3, valueAt(s.at(S317L, 29, 1, 1), 29, 293.15), 1e-9);
}

TEST(FeAlloysP088, BreakpointsStandAsWritten) {
  const Steels& s = types317();
  // 873.16 is 600 + 273.16, whereas the single values use 273.15. The exact compare keeps a change
  // of offset from moving a breakpoint unnoticed.
  EXPECT_EQ(873.16, s.at(S317, 9, 0).getTemperature(5));
  EXPECT_EQ(873.16, s.at(S317L, 25, 0).getTemperature(1));
  EXPECT_EQ(873.16, s.at(S317L, 1, 0).getTemperature(1));
  EXPECT_EQ(773.16, s.at(S317, 3, 0).getTemperature(1));
  EXPECT_EQ(923.16, s.at(S317, 13, 0).getTemperature(2));
  for (long uid : {S317, S317L}) {
    // Expansion counts from the reference temperature, 293 K for the solid and 1707 K for the
    // liquid, so each dL/L curve has to give zero there, as the end of this loop checks. Changing
    // a reference without new coefficients breaks that.
    EXPECT_EQ(293, s.at(uid, 0, 0).getRefTemperatureK());
    EXPECT_EQ(293, s.at(uid, 8, 0).getRefTemperatureK());
    EXPECT_EQ(1707, s.at(uid, 0, 1).getRefTemperatureK());
    EXPECT_EQ(1707, s.at(uid, 8, 1).getRefTemperatureK());
    EXPECT_EQ(0, s.at(uid, 16, 1).getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(s.at(uid, 0, 0), 0, 293), 1e-9);
    EXPECT_NEAR(0, valueAt(s.at(uid, 0, 1), 0, 1707), 1e-6);
  }
}
