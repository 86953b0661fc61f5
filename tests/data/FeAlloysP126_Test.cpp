// zDefineFeAlloysP126: 2205.  The record and its sets, the expansion of the
// two rebar conditions and their average (with the average's mean
// coefficient mended), the resistivity passes, the tested batches and
// strain rates of the tension and hot-compression curves, and the fatigue
// curves in air and seawater.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return duplex2205(); }

}  // namespace

TEST(FeAlloysP126, AppendsItsRecord) {
  expectRows(s(), 126,
             {{DUPLEX2205, "2205",
               {{0, "S31803 / S32205"},
                {1, "1.4462"},
                {2, "X2CrNiMoN22-5-3"},
                {3, "SUS 329J3L"},
                {4, "A240 / A276 / A479 / A955M"},
                {8, "Z2CND 22-05 Az"},
                {9, "00Cr22Ni5Mo3N"}},
               "duplex SINOXX 4462 Ravne PK338 SA479 SS 2377 Enduramet 2205 SA479 NACE MR0175 BS 6744 BS 318S13",
               "bal. Fe, (21-23) Cr, (4.5-6.5) Ni, (2.5-3.5) Mo, (0.1-0.22) N, 1 Si max, 0.03 C max, 0.035 P max, 0.015 S max "
               "(wt %)",
               70, 0, 1658.15, 1718.15}});
  s().expectVersionCounts(70, {{"958", 2}});
  EXPECT_EQ(70u, identifiers(s()).size());
}

// Each rebar condition's coefficients and density follow its expansion;
// the average's expansion and CTE are the means of the two conditions'.
// The source gives the average's mean coefficient the annealed CTE's text;
// stored is the mean of the two mean coefficients.
TEST(FeAlloysP126, RebarExpansionAndTheAverageMeanCoefficient) {
  for (int p : {0, 8, 16, 24}) EXPECT_EQ((std::set<int>{0, 1, 2}), orientations(s(), DUPLEX2205, p, 0)) << p;
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const BlockOfData& dl = s().at(DUPLEX2205, 0, 0, r);
    const double rho293 = valueAt(s().at(DUPLEX2205, 24, 0, r), 24, 293);
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-8);
    for (double t : {373.0, 600.0, 970.0}) {
      SCOPED_TRACE(t);
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(DUPLEX2205, 8, 0, r), 8, t), 1e-9);
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(DUPLEX2205, 16, 0, r), 16, t), 1e-10);
      EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(s().at(DUPLEX2205, 24, 0, r), 24, t), 1e-4 * rho293);
    }
  }
  for (int p : {0, 8, 16}) {
    for (double t : {300.0, 500.0, 700.0, 970.0}) {
      const double mean =
          (valueAt(s().at(DUPLEX2205, p, 0, 0), p, t) + valueAt(s().at(DUPLEX2205, p, 0, 1), p, t)) / 2;
      EXPECT_NEAR(mean, valueAt(s().at(DUPLEX2205, p, 0, 2), p, t), 1e-6 * std::fabs(mean) + 1e-12) << p << " at " << t;
    }
  }
  EXPECT_NE(str(s().at(DUPLEX2205, 16, 0, 1).getEquation(0)), str(s().at(DUPLEX2205, 8, 0, 2).getEquation(0)));
}

TEST(FeAlloysP126, PhysicalSetsAndResistivityPasses) {
  for (int p : {1, 9, 25, 3, 11, 19, 27}) {
    EXPECT_TRUE(s().find(DUPLEX2205, p, 0, -1)) << p;
    EXPECT_FALSE(s().at(DUPLEX2205, p, 0, -1).isSinglePointData()) << p;
  }
  const BlockOfData& rho = s().at(DUPLEX2205, 2, 0, -1);
  expectTwin(rho, s().at(DUPLEX2205, 10, 0, -1), "");
  EXPECT_NEAR(8.04e-7, valueAt(rho, 2, 293), 0.01e-7);
  EXPECT_NEAR(1 / valueAt(rho, 2, 293), valueAt(s().at(DUPLEX2205, 10, 0, -1), 10, 293), 1);
  // Poisson's ratio and bulk modulus from E and G
  for (double t : {300.0, 450.0, 570.0}) {
    const double e = valueAt(s().at(DUPLEX2205, 3, 0, -1), 3, t), g = valueAt(s().at(DUPLEX2205, 11, 0, -1), 11, t);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(s().at(DUPLEX2205, 19, 0, -1), 19, t), 0.002) << t;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(s().at(DUPLEX2205, 27, 0, -1), 27, t), 0.01 * e) << t;
  }
}

TEST(FeAlloysP126, TensionAndHotCompressionConditions) {
  for (int p : {5, 13, 29}) {
    EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), DUPLEX2205, p, 0)) << p;
    EXPECT_EQ((std::set<int>{0}), orientations(s(), DUPLEX2205, p, 1)) << p;
    EXPECT_EQ(0.0167, s().at(DUPLEX2205, p, 1, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ(1e10, s().at(DUPLEX2205, p, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
  }
  // tension: the fine-grained sheet at eight temperatures, the other sheet
  // after holding at 475 C, each with its batch and strain rate
  const double celsiusAt[] = {-73, -47, -16, 25, 50, 78, 117, 161};
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}), orientations(s(), DUPLEX2205, 4, 0));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), DUPLEX2205, 4, 1));
  const std::string fine = str(s().at(DUPLEX2205, 5, 1, 0).getComposition());
  for (int r = 0; r < 8; ++r) {
    s().expectReferenceTemperature({DUPLEX2205, 4, 0, r, celsius(celsiusAt[r])});
    s().expectExtras({DUPLEX2205, 4, 0, r, 0.0167, 1e10, 1});
    EXPECT_EQ(fine, str(s().at(DUPLEX2205, 4, 0, r).getComposition())) << r;
  }
  for (int r = 0; r < 4; ++r) {
    s().expectReferenceTemperature({DUPLEX2205, 4, 1, r, celsius(20)});
    s().expectExtras({DUPLEX2205, 4, 1, r, 0.000667, 1e10, 1});
    EXPECT_NE(fine, str(s().at(DUPLEX2205, 4, 1, r).getComposition())) << r;
  }
  // hot compression: phase = strain rate, orientation = temperature
  const double rates[] = {0.01, 0.1, 1.0, 10.0};
  const std::string hot = str(s().at(DUPLEX2205, 12, 0, 0).getComposition());
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), orientations(s(), DUPLEX2205, 12, q)) << q;
    for (int r = 0; r < 6; ++r) {
      SCOPED_TRACE(testing::Message() << q << "/" << r);
      s().expectReferenceTemperature({DUPLEX2205, 12, q, r, celsius(850 + 50 * r)});
      EXPECT_EQ(rates[q], s().at(DUPLEX2205, 12, q, r).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(hot, str(s().at(DUPLEX2205, 12, q, r).getComposition()));
      EXPECT_EQ("tested at $$" + std::to_string(850 + 50 * r) + "C$$", s().orientationLabel(DUPLEX2205, 12, q, r));
    }
  }
  expectFlatSegment(s().at(DUPLEX2205, 12, 2, 1), 12, 1);
  EXPECT_EQ(3, s().at(DUPLEX2205, 12, 0, 5).getNumOfEqu());
}

TEST(FeAlloysP126, FatigueInAirAndSeawater) {
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), DUPLEX2205, 6, q)) << q;
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(testing::Message() << q << "/" << r);
      const BlockOfData& d = s().at(DUPLEX2205, 6, q, r);
      s().expectExtras({DUPLEX2205, 6, q, r, -1, 1e10, 1});
      s().expectReferenceTemperature({DUPLEX2205, 6, q, r, celsius(20)});
      // the ultrasonic tests: ln-ln, stress amplitude, their own version
      EXPECT_EQ(r == 1 ? 3 : 7, (int)d.getEquationType());
      EXPECT_EQ(r == 1 ? "958" : "948", str(d.getAddEditHistoryVersionStr()));
      const std::string label = s().orientationLabel(DUPLEX2205, 6, q, r), note = str(d.note);
      const std::string type = r == 1 ? "stress amplitude" : "maximum stress";
      EXPECT_EQ(type, label.substr(label.size() - type.size()));
      EXPECT_EQ(type, note.substr(note.size() - type.size()));
    }
  }
  EXPECT_EQ(str(s().at(DUPLEX2205, 6, 0, 1).getComposition()), str(s().at(DUPLEX2205, 6, 1, 1).getComposition()));
  EXPECT_EQ(1.2e8, s().at(DUPLEX2205, 6, 1, 1).getTemperature(1));
}
