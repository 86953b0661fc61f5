// The Mg-Gd-Y-Zr alloys (zDefineMgAlloysP27): the records behind their
// separator, the tested batches, the strain rates and test temperatures their
// labels name, the quoted curves (one with a segment of seven terms), the
// ring-rolled tensile values and curves, and the hot-compression flow model's
// order in temperature, rate and condition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long GDYND = 18943, GDY81 = 18904, RING = 18918, BILLET = 18920;
constexpr int F = P::TRUE_STRESS_TRUE_STRAIN, CF = P::COMP_TRUE_STRESS_STRAIN;
const WeightedClassRun& run() { return classRun(27, 40, 5); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP27, AppendsFourAlloysBehindASeparator) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  const struct {
    int at;
    long uid;
    const char *name, *composition;
  } records[] = {
      {1, GDYND, "Mg - 7 Gd - 4 Y - 1 Nd - 0.5 Zr (wt %)",
       "87.5 Mg, 7 Gd, 4 Y, 1 Nd, 0.5 Zr (wt %) or 97.25 Mg, 1.2 Gd, 1.22 Y, 0.187 Nd, 0.148 Zr (at %)"},
      {2, GDY81, "Mg - 8.1 Gd - 4.5 Y - 0.3 Zr (wt %)",
       "87.1 Mg, 8.1 Gd, 4.5 Y, 0.3 Zr (wt %) or 97.14 Mg, 1.4 Gd, 1.37 Y, 0.0891 Zr (at %)"},
      {3, RING, "Mg - 8.3 Gd - 4 Y - 1 Zn - 0.4 Zr (wt %)",
       "86.32 Mg, 8.43 Gd, 3.95 Y, 0.94 Zn, 0.36 Zr (wt %) or 96.83 Mg, 1.46 Gd, 1.21 Y, 0.392 Zn, 0.108 Zr (at %)"},
      {4, BILLET, "Mg - 9 Gd - 3 Y - 1.5 Zn - 0.8 Zr (wt %)",
       "85.7 Mg, 9 Gd, 3 Y, 1.5 Zn, 0.8 Zr (wt %) or 96.64 Mg, 1.57 Gd, 0.925 Y, 0.629 Zn, 0.24 Zr (at %)"}};
  for (const auto& r : records) {
    expectIdentity(run().record(r.at), r.uid, r.name, r.composition);
    EXPECT_EQ(0.0, run().record(r.at).getTmp());
  }
  expectSetCounts(run(), {{1, -1, 5, 0}, {2, -1, 22, 0}, {3, -1, 28, 12}, {4, -1, 32, 0}});
  expectSetCounts(run(), {{2, F, 2, 0}, {3, F, 4, 0}, {3, CF, 24, 0}, {3, P::PERCENT_ELONGATION, 0, 4}});
}

// The tested batches: the ring-rolled sets carry the record's own list, the
// hot-compression sets of 18918 and 18920 their casts', the others none.
TEST(MgAlloysP27, TestedBatches) {
  const std::string ring = str(run().record(3).getComposition());
  EXPECT_EQ(ring, str(set(RING, F, 0, 2).getComposition()));
  EXPECT_EQ(ring, str(set(RING, P::YIELD_STRENGTH, 0, 3).getComposition()));
  EXPECT_EQ("86.5 Mg, 8.2 Gd, 3.8 Y, 1.1 Zn, 0.4 Zr (wt %) or 96.84 Mg, 1.42 Gd, 1.16 Y, 0.458 Zn, 0.119 Zr (at %)",
            str(set(RING, CF, 7, 2).getComposition()));
  EXPECT_EQ("85.2 Mg, 9.3 Gd, 3.2 Y, 1.5 Zn, 0.8 Zr (wt %) or 96.51 Mg, 1.63 Gd, 0.991 Y, 0.632 Zn, 0.241 Zr (at %)",
            str(set(BILLET, CF, 3, 7).getComposition()));
  EXPECT_EQ("", str(set(GDYND, CF, 0, 4).getComposition()));
  EXPECT_EQ("", str(set(GDY81, F, 0, 1).getComposition()));
}

// Every curve sits at the temperature its labels name ("tested at $$450C$$")
// and carries the strain rate they name, but for the two tensile curves of
// 18904, which have none; the single values carry 0.0056/s.
TEST(MgAlloysP27, TestTemperaturesAndStrainRates) {
  int curves = 0;
  for (long uid : {GDYND, GDY81, RING, BILLET}) {
    for (int p : {F, CF}) {
      for (int ph = 0; ph < 8; ++ph) {
        for (int o = 0; o < 8; ++o) {
          const BlockOfData* d = run().find(uid, p, ph, o);
          if (!d) continue;
          ++curves;
          const std::string label = run().phaseLabel(uid, p, ph) + " " + run().orientationLabel(uid, p, ph, o);
          const size_t at = label.find("tested at $$");
          ASSERT_NE(std::string::npos, at) << label;
          EXPECT_DOUBLE_EQ(std::atof(label.c_str() + at + 12) + 273.15, d->getRefTemperatureK()) << label;
          const double rate = extraValue(*d);
          if (uid == GDY81 && p == F) {
            EXPECT_GT(rate, 5e9) << label;
          } else {
            char text[32];
            std::snprintf(text, sizeof text, "%g/s", rate);
            EXPECT_NE(std::string::npos, label.find(text)) << label;
          }
          EXPECT_EQ("994", str(d->getAddEditHistoryVersionStr()));
        }
      }
    }
  }
  EXPECT_EQ(87, curves);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    for (int o = 0; o < 4; ++o) EXPECT_EQ(0.0056, extraValue(set(RING, p, 0, o)));
  }
}

// The quoted curves: the seven-term segment starts at 70.18 MPa and meets the
// next; the 2/s curve of 18943 runs to 1.7.
TEST(MgAlloysP27, QuotedCurves) {
  const BlockOfData& seven = set(RING, CF, 2, 2);
  EXPECT_NEAR(70.17933100778, valueAt(seven, CF, 0), 1e-9);
  EXPECT_NEAR(valueAt(seven, CF, 0.069 - 1e-12), valueAt(seven, CF, 0.069 + 1e-12), 0.3);
  EXPECT_NEAR(110.1, valueAt(seven, CF, 0.069 + 1e-12), 0.1);
  EXPECT_EQ(1.7, set(GDYND, CF, 0, 0).getTemperature(3));
  EXPECT_NEAR(157.7392, valueAt(set(GDY81, CF, 1, 0), CF, 0), 1e-4);
  EXPECT_NEAR(439.56, valueAt(set(RING, F, 0, 3), F, 0), 0.01);
}

// The ring-rolled values and their tension curves: each curve starts at the
// stated yield and ends between the UTS and the UTS as true stress.
TEST(MgAlloysP27, RingRolledTension) {
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(RING, F, 0, o);
    const std::string note = str(d.note);
    EXPECT_EQ(noteValue(note, "UTS"),
              valueAt(set(RING, P::ULTIMATE_TENSILE_STRENGTH, 0, o), P::ULTIMATE_TENSILE_STRENGTH, 293));
    EXPECT_EQ(noteValue(note, "YS"), valueAt(set(RING, P::YIELD_STRENGTH, 0, o), P::YIELD_STRENGTH, 293));
    expectStatedTension(d, 0.02);
  }
  for (int o = 0; o < 2; ++o) expectStatedTension(set(GDY81, F, 0, o), 0.01);
}

// The hot-compression model: at each rate the highest stress falls as the
// temperature rises, at each temperature it rises with the rate (18904's
// rates are its phases), the annealed LPSO condition flows 5 % harder than
// the homogenized one, and each billet's edge a little harder than its centre.
TEST(MgAlloysP27, HotCompressionOrder) {
  for (int ph = 0; ph < 4; ++ph) {
    for (int o = 1; o < 5; ++o) {
      EXPECT_GT(highestValue(set(GDY81, CF, ph, o - 1), CF), highestValue(set(GDY81, CF, ph, o), CF)) << ph << "|" << o;
      if (ph > 0) {
        EXPECT_GT(highestValue(set(GDY81, CF, ph, o), CF), highestValue(set(GDY81, CF, ph - 1, o), CF)) << ph << "|" << o;
      }
    }
  }
  for (int o = 1; o < 5; ++o) EXPECT_GT(highestValue(set(GDYND, CF, 0, o - 1), CF), highestValue(set(GDYND, CF, 0, o), CF)) << o;
  for (int ph = 0; ph < 4; ++ph) {
    for (int o = 0; o < 3; ++o) {
      if (ph == 2 && o == 2) continue;  // the quoted curve
      // (a curve that ends before its peak reaches a little less)
      EXPECT_NEAR(1.05, highestValue(set(RING, CF, ph + 4, o), CF) / highestValue(set(RING, CF, ph, o), CF), 0.03)
          << ph << "|" << o;
    }
  }
  for (int ph = 0; ph < 4; ++ph) {
    for (int o : {0, 1, 4, 5}) {
      const double edge = highestValue(set(BILLET, CF, ph, o), CF), centre = highestValue(set(BILLET, CF, ph, o + 2), CF);
      EXPECT_GT(edge, centre) << ph << "|" << o;
      EXPECT_LT(edge, 1.05 * centre) << ph << "|" << o;
    }
  }
}

}  // namespace
