// zDefineFeAlloysP101: 433, 434, 436S, 439 and 439HP.  The records and sets
// per record, the resistivity loops, 439HP's physical data shared with 439,
// the cold-work table, converted test temperatures, the rupture lines
// against their master curves, the stress-strain and fatigue metadata.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP101_Support.h"

using namespace FeAlloysP101Test;

namespace {

const Steels& s() { return types433To439HP(); }

double fahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

TEST(FeAlloysP101, AppendsItsRecords) {
  expectRows(s(), 101,
             {{T433, "433", {{5, "433"}}, "",
               "bal. Fe, 20 Cr, 0.54 Nb, 0.5 Cu, 0.39 Si, 0.25 Ni, 0.3 Mn, 0.01 C, 0.019 N (wt %)", 10, 4, 0, 0},
              {T434, "434", {{0, "S43400"}, {1, "1.4113"}, {2, "X6CrMo17-1"}, {3, "SUS 434"}, {5, "434"}}, "4113",
               "bal. Fe, (16-18) Cr, (0.9-1.4) Mo, 0.08 C max (wt %)", 6, 0, 1755.15, 1805.15},
              {T436S, "436S", {{5, "436S"}}, "", "bal. Fe, 17.3 Cr, 1.2 Mo, 0.37 Si, 0.2 Ti, 0.2 Mn, 0.01 C (wt %)", 10,
               4, 0, 0},
              {T439, "439",
               {{0, "S43035"}, {1, "1.4510"}, {2, "X3CrTi17"}, {3, "SUS 430LX"}, {5, "439"},
                {4, "A240 / A268 / A479 / A651"}, {8, "Z4CT17 / Z8CT17"}},
               "ferritic", "bal. Fe, (16-18) Cr, [4xC+N 0.015 min, 0.8 max] Ti, 0.05 C max (wt %)", 9, 5, 0, 0},
              {T439HP, "439HP", {{5, "439HP"}}, "",
               "bal. Fe, (17-19) Cr, 0.23 Ni, 0.45 Mn, 0.55 Si, 0.4 Ti, 0.013 N (wt %)", 12, 26, 0, 0}});
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
    EXPECT_EQ("Fe", str(s().record(i).getElementFamily())) << i;
  }
  // every set carries the default history, and no call replaces another
  s().expectVersionCounts(86, {});
  EXPECT_EQ(86u, identifiers(s()).size());
  // 433's tensile strength is the only four-segment curve; nothing carries
  // raw points or a tested batch
  int fourSegments = 0, raw = 0, batches = 0;
  s().forEachSet([&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    EXPECT_LE(d.getNumOfEqu(), 4);
    fourSegments += d.getNumOfEqu() == 4;
    batches += !str(d.getComposition()).empty();
    if (r >= 0) raw += !s().orientation(m.getUniqueID(), p, q, r)->getRawData().getDataPoints().empty();
  });
  EXPECT_EQ(1, fourSegments);
  EXPECT_EQ(4, s().at(T433, 5, 0).getNumOfEqu());
  EXPECT_EQ(0, raw);
  EXPECT_EQ(0, batches);
}

TEST(FeAlloysP101, SingleValuesAndResistivityLoops) {
  for (long uid : {T439, T439HP}) {
    SCOPED_TRACE(uid);
    expectTwin(s().at(uid, 2, 0), s().at(uid, 10, 0), "");
    EXPECT_EQ(6.3e-7, valueAt(s().at(uid, 2, 0), 2, 293.15));
    EXPECT_NEAR(1587301.587, valueAt(s().at(uid, 10, 0), 10, 293.15), 1e-3);
    EXPECT_NEAR(0.46 * 0.2390057361376673, valueAt(s().at(uid, 9, 0), 9, 293.15), 1e-9);
  }
  for (long uid : {T433, T436S}) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = s().at(uid, 3, 0);
    EXPECT_TRUE(e.isSinglePointData());
    EXPECT_EQ(1, e.getNumOfEqu());
    EXPECT_EQ(293.15, e.getTemperature(0));
    EXPECT_EQ(293.15, e.getTemperature(1));
    EXPECT_EQ(200, valueAt(e, 3, 293.15));
    EXPECT_EQ("", str(e.note));
  }
  // the elastic modulus of 434, 439 and 439HP is a curve of the other maker
  for (long uid : {T434, T439, T439HP}) EXPECT_FALSE(s().at(uid, 3, 0).isSinglePointData()) << uid;
  EXPECT_NE(str(s().at(T439, 3, 0).getReference()), str(s().at(T439, 1, 0).getReference()));
}

// 439HP's first ten sets are 439's: the same texts, values and references,
// and only the modulus note says so.
TEST(FeAlloysP101, SameDataAs439) {
  for (int p : {1, 9, 25, 2, 10, 0, 24, 8, 16, 3}) {
    SCOPED_TRACE(p);
    const BlockOfData& hp = s().at(T439HP, p, 0);
    const BlockOfData& plain = s().at(T439, p, 0);
    expectSameCurve(hp, plain);
    EXPECT_EQ(plain.isSinglePointData(), hp.isSinglePointData());
    if (p != 3) {
      EXPECT_EQ(str(plain.note), str(hp.note));
    }
  }
  EXPECT_EQ("same data as for 439", str(s().at(T439HP, 3, 0).note));
  EXPECT_EQ("", str(s().at(T439, 3, 0).note));
  // the tensile curves are 439HP's own
  EXPECT_FALSE(sameCurve(s().at(T439HP, 5, 0), s().at(T439, 5, 0)));
}

// Phase 1 holds seven cold-work states, "0% cold worked" first; phase 0 of
// the elongation holds nothing.
TEST(FeAlloysP101, ColdWorkTableOf439HP) {
  const std::set<int> seven = {0, 1, 2, 3, 4, 5, 6};
  for (int p : {5, 13, 29}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(seven, orientations(s(), T439HP, p, 1));
    EXPECT_EQ("0% cold worked", s().orientationLabel(T439HP, p, 1, 0));
    for (int o = 0; o < 7; ++o) {
      EXPECT_TRUE(s().at(T439HP, p, 1, o).isSinglePointData());
      EXPECT_EQ(str(s().at(T439HP, 5, 1, o).note), str(s().at(T439HP, p, 1, o).note));
      EXPECT_EQ(s().orientationLabel(T439HP, 5, 1, o), s().orientationLabel(T439HP, p, 1, o));
    }
  }
  EXPECT_EQ(nullptr, s().find(T439HP, 29, 0));
  EXPECT_EQ((std::set<int>{}), orientations(s(), T439HP, 29, 0));
  EXPECT_EQ(835, valueAt(s().at(T439HP, 5, 1, 6), 5, 293.15));
  for (int o = 0; o < 7; ++o) {
    const double u = valueAt(s().at(T439HP, 5, 1, o), 5, 293.15), y = valueAt(s().at(T439HP, 13, 1, o), 13, 293.15);
    EXPECT_LT(y, u) << o;
    if (o > 0) {
      EXPECT_GT(u, valueAt(s().at(T439HP, 5, 1, o - 1), 5, 293.15)) << o;
      EXPECT_GT(y, valueAt(s().at(T439HP, 13, 1, o - 1), 13, 293.15)) << o;
      EXPECT_LE(valueAt(s().at(T439HP, 29, 1, o), 29, 293.15), valueAt(s().at(T439HP, 29, 1, o - 1), 29, 293.15)) << o;
    }
  }
  // the annealed curves start at the annealed row of the table
  EXPECT_NEAR(valueAt(s().at(T439HP, 5, 1, 0), 5, 293.15), valueAt(s().at(T439HP, 5, 0), 5, 293), 5);
  EXPECT_NEAR(valueAt(s().at(T439HP, 13, 1, 0), 13, 293.15), valueAt(s().at(T439HP, 13, 0), 13, 293), 5);
}

// Rupture lines at 1200 F and 1500 F (fit 3, the test temperature as refT)
// and the master curve (fit 6, refT 0) of 433, 436S and 439HP.  Each line
// lies on its master curve; the producer's own 1200 F line of 433 is up to
// 8% below its quoted master curve.
TEST(FeAlloysP101, RuptureLinesAndMasterCurves) {
  const struct {
    long uid;
    double C, first, last, firstHours, tolerance;
  } rows[] = {{T433, 19, 17.43, 23.76, 1, 0.09}, {T436S, 18.5, 16.97, 23.22, 1, 0.03},
              {T439HP, 23, 21.52, 28.11, 2, 0.03}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    expectMasterCurve(s().find(r.uid, 22, 0, 2), s().orientation(r.uid, 22, 0, 2), {r.C, 921, 1089, 10}, r.first,
                      r.last);
    EXPECT_EQ("annealed", str(s().at(r.uid, 22, 0, 2).note));
    const BlockOfData& master = s().at(r.uid, 22, 0, 2);
    const double f[] = {1200, 1500}, hours[] = {1000, 700};
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = s().at(r.uid, 22, 0, o);
      EXPECT_EQ(3, (int)d.getEquationType()) << o;
      EXPECT_DOUBLE_EQ(fahrenheit(f[o]), d.getRefTemperatureK()) << o;
      EXPECT_EQ(r.firstHours, d.getTemperature(0)) << o;
      EXPECT_EQ(hours[o], d.getTemperature(1)) << o;
      EXPECT_EQ(str(s().at(r.uid, 22, 0, 0).note), str(d.note));
      for (double t : {r.firstHours, 10.0, 100.0, hours[o]}) {
        const double line = valueAt(d, 22, t),
                     lmp = valueAt(master, 22, d.getRefTemperatureK() * (r.C + std::log10(t)) / 1000);
        EXPECT_NEAR(lmp, line, r.tolerance * lmp) << o << " " << t;
      }
      EXPECT_GT(valueAt(d, 22, d.getTemperature(0)), valueAt(d, 22, d.getTemperature(1))) << o;
    }
    EXPECT_GT(valueAt(s().at(r.uid, 22, 0, 0), 22, 100), valueAt(s().at(r.uid, 22, 0, 1), 22, 100));
  }
}

TEST(FeAlloysP101, StressStrainAndFatigueMetadata) {
  for (long uid : {T434, T439}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = s().at(uid, 4, 0, 0);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_GT(valueAt(d, 4, 0), 0);
    EXPECT_GT(valueAt(d, 4, d.getTemperature(1)), valueAt(d, 4, 0));
  }
  EXPECT_EQ(0.4, s().at(T434, 4, 0, 0).getTemperature(1));
  EXPECT_EQ(0.18, s().at(T439, 4, 0, 0).getTemperature(1));
  EXPECT_EQ("strip", s().phaseLabel(T434, 4, 0));
  EXPECT_EQ("sheet", s().phaseLabel(T439, 4, 0));
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = s().at(T439HP, 6, q, 0);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    expectExtras(d, 0, 1e10, 1.0);
  }
  EXPECT_EQ("cold-rolled 66%", s().phaseLabel(T439HP, 6, 1));
  EXPECT_EQ(s().orientationLabel(T439HP, 6, 0, 0), s().orientationLabel(T439HP, 6, 1, 0));
  // the cold-rolled sheet (UTS 136.1 ksi) outlasts the annealed one
  for (double n : {1e5, 1e6, 2e6}) EXPECT_GT(valueAt(s().at(T439HP, 6, 1, 0), 6, n), valueAt(s().at(T439HP, 6, 0, 0), 6, n)) << n;
}

// The expansion curves start at zero at their reference temperature, and
// the mean and instantaneous coefficients agree there.
TEST(FeAlloysP101, ExpansionStartsAtItsReference) {
  for (long uid : {T433, T434, T436S, T439, T439HP}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dl = s().at(uid, 0, 0);
    EXPECT_EQ(293, dl.getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-5);
    EXPECT_EQ(293, s().at(uid, 8, 0).getRefTemperatureK());
    EXPECT_EQ(0, s().at(uid, 16, 0).getRefTemperatureK());
    EXPECT_NEAR(valueAt(s().at(uid, 16, 0), 16, 293), valueAt(s().at(uid, 8, 0), 8, 293), 0.02e-6);
    EXPECT_NEAR(7.70, valueAt(s().at(uid, 24, 0), 24, 293), 0.005);
  }
}
