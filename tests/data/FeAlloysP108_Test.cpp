// zDefineFeAlloysP108: 15-5 PH.  The record and its sets per property, the
// resistivity and magnetic loops, the H-B curves read back against the B-H
// curves, the expansion by condition, the shared plate curves, the fatigue
// knees and metadata, and the rupture and creep lines on their master
// curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "data/FeAlloysP104_Support.h"

using namespace FeAlloysP104Test;

namespace {

// Tests one steel's sets through s(), largely by holding curves against one another. Reciprocal,
// derivative and inverse pairs are evaluated at matching points, shared curves are compared by
// their segments, and rupture and creep lines are mapped onto a master curve stored beside them.
// The bounds getTemperature returns are in the set's own variable, be it kelvin, magnetic field,
// cycles or the master curve's parameter. The first test fixes the layout of sets that the others
// index into.
const Steels& s() { return ph15_5(); }

}  // namespace

TEST(FeAlloysP108, AppendsItsRecord) {
  expectRows(s(), 108,
             {{PH155, "15-5 PH",
               {{0, "S15500"}, {1, "1.4594"}, {2, "X5CrNiMoCuNb14-5"}, {4, "A564 / A693 / A705 / F899 / XM-12"},
                {7, "5658 / 5659 / 5826"}},
               "precipitation hardening 15Cr-5Ni Project 70+",
               "bal. Fe, 0.04 C, (14-15) Cr, (3.5-5.5) Ni, (2.5-4.5) Cu, 1 Mn max, 1 Si max, 0.07 C max, (0.15-0.45) Nb, "
               "(0.15-0.45) Ta, 0.04 P max, 0.015 S max (wt %)",
               70, 13, 0, 0}});
  std::map<int, int> perProperty;
  int most = 0;
  s().forEachSet([&](const Material&, int p, int, int, const BlockOfData& d) {
    ++perProperty[p];
    most = std::max(most, d.getNumOfEqu());
  });
  // Whole maps are compared, so a property that gains or loses a set fails, as does an unlisted
  // one. The counts add up to the 83 checked below: eleven fours, two nines, one ten, two twos and
  // seven ones.
  const std::map<int, int> expected = {{0, 4},  {2, 4},  {7, 4},  {8, 4},  {10, 4}, {15, 4}, {16, 4}, {22, 4},
                                       {23, 4}, {30, 4}, {31, 4}, {5, 9},  {13, 9}, {6, 10}, {3, 2},  {21, 2},
                                       {1, 1},  {9, 1},  {11, 1}, {19, 1}, {24, 1}, {25, 1}, {27, 1}};
  EXPECT_EQ(expected, perProperty);
  EXPECT_EQ(6, most);
  s().expectVersionCounts(83, {});
  EXPECT_EQ(83u, identifiers(s()).size());
  EXPECT_TRUE(s().at(PH155, 19, 0, 0).isSinglePointData());
  EXPECT_EQ("tension", s().orientationLabel(PH155, 19, 0, 0));
  EXPECT_FALSE(s().at(PH155, 24, 0).isSinglePointData());
}

TEST(FeAlloysP108, ResistivityAndMagneticLoops) {
  const double values[] = {9.8e-7, 7.7e-7, 8.0e-7, 8.6e-7};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = s().at(PH155, 2, 0, o);
    expectTwin(rho, s().at(PH155, 10, 0, o), str(rho.note));
    EXPECT_EQ(values[o], valueAt(rho, 2, 293.15));
  }
  // Property 10 is the reciprocal of property 2: 1 / 9.8e-7 is about 1,020,408, so a tolerance of
  // 1 is roughly one part in a million.
  EXPECT_NEAR(1 / 9.8e-7, valueAt(s().at(PH155, 10, 0, 0), 10, 293.15), 1);
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& b = s().at(PH155, 23, q, 0);
    EXPECT_DOUBLE_EQ(293.15, b.getRefTemperatureK());
    // Properties 15 and 7 repeat the segments of property 23 and share one note, which must differ
    // from the note of 23 itself.
    for (int p : {15, 7}) {
      expectSameSegments(b, s().at(PH155, p, q, 0));
      EXPECT_EQ(str(s().at(PH155, 15, q, 0).note), str(s().at(PH155, p, q, 0).note));
    }
    EXPECT_NE(str(b.note), str(s().at(PH155, 15, q, 0).note));
    // B rises with H, and the H-B curve reads it back within 5%
    const BlockOfData& h = s().at(PH155, 31, q, 0);
    const double lo = b.getTemperature(0), hi = b.getTemperature(b.getNumOfEqu());
    for (int k = 1; k <= 40; ++k) {
      // The fields are spaced by equal ratios, 40 steps from first bound to last, so the first
      // bound must be above zero.
      const double field = lo * std::pow(hi / lo, k / 40.0), before = lo * std::pow(hi / lo, (k - 1) / 40.0);
      EXPECT_GT(valueAt(b, 23, field), valueAt(b, 23, before)) << field;
      // The field goes to B through property 23 and back through property 31; the tolerance is
      // relative because the fields are spread by ratio.
      EXPECT_NEAR(field, valueAt(h, 31, valueAt(b, 23, field)), 0.05 * field) << field;
    }
    // The H-B curve takes B as its variable, so its last bound has to match B at the highest
    // field.
    EXPECT_NEAR(valueAt(b, 23, hi), h.getTemperature(h.getNumOfEqu()), 0.002);
  }
  // the straight starts through the origin
  for (int q : {0, 1, 2}) EXPECT_NEAR(0, valueAt(s().at(PH155, 23, q, 0), 23, 0), 1e-12) << q;
}

// Four conditions of expansion, each zero at 293 K with its coefficients;
// the plate curves MIL-HDBK-5 gives once carry one text.
TEST(FeAlloysP108, ExpansionAndSharedPlateCurves) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dl = s().at(PH155, 0, 0, o);
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
    const double hi = dl.getTemperature(1);
    for (double t : {373.0, hi}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(PH155, 8, 0, o), 8, t), 1e-10) << t;
      // At hi the difference samples half a kelvin on either side of the bound, so the curve must
      // carry on past it with the same slope.
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(PH155, 16, 0, o), 16, t), 1e-9)
          << t;
    }
  }
  expectSameSegments(s().at(PH155, 5, 1, 0), s().at(PH155, 5, 1, 1));
  expectSameSegments(s().at(PH155, 5, 1, 0), s().at(PH155, 5, 1, 2));
  expectSameSegments(s().at(PH155, 13, 1, 1), s().at(PH155, 13, 1, 2));
  // Orientation 0 of property 13 must stay apart, although for property 5 all three orientations
  // coincide.
  EXPECT_FALSE(sameCurve(s().at(PH155, 13, 1, 0), s().at(PH155, 13, 1, 1)));
  // the higher the ageing temperature, the lower the strength
  for (int o = 1; o < 6; ++o)
    for (int p : {5, 13}) EXPECT_LT(valueAt(s().at(PH155, p, 0, o), p, 293), valueAt(s().at(PH155, p, 0, o - 1), p, 293));
  EXPECT_EQ(755.41, s().at(PH155, 21, 0, 1).getTemperature(1));
}

TEST(FeAlloysP108, FatigueKneesAndMetadata) {
  const struct {
    int phase, orientation;
    double r, kt, refT;
    bool flatEnd;
  } rows[] = {{0, 0, -1, 1, 293.15, true},  {0, 1, -1, 1, 293.15, false},       {1, 0, 0.1, 1, 293.15, false},
              {1, 1, 0.1, 1, fahrenheit(400), false}, {1, 2, 0.1, 1, fahrenheit(700), true},
              {2, 0, 0.1, 3, 293.15, false}, {2, 1, 0.1, 3, fahrenheit(400), true}, {2, 2, 0.1, 3, fahrenheit(700), true},
              {3, 0, -1, 1, 293.15, true},  {3, 1, -1, 1, 293.15, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.phase << " " << r.orientation);
    const BlockOfData& d = s().at(PH155, 6, r.phase, r.orientation);
    expectExtras(d, r.r, 1e10, r.kt);
    EXPECT_DOUBLE_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(1e7, d.getTemperature(d.getNumOfEqu()));
    const int n = d.getNumOfEqu();
    if (r.flatEnd) {
      // The last segment is constant in these rows, so 1% past the final knee the value already
      // equals the one at 1e7.
      EXPECT_EQ(valueAt(d, 6, d.getTemperature(n - 1) * 1.01), valueAt(d, 6, 1e7));
    }
    // Only inner joints are tested, since bounds 0 and n have a segment on one side only. For a
    // knee at 1e5 the samples are 99,900 and 100,100 cycles.
    for (int k = 1; k < n; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, 6, x * 0.999), valueAt(d, 6, x * 1.001), 0.002 * valueAt(d, 6, x)) << k;
    }
  }
  EXPECT_EQ(str(s().at(PH155, 6, 0, 0).getReference()), str(s().at(PH155, 6, 3, 1).getReference()));
  EXPECT_NE(str(s().at(PH155, 6, 0, 0).getReference()), str(s().at(PH155, 6, 1, 0).getReference()));
}

TEST(FeAlloysP108, RuptureAndCreepOnTheirMasterCurves) {
  const double f[] = {700, 900, 1100};
  const struct {
    int property;
    double c, first, last;
  } masters[] = {{22, 19.5, 13.21, 19.49}, {30, 30, 19.98, 28.59}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.property);
    const BlockOfData* master = s().find(PH155, m.property, 0, 3);
    expectMasterCurve(master, s().orientation(PH155, m.property, 0, 3), {m.c, 644, 867, 10}, m.first, m.last);
    // find can return null, and the master is dereferenced below.
    if (!master) continue;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& line = s().at(PH155, m.property, 0, o);
      EXPECT_DOUBLE_EQ(fahrenheit(f[o]), line.getRefTemperatureK());
      // the source's own 700 F rupture line lies up to 5% above its own
      // master curve; the lines read off a master curve within 3%
      const double tolerance = m.property == 22 && o == 0 ? 0.06 : 0.03;
      for (double t : {10.0, 100.0, 1000.0}) {
        // The Larson-Miller parameter folds time and temperature into one number: for rupture at
        // 700 F and t = 10, 644.26 * (19.5 + 1) / 1000 is about 13.21, the lower bound expected of
        // that master curve. The line's stress at t must then match the master's at this value.
        const double lmp = line.getRefTemperatureK() * (m.c + std::log10(t)) / 1000;
        EXPECT_NEAR(valueAt(*master, m.property, lmp), valueAt(line, m.property, t),
                    tolerance * valueAt(line, m.property, t))
            << o << " " << t;
      }
      if (m.property == 30) {
        EXPECT_EQ(0.2, line.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        // Creep to 0.2% precedes rupture, so its stress must lie below the rupture line of the
        // same temperature.
        for (double t : {10.0, 1000.0}) EXPECT_LT(valueAt(line, 30, t), valueAt(s().at(PH155, 22, 0, o), 22, t)) << t;
      }
    }
  }
}
