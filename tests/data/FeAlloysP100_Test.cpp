// zDefineFeAlloysP100: 430F, 430 Ti and 431.  The records, sets per record,
// the resistivity loops, 430F's data shared with 430, the phases of 431's
// tensile data, converted test temperatures, the rupture lines against their
// master curves, the creep-rate points and the deposited-metal fatigue knees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP100_Support.h"

using namespace FeAlloysP100Test;

namespace {

// Each test reads through this one shared instance, built once as a function-local static, so a
// test must not alter the records it looks at.
const Steels& s() { return types430FTo431(); }

// Converts Fahrenheit to kelvin without rounding: 1200 F gives 1168 / 1.8 + 273.15 = 922.04 K. The
// results are compared with EXPECT_DOUBLE_EQ, so a test temperature stored as a rounded 922 would
// fail.
double fahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

TEST(FeAlloysP100, AppendsItsRecords) {
  // The two counts after each composition, 12 + 5, 4 + 8 and 46 + 22, add up to the 97 sets
  // expected below, so adding a set means changing both places. The last pair is solidus and
  // liquidus in kelvin, with 0 for a record that sets neither.
  expectRows(s(), 100,
             {{T430F, "430F",
               {{0, "S43020"}, {1, "1.4105 / 1.4104"}, {2, "X6CrMoS17 / X14CrMoS17"}, {3, "SUS 430F"}, {5, "430F"},
                {4, "A314 / A473 / A581 / A582 / A838"}, {6, "J405"}},
               "SINOXX 4104 Ravne PK339 SINOXX 4105 Ravne PK331",
               "bal. Fe, (16-18) Cr, (0.2-0.6) Mo, (0.15-0.3) S, 0.08 C max, 1.5 Mn max, 1.5 Si max, 0.04 P max (wt %)",
               12, 5, 1698.15, 1783.15},
              {T430TI, "430 Ti",
               {{0, "S43036"}, {1, "1.4510"}, {2, "X6CrTi17"}, {8, "Z8CT17"}, {9, "00Cr12Ti"}},
               "SINOXX 4510 Ravne PK328 martensitic",
               "bal. Fe, 0.05 C max, 17 Cr, 1 Si max, 1 Mn max, 0.8 Ti max (wt %)", 4, 8, 0, 0},
              {T431, "431",
               {{0, "S43100"}, {1, "1.4057"}, {2, "X17CrNi16-2"}, {3, "SUS 431"}, {5, "431"},
                {4, "A276 / A314 / A473 / A493 / A479 / A579 / A580"}, {6, "J405"}, {7, "5628"},
                {8, "Z15CN16-02"}, {9, "1Cr17Ni2 / ML1Cr17Ni2"}},
               "SINOXX 4057 Ravne PK2SP martensitic MIL-S-18732",
               "bal. Fe, (15-17) Cr, (1.25-2.5) Ni, 1 Si max, 1 Mn max, 0.2 C max, 0.04 P max, 0.03 S max (wt %)", 46,
               22, 1698.15, 1783.15}});
  for (int i = 0; i < 3; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  // The four listed histories cover 3 + 2 + 8 + 9 = 22 of the 97 sets.
  s().expectVersionCounts(97, {{"992", 3}, {"976", 2}, {"948 994", 8}, {"994", 9}});
  // 431 has the only five-segment curve, its specific heat on 293 to 1500 K
  int fiveSegments = 0;
  // Each comparison adds 0 or 1, so the sum counts the five-segment sets over all three records;
  // the checks after it then pin down which set that is.
  s().forEachSet([&](const Material&, int, int, int, const BlockOfData& d) { fiveSegments += d.getNumOfEqu() == 5; });
  EXPECT_EQ(1, fiveSegments);
  EXPECT_EQ(5, s().at(T431, 9, 0).getNumOfEqu());
  // A curve of n segments has n + 1 boundaries, numbered from 0, so index 5 is the upper end of
  // the fifth segment.
  EXPECT_EQ(1500, s().at(T431, 9, 0).getTemperature(5));
}

TEST(FeAlloysP100, ResistivityLoopsAndSingleValues) {
  const struct {
    long uid;
    double rho;
  } rows[] = {{T430F, 6e-7}, {T430TI, 6e-7}, {T431, 7.1e-7}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    expectTwin(s().at(r.uid, 2, 0), s().at(r.uid, 10, 0), "");
    EXPECT_EQ(r.rho, valueAt(s().at(r.uid, 2, 0), 2, 293.15));
    // Property 10 is the reciprocal of property 2: 6e-7 ohm-m gives about 1.667e6. Dividing the
    // tolerance by rho as well makes it a relative 1e-6.
    EXPECT_NEAR(1 / r.rho, valueAt(s().at(r.uid, 10, 0), 10, 293.15), 1e-6 / r.rho);
  }
  // single values read back as one-segment curves at room temperature
  const BlockOfData& uts = s().at(T430F, 5, 0, 0);
  EXPECT_TRUE(uts.isSinglePointData());
  EXPECT_EQ(1, uts.getNumOfEqu());
  EXPECT_EQ(293.15, uts.getTemperature(0));
  EXPECT_EQ(293.15, uts.getTemperature(1));
  EXPECT_EQ(552, valueAt(uts, 5, 293.15));
  EXPECT_EQ("ASTM A582", s().orientationLabel(T430F, 5, 0, 0));
  EXPECT_EQ("992", str(uts.getAddEditHistoryVersionStr()));
  for (int p : {3, 1, 9}) EXPECT_EQ("", str(s().at(T430TI, p, 0).note)) << p;
  EXPECT_EQ("", str(s().at(T431, 3, 0).note));
  EXPECT_EQ("annealed", s().phaseLabel(T430TI, 13, 0));
  // 430 Ti sets no solidus or liquidus
  EXPECT_EQ(0, s().byId(T430TI).getTsol());
  EXPECT_EQ(0, s().byId(T430TI).getTliq());
}

// 430F carries the elastic constants and the liquid emissivity of 430.
TEST(FeAlloysP100, SameDataAs430) {
  for (int p : {3, 11, 19, 27}) {
    SCOPED_TRACE(p);
    const BlockOfData& f = s().at(T430F, p, 0);
    const BlockOfData& plain = type430().at(T430, p, 0);
    ElementTest::expectSameSegments(f, plain);
    // A substring search, so the note may hold further text around the phrase.
    EXPECT_NE(std::string::npos, str(f.note).find("same data as for 430"));
  }
  ElementTest::expectSameSegments(s().at(T430F, 28, 1), type430().at(T430, 28, 1));
  EXPECT_EQ(str(type430().at(T430, 28, 1).getComposition()), str(s().at(T430F, 28, 1).getComposition()));
  // The contrast with 431 shows that the equality just above means something: it would fail if the
  // batch text were empty or identical in all the records.
  EXPECT_NE(str(s().at(T430F, 28, 1).getComposition()), str(s().at(T431, 28, 1).getComposition()));
}

// Tensile curves on phases 0 and 1 (yield on 0 to 2); the tempering table
// on phase 2 (yield: 3) with six orientations, "annealed" first.
TEST(FeAlloysP100, TensilePhasesOf431) {
  // Whole sets are compared, so an unexpected extra orientation fails just as a missing one does.
  EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), T431, 5, 0));
  EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), T431, 13, 1));
  EXPECT_EQ((std::set<int>{0}), orientations(s(), T431, 13, 2));
  EXPECT_EQ("hardened at $$980C$$ to $$1030C$$", s().phaseLabel(T431, 13, 1));
  EXPECT_EQ("hardened at $$1850F$$", s().phaseLabel(T431, 5, 1));
  const std::set<int> six = {0, 1, 2, 3, 4, 5};
  // Pairs of property and phase. Yield has one more curve phase than the tensile strength, which
  // moves its tempering table from phase 2 to phase 3.
  for (const auto& pq : {std::make_pair(5, 2), std::make_pair(13, 3), std::make_pair(29, 2)}) {
    SCOPED_TRACE(pq.first);
    EXPECT_EQ(six, orientations(s(), T431, pq.first, pq.second));
    EXPECT_EQ("effect of tempering temperature on room temperature value", s().phaseLabel(T431, pq.first, pq.second));
    EXPECT_EQ("annealed", s().orientationLabel(T431, pq.first, pq.second, 0));
    for (int o = 0; o < 6; ++o) EXPECT_TRUE(s().at(T431, pq.first, pq.second, o).isSinglePointData());
  }
  for (int o = 0; o < 6; ++o) {
    // Strength and yield are paired by orientation index, which relies on both tables listing the
    // tempering states in the same order.
    const double u = valueAt(s().at(T431, 5, 2, o), 5, 293.15), y = valueAt(s().at(T431, 13, 3, o), 13, 293.15);
    EXPECT_LT(y, u) << o;
    EXPECT_NE(std::string::npos, str(s().at(T431, 13, 3, o).note).find(", 0.2% offset, hardness Brinell ")) << o;
  }
  // the plate rows carry their strain rate and batch
  const std::string plate = str(s().at(T431, 5, 1, 1).getComposition());
  // Checked first, because four empty texts would also compare equal in the loop below.
  EXPECT_FALSE(plate.empty());
  for (const BlockOfData* d : {&s().at(T431, 13, 2, 0), &s().at(T431, 29, 1, 1), &s().at(T431, 4, 0, 8)}) {
    EXPECT_EQ(plate, str(d->getComposition()));
    EXPECT_EQ(0.003, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

TEST(FeAlloysP100, ConvertedTestTemperatures) {
  // Listed in orientation order; the first, 27 C, must be stored as 300.15 K.
  const double celsius[] = {27, 100, 175, 250, 350, 420, 450, 500, 550};
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s().at(T431, 4, 0, o);
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    // For these curves the temperature accessors return strain, the independent variable, so each
    // curve has to start at zero strain and zero stress.
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_NEAR(0, valueAt(d, 4, 0), 1e-9);
    for (int k = 1; k <= d.getNumOfEqu(); ++k)  // continuous and rising
      EXPECT_GT(valueAt(d, 4, d.getTemperature(k)), valueAt(d, 4, d.getTemperature(k - 1)));
  }
  EXPECT_EQ(3, s().at(T431, 4, 0, 0).getNumOfEqu());
  const double f[] = {900, 1100, 1200};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      EXPECT_DOUBLE_EQ(fahrenheit(f[o]), s().at(T431, 22, q, o).getRefTemperatureK());
      // The creep-rate sets use the same phase and orientation layout as the rupture lines, so one
      // loop covers both.
      EXPECT_DOUBLE_EQ(fahrenheit(f[o]), s().at(T431, 51, q, o).getRefTemperatureK());
    }
  // The ternaries map o = 0, 1, 2 to phase 0 orientation 0, phase 1 orientation 0 and phase 1
  // orientation 1.
  for (int o = 0; o < 3; ++o) EXPECT_DOUBLE_EQ(293.15, s().at(T431, 6, o == 0 ? 0 : 1, o == 0 ? 0 : o - 1).getRefTemperatureK());
}

// Only the master curves carry Larson-Miller information; every rupture
// line lies on its batch's master curve, and the lines of a batch fall with
// temperature.
TEST(FeAlloysP100, RuptureLinesLieOnTheMasterCurve) {
  const double C[] = {17.8, 20.7};
  // Ends of the master curves in thousands, T * (C + log10 t) / 1000. For the first batch 755 *
  // (17.8 + 2) / 1000 = 14.949 and 922 * (17.8 + 4) / 1000 = 20.1, that is 100 h at the lowest
  // temperature to 10000 h at the highest.
  const double first[] = {14.949, 17.138}, last[] = {20.1, 22.773};
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    expectMasterCurve(s().find(T431, 22, q, 3), s().orientation(T431, 22, q, 3), {C[q], 755, 922, 5}, first[q],
                      last[q]);
    EXPECT_EQ("Master curve (LMP)", s().orientationLabel(T431, 22, q, 3));
    const BlockOfData& master = s().at(T431, 22, q, 3);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = s().at(T431, 22, q, o);
      // A zero constant marks a plain line against time; only orientation 3 is plotted against the
      // parameter.
      EXPECT_EQ(0, d.getLMP_Constant()) << o;
      const double T = d.getRefTemperatureK();
      for (double t : {100.0, 1000.0, 10000.0}) {
        // At 1100 F (866.48 K) and 1000 h the first batch gives 866.48 * (17.8 + 3) / 1000 =
        // 18.02, where the master curve is read.
        const double line = valueAt(d, 22, t), lmp = valueAt(master, 22, T * (C[q] + std::log10(t)) / 1000);
        EXPECT_NEAR(lmp, line, 0.03 * lmp) << o << " " << t;
      }
      // Orientations run from 900 F to 1200 F, so each line is compared with the next cooler one;
      // the first has none.
      if (o > 0) {
        EXPECT_LT(valueAt(d, 22, 1000), valueAt(s().at(T431, 22, q, o - 1), 22, 1000)) << o;
      }
    }
  }
  // the tougher first batch is the stronger one
  EXPECT_GT(valueAt(s().at(T431, 22, 0, 0), 22, 1000), valueAt(s().at(T431, 22, 1, 0), 22, 1000));
}

TEST(FeAlloysP100, CreepRatePoints) {
  // Flattened by batch and then temperature: q = 1, o = 2 reads index 5.
  const int points[] = {7, 4, 6, 5, 4, 5};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const Orientation* r = s().orientation(T431, 51, q, o);
      // ASSERT leaves the test here, before the pointer is used.
      ASSERT_NE(nullptr, r);
      const std::vector<FXString> lines = r->getRawData().getDataPoints();
      ASSERT_EQ((size_t)points[3 * q + o], lines.size());
      const BlockOfData& d = s().at(T431, 51, q, o);
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(str(s().at(T431, 22, q, o).getComposition()), str(d.getComposition()));
      // The creep-rate note is built from the rupture note, so the two texts have to be changed
      // together.
      EXPECT_EQ(str(s().at(T431, 22, q, o).note) + ", minimum creep rate", str(d.note));
      for (const FXString& l : lines) {
        double x = 0, y = 0;
        // Raw points are kept as text, one "x y" pair per line, and both numbers must parse before
        // they are compared.
        ASSERT_EQ(2, std::sscanf(l.text(), "%lf %lf", &x, &y));
        EXPECT_GE(x, d.getTemperature(0));
        EXPECT_LE(x, d.getTemperature(1));
        EXPECT_NEAR(y, valueAt(d, 51, x), 0.12 * y) << str(l);  // the curve goes through its points
      }
    }
}

// The deposited-metal curves are flat from their knee to 1e7 cycles and
// continuous at it; the burnished surface lasts longer.
TEST(FeAlloysP100, DepositedMetalFatigueKnees) {
  const struct {
    int orientation;
    double knee, limit;
  } rows[] = {{0, 1900829.559032, 181.53}, {1, 1357956.046127, 289.49}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = s().at(T431, 6, 1, r.orientation);
    // Boundary 2, read below, needs the second segment.
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(r.knee, d.getTemperature(1));
    EXPECT_EQ(1e7, d.getTemperature(2));
    EXPECT_NEAR(r.limit, valueAt(d, 6, 5e6), 1e-6);
    // Just short of the knee, about 2 cycles for the first curve, the sloping first segment is
    // evaluated; it must meet the flat limit within 0.01.
    EXPECT_NEAR(r.limit, valueAt(d, 6, r.knee * 0.999999), 0.01);
    // This accessor serves several properties: here it holds the stress ratio, -1 for fully
    // reversed loading, and for the tensile sets above the strain rate.
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // 1e5 cycles lies before both knees, so the sloping parts are compared, not the limits.
  EXPECT_GT(valueAt(s().at(T431, 6, 1, 1), 6, 1e5), valueAt(s().at(T431, 6, 1, 0), 6, 1e5));
  EXPECT_EQ(str(s().at(T431, 6, 1, 0).getComposition()), str(s().at(T431, 6, 1, 1).getComposition()));
  EXPECT_EQ("", str(s().at(T431, 6, 0, 0).getComposition()));
}
