// zDefineFeAlloysP125: Ni-SPAN C alloy 902, the separator, and the lean
// duplex steels 2003 and 2102.  The records and their sets, the resistivity
// and B-H passes, the expansion sets by condition and their relations, the
// moduli by phase, the flexure fatigue sheet, the test temperatures
// converted at load or given in kelvin, and the specific heats converted
// from joules.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return niSpanCAndLeanDuplex(); }

}  // namespace

TEST(FeAlloysP125, AppendsItsRecords) {
  expectRows(
      s(), 125,
      {{NISPAN_C, "Ni-SPAN C alloy 902 (Low expansion 43-PH)", {{0, "N09902"}, {7, "5221C / 5225C / 5223C"}},
        "ferromagnetic austenitic",
        "bal. Fe, (41-43.5) Ni+Co, (4.9-5.75) Cr, (2.2-2.75) Ti, 1 Si max, (0.3-0.8) Al, 0.8 Mn max, 0.06 C max, 0.04 P "
        "max, 0.04 S max (wt %)",
        47, 4, 1723.15, 1753.15},
       SEPARATOR,
       {DUPLEX2003, "2003", {{0, "S32003"}, {4, "A240 / A270 / A480 / A789 / A790 / A928"}}, "duplex",
        "bal. Fe, (19.5-22.5) Cr, (3-4) Ni, (1.5-2) Mo, (0.14-0.2) N, 2 Mn max, 1 Si max, 0.03 C max, 0.03 P max, 0.02 S "
        "max (wt %)",
        8, 3, 0, 0},
       {DUPLEX2102, "2102", {{0, "S82001"}, {4, "A240 / A480 / A789 / A790"}}, "duplex",
        "bal. Fe, (20.5-23.5) Cr, (2-3) Mn, (1-2) Ni, (0.1-1) Mo, (0.15-0.27) N, 1 Si max, 0.5 Cu max, 0.03 C max, 0.04 P "
        "max, 0.02 S max (wt %)",
        8, 4, 0, 0}});
  EXPECT_EQ("Curie point near $$380F$$", str(s().record(0).getMaterialNote()));
  const Material& sep = s().record(1);
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, countSets(sep).all());
  for (int i : {2, 3}) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  s().expectVersionCounts(74, {});
  EXPECT_EQ(74u, identifiers(s()).size());
}

TEST(FeAlloysP125, ResistivityAndPermeabilityPasses) {
  expectTwin(s().at(NISPAN_C, 2, 0, -1), s().at(NISPAN_C, 10, 0, -1), "");
  EXPECT_NEAR(1e6, valueAt(s().at(NISPAN_C, 10, 0, -1), 10, 293.15), 1);
  const BlockOfData& bh = s().at(NISPAN_C, 23, 0, 0);
  for (int p : {15, 7}) {
    SCOPED_TRACE(p);
    const BlockOfData& mu = s().at(NISPAN_C, p, 0, 0);
    expectSameCurve(bh, mu);
    EXPECT_EQ(str(bh.note) + ", calculated from the B v H curve", str(mu.note));
  }
  // the evaluator shows B/H for the permeabilities
  EXPECT_NEAR(valueAt(bh, 23, 2000) / 2000, valueAt(s().at(NISPAN_C, 15, 0, 0), 15, 2000), 1e-12);
  s().expectReferenceTemperature({NISPAN_C, 23, 0, 0, celsius(20)});
  // the H-B curve is its own set, over the flux density
  const BlockOfData& hb = s().at(NISPAN_C, 31, 0, 0);
  EXPECT_EQ(0.176, hb.getTemperature(0));
  EXPECT_EQ(0.52, hb.getTemperature(3));
  EXPECT_EQ(str(bh.note), str(hb.note));
  for (long uid : {DUPLEX2003, DUPLEX2102}) EXPECT_EQ(nullptr, s().find(uid, 2, 0, -1)) << uid;
}

// Five sheet conditions and the aged bar carry their own expansion, the
// average is the phase's own set; each condition's coefficients follow its
// expansion.
TEST(FeAlloysP125, ExpansionByConditionAndModuliByPhase) {
  for (int p : {0, 8}) {
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), NISPAN_C, p, 0)) << p;
    EXPECT_EQ((std::set<int>{0}), orientations(s(), NISPAN_C, p, 1)) << p;
    EXPECT_TRUE(s().find(NISPAN_C, p, 2, -1)) << p;
    EXPECT_EQ("average value", s().phaseLabel(NISPAN_C, p, 2));
  }
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), NISPAN_C, 16, 0));
  EXPECT_EQ(nullptr, s().find(NISPAN_C, 16, 1, 0));
  EXPECT_EQ(nullptr, s().find(NISPAN_C, 16, 2, -1));
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    const BlockOfData& dl = s().at(NISPAN_C, 0, 0, r);
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
    s().expectReferenceTemperature({NISPAN_C, 0, 0, r, 293});
    for (double t : {250.0, 373.0, 530.0}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(NISPAN_C, 8, 0, r), 8, t), 1e-9) << t;
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(NISPAN_C, 16, 0, r), 16, t), 1e-10)
          << t;
    }
  }
  for (long uid : {DUPLEX2003, DUPLEX2102}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dl = s().at(uid, 0, 0, 0);
    const double rho293 = valueAt(s().at(uid, 24, 0, 0), 24, 293);
    for (double t : {200.0, 373.0, 470.0}) {
      // the maker's rounded tables: the two agree to a few parts in a thousand
      const double mte = valueAt(s().at(uid, 8, 0, 0), 8, t);
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), mte, 3e-3 * mte) << t;
      EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(s().at(uid, 24, 0, 0), 24, t), 1e-4 * rho293) << t;
    }
  }
  // the moduli of the bar under its ageing, the bulk modulus the phase's own
  for (int p : {3, 11, 19}) {
    EXPECT_EQ((std::set<int>{0}), orientations(s(), NISPAN_C, p, 0)) << p;
    EXPECT_EQ("bar", s().phaseLabel(NISPAN_C, p, 0));
  }
  EXPECT_TRUE(s().find(NISPAN_C, 27, 0, -1));
  EXPECT_EQ("sheet", s().phaseLabel(NISPAN_C, 0, 0));
  EXPECT_EQ("solid", s().phaseLabel(NISPAN_C, 24, 0));
  // 2102's elastic constants are single values, G and K from E and v
  const double e = valueAt(s().at(DUPLEX2102, 3, 0, -1), 3, 293.15), nu = valueAt(s().at(DUPLEX2102, 19, 0, -1), 19, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(s().at(DUPLEX2102, 11, 0, -1), 11, 293.15), 0.1);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(s().at(DUPLEX2102, 27, 0, -1), 27, 293.15), 0.2);
  for (int p : {3, 11, 19, 27}) EXPECT_TRUE(s().at(DUPLEX2102, p, 0, -1).isSinglePointData()) << p;
  for (int p : {1, 9, 25}) EXPECT_TRUE(s().at(DUPLEX2003, p, 0, -1).isSinglePointData()) << p;
  EXPECT_FALSE(s().at(DUPLEX2102, 1, 0, -1).isSinglePointData());
  EXPECT_EQ(255, s().at(DUPLEX2102, 1, 0, -1).getTemperature(0));
}

TEST(FeAlloysP125, FatigueTensileTemperaturesAndSpecificHeats) {
  const double fahrenheitAt[] = {70, -110, -320, -423};
  const std::string batch = str(s().at(NISPAN_C, 6, 0, 0).getComposition());
  EXPECT_FALSE(batch.empty());
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), NISPAN_C, 6, q)) << q;
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(testing::Message() << q << "/" << r);
      s().expectReferenceTemperature({NISPAN_C, 6, q, r, fahrenheit(fahrenheitAt[r])});
      s().expectExtras({NISPAN_C, 6, q, r, -1, 1e10, q == 0 ? 1.0 : 3.1});
      EXPECT_EQ(batch, str(s().at(NISPAN_C, 6, q, r).getComposition()));
      EXPECT_EQ(str(s().at(NISPAN_C, 6, 0, 0).note), str(s().at(NISPAN_C, 6, q, r).note));
      EXPECT_EQ(s().orientationLabel(NISPAN_C, 6, 0, r), s().orientationLabel(NISPAN_C, 6, q, r));
    }
  }
  s().expectReferenceTemperature({NISPAN_C, 6, 0, 2, 77.59444444444443});
  expectFlatSegment(s().at(NISPAN_C, 6, 0, 0), 6, 0);
  // 2003: no tested batch, flat from 1.7e6 cycles
  EXPECT_EQ("", str(s().at(DUPLEX2003, 6, 0, 0).getComposition()));
  s().expectExtras({DUPLEX2003, 6, 0, 0, -1, 1e10, 1});
  expectFlatSegment(s().at(DUPLEX2003, 6, 0, 0), 6, 1);

  // stress-strain: 20 C and -110 F converted, the two lowest given in kelvin
  const double refT[] = {celsius(20), fahrenheit(-110), 77.6, 20.4};
  for (int r = 0; r < 4; ++r) s().expectReferenceTemperature({NISPAN_C, 4, 0, r, refT[r]});

  EXPECT_NEAR(0.5 / 4.184, valueAt(s().at(NISPAN_C, 9, 0, -1), 9, 293.15), 1e-7);
  EXPECT_NEAR(0.51 / 4.184, valueAt(s().at(DUPLEX2003, 9, 0, -1), 9, 293.15), 1e-7);
}
